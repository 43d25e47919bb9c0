#pragma once

#include <string_view>

#include "runtime/services.h"
#include "runtime/sprite.h"

namespace runtime {

class Runtime;

/// Which of the releases over an object reach it.
enum class Releases {
    of_any_press,  ///< Wherever the press began.
    of_own_press,  ///< Only those of a press that reached the object too.
};

/// Something that stands on a screen. Its constructor is its creation handler.
class Object {
public:
    Object(Runtime& runtime, std::string_view name) : runtime_(runtime), name_(name) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual std::string_view name() const { return name_; }

    /// Whether a press or a release at the point is this object's, be it drawn or hidden.
    virtual bool contains(Point) const { return false; }
    virtual Releases releases() const { return Releases::of_any_press; }
    virtual void draw(DrawList&) const {}

    virtual void on_timer() {}
    virtual void on_press() {}
    virtual void on_release() {}
    virtual void on_back_key() {}
    virtual void on_ad_report(const AdReport&) {}
    virtual void on_frame() {}
    virtual void on_frame_end() {}
    virtual void on_destroy() {}

    /// `on_timer` runs that many frames from now; 0 stops the timer.
    void set_timer(int frames) { timer_ = frames; }
    bool timer_running() const { return timer_ > 0; }

protected:
    Runtime& runtime() const { return runtime_; }

private:
    friend class Runtime;

    virtual void animate() {}

    Runtime& runtime_;
    std::string_view name_;
    int timer_ = 0;
    long last_press_ = 0;  ///< The number of the last press that reached it.
    bool destroyed_ = false;
};

/// An object that is one image, and answers the pointer on all of it.
class SpriteObject : public Object {
public:
    SpriteObject(Runtime& runtime, std::string_view name, const Image& image, Point position)
        : Object(runtime, name), sprite{&image, position} {}

    bool contains(Point point) const override { return sprite.bounds().contains(point); }
    void draw(DrawList& list) const override { sprite.draw(list); }

    virtual void on_animation_end() {}

    Sprite sprite;

private:
    void animate() override {
        if (sprite.advance()) on_animation_end();
    }
};

}  // namespace runtime
