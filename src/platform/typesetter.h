#pragma once

#include <SDL_ttf.h>

#include <map>

#include "platform/sdl.h"
#include "runtime/draw_list.h"

namespace platform {

/// Sets text in DejaVu.
class Typesetter {
public:
    /// Throws when a typeface is missing or unreadable.
    Typesetter();

    /// The text as an upright block. Its lines break at the same words at every scale.
    Surface render(const runtime::TextCommand& text, double scale);

private:
    struct Library {
        Library();
        ~Library() { TTF_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };

    /// Each open font keeps the letters that it has rendered.
    struct FontSet {
        double scale = 1;
        std::map<runtime::Font, Handle<TTF_Font, TTF_CloseFont>> fonts;

        TTF_Font* get(runtime::Font font);
    };

    Library library_;
    FontSet logical_;
    FontSet scaled_;
};

}  // namespace platform
