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

/// The layout's own size, or the largest of its shape that fits in the area.
inline runtime::Size opening_size(runtime::Size area) {
    const Viewport fitted(area);
    if (fitted.scale() >= 1) return runtime::display_size;
    return {fitted.to_window(runtime::display_size.width),
            fitted.to_window(runtime::display_size.height)};
}

/// The smallest window that the player may make: the layout at three fifths of its size. Its
/// squares are then still some 50 pixels wide, a fingertip's width on an ordinary screen, and its
/// smallest text is set at 8 pixels, about the least that stays legible. It fits a display of
/// 800 x 480; on a smaller one it is the size that the window opens at.
inline runtime::Size minimum_size(runtime::Size opening) {
    constexpr runtime::Size least{runtime::display_size.width * 3 / 5,
                                  runtime::display_size.height * 3 / 5};
    return {std::min(least.width, opening.width), std::min(least.height, opening.height)};
}

}  // namespace platform
