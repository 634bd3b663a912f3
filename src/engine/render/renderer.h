// Draws the scene: first the cameras that have render targets, then those of the screen, then the canvas.
// It reads the scene and never changes it, and needs a current GL context for as long as it lives.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/bitmap.h"
#include "engine/render/draw_stats.h"

namespace engine {

class Camera;

class Renderer {
public:
    Renderer();
    ~Renderer();

    // The renderer of this process; null when the game runs without drawing.
    static Renderer* Current();

    // Draws a frame of the screen's size, offscreen.
    void Draw();
    // Waits until the driver has drawn all that it was given.
    void Finish() const;

    // Shows the last frame in a rectangle of the window, with black around it.
    void Present(int x, int y, int width, int height) const;

    // The last frame.
    Bitmap ReadPixels() const;
    // Throws if the file cannot be written.
    void SavePng(const std::string& path) const;
    const DrawStats& Stats() const { return stats; }

    // Draws what one camera sees now, without the canvas, at the size of its target or of the screen.
    Bitmap Photograph(const Camera& camera);

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
    DrawStats stats;
};

}  // namespace engine
