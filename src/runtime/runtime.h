#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/object.h"
#include "runtime/services.h"

namespace runtime {

struct InputEvent {
    /// `cancel` ends a touch whose release will never be seen: a drag goes back to where it began,
    /// and no object gets a release.
    enum class Kind { press, move, release, cancel, back_key };

    Kind kind;
    Point point = {};

    bool operator==(const InputEvent&) const = default;
};

/// Why a screen is being built.
enum class Entry { program_start, screen_change };

struct Screen {
    std::string_view name;
    std::function<void(Runtime&, Entry)> build;
};

/// Holds the current screen's objects and calls their handlers, one frame at a time.
///
/// A handler may create and destroy objects, change the screen or end the program. Nothing is freed
/// until the event in hand has been delivered, and a screen that is being left hears no more of it.
class Runtime {
public:
    /// Builds the first of the screens.
    Runtime(Services services, std::vector<Screen> screens);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Queues input. A frame takes one press or release, so that each is seen at its own point.
    void post(InputEvent event) { input_.push_back(event); }

    /// One frame: timers, input, ads reports, every-frame handlers, animations, end-of-frame
    /// handlers.
    void step();

    /// Frees what was destroyed and carries out a change of screen. `step` does this by itself.
    void settle();

    /// Replaces the contents of `list` by what the screen now shows.
    void draw(DrawList& list) const;

    /// An object first hears the event after the one during which it was created.
    template <class T, class... Args>
    T& create(Args&&... args) {
        auto object = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& created = *object;
        objects_.push_back(std::move(object));
        return created;
    }
    void destroy(Object& object);
    Object* find(std::string_view name) const;

    void go_to(std::string_view screen);
    void go_to_next_screen();
    void restart_screen();
    void restart_program();
    void end_program() { ended_ = true; }
    bool ended() const { return ended_; }
    std::string_view screen() const { return screens_[current_].name; }
    void set_background(const Image& image) { background_ = &image; }

    Point pointer() const { return pointer_; }
    bool pointer_down() const { return pointer_down_; }
    /// Makes the present touch a drag of `object`: it is drawn on top, and no object gets the
    /// release.
    void grab_pointer(Object& object);

    Audio& audio() const { return services_.audio; }
    MessageBox& message_box() const { return services_.message_box; }
    Log& log() const { return services_.log; }
    AdsClient& ads() const { return services_.ads; }

private:
    struct Change {
        std::size_t screen;
        Entry entry;
    };

    template <class Handler>
    void deliver(Handler handler);
    void take_input();
    void press();
    void release();
    void enter(Change change);

    Services services_;
    std::vector<Screen> screens_;
    std::size_t current_ = 0;
    std::optional<Change> change_;
    bool ended_ = false;

    std::vector<std::unique_ptr<Object>> objects_;
    const Image* background_ = nullptr;

    std::deque<InputEvent> input_;
    Point pointer_;
    Point pressed_at_;
    long presses_ = 0;
    bool pointer_down_ = false;
    bool release_is_spent_ = false;
    Object* dragged_ = nullptr;
};

}  // namespace runtime
