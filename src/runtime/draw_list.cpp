/*
 * Turns drawing calls into a list of commands in the order they arrive, which is also the
 * back-to-front order. Images are resolved to a frame and a box first, and those with lettering
 * are passed on to the text path.
 */
#include "runtime/draw_list.h"

#include <cmath>
#include <utility>

namespace runtime {

Rect bounds_of(const Image& image, Point at, double scale) {
    const auto scaled = [scale](int length) {
        // Origin and size are rounded separately, halves away from zero: at scale 0.5, an origin
        // of 27 becomes 14 and a width of 54 becomes 27.
        return static_cast<int>(std::lround(length * scale));
    };
    return {at.x - scaled(image.origin.x), at.y - scaled(image.origin.y), scaled(image.size.width),
            scaled(image.size.height)};
}

void DrawList::image(const Image& image, int frame, Point at, double scale, bool upside_down) {
    frame %= image.frames;
    const Rect box = bounds_of(image, at, scale);
    const Rotation rotation = upside_down ? Rotation::half : Rotation::none;
    if (!image.lettering) {
        commands_.emplace_back(ImageCommand{&image, frame, box, rotation});
        return;
    }

    const Lettering& lettering = *image.lettering;
    Point anchor = box.centre();
    // Half a turn about the anchor makes right-aligned text run rightwards, so it must start at
    // the left edge to stay inside the box.
    if (lettering.anchor == Anchor::middle_right) anchor.x = upside_down ? box.x : box.right();
    text({.text = lettering.text(frame),
          .at = anchor,
          .font = lettering.font,
          .color = lettering.color,
          .anchor = lettering.anchor,
          .rotation = rotation});
}

void DrawList::picture(EncodedPicture picture, Rect box) {
    commands_.emplace_back(PictureCommand{std::move(picture), box});
}

void DrawList::text(TextCommand text) {
    if (!text.text.empty()) commands_.emplace_back(std::move(text));
}

void DrawList::line(Point from, Point to, Color color) {
    commands_.emplace_back(LineCommand{from, to, color});
}

void DrawList::outline(Point top_left, Point bottom_right, Color color) {
    // Each of the two remaining corners contributes two sides, making four lines.
    for (const Point corner : {Point{bottom_right.x, top_left.y}, {top_left.x, bottom_right.y}}) {
        line(top_left, corner, color);
        line(corner, bottom_right, color);
    }
}

}  // namespace runtime
