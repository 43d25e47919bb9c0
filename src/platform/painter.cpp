#include "platform/painter.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/pixels.h"

namespace platform {
namespace {

using namespace runtime;

constexpr Color margin_color{0x14, 0x16, 0x1c};

/// A stamp outlives this many paintings that do not use it: enough for any animation to come round.
constexpr long stamp_lifetime = 64;

template <class... Cases>
struct Match : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Match(Cases...) -> Match<Cases...>;

Point corner_of(const LineCommand& line) {
    return {std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y)};
}

/// Moves a command to the origin and returns where it was.
Point take_position(DrawCommand& command) {
    return std::visit(
        Match{[](TextCommand& text) { return std::exchange(text.at, {}); },
              [](LineCommand& line) {
                  const Point corner = corner_of(line);
                  line = {line.from - corner, line.to - corner, line.color};
                  return corner;
              },
              [](auto& boxed) {
                  return Point{std::exchange(boxed.box.x, 0), std::exchange(boxed.box.y, 0)};
              }},
        command);
}

/// Where a text's anchor lies in its pixels, once they have been turned.
Point anchor_in(const SDL_Surface& pixels, const TextCommand& text) {
    // In halves of the block's width and height.
    Point halves = text.anchor == Anchor::top_left ? Point{0, 0}
                   : text.anchor == Anchor::centre ? Point{1, 1}
                                                   : Point{2, 1};
    if (text.rotation == Rotation::quarter) halves = {halves.y, 2 - halves.x};
    if (text.rotation == Rotation::half) halves = Point{2, 2} - halves;
    return {pixels.w * halves.x / 2, pixels.h * halves.y / 2};
}

bool same_background(const DrawList& a, const DrawList& b) {
    return !a.commands().empty() && !b.commands().empty() &&
           a.commands().front() == b.commands().front();
}

void fill(SDL_Surface& surface, Color color) {
    SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, color.red, color.green, color.blue));
}

}  // namespace

SDL_Rect Painter::paint(const DrawList& list, SDL_Surface& target) {
    // At another size or on another screen no stamp is of use, and the backgrounds' are large.
    if (size_ != Size{target.w, target.h} || !same_background(list, painted_)) {
        size_ = {target.w, target.h};
        stamps_.clear();
        whole_ = true;
    }
    if (!whole_ && list == painted_) return {};

    ++paintings_;
    const SDL_Rect wanted = whole_ ? SDL_Rect{0, 0, target.w, target.h} : damage(list);
    SDL_SetClipRect(&target, &wanted);
    const SDL_Rect area = target.clip_rect;
    fill(target, margin_color);
    for (const DrawCommand& command : list.commands()) {
        Placed placed = place(command);
        SDL_BlitSurface(&placed.pixels, nullptr, &target, &placed.area);
    }
    SDL_SetClipRect(&target, nullptr);

    painted_ = list;
    whole_ = false;
    std::erase_if(stamps_, [this](const Stamp& stamp) {
        return paintings_ - stamp.last_used > stamp_lifetime;
    });
    return area;
}

SDL_Rect Painter::damage(const DrawList& list) {
    // What the two lists begin and end with alike looks as before, unless the rest lies over it.
    std::span before(painted_.commands());
    std::span after(list.commands());
    while (!before.empty() && !after.empty() && before.front() == after.front()) {
        before = before.subspan(1);
        after = after.subspan(1);
    }
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }

    SDL_Rect changed{};
    for (const auto commands : {before, after}) {
        for (const DrawCommand& command : commands) {
            const SDL_Rect area = area_of(command);
            SDL_UnionRect(&changed, &area, &changed);
        }
    }
    return changed;
}

Painter::Placed Painter::place(DrawCommand command) {
    Point corner = viewport().to_window(take_position(command));
    auto stamp = std::ranges::find(stamps_, command, &Stamp::look);
    if (stamp == stamps_.end()) stamp = stamps_.insert(stamp, {command, rasterise(command), 0});
    stamp->last_used = paintings_;

    SDL_Surface& pixels = *stamp->pixels;
    if (const auto* text = std::get_if<TextCommand>(&command)) {
        corner = corner - anchor_in(pixels, *text);
    }
    return {pixels, {corner.x, corner.y, pixels.w, pixels.h}};
}

Surface Painter::rasterise(const DrawCommand& look) {
    const auto length = [this](int logical) { return std::max(1, viewport().to_window(logical)); };
    const auto picture = [&](const EncodedPicture& encoded, Rect box) {
        return decode(*encoded, {length(box.width), length(box.height)});
    };
    return std::visit(
        Match{[&](const ImageCommand& image) {
                  Surface pixels = picture(assets_.frame(*image.image, image.frame), image.box);
                  if (!pixels)
                      fail_with_sdl_error("cannot rasterise image " +
                                          std::string(image.image->name));
                  return rotated(std::move(pixels), image.rotation);
              },
              [&](const PictureCommand& ad) {
                  // An ad that decoded when it was served may yet fail at another size, if memory
                  // runs out. It comes from outside, so it is left out rather than end the game.
                  Surface pixels = picture(ad.picture, ad.box);
                  return pixels ? std::move(pixels) : blank_surface({1, 1});
              },
              [&](const TextCommand& text) {
                  return rotated(typesetter_.render(text, viewport().scale()), text.rotation);
              },
              [&](const LineCommand& line) {
                  // One end is at the origin.
                  const Point end = line.from + line.to;
                  Surface pixels = blank_surface({viewport().to_window(end.x) + length(1),
                                                  viewport().to_window(end.y) + length(1)});
                  fill(*pixels, line.color);
                  return pixels;
              }},
        look);
}

}  // namespace platform
