/*
 * Sleeps until the next frame is due, hands on the window's events, then runs as many frames as
 * have fallen due and draws once for all of them, until Device holds a quit status.
 */
#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/frame.h"
#include "engine/platform/device.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

int RunMainLoop(Window& window) {
    Renderer renderer;
    FramePacer pacer(Now());
    while (!Device::QuitStatus()) {
        std::this_thread::sleep_for(Seconds(pacer.SecondsUntilDue(Now())));
        window.TakeEvents();
        const int frames = pacer.TakeDueFrames(Now());
        for (int frame = 0; frame < frames; ++frame) RunFrame();
        // A minimised window still runs its frames; only the drawing is left out.
        if (frames == 0 || !window.IsVisible()) continue;
        renderer.Draw();
        renderer.Present(window.Space().PictureLeft(), 0, Screen::Width(), Screen::Height());
        window.ShowDrawnFrame();
    }
    return *Device::QuitStatus();
}

}  // namespace engine
