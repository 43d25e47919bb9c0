#pragma once

#include <SDL.h>

#include <optional>
#include <utility>

#include "runtime/runtime.h"

namespace platform {

/// Makes one pointer out of the mouse and the fingers: the left button or the first finger owns it
/// from its press to its release, and everything else is ignored meanwhile.
class InputTranslator {
public:
    std::optional<runtime::InputEvent> translate(const SDL_Event& event, runtime::Size window);

private:
    /// A touch device and one of its fingers.
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;

    std::optional<runtime::InputEvent> pointer_event(Source source, runtime::InputEvent::Kind kind,
                                                     runtime::Point point);

    std::optional<Source> owner_;
};

}  // namespace platform
