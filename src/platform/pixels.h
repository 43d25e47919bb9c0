#pragma once

#include <span>
#include <string>

#include "platform/sdl.h"
#include "runtime/draw_list.h"

namespace platform {

// Every surface made here holds 32-bit ARGB pixels.

Surface blank_surface(runtime::Size size);

/// Rasterises an SVG, or scales a PNG, to the size. Null when it cannot be read.
Surface decode(const std::string& encoded, runtime::Size size);

Surface rotated(Surface source, runtime::Rotation rotation);

std::span<Uint32> row_of(SDL_Surface& surface, int y);

}  // namespace platform
