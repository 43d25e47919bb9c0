#pragma once

#include <chrono>
#include <cstdint>

namespace runtime {

inline constexpr int frames_per_second = 30;

/// Turns real time into frames without drift, since the chess clocks count frames.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FrameClock(Time now) : start_(now), last_asked_(now) {}

    /// The frames that have fallen due since the last call. A gap of more than a second (a
    /// suspended device, an open message box) is nobody's thinking time, and counts as one frame.
    int take_due(Time now) {
        if (now - last_asked_ > std::chrono::seconds(1)) {
            *this = FrameClock(now);
            return 1;
        }
        last_asked_ = now;
        const Frames due = std::chrono::floor<Frames>(now - start_) - done_;
        done_ += due;
        return static_cast<int>(due.count());
    }

    Time next_due() const { return start_ + std::chrono::ceil<Time::duration>(done_ + Frames(1)); }

private:
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, frames_per_second>>;

    Time start_;
    Time last_asked_;
    Frames done_{0};
};

}  // namespace runtime
