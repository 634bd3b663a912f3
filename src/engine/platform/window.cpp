/*
 * Opens an SDL window with an OpenGL ES context and keeps the game's picture in step with its
 * size. Video starts SDL's video system, which a Window needs before it can be created. TakeEvents
 * first passes the game's wishes on to SDL, then empties the event queue, measuring anew on window
 * events and posting each event to the input together with `space`. Measure fills `space` and sets
 * the Screen size, from which RunMainLoop takes the area to present.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/assets/picture.h"
#include "engine/assets/sdl_surface.h"
#include "engine/core/error.h"
#include "engine/platform/device.h"
#include "engine/platform/muted_stderr.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_layout.h"
#include "engine/render/gl_version.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {

constexpr int IconSide = 128;

Error NoGraphics() { return Error("this machine offers no OpenGL ES 3 ({})", SDL_GetError()); }

// Finding no display, SDL falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() {
    // SDL names no driver until video has started, so this may be asked only after
    // SDL_InitSubSystem has succeeded. A driver named in the hint was asked for and is no
    // fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

IVec2 SizeForDesktop() {
    SDL_Rect desktop{};
    return SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? WindowFitting({desktop.w, desktop.h}) : Screen::Size();
}

SDL_Window* Open(const WindowOptions& options) {
    // This has to come before the window, as SDL reads the GL attributes when it creates one.
    gl::AskForEs3();
    const IVec2 size = options.size.value_or(SizeForDesktop());
    const MutedStderr driverChatter;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    return window ? window : throw NoGraphics();
}

void SetIcon(SDL_Window* window, std::string_view address) {
    const PictureRef picture = Picture::Load(address);
    if (picture) SDL_SetWindowIcon(window, ToSurface(picture->Rasterize(IconSide, IconSide)).get());
}

// The input method shows its candidates beside this area.
void PlaceInputMethod(const WindowSpace& space) {
    const TextField* field = TextField::Focused();
    if (!field) return;
    const IVec2 corner = space.ToWindow(field->Self().Require<Rect>().ScreenArea().min);
    const SDL_Rect area{corner.x, corner.y, 1, 1};
    SDL_SetTextInputRect(&area);
}

}  // namespace

Window::Video::Video() {
    // With this off, a touch does not arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a missing driver would end the process inside Xlib before we could say what is wrong.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const MutedStderr driverChatter;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !FellBackOnNoDisplay()) return;
    // The destructor does not run when the constructor throws, so SDL is shut down here.
    SDL_Quit();
    throw Error("there is no display to open a window on");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const WindowOptions& options)
    : window(Open(options), SDL_DestroyWindow), context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) throw NoGraphics();
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window.get(), SmallestWindow.x, SmallestWindow.y);
    SetIcon(window.get(), options.iconAddress);
    // The window was created hidden, so that its icon and smallest size are in place before the
    // player sees it.
    SDL_ShowWindow(window.get());
    Measure();
}

void Window::TakeEvents() {
    FollowGameWishes();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Device::Quit();
        // Measuring comes before posting, so that the input reads the event against the new size.
        if (event.type == SDL_WINDOWEVENT) Measure();
        input.Post(event, space);
    }
}

bool Window::IsVisible() const {
    return !(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::ShowDrawnFrame() { SDL_GL_SwapWindow(window.get()); }

void Window::Measure() {
    // On a dense display the two sizes differ, for instance 800 coordinates across 1600 pixels.
    // The picture is fitted to the pixels, while SDL places the window and its mouse events in
    // coordinates.
    SDL_GetWindowSize(window.get(), &space.coordinates.x, &space.coordinates.y);
    SDL_GL_GetDrawableSize(window.get(), &space.pixels.x, &space.pixels.y);
    Screen::SetSize(PictureIn(space.pixels));
}

void Window::FollowGameWishes() {
    Device::Display().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    // Text input is off outside a text field, or an input method would swallow the steering keys.
    if (Input::WantsText() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (Input::WantsText()) {
        SDL_StartTextInput();
        PlaceInputMethod(space);
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace engine
