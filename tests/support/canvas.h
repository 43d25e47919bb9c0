#pragma once

#include "platform/painter.h"
#include "platform/pixels.h"
#include "resources/recursos.h"

/// Paints draw lists as the window would, on a surface in memory.
struct Canvas {
    explicit Canvas(runtime::Size size = runtime::display_size)
        : surface(platform::blank_surface(size)) {}

    SDL_Rect paint(const runtime::DrawList& list) { return painter.paint(list, *surface); }
    Uint32 rgb(int x, int y) const { return platform::row_of(*surface, y)[x] & 0xFFFFFF; }

    platform::Assets assets{platform::assets_folder(), nocteval::imagen::todas,
                            nocteval::sonido::todos};
    platform::Painter painter{assets};
    platform::Surface surface;
};

/// Whether two sources of pixels, called with x and y, agree all over an area.
bool same_pixels(runtime::Rect area, const auto& one, const auto& other) {
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            if (one(x, y) != other(x, y)) return false;
        }
    }
    return true;
}
