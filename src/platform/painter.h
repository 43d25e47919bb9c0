#pragma once

#include <vector>

#include "platform/assets.h"
#include "platform/sdl.h"
#include "platform/typesetter.h"
#include "platform/viewport.h"
#include "runtime/draw_list.h"

namespace platform {

/// Paints draw lists on a surface. Images and texts are rasterised at the surface's own scale and
/// only copied from then on, and only the area in which a list differs from the last is touched.
class Painter {
public:
    explicit Painter(const Assets& assets) : assets_(assets) {}

    /// Returns the area painted, which is empty when there was nothing to do.
    SDL_Rect paint(const runtime::DrawList& list, SDL_Surface& target);

    /// Makes the next `paint` cover the whole surface.
    void invalidate() { whole_ = true; }

    /// The pixels that a command covers on the surface last painted.
    SDL_Rect area_of(const runtime::DrawCommand& command) { return place(command).area; }

private:
    /// The pixels of a command, wherever it is put.
    struct Stamp {
        runtime::DrawCommand look;
        Surface pixels;
        long last_used;
    };

    struct Placed {
        SDL_Surface& pixels;
        SDL_Rect area;
    };

    SDL_Rect damage(const runtime::DrawList& list);
    Placed place(runtime::DrawCommand command);
    Surface rasterise(const runtime::DrawCommand& look);
    Viewport viewport() const { return Viewport(size_); }

    const Assets& assets_;
    Typesetter typesetter_;
    runtime::Size size_ = runtime::display_size;
    runtime::DrawList painted_;
    bool whole_ = true;
    std::vector<Stamp> stamps_;
    long paintings_ = 0;
};

}  // namespace platform
