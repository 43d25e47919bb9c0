#include "platform/typesetter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/pixels.h"
#include "runtime/line_breaks.h"

namespace platform {
namespace {

using runtime::Typeface;

const std::map<Typeface, const char*> font_files = {
    {Typeface::sans, NOCTEVAL_FONT_DIR "/DejaVuSans.ttf"},
    {Typeface::sans_bold, NOCTEVAL_FONT_DIR "/DejaVuSans-Bold.ttf"},
    {Typeface::serif_bold, NOCTEVAL_FONT_DIR "/DejaVuSerif-Bold.ttf"},
};

/// Null when the font cannot be read, or cannot be set at that scale: a letter smaller than a pixel
/// has no size.
Handle<TTF_Font, TTF_CloseFont> open(runtime::Font font, double scale) {
    // Sizes are whole points; the resolution carries the fraction.
    constexpr int dpi_of_one_pixel_per_point = 72;
    const auto dpi = static_cast<unsigned>(std::max(1.0, dpi_of_one_pixel_per_point * scale));
    Handle<TTF_Font, TTF_CloseFont> opened(
        TTF_OpenFontDPI(font_files.at(font.face), font.size, dpi, dpi));
    // Unhinted letters keep their widths, so a line keeps its length at every scale.
    if (opened) TTF_SetFontHinting(opened.get(), TTF_HINTING_NONE);
    return opened;
}

int width_of(TTF_Font* font, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    return width;
}

/// Gives each row its colour and keeps the letters' coverage.
void shade(SDL_Surface& block, runtime::Color top, runtime::Color bottom) {
    for (int y = 0; y < block.h; ++y) {
        const auto between = [&](int from, int to) {
            return static_cast<Uint32>(from + (to - from) * y / std::max(1, block.h - 1));
        };
        const Uint32 color = between(top.red, bottom.red) << 16 |
                             between(top.green, bottom.green) << 8 | between(top.blue, bottom.blue);
        for (Uint32& pixel : row_of(block, y)) pixel = (pixel & 0xFF000000) | color;
    }
}

}  // namespace

Typesetter::Library::Library() {
    if (TTF_Init() != 0) fail_with_sdl_error("cannot start the font library");
}

Typesetter::Typesetter() {
    // A typeface that cannot be opened is to fail now, not in mid-game.
    for (const auto& [face, file] : font_files) {
        if (!open({face, 1}, 1))
            fail_with_sdl_error(std::string("missing or unreadable font ") + file);
    }
}

TTF_Font* Typesetter::FontSet::get(runtime::Font font) {
    auto& opened = fonts[font];
    if (!opened) opened = open(font, scale);
    return opened.get();
}

Surface Typesetter::render(const runtime::TextCommand& text, double scale) {
    if (scaled_.scale != scale) scaled_ = {scale, {}};
    TTF_Font* const logical = logical_.get(text.font);
    TTF_Font* font = scale == logical_.scale ? logical : scaled_.get(text.font);
    // Too small to be read anyway, so nothing is lost.
    if (!logical || !font) return blank_surface({1, 1});

    const double line_pitch = TTF_FontLineSkip(logical) * scale;
    const std::vector<std::string> lines =
        runtime::break_lines(text.text, text.wrap_width,
                             [logical](const auto& line) { return width_of(logical, line); });
    const auto top_of = [&](std::size_t line) {
        return static_cast<int>(std::lround(static_cast<double>(line) * line_pitch));
    };

    int width = 1;
    for (const std::string& line : lines) width = std::max(width, width_of(font, line));
    Surface block = blank_surface({width, top_of(lines.size() - 1) + TTF_FontHeight(font)});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Surface line(TTF_RenderUTF8_Blended(font, lines[i].c_str(), {255, 255, 255, 255}));
        if (!line) continue;  // A blank line has no pixels.
        SDL_Rect place{0, top_of(i), 0, 0};
        SDL_BlitSurface(line.get(), nullptr, block.get(), &place);
    }
    shade(*block, text.color, text.shade_to.value_or(text.color));
    return block;
}

}  // namespace platform
