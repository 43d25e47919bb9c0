#include "platform/window.h"

#include <thread>

#include "platform/viewport.h"
#include "runtime/frame_clock.h"

namespace platform {
namespace {

using runtime::display_size;

/// With no display SDL falls back on a driver that shows nothing, and calls that success.
bool display_is_real() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

runtime::Size usable_area() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return display_size;
    return {usable.w, usable.h};
}

/// Takes only the presses and keys from the queue, so that the release of a touch that began before
/// the message still reaches the game, as does the closing of the window.
bool message_dismissed() {
    SDL_PumpEvents();
    bool dismissed = SDL_HasEvent(SDL_QUIT);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN, SDL_KEYDOWN}) {
        dismissed = dismissed || SDL_HasEvent(type);
        SDL_FlushEvent(type);
    }
    return dismissed;
}

}  // namespace

Window::Window(const std::string& title, const Assets& assets) : painter_(assets) {
    if (!video_ || !display_is_real()) throw std::runtime_error("no display to open a window on");
    // The click that gives the window the focus may well be a clock press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    const runtime::Size size = opening_size(usable_area());
    window_.reset(checked(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "cannot open a window"));
    // Only a hint, and a window manager may make the window smaller still: it is painted all the
    // same. It comes after the first surface, for which SDL may make the window anew without it.
    SDL_GetWindowSurface(window_.get());
    const runtime::Size smallest = minimum_size(size);
    SDL_SetWindowMinimumSize(window_.get(), smallest.width, smallest.height);
}

void Window::run(runtime::Runtime& runtime, const std::function<void()>& shown) {
    using Clock = std::chrono::steady_clock;
    runtime::FrameClock frames(Clock::now());
    runtime::DrawList list;
    for (bool first = true; !runtime.ended(); first = false) {
        runtime.draw(list);
        present(list);
        if (first) shown();
        std::this_thread::sleep_until(frames.next_due());
        take_events(runtime);
        for (int due = frames.take_due(Clock::now()); due > 0; --due) runtime.step();
    }
}

void Window::take_events(runtime::Runtime& runtime) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) runtime.end_program();
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            painter_.invalidate();
        }
        runtime::Size size;
        SDL_GetWindowSize(window_.get(), &size.width, &size.height);
        if (const auto input = input_.translate(event, size)) runtime.post(*input);
    }
}

void Window::present(const runtime::DrawList& list) {
    // A window larger than SDL can give pixels to shows nothing until it is made smaller, and the
    // game goes on meanwhile.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) return painter_.invalidate();
    const SDL_Rect area = painter_.paint(list, *surface);
    if (!SDL_RectEmpty(&area)) SDL_UpdateWindowSurfaceRects(window_.get(), &area, 1);
}

// Painted in the window itself: SDL's own box is not available on every display.
void Window::show(std::string_view message) {
    constexpr runtime::Color white{255, 255, 255};
    runtime::DrawList box;
    box.outline({240, 280}, {1040, 520}, white);
    box.text({.text = std::string(message) + "##Touch the screen to go on.",
              .at = {640, 400},
              .font = {runtime::Typeface::sans, 24},
              .color = white,
              .anchor = runtime::Anchor::centre,
              .wrap_width = 720});
    do {
        painter_.invalidate();
        present(box);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (!message_dismissed());
}

}  // namespace platform
