#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/geometry.h"

namespace runtime {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

enum class Typeface { sans, sans_bold, serif_bold };

struct Font {
    Typeface face = Typeface::sans;
    int size = 0;  ///< In logical pixels.

    friend constexpr auto operator<=>(Font, Font) = default;
};

/// The point of a block of text that is put at the given position.
enum class Anchor { top_left, centre, middle_right };

/// Makes an image's frames out of a font instead of files: digits and labels.
struct Lettering {
    Font font;
    Color color;
    Anchor anchor;
    std::string (*text)(int frame);
};

struct Image {
    std::string_view name;
    Size size;
    int frames = 1;
    Point origin{size.width / 2, size.height / 2};  ///< The point that is put at its position.
    const Lettering* lettering = nullptr;
};

struct Sound {
    std::string_view name;
};

}  // namespace runtime
