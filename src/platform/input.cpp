/*
 * Turns SDL events into a single pointer, a back key and a cancel. translate sorts the event and
 * converts its position to logical coordinates; pointer_event then decides from owner_ whether
 * that source may be heard. The owner is kept between calls, so events have to pass through the
 * same translator in the order they happened.
 */
#include "platform/input.h"

#include "platform/viewport.h"

namespace platform {

using runtime::InputEvent;
using Kind = InputEvent::Kind;

std::optional<InputEvent> InputTranslator::translate(const SDL_Event& event, runtime::Size window) {
    const Viewport viewport(window);
    const auto mouse = [&](Kind kind, const auto& data) -> std::optional<InputEvent> {
        // SDL repeats a touch as a mouse event.
        if (data.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        // The mouse gets a fixed source of its own, so it competes with the fingers for the same
        // ownership.
        return pointer_event({SDL_MOUSE_TOUCHID, 0}, kind, viewport.to_logical({data.x, data.y}));
    };
    const auto left_button = [&](Kind kind) {
        return event.button.button == SDL_BUTTON_LEFT ? mouse(kind, event.button) : std::nullopt;
    };
    const auto finger = [&](Kind kind) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        // SDL gives finger positions as fractions of the window: 0.5 across a width of 800 is
        // pixel 400.
        const runtime::Point pixel{static_cast<int>(touch.x * static_cast<float>(window.width)),
                                   static_cast<int>(touch.y * static_cast<float>(window.height))};
        return pointer_event({touch.touchId, touch.fingerId}, kind, viewport.to_logical(pixel));
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return left_button(Kind::press);
        case SDL_MOUSEMOTION:
            return mouse(Kind::move, event.motion);
        case SDL_MOUSEBUTTONUP:
            return left_button(Kind::release);
        case SDL_FINGERDOWN:
            return finger(Kind::press);
        case SDL_FINGERMOTION:
            return finger(Kind::move);
        case SDL_FINGERUP:
            return finger(Kind::release);
        case SDL_WINDOWEVENT:
            // Without the focus the window is no longer told of a release outside it.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST || !owner_) return std::nullopt;
            // Frees the pointer so that the next press can claim it; the cancel itself carries no
            // position.
            owner_.reset();
            return InputEvent{Kind::cancel};
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                return InputEvent{Kind::back_key};
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> InputTranslator::pointer_event(Source source, Kind kind,
                                                         runtime::Point point) {
    if (kind == Kind::press && !owner_) owner_ = source;
    // An empty owner_ differs from every source, so hovering and releases without a press are
    // dropped here too.
    if (owner_ != source) return std::nullopt;
    if (kind == Kind::release) owner_.reset();
    return InputEvent{kind, point};
}

}  // namespace platform
