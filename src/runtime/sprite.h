#pragma once

#include "runtime/draw_list.h"

namespace runtime {

/// An image at a position, still or stepping through its frames.
struct Sprite {
    const Image* image = nullptr;
    Point position = {};
    int frame = 0;
    double scale = 1;
    bool visible = true;
    bool upside_down = false;
    int period = 0;  ///< Runtime frames to one image frame; 0 while still.
    int phase = 0;   ///< Runtime frames since the image frame last changed.

    void show(int still_frame) { animate(still_frame, 0); }

    void show(const Image& other, int still_frame = 0) {
        image = &other;
        show(still_frame);
    }

    void animate(int first_frame, int frames_per_step) {
        frame = first_frame;
        period = frames_per_step;
        phase = 0;
    }

    /// Lets one runtime frame pass. True when the animation ran past its last frame.
    bool advance() {
        if (period == 0 || ++phase < period) return false;
        phase = 0;
        frame = (frame + 1) % image->frames;
        return frame == 0;
    }

    Rect bounds() const { return bounds_of(*image, position, scale); }

    void draw(DrawList& list, Point offset = {}) const {
        if (visible) list.image(*image, frame, position + offset, scale, upside_down);
    }
};

}  // namespace runtime
