/*
 * Fakes of the runtime's services that record what the program asks of them. Machine holds one of
 * each and hands them over together through services(), and the test reads their fields
 * afterwards. The take_ methods empty what they return, so the next check sees just what came
 * later.
 */
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/services.h"

namespace fakes {

using Lines = std::vector<std::string>;

// Keeps views of the sounds' names, not copies, so those names must outlive the records.
struct Audio final : runtime::Audio {
    std::string_view last_played;
    // A multiset, so a sound looped twice shows twice. Erasing by name drops both entries at once:
    // two loops and one stop leave none.
    std::multiset<std::string_view> loops;

    // Empty when nothing has been played since the last take.
    std::string_view take_last() { return std::exchange(last_played, {}); }

    void play(const runtime::Sound& sound) override { last_played = sound.name; }
    void loop(const runtime::Sound& sound) override { loops.insert(sound.name); }
    void stop(const runtime::Sound& sound) override { loops.erase(sound.name); }
    void stop_all() override { loops.clear(); }
    bool is_playing(const runtime::Sound& sound) const override {
        return loops.contains(sound.name);
    }
};

/// Throws on a message, unless the test has said that it expects some.
struct MessageBox final : runtime::MessageBox {
    bool expected = false;
    Lines shown;

    void show(std::string_view message) override {
        // A message that throws is not added to shown.
        if (!expected) throw std::logic_error("internal error message: " + std::string(message));
        shown.emplace_back(message);
    }
};

struct Log final : runtime::Log {
    Lines lines;

    void write(std::string_view line) override { lines.emplace_back(line); }
};

// Requests are kept as text in calls, in the order made. Showing and closing the interstitial just
// switch showing and add no line there.
struct Ads final : runtime::AdsClient {
    Lines calls;
    std::vector<runtime::AdReport> reports;
    bool showing = false;

    Lines take_calls() { return std::exchange(calls, {}); }

    void initialise(std::string_view id) override {
        calls.push_back("initialise " + std::string(id));
    }
    void add_banner(std::string_view id, int size_code, runtime::Point at) override {
        // For id "x", size code 2 and the point 0,50 the line is "add x size 2 at 0,50".
        calls.push_back("add " + std::string(id) + " size " + std::to_string(size_code) +
                        text_of(at));
    }
    void move_banner(runtime::Point to) override { calls.push_back("move" + text_of(to)); }
    void remove_banner() override { calls.emplace_back("remove"); }
    void load_interstitial() override { calls.emplace_back("load"); }
    void show_interstitial() override { showing = true; }
    // The test fills reports; emptying them here hands each one over once.
    std::vector<runtime::AdReport> take_reports() override { return std::exchange(reports, {}); }
    bool interstitial_showing() const override { return showing; }
    void close_interstitial() override { showing = false; }
    /// The interstitial, as a picture over the whole screen.
    void draw(runtime::DrawList& list) const override {
        if (showing)
            list.picture(nullptr,
                         {0, 0, runtime::display_size.width, runtime::display_size.height});
    }

    static std::string text_of(runtime::Point point) {
        return " at " + std::to_string(point.x) + "," + std::to_string(point.y);
    }
};

// Banco derives from this, so the fakes are built before its Programa and destroyed after it.
struct Machine {
    Audio audio;
    MessageBox message_box;
    Log log;
    Ads ads;

    runtime::Services services() { return {audio, message_box, log, ads}; }
};

}  // namespace fakes
