#include "engine/render/renderer.h"

#include <malloc.h>

#include <algorithm>
#include <span>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_pass.h"
#include "engine/render/gl_framebuffer.h"
#include "engine/render/png.h"
#include "engine/render/render_target.h"
#include "engine/render/world_pass.h"

namespace engine {
namespace {

constexpr Color Black{0, 0, 0, 1};
constexpr Color Transparent{0, 0, 0, 0};

Renderer* current = nullptr;

// A software rasteriser takes and frees megabytes in every frame, and stalls whenever they go back to the system.
void KeepFreedMemory() {
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 128 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 16 * Megabyte);
    mallopt(M_TOP_PAD, 16 * Megabyte);
}

void Clear(Color color, GLbitfield buffers) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

template <class Buffer>
const Buffer& Fit(std::optional<Buffer>& buffer, IVec2 size) {
    if (!buffer || IVec2(buffer->Width(), buffer->Height()) != size) buffer.emplace(size.x, size.y);
    return *buffer;
}

Bitmap BitmapOf(const gl::Framebuffer& framebuffer) {
    Bitmap bitmap;
    bitmap.width = framebuffer.Width();
    bitmap.height = framebuffer.Height();
    bitmap.pixels = framebuffer.ReadPixels();
    return bitmap;
}

}  // namespace

struct Renderer::Parts {
    // Draws the cameras, in that order, over `background`.
    void Expose(std::span<const Camera* const> cameras, Color background, const gl::Framebuffer& destination,
                DrawStats& stats);

    WorldPass world;
    CanvasPass canvas;
    // The one for the screen's size is kept apart, or a target of another size would remake it twice a frame.
    std::optional<gl::MultisampledFramebuffer> screenSamples;
    std::optional<gl::MultisampledFramebuffer> otherSamples;
    std::optional<gl::Framebuffer> frame;
    std::vector<const Camera*> screenCameras;
};

void Renderer::Parts::Expose(std::span<const Camera* const> cameras, Color background,
                             const gl::Framebuffer& destination, DrawStats& stats) {
    const IVec2 size(destination.Width(), destination.Height());
    const auto& samples = Fit(size == Screen::Size() ? screenSamples : otherSamples, size);
    samples.Bind();
    for (const Camera* camera : cameras) {
        const bool clearsColor = camera->clearColor || camera == cameras.front();
        Clear(camera->clearColor.value_or(background),
              (clearsColor ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        world.Draw(*camera, stats);
    }
    if (cameras.empty()) Clear(background, GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    samples.ResolveInto(destination);
}

Renderer::Renderer() : parts(std::make_unique<Parts>()) {
    KeepFreedMemory();
    current = this;
}

Renderer::~Renderer() { current = nullptr; }

Renderer* Renderer::Current() { return current; }

void Renderer::Draw() {
    stats = {};
    auto& screenCameras = parts->screenCameras;
    screenCameras.clear();
    Camera::Running().ForEach([&](const Camera& camera) {
        if (camera.target) {
            parts->Expose(std::array{&camera}, Transparent, camera.target->Framebuffer(), stats);
        } else if (camera.layers != 0) {
            screenCameras.insert(std::ranges::upper_bound(screenCameras, camera.order, {}, &Camera::order), &camera);
        }
    });

    const gl::Framebuffer& frame = Fit(parts->frame, Screen::Size());
    parts->Expose(screenCameras, Black, frame, stats);
    frame.Bind();
    parts->canvas.Draw(stats);
}

void Renderer::Finish() const { glFinish(); }

void Renderer::Present(int x, int y, int width, int height) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(Black, GL_COLOR_BUFFER_BIT);
    if (parts->frame) parts->frame->CopyToWindow(x, y, width, height);
}

Bitmap Renderer::ReadPixels() const { return parts->frame ? BitmapOf(*parts->frame) : Bitmap(); }

void Renderer::SavePng(const std::string& path) const { WritePng(ReadPixels(), path, PngChannels::Rgb); }

Bitmap Renderer::Photograph(const Camera& camera) {
    const gl::Framebuffer film(camera.PixelSize().x, camera.PixelSize().y);
    DrawStats uncounted;
    parts->Expose(std::array{&camera}, Transparent, film, uncounted);
    return BitmapOf(film);
}

}  // namespace engine
