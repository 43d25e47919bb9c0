#pragma once

#include <span>

#include "board/conversiones.h"

namespace nocteval {

/// What a knight's jumps add to the number of that square, in the order in which every search tries
/// them. Nothing for a number outside 1..64.
std::span<const int> saltos_desde(int escaque);

/// Looks from `posicion`, a square of `bando`, for the other side's knights.
struct BusquedaDeSaltos {
    Bando bando;
    ConversionACentro conversion = calcular_coordenadas;
    /// Runs for each knight found. The search goes on unless this sets `es_jaque`.
    void (*al_encontrar)(Actor&, Bando del_caballo) = [](Actor& actor, Bando) {
        actor.busqueda().es_jaque = true;
    };

    void operator()(Actor& actor) const;
};

inline constexpr BusquedaDeSaltos buscar_saltos_caballo_blancas{blancas};
inline constexpr BusquedaDeSaltos buscar_saltos_caballo_negras{negras};

}  // namespace nocteval
