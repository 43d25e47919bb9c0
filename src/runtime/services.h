#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw_list.h"

namespace runtime {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(const Sound& sound) = 0;
    virtual void loop(const Sound& sound) = 0;
    virtual void stop(const Sound& sound) = 0;
    virtual void stop_all() = 0;
    virtual bool is_playing(const Sound& sound) const = 0;
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    /// Returns once the message has been dismissed.
    virtual void show(std::string_view message) = 0;
};

class Log {
public:
    virtual ~Log() = default;
    virtual void write(std::string_view line) = 0;
};

struct AdReport {
    static constexpr std::string_view banner_load = "banner_load";
    static constexpr std::string_view interstitial_load = "interstitial_load";

    std::string type;
    bool loaded = false;
    int width = 0;  ///< Of a loaded banner, like `height`.
    int height = 0;
};

class AdsClient {
public:
    virtual ~AdsClient() = default;

    virtual void initialise(std::string_view unit_id) = 0;
    virtual void add_banner(std::string_view unit_id, int size_code, Point top_left) = 0;
    virtual void move_banner(Point top_left) = 0;
    virtual void remove_banner() = 0;
    virtual void load_interstitial() = 0;
    virtual void show_interstitial() = 0;

    // The rest is for the runtime alone.

    /// Called once a frame.
    virtual std::vector<AdReport> take_reports() = 0;
    virtual bool interstitial_showing() const = 0;
    virtual void close_interstitial() = 0;
    virtual void draw(DrawList& list) const = 0;
};

/// What the runtime needs of the machine it runs on.
struct Services {
    Audio& audio;
    MessageBox& message_box;
    Log& log;
    AdsClient& ads;
};

}  // namespace runtime
