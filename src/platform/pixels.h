#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/sdl.h"
#include "runtime/draw_list.h"

namespace platform {

// Every surface made here holds 32-bit ARGB pixels.

Surface blank_surface(runtime::Size size);

/// The size that a whole SVG or PNG declares, before anything of it is decoded: an SVG on its root
/// element, a PNG in its header. Nothing when the file is neither, or declares a size beyond what
/// any picture here may have. This alone decides which pictures are decoded at all.
std::optional<runtime::Size> declared_size(std::string_view encoded);

/// Rasterises an SVG at the size, or scales a PNG to it. Null when the picture is refused or cannot
/// be decoded.
Surface decode(const std::string& encoded, runtime::Size size);

/// Whether the picture is accepted and decodes, as it must before it is shown. The decoder's own
/// complaints are discarded.
bool decodes(const std::string& encoded);

Surface rotated(Surface source, runtime::Rotation rotation);

std::span<Uint32> row_of(SDL_Surface& surface, int y);

}  // namespace platform
