// Surfaces to draw on: a multisampled one with depth for the world, and a plain one that ends up as a texture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl_texture.h"

namespace engine::gl {

// Colour only. Its texture's first row is the bottom one.
class Framebuffer {
public:
    Framebuffer(int width, int height);

    // Directs drawing to the whole of this surface.
    void Bind() const;

    // Stretches the content over a rectangle of the window.
    void CopyToWindow(int x, int y, int width, int height) const;

    // RGBA bytes, top row first.
    std::vector<std::uint8_t> ReadPixels() const;

    const Texture& Colors() const { return colors; }
    int Width() const { return colors.Width(); }
    int Height() const { return colors.Height(); }
    GLuint Id() const { return name.Id(); }

private:
    Texture colors;
    Name<DeleteOne<glDeleteFramebuffers>> name;
};

// Colour, depth and stencil, four samples a pixel.
class MultisampledFramebuffer {
public:
    MultisampledFramebuffer(int width, int height);

    // Directs drawing to the whole of this surface.
    void Bind() const;

    // Averages the samples into a surface of the same size.
    void ResolveInto(const Framebuffer& destination) const;

    int Width() const { return width; }
    int Height() const { return height; }

private:
    using Renderbuffer = Name<DeleteOne<glDeleteRenderbuffers>>;

    Renderbuffer Attach(GLenum attachment, GLenum format) const;

    int width;
    int height;
    Name<DeleteOne<glDeleteFramebuffers>> name;
    Renderbuffer colors;
    Renderbuffer depthAndStencil;
};

}  // namespace engine::gl
