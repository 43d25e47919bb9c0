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

    TTF_Font* at_scale(runtime::Font font, double scale);

    Library library_;
    std::map<runtime::Typeface, Handle<TTF_Font, TTF_CloseFont>> faces_;
};

}  // namespace platform
