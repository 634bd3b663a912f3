// A picture that a camera draws and the canvas can show. It holds nothing until a renderer has drawn it.
#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {

namespace gl {
class Framebuffer;
class Texture;
}  // namespace gl

class RenderTarget {
public:
    RenderTarget(int width, int height);
    explicit RenderTarget(IVec2 size) : RenderTarget(size.x, size.y) {}
    ~RenderTarget();

    IVec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }

    // Null until drawn. Its alpha is premultiplied, and v = 0 is the bottom.
    const gl::Texture* Texture() const;

    // For the renderer; made on first use.
    const gl::Framebuffer& Framebuffer();

private:
    IVec2 size;
    std::unique_ptr<gl::Framebuffer> framebuffer;
};

}  // namespace engine
