#pragma once

#include "board/actor.h"

namespace nocteval {

namespace regla {
void evaluar_fin_de_jugada_de(Actor& actor, Bando bando);
}

/// Judge the position that the move of that side has left. When the game is over they give the
/// result and leave `numero_jugadas_posibles` at 0.
inline constexpr RutinaDeBando evaluar_fin_de_jugada_blancas{regla::evaluar_fin_de_jugada_de,
                                                             blancas};
inline constexpr RutinaDeBando evaluar_fin_de_jugada_negras{regla::evaluar_fin_de_jugada_de,
                                                            negras};
inline constexpr PorBando evaluar_fin_de_jugada{evaluar_fin_de_jugada_blancas,
                                                evaluar_fin_de_jugada_negras};

}  // namespace nocteval
