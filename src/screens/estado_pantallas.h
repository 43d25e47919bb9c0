#pragma once

#include <string>
#include <string_view>

namespace nocteval {

namespace pantalla {
inline constexpr std::string_view menu = "menu";
inline constexpr std::string_view tablero = "tablero";
inline constexpr std::string_view manual = "Manual";
}  // namespace pantalla

/// What the screens around the game keep from one to the next.
struct EstadoPantallas {
    int numero_pagina = 0;
    std::string bannerId;
    std::string interId;
};

}  // namespace nocteval
