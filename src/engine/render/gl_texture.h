// A picture on the graphics card, smoothly filtered.
#pragma once

#include "engine/render/gl.h"

namespace engine::gl {

// Blending two levels hides the seam between them on a receding surface, at twice the cost.
enum class Mipmaps { None, Nearest, Blended };

struct TextureOptions {
    Mipmaps mipmaps = Mipmaps::None;
    bool repeats = false;
};

class Texture {
public:
    // `pixels` are tightly packed rows, the first at v = 0. Without them the content is undefined until written.
    Texture(int width, int height, const void* pixels = nullptr, TextureOptions options = {});

    // Replaces a region, and the mipmaps if there are any. Leaves the texture bound.
    void Write(int x, int y, int regionWidth, int regionHeight, const void* pixels) const;

    void Bind(int unit = 0) const;

    int Width() const { return width; }
    int Height() const { return height; }
    GLuint Id() const { return name.Id(); }

private:
    Name<DeleteOne<glDeleteTextures>> name;
    int width;
    int height;
    TextureOptions options;
};

}  // namespace engine::gl
