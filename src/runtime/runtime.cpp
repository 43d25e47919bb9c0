/*
 * Drives the objects of the current screen. Each phase of a step goes through deliver, which calls
 * one handler on the live objects and then settles. Handlers only mark objects as destroyed or
 * record a screen change; settle does the actual freeing and rebuilding once the loop over the
 * objects has ended.
 */
#include "runtime/runtime.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace runtime {

Runtime::Runtime(Services services, std::vector<Screen> screens)
    : services_(services), screens_(std::move(screens)) {
    // Queues screen 0 and settles at once, so the screen is built before the constructor returns.
    restart_program();
    settle();
}

template <class Handler>
void Runtime::deliver(Handler handler) {
    // By index, since a handler may add to the list.
    const std::size_t count = objects_.size();
    // Objects are held by pointer, so the one being called stays put even if a handler makes the
    // vector grow.
    for (std::size_t i = 0; i < count && !change_ && !ended_; ++i) {
        if (!objects_[i]->destroyed_) handler(*objects_[i]);
    }
    settle();
}

void Runtime::step() {
    deliver([](Object& object) {
        // A timer set to 3 counts 2, 1, 0 and fires on the third pass. It is already 0 when the
        // handler runs, so the handler can set it again.
        if (object.timer_running() && --object.timer_ == 0) object.on_timer();
    });
    take_input();
    for (const AdReport& report : ads().take_reports()) {
        deliver([&](Object& object) { object.on_ad_report(report); });
    }
    deliver([](Object& object) { object.on_frame(); });
    deliver([](Object& object) { object.animate(); });
    deliver([](Object& object) { object.on_frame_end(); });
}

void Runtime::take_input() {
    using Kind = InputEvent::Kind;
    // Moves and back keys are used up on the way; an accepted press or release, or a cancel,
    // returns and leaves later events for the next step.
    while (!input_.empty()) {
        const InputEvent event = input_.front();
        input_.pop_front();
        if (event.kind == Kind::back_key) {
            deliver([](Object& object) { object.on_back_key(); });
            continue;
        }
        if (event.kind == Kind::cancel) {
            pointer_ = pressed_at_;
            pointer_down_ = false;
            return;
        }
        pointer_ = event.point;
        if (event.kind == Kind::press && !pointer_down_) return press();
        if (event.kind == Kind::release && pointer_down_) return release();
    }
}

void Runtime::press() {
    pointer_down_ = true;
    pressed_at_ = pointer_;
    dragged_ = nullptr;
    ++presses_;
    // A press that closes an interstitial reaches no object, and neither does its release.
    release_is_spent_ = ads().interstitial_showing();
    if (release_is_spent_) return ads().close_interstitial();
    deliver([&](Object& object) {
        if (!object.contains(pointer_)) return;
        object.last_press_ = presses_;
        object.on_press();
    });
}

void Runtime::release() {
    pointer_down_ = false;
    if (release_is_spent_ || ads().interstitial_showing()) return;
    deliver([&](Object& object) {
        // Press numbers start at 1, so an object that no press has reached, still holding 0, never
        // matches.
        const bool pressed_here = object.last_press_ == presses_;
        if (object.contains(pointer_) &&
            (pressed_here || object.releases() == Releases::of_any_press)) {
            object.on_release();
        }
    });
}

void Runtime::grab_pointer(Object& object) {
    dragged_ = &object;
    release_is_spent_ = true;
}

void Runtime::settle() {
    while (change_) enter(*std::exchange(change_, std::nullopt));
    // This must come before the erase, which would leave the pointer dangling.
    if (dragged_ && dragged_->destroyed_) dragged_ = nullptr;
    std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

// The pending change is cleared before this call, so a go_to made by a destruction handler or a
// builder queues another round in settle.
void Runtime::enter(Change change) {
    // By index, since a destruction handler may add to the list.
    for (std::size_t i = 0; i < objects_.size(); ++i) destroy(*objects_[i]);
    dragged_ = nullptr;
    objects_.clear();
    background_ = nullptr;
    // A finger that is still down was meant for the screen that has gone.
    release_is_spent_ = true;

    // Set before building, so screen() already names the new screen inside the builder.
    current_ = change.screen;
    screens_.at(current_).build(*this, change.entry);
}

void Runtime::draw(DrawList& list) const {
    list.clear();
    if (background_) list.image(*background_, 0, Point{});
    for (const auto& object : objects_) {
        if (object.get() != dragged_) object->draw(list);
    }
    ads().draw(list);
    // The dragged object is drawn last, above even the ads.
    if (dragged_) dragged_->draw(list);
}

void Runtime::destroy(Object& object) {
    // The flag is set before the handler runs, so destroying an object twice, even from its own
    // handler, calls it once.
    if (!std::exchange(object.destroyed_, true)) object.on_destroy();
}

Object* Runtime::find(std::string_view name) const {
    const auto found = std::ranges::find_if(objects_, [name](const auto& object) {
        return !object->destroyed_ && object->name() == name;
    });
    return found == objects_.end() ? nullptr : found->get();
}

void Runtime::go_to(std::string_view screen) {
    const auto found = std::ranges::find(screens_, screen, &Screen::name);
    if (found == screens_.end()) throw std::out_of_range("no screen " + std::string(screen));
    // Replaces any change already waiting, so the last request made during an event wins.
    change_ = {static_cast<std::size_t>(found - screens_.begin()), Entry::screen_change};
}

void Runtime::go_to_next_screen() {
    // On the last screen, at() throws std::out_of_range rather than going back to the first.
    go_to(screens_.at(current_ + 1).name);
}

void Runtime::restart_screen() {
    go_to(screen());
}

void Runtime::restart_program() {
    change_ = {0, Entry::program_start};
}

}  // namespace runtime
