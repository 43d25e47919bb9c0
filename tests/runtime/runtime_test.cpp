/*
 * Steps a Runtime through single frames against fake services and compares what its objects heard,
 * then checks DrawList, Sprite, FrameClock and break_lines on their own. In the runtime tests a
 * Probe writes a line to the log from its handlers, and frame() posts input, runs one step and
 * takes the lines written so far. Lists matched by ElementsAre are complete and in order, so an
 * extra call fails a test just as a missing one does.
 */
#include "runtime/runtime.h"

#include <gmock/gmock.h>

#include "runtime/frame_clock.h"
#include "runtime/line_breaks.h"
#include "runtime/sprite.h"
#include "support/fakes.h"

namespace runtime {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

constexpr Image square{"square", {100, 100}, 2};
// The two points lie 200 apart and the square is 100 wide, so no touch can land on a and b at
// once.
constexpr Point left{50, 50};
constexpr Point right{250, 50};

/// Writes down what it hears.
struct Probe : SpriteObject {
    Probe(Runtime& runtime, std::string_view name, Point at)
        : SpriteObject(runtime, name, square, at) {}

    void note(const std::string& event) {
        runtime().log().write(std::string(name()) + ' ' + event);
    }

    void on_press() override {
        // The hook runs before the note, so what it causes at once is logged first: an object that
        // destroys itself here reads "a destroy", then "a press". The note still needs the name
        // and the runtime, so an object has to outlive its own handler.
        when_pressed();
        note("press");
    }
    void on_release() override { note("release"); }
    void on_timer() override { note("timer"); }
    void on_destroy() override { note("destroy"); }

    // A lambda that does nothing, because calling an empty std::function would throw
    // std::bad_function_call.
    std::function<void()> when_pressed = [] {};
};

struct RuntimeTest : testing::Test, fakes::Machine {
    // Both screens build the same pair, so after a change of screen there is again an a under
    // left, though it is another object.
    static Screen screen(std::string_view name) {
        return {name, [](Runtime& runtime, Entry) {
                    runtime.create<Probe>("a", left);
                    runtime.create<Probe>("b", right);
                }};
    }

    // Ask for a live Probe: find() gives nullptr for a name that is gone, and an object of another
    // type makes the cast throw std::bad_cast.
    Probe& probe(std::string_view name) { return dynamic_cast<Probe&>(*runtime.find(name)); }

    fakes::Lines frame(std::initializer_list<InputEvent> input = {}) {
        // The whole input is queued before the single step. Events that this frame does not take
        // stay queued for later calls.
        for (const InputEvent& event : input) runtime.post(event);
        runtime.step();
        return std::exchange(log.lines, {});
    }

    // As a member it is built after the Machine base that services() comes from, and destroyed
    // before it. The first screen's objects exist from here on: tests call probe() before any
    // step.
    Runtime runtime{services(), {screen("first"), screen("second")}};
};

TEST_F(RuntimeTest, AFrameRunsItsPhasesInOrder) {
    struct Everything : Probe {
        using Probe::Probe;
        void on_ad_report(const AdReport&) override { note("report"); }
        void on_frame() override { note("frame"); }
        void on_animation_end() override { note("animation"); }
        void on_frame_end() override { note("end"); }
    };
    // The object stands clear of a and b, which stay silent. Each phase has something to do in
    // this one frame: the timer runs out after 1, a report is waiting, and the two-frame square,
    // animated from frame 1 with period 1, wraps at its first advance and so ends its animation.
    auto& object = runtime.create<Everything>("c", Point{500, 500});
    object.set_timer(1);
    object.sprite.animate(1, 1);
    ads.reports.emplace_back();
    EXPECT_THAT(frame({{Kind::press, {500, 500}}}),
                ElementsAre("c timer", "c press", "c report", "c frame", "c animation", "c end"));
}

TEST_F(RuntimeTest, QuickTouchesArriveInSuccessiveFramesEachAtItsOwnPoint) {
    // Being invisible does not keep an object from hearing a touch.
    probe("a").sprite.visible = false;
    EXPECT_THAT(frame({{Kind::press, left},
                       {Kind::move, {900, 9}},
                       {Kind::release, right},
                       {Kind::press, right},
                       {Kind::release, {-5, -5}}}),
                ElementsAre("a press"));
    // The move was posted along with the press but is not applied yet. The second frame takes the
    // move and the release together, so b, under the lifting point, hears the release. The last
    // release, at (-5, -5), hits no object but still lifts the pointer.
    EXPECT_EQ(runtime.pointer(), left);
    EXPECT_THAT(frame(), ElementsAre("b release"));
    EXPECT_THAT(frame(), ElementsAre("b press"));
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_FALSE(runtime.pointer_down());
}

TEST_F(RuntimeTest, AnObjectMayHearOnlyTheReleasesOfItsOwnPresses) {
    struct Guarded : Probe {
        using Probe::Probe;
        Releases releases() const override { return Releases::of_own_press; }
    };
    const Point guarded{450, 50};
    runtime.create<Guarded>("guarded", guarded);
    frame();
    // From, to, and what is heard.
    const std::tuple<Point, Point, fakes::Lines> touches[] = {
        {left, guarded, {"a press"}},
        {left, right, {"a press", "b release"}},
        {guarded, guarded, {"guarded press", "guarded release"}},
        {guarded, right, {"guarded press", "b release"}},
        {left, guarded, {"a press"}},
    };
    // The last touch repeats the first after guarded has had a press of its own, to show that an
    // old press does not count for a new touch. The b of the second and fourth rows keeps the
    // default and hears a release whose press was elsewhere.
    for (const auto& touch : touches) {
        const auto& [from, to, heard] = touch;
        fakes::Lines lines = frame({{Kind::press, from}, {Kind::move, {900, 9}}});
        std::ranges::copy(frame({{Kind::release, to}}), std::back_inserter(lines));
        EXPECT_EQ(lines, heard) << "touch " << &touch - touches;
    }
}

TEST_F(RuntimeTest, APressThatChangesTheScreenReachesNothingMore) {
    // It lies under the same point as a but is visited after it, so its missing press shows that
    // delivery stops at the change. The old objects are destroyed after the handler returns, hence
    // "a press" first.
    runtime.create<Probe>("above", left);
    probe("a").when_pressed = [&] { runtime.go_to_next_screen(); };
    EXPECT_THAT(frame({{Kind::press, left}}),
                ElementsAre("a press", "a destroy", "b destroy", "above destroy"));
    EXPECT_EQ(runtime.screen(), "second");
    // The finger went down on the old screen, so the new a hears nothing of its release. The next
    // full touch works as usual.
    EXPECT_THAT(frame({{Kind::release, left}}), IsEmpty());
    frame({{Kind::press, left}});
    EXPECT_THAT(frame({{Kind::release, left}}), ElementsAre("a release"));
}

TEST_F(RuntimeTest, AHandlerMayCreateAndDestroyEvenItself) {
    Probe& first = probe("a");
    Probe& second = runtime.create<Probe>("doomed", left);
    first.when_pressed = [&] {
        runtime.grab_pointer(first);
        runtime.destroy(first);
        runtime.destroy(second);
        runtime.destroy(second);
        // The new objects lie under the finger but do not hear the press that is being delivered.
        // Destroying doomed twice gives one "doomed destroy".
        for (int i = 0; i < 100; ++i) runtime.create<Probe>("new", left);
    };
    EXPECT_THAT(frame({{Kind::press, left}}),
                ElementsAre("a destroy", "doomed destroy", "a press"));
    EXPECT_EQ(runtime.find("a"), nullptr);
    DrawList list;
    runtime.draw(list);
    // Of a, b and doomed, b is left; with the 100 new ones that makes 101 images.
    EXPECT_EQ(list.commands().size(), 101u);
}

TEST_F(RuntimeTest, NoHandlerRunsAfterTheEnd) {
    runtime.create<Probe>("above", left);
    // Would run out in the second frame, the one that also brings the release; neither is heard.
    // The press of a is still noted because its handler runs to its end.
    probe("b").set_timer(2);
    probe("a").when_pressed = [&] { runtime.end_program(); };
    EXPECT_THAT(frame({{Kind::press, left}}), ElementsAre("a press"));
    EXPECT_THAT(frame({{Kind::release, left}}), IsEmpty());
}

TEST_F(RuntimeTest, DrawsTheBackgroundTheObjectsTheAdsAndTheDraggedObjectBackToFront) {
    constexpr Image backdrop{"backdrop", display_size, 1, {}};
    runtime.set_background(backdrop);
    Probe& dragged = probe("a");
    dragged.when_pressed = [&] { runtime.grab_pointer(dragged); };
    frame({{Kind::press, left}});
    ads.showing = true;
    DrawList list;
    // A list that is drawn again is replaced, not added to.
    runtime.draw(list);
    runtime.draw(list);
    DrawList expected;
    expected.image(backdrop, 0, {});
    expected.image(square, 0, right);
    // The fake ads draw a null picture over the whole display, above b but below the dragged a.
    expected.picture(nullptr, {0, 0, display_size.width, display_size.height});
    expected.image(square, 0, left);
    EXPECT_TRUE(list == expected);

    // The next touch is no drag, and the object goes back to its place among the others.
    frame({{Kind::release, left}});
    ads.showing = false;
    frame({{Kind::press, right}});
    runtime.draw(list);
    expected.clear();
    expected.image(backdrop, 0, {});
    expected.image(square, 0, left);
    expected.image(square, 0, right);
    EXPECT_TRUE(list == expected);
}

TEST(DrawList, PutsALetteringAtItsAnchorAndTurnsItWithTheImage) {
    constexpr Lettering centred{{}, {}, Anchor::centre, [](int n) { return std::to_string(n); }};
    constexpr Lettering flush_right{
        {}, {}, Anchor::middle_right, [](int n) { return std::to_string(n); }};
    // The box is 73 to 127 across, 26 to 74 down; upside down, its right edge is on the left.
    const std::tuple<const Lettering&, bool, Point> cases[] = {
        {centred, false, {100, 50}},
        {centred, true, {100, 50}},
        {flush_right, false, {127, 50}},
        {flush_right, true, {73, 50}},
    };
    for (const auto& [lettering, upside_down, at] : cases) {
        const Image digits{"digits", {54, 48}, 100, {27, 24}, &lettering};
        DrawList list;
        // Frame 107 of an image of 100 frames counts as 7, the text expected. An image with a
        // lettering gives one text command and no image command.
        list.image(digits, 107, {100, 50}, 1, upside_down);
        const TextCommand expected{.text = "7",
                                   .at = at,
                                   .font = lettering.font,
                                   .color = lettering.color,
                                   .anchor = lettering.anchor,
                                   .rotation = upside_down ? Rotation::half : Rotation::none};
        EXPECT_TRUE(list.commands() == std::vector<DrawCommand>{expected})
            << "at " << at.x << ',' << at.y;
    }
}

TEST(Sprite, HoldsEachFrameForItsPeriodFromEveryStartAndSaysWhenItWrapsRound) {
    constexpr Image three{"three", {10, 10}, 3};
    Sprite sprite{.image = &three};
    sprite.animate(0, 4);
    sprite.advance();
    sprite.advance();
    // Started again part-way through a frame, it holds its first frame for a whole period.
    sprite.animate(1, 4);
    std::vector<int> frames;
    std::vector<int> wraps;
    for (int runtime_frame = 1; runtime_frame <= 12; ++runtime_frame) {
        if (sprite.advance()) wraps.push_back(runtime_frame);
        frames.push_back(sprite.frame);
    }
    // Frame 1 is already showing before the first advance, so three recorded ones complete its
    // period of four. Frame 2 then lasts four advances, and the eighth wraps to 0.
    EXPECT_THAT(frames, ElementsAre(1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0, 1));
    EXPECT_THAT(wraps, ElementsAre(8));
    sprite.show(2);
    for (int runtime_frame = 0; runtime_frame < 5; ++runtime_frame) EXPECT_FALSE(sprite.advance());
    EXPECT_EQ(sprite.frame, 2);
}

TEST(FrameClock, KeepsThirtyFramesToTheSecondHoweverUnevenlyItIsAsked) {
    const FrameClock::Time start{};
    FrameClock clock(start);
    int frames = 0;
    auto elapsed = 0ms;
    for (int i = 0; elapsed < 1h; ++i) {
        // Steps vary from 0 to 999 ms, short of the gap that the clock drops. The cap makes the
        // last call fall exactly on the hour.
        elapsed = std::min<std::chrono::milliseconds>(elapsed + 1ms * (i * 37 % 1000), 1h);
        frames += clock.take_due(start + elapsed);
    }
    EXPECT_EQ(frames, 30 * 3600);
    EXPECT_EQ(clock.take_due(clock.next_due() - 1ns), 0);
    EXPECT_EQ(clock.take_due(clock.next_due()), 1);
}

TEST(FrameClock, DoesNotReplayAGapOfMoreThanASecond) {
    const FrameClock::Time start{};
    FrameClock clock(start);
    EXPECT_EQ(clock.take_due(start + 1s), 30);
    // The gap is 1001 ms, so one frame is due instead of thirty. Counting goes on from 2001 ms:
    // the next 100 ms bring 3 frames.
    EXPECT_EQ(clock.take_due(start + 2001ms), 1);
    EXPECT_EQ(clock.take_due(start + 2101ms), 3);
}

TEST(LineBreaks, BreakAtTheSignAndBeforeALinePassesTheWidth) {
    const auto length = [](const std::string& line) { return static_cast<int>(line.size()); };
    // Width 0 means no wrapping. Spaces are kept, and two signs in a row give an empty line.
    EXPECT_THAT(break_lines(" one two #  three##four", 0, length),
                ElementsAre(" one two ", "  three", "", "four"));
    // "one two" measures exactly 7 and fits. The space at a wrap is dropped, and a word longer
    // than the width stays whole.
    EXPECT_THAT(break_lines("one two three#unbreakable a", 7, length),
                ElementsAre("one two", "three", "unbreakable", "a"));
}

}  // namespace
}  // namespace runtime
