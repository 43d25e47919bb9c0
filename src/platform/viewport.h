#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"

namespace platform {

/// Where the logical screen lies in a window: as large as fits, centred, its aspect kept.
class Viewport {
public:
    explicit Viewport(runtime::Size window)
        : scale_(std::min(static_cast<double>(window.width) / runtime::display_size.width,
                          static_cast<double>(window.height) / runtime::display_size.height)),
          corner_{(window.width - to_window(runtime::display_size.width)) / 2,
                  (window.height - to_window(runtime::display_size.height)) / 2} {}

    double scale() const { return scale_; }

    int to_window(int length) const { return static_cast<int>(std::lround(length * scale_)); }

    runtime::Point to_window(runtime::Point point) const {
        return corner_ + runtime::Point{to_window(point.x), to_window(point.y)};
    }

    /// The logical pixel under the middle of a window's pixel.
    runtime::Point to_logical(runtime::Point pixel) const {
        const auto logical = [this](int offset) {
            return static_cast<int>(std::floor((offset + 0.5) / scale_));
        };
        return {logical(pixel.x - corner_.x), logical(pixel.y - corner_.y)};
    }

private:
    double scale_;
    runtime::Point corner_;
};

}  // namespace platform
