#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/resources.h"

namespace runtime {

/// Counterclockwise, about the anchor.
enum class Rotation { none, quarter, half };

struct ImageCommand {
    const Image* image;
    int frame;
    Rect box;
    Rotation rotation;

    bool operator==(const ImageCommand&) const = default;
};

/// The contents of an SVG or PNG file.
using EncodedPicture = std::shared_ptr<const std::string>;

/// A picture that is none of the program's own images: an ad.
struct PictureCommand {
    EncodedPicture picture;
    Rect box;

    bool operator==(const PictureCommand&) const = default;
};

struct TextCommand {
    std::string text;  ///< "#" breaks the line.
    Point at;
    Font font;
    Color color;
    std::optional<Color> shade_to = {};  ///< The colour of the bottom edge, if it differs.
    Anchor anchor = Anchor::top_left;
    Rotation rotation = Rotation::none;
    int wrap_width = 0;  ///< 0 for no wrapping.

    bool operator==(const TextCommand&) const = default;
};

/// A horizontal or vertical line, both ends included.
struct LineCommand {
    Point from;
    Point to;
    Color color;

    bool operator==(const LineCommand&) const = default;
};

using DrawCommand = std::variant<ImageCommand, PictureCommand, TextCommand, LineCommand>;

/// What one frame shows, back to front.
class DrawList {
public:
    /// A frame number past the image's last one wraps around.
    void image(const Image& image, int frame, Point at, double scale = 1, bool upside_down = false);
    void picture(EncodedPicture picture, Rect box);
    void text(TextCommand text);
    void line(Point from, Point to, Color color);
    void outline(Point top_left, Point bottom_right, Color color);

    void clear() { commands_.clear(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }

    bool operator==(const DrawList&) const = default;

private:
    std::vector<DrawCommand> commands_;
};

/// The area that `image` covers when it is drawn at a point.
Rect bounds_of(const Image& image, Point at, double scale = 1);

}  // namespace runtime
