#include "platform/pixels.h"

#include <SDL_image.h>

#include <cstdlib>

namespace platform {
namespace {

constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;

Surface load(const std::string& encoded, runtime::Size size) {
    const Handle<SDL_RWops, SDL_RWclose> stream(stream_of(encoded));
    if (!stream) return nullptr;
    if (!IMG_isSVG(stream.get())) return Surface(IMG_LoadPNG_RW(stream.get()));

    // The longer side sets the scale: rounding the shorter one would shrink a thin strip visibly.
    const bool wide = size.width >= size.height;
    return Surface(
        IMG_LoadSizedSVG_RW(stream.get(), wide ? size.width : 0, wide ? 0 : size.height));
}

}  // namespace

Surface blank_surface(runtime::Size size) {
    return Surface(checked(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, format),
                           "cannot make a surface"));
}

Surface decode(const std::string& encoded, runtime::Size size) {
    Surface loaded = load(encoded, size);
    if (loaded) loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), format, 0));
    if (!loaded) return nullptr;
    if (std::abs(loaded->w - size.width) <= 1 && std::abs(loaded->h - size.height) <= 1) {
        return loaded;
    }
    Surface scaled = blank_surface(size);
    if (SDL_SoftStretchLinear(loaded.get(), nullptr, scaled.get(), nullptr) != 0) return nullptr;
    return scaled;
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
