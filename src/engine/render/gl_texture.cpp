/*
 * Keeps an RGBA texture of fixed size. The constructor reserves storage for every level, sets the
 * filters and hands any pixels to Write, which uploads the largest level and has the smaller ones
 * made from it.
 */
#include "engine/render/gl_texture.h"

#include <algorithm>
#include <bit>

namespace engine::gl {
namespace {

GLint ShrinkingFilter(Mipmaps mipmaps) {
    if (mipmaps == Mipmaps::None) return GL_LINEAR;
    return mipmaps == Mipmaps::Nearest ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

}  // namespace

Texture::Texture(int width, int height, const void* pixels, TextureOptions options)
    : name(Generate(glGenTextures)), width(width), height(height), options(options) {
    const auto longestSide = static_cast<unsigned>(std::max(width, height));
    // Halving goes on down to a single texel: a longest side of 256 needs 9 levels, and so does
    // 300, while 1 needs just one.
    const int levels = options.mipmaps != Mipmaps::None ? static_cast<int>(std::bit_width(longestSide)) : 1;
    const GLint wrap = options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;

    Bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, ShrinkingFilter(options.mipmaps));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (pixels != nullptr) Write(0, 0, width, height, pixels);
}

void Texture::Write(int x, int y, int regionWidth, int regionHeight, const void* pixels) const {
    // This takes over texture unit 0 and leaves it active.
    Bind();
    // Texels of four bytes satisfy GL's default row alignment at any width.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, regionWidth, regionHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (options.mipmaps != Mipmaps::None) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name.Id());
}

}  // namespace engine::gl
