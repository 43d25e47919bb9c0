#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Ads whose pixels are easy to tell from the game's own.

/// Their one colour, as 0xRRGGBB.
inline constexpr std::uint32_t ad_colour = 0x3060C0;

/// An SVG of that colour all over, whatever its root's attributes make of its size.
inline std::string ad_svg(std::string_view root_attributes) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + std::string(root_attributes) +
           ">\n<rect width=\"100%\" height=\"100%\" fill=\"#3060c0\"/>\n</svg>\n";
}
