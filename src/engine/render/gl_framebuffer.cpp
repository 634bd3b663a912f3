/*
 * Creates surfaces to draw on and moves their content along: a multisampled one is resolved into a
 * plain one, which can serve as a texture, be copied to the window or be read back. Copying and
 * reading leave GL's framebuffer bindings changed, so drawing on a surface again needs a new Bind.
 */
#include "engine/render/gl_framebuffer.h"

#include <algorithm>

#include "engine/core/error.h"

namespace engine::gl {
namespace {

// Every OpenGL ES 3 driver offers at least this many.
constexpr GLsizei Samples = 4;
constexpr std::ptrdiff_t BytesPerPixel = 4;
// In GL, framebuffer 0 is the window's own surface.
constexpr GLuint Window = 0;

// Checks the framebuffer that is bound now, so it belongs after the attaching. When it throws in a
// constructor, the members already made release their GL objects.
void RequireComplete(int width, int height) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    throw Error("the graphics driver cannot draw at {}x{}", width, height);
}

}  // namespace

Framebuffer::Framebuffer(int width, int height) : colors(width, height), name(Generate(glGenFramebuffers)) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Id(), 0);
    RequireComplete(width, height);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name.Id());
    glViewport(0, 0, Width(), Height());
}

void Framebuffer::CopyToWindow(int x, int y, int width, int height) const {
    // At equal size the pixels are copied as they are; otherwise linear filtering smooths the
    // result.
    const bool stretched = width != Width() || height != Height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Window);
    glBlitFramebuffer(0, 0, Width(), Height(), x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      stretched ? GL_LINEAR : GL_NEAREST);
}

std::vector<std::uint8_t> Framebuffer::ReadPixels() const {
    const std::ptrdiff_t rowSize = Width() * BytesPerPixel;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rowSize * Height()));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name.Id());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // GL delivers the bottom row first, so rows are swapped from both ends inward: of 5 rows, 0
    // and 4 change places, then 1 and 3, and row 2 stays.
    for (auto top = pixels.begin(), bottom = pixels.end() - rowSize; top < bottom; top += rowSize, bottom -= rowSize) {
        std::swap_ranges(top, top + rowSize, bottom);
    }
    return pixels;
}

MultisampledFramebuffer::MultisampledFramebuffer(int width, int height)
    : width(width), height(height), name(Generate(glGenFramebuffers)) {
    // Attach works on whichever framebuffer is bound, so this one must be bound first.
    Bind();
    colors = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    depthAndStencil = Attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
    RequireComplete(width, height);
}

MultisampledFramebuffer::Renderbuffer MultisampledFramebuffer::Attach(GLenum attachment, GLenum format) const {
    Renderbuffer buffer(Generate(glGenRenderbuffers));
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

void MultisampledFramebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name.Id());
    glViewport(0, 0, width, height);
}

// OpenGL ES 3 resolves samples just between equal rectangles, so nothing can be stretched here.
// Depth and stencil are not copied.
void MultisampledFramebuffer::ResolveInto(const Framebuffer& destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.Id());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine::gl
