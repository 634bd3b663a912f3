#include "engine/render/render_target.h"

#include "engine/render/gl_framebuffer.h"

namespace engine {

RenderTarget::RenderTarget(int width, int height) : size(glm::max(IVec2(width, height), 1)) {}

RenderTarget::~RenderTarget() = default;

const gl::Texture* RenderTarget::Texture() const { return framebuffer ? &framebuffer->Colors() : nullptr; }

const gl::Framebuffer& RenderTarget::Framebuffer() {
    if (!framebuffer) framebuffer = std::make_unique<gl::Framebuffer>(size.x, size.y);
    return *framebuffer;
}

}  // namespace engine
