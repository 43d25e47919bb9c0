#include "platform/pixels.h"

#include <SDL_image.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

using runtime::Size;

/// A width and a height, in pixels.
using Sides = std::pair<double, double>;

constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;

/// No side of a picture may be shorter than a pixel, nor longer than this.
constexpr double longest_side = 16384;

/// A PNG is decoded whole before it is scaled, so it may hold no more pixels than the screen.
constexpr double most_png_pixels =
    double{runtime::display_size.width} * runtime::display_size.height;

constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view png_end = "IEND\xAE\x42\x60\x82";
constexpr std::string_view spaces = " \t\r\n";

bool is_png(std::string_view bytes) {
    return bytes.starts_with(png_signature);
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

/// The number that the text begins with, and the text after it.
std::optional<std::pair<double, std::string_view>> leading_number(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{}) return {};
    return std::pair(number, text.substr(end - text.data()));
}

std::optional<double> pixels_of(std::string_view length) {
    // Other units than pixels depend on what the picture is shown in.
    length = trimmed(length);
    if (length.ends_with("px")) length.remove_suffix(2);
    const auto number = leading_number(length);
    if (!number || !number->second.empty()) return {};
    return number->first;
}

using ViewBox = std::array<double, 4>;

/// A viewBox="x y width height", whose numbers may also be apart by commas.
std::optional<ViewBox> view_box_of(std::string_view text) {
    ViewBox box;
    for (double& number : box) {
        text = text.substr(std::min(text.size(), text.find_first_not_of(" \t\r\n,")));
        const auto read = leading_number(text);
        if (!read) return {};
        number = read->first;
        text = read->second;
    }
    if (!trimmed(text).empty()) return {};
    return box;
}

struct Attribute {
    std::string_view name;
    std::string_view value;
    std::string_view text;  ///< The whole of name="value" or name='value'.
};

/// The root element of an SVG: what lies before its attributes, the attributes, and what follows.
struct Root {
    std::string_view before;
    std::vector<Attribute> attributes;
    std::string_view after;

    std::optional<std::string_view> operator[](std::string_view name) const {
        for (const Attribute& attribute : attributes) {
            if (attribute.name == name) return attribute.value;
        }
        return {};
    }
};

std::optional<Root> root_of(std::string_view svg) {
    constexpr std::string_view opening = "<svg";
    const std::size_t start = svg.find(opening);
    const std::size_t end = svg.find('>', start);
    if (end == svg.npos || svg.rfind("</svg>") == svg.npos) return {};
    const std::size_t first = start + opening.size();
    if (spaces.find(svg[first]) == spaces.npos) return {};

    Root root{.before = svg.substr(0, first), .attributes = {}, .after = svg.substr(end)};
    for (std::size_t at = first;;) {
        const std::size_t name = svg.find_first_not_of(spaces, at);
        const std::size_t equals = svg.find('=', name);
        if (equals >= end) return root;
        const std::size_t open = svg.find_first_not_of(spaces, equals + 1);
        if (svg[open] != '"' && svg[open] != '\'') return {};
        const std::size_t close = svg.find(svg[open], open + 1);
        if (close >= end) return {};
        root.attributes.push_back({.name = trimmed(svg.substr(name, equals - name)),
                                   .value = svg.substr(open + 1, close - open - 1),
                                   .text = svg.substr(name, close + 1 - name)});
        at = close + 1;
    }
}

/// Its width and height when given in pixels, and else its viewBox's, as the rasteriser takes them.
std::optional<Sides> svg_size(const Root& root) {
    std::optional<double> width;
    std::optional<double> height;
    if (const auto text = root["viewBox"]) {
        if (const auto box = view_box_of(*text)) {
            width = box->at(2);
            height = box->at(3);
        }
    }
    if (const auto given = root["width"]) width = pixels_of(*given);
    if (const auto given = root["height"]) height = pixels_of(*given);
    if (!width || !height) return {};
    return Sides(*width, *height);
}

std::optional<Sides> png_size(std::string_view bytes) {
    // The header chunk comes first: its length and its name, then the width and the height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR" || !bytes.ends_with(png_end)) return {};
    const auto big_endian = [&](std::size_t at) {
        double number = 0;
        for (const char byte : bytes.substr(at, 4))
            number = number * 256 + static_cast<Uint8>(byte);
        return number;
    };
    return Sides(big_endian(16), big_endian(20));
}

std::optional<Sides> sides_of(std::string_view encoded) {
    if (is_png(encoded)) return png_size(encoded);
    const auto root = root_of(encoded);
    return root ? svg_size(*root) : std::nullopt;
}

std::string text_of(double number) {
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

/// The SVG with its root made to fill the size exactly, whatever its own shape: then it is
/// rasterised at the size that it is shown at, and not scaled again.
std::string filling(const Root& root, Size size) {
    std::string svg(root.before);
    for (const Attribute& attribute : root.attributes) {
        const std::string_view name = attribute.name;
        if (name != "width" && name != "height" && name != "viewBox" &&
            name != "preserveAspectRatio") {
            (svg += ' ') += attribute.text;
        }
    }
    // Without a viewBox, the picture's own width and height are its drawing's.
    const auto [width, height] = *svg_size(root);
    ViewBox box{0, 0, width, height};
    if (const auto text = root["viewBox"]) {
        const auto given = view_box_of(*text);
        if (given && given->at(2) > 0 && given->at(3) > 0) box = *given;
    }
    svg += " width=\"" + std::to_string(size.width) + "\" height=\"" + std::to_string(size.height) +
           "\" viewBox=\"" + text_of(box[0]) + ' ' + text_of(box[1]) + ' ' + text_of(box[2]) + ' ' +
           text_of(box[3]) + "\" preserveAspectRatio=\"none\"";
    return svg += root.after;
}

/// Reads a picture that has been accepted.
Surface load(const std::string& encoded, Size size) {
    if (is_png(encoded)) {
        const Handle<SDL_RWops, SDL_RWclose> stream(stream_of(encoded));
        return Surface(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    }
    const std::string filled = filling(*root_of(encoded), size);
    const Handle<SDL_RWops, SDL_RWclose> stream(stream_of(filled));
    return Surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.width, size.height) : nullptr);
}

}  // namespace

Surface blank_surface(Size size) {
    return Surface(checked(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, format),
                           "cannot make a surface"));
}

std::optional<Size> declared_size(std::string_view encoded) {
    const auto sides = sides_of(encoded);
    if (!sides) return {};
    const auto [width, height] = *sides;
    const auto sane = [](double side) { return side >= 1 && side <= longest_side; };
    if (!sane(width) || !sane(height) || (is_png(encoded) && width * height > most_png_pixels)) {
        return {};
    }
    return Size{static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

Surface decode(const std::string& encoded, Size size) {
    if (!declared_size(encoded)) return nullptr;
    Surface loaded = load(encoded, size);
    if (loaded) loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), format, 0));
    if (!loaded) return nullptr;
    if (loaded->w == size.width && loaded->h == size.height) return loaded;
    Surface scaled = blank_surface(size);
    if (SDL_SoftStretchLinear(loaded.get(), nullptr, scaled.get(), nullptr) != 0) return nullptr;
    return scaled;
}

bool decodes(const std::string& encoded) {
    // The caller names what does not decode, in place of the decoder's own complaints.
    const QuietProbing quiet;
    // A picture that decodes at one size decodes at any, and at the least it costs least.
    return decode(encoded, {1, 1}) != nullptr;
}

Surface rotated(Surface source, runtime::Rotation rotation) {
    if (rotation == runtime::Rotation::none) return source;
    const bool quarter = rotation == runtime::Rotation::quarter;
    const int width = source->w;
    const int height = source->h;
    Surface turned =
        blank_surface(quarter ? runtime::Size{height, width} : runtime::Size{width, height});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Uint32& target = quarter ? row_of(*turned, width - 1 - x)[y]
                                     : row_of(*turned, height - 1 - y)[width - 1 - x];
            target = row_of(*source, y)[x];
        }
    }
    return turned;
}

std::span<Uint32> row_of(SDL_Surface& surface, int y) {
    const int pixels_per_row = surface.pitch / static_cast<int>(sizeof(Uint32));
    return {static_cast<Uint32*>(surface.pixels) + y * pixels_per_row,
            static_cast<std::size_t>(surface.w)};
}

}  // namespace platform
