#pragma once

#include <optional>

#include "runtime/runtime.h"

namespace runtime {

/// A control with a pressed frame. It springs back when the finger lifts, wherever that happens,
/// and acts when the finger lifts on it: after a press anywhere, or only after a press on it.
class Button : public SpriteObject {
public:
    Button(Runtime& runtime, std::string_view name, const Image& image, Point position,
           Releases releases = Releases::of_any_press)
        : SpriteObject(runtime, name, image, position), releases_(releases) {}

    Releases releases() const final { return releases_; }

    void on_release() final {
        spring_back();
        activate();
    }

    void on_frame_end() final {
        if (!runtime().pointer_down()) spring_back();
    }

protected:
    virtual void activate() = 0;

    bool pushed_down() const { return at_rest_.has_value(); }

    void push_down(int pressed_frame, const Sound& click) {
        runtime().audio().play(click);
        at_rest_ = sprite.frame;
        sprite.show(pressed_frame);
    }

private:
    void spring_back() {
        if (at_rest_) sprite.show(*std::exchange(at_rest_, std::nullopt));
    }

    Releases releases_;
    std::optional<int> at_rest_;  ///< The frame to spring back to.
};

}  // namespace runtime
