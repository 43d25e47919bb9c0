#pragma once

#include "board/actor.h"

namespace nocteval {

namespace regla {
void aplicar_sistema_de_tiempo_de(Actor& actor, Bando bando);
}

/// What the chosen time system does to the clocks at a press of that side.
inline constexpr RutinaDeBando aplicar_sistema_de_tiempo_blancas{
    regla::aplicar_sistema_de_tiempo_de, blancas};
inline constexpr RutinaDeBando aplicar_sistema_de_tiempo_negras{regla::aplicar_sistema_de_tiempo_de,
                                                                negras};
inline constexpr PorBando aplicar_sistema_de_tiempo{aplicar_sistema_de_tiempo_blancas,
                                                    aplicar_sistema_de_tiempo_negras};

}  // namespace nocteval
