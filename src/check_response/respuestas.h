#pragma once

#include "board/actor.h"

namespace nocteval {

namespace regla {
void poner_jugadas_posibles_de(Actor& actor, Bando bando);
}

/// The reply search, for the side in check, after the checks have been counted. It freezes that
/// side's pieces, frees those that can answer, fills the forced-move table and counts the replies
/// in `numero_jugadas_posibles`. None is mate.
inline constexpr RutinaDeBando poner_jugadas_posibles_blancas{regla::poner_jugadas_posibles_de,
                                                              blancas};
inline constexpr RutinaDeBando poner_jugadas_posibles_negras{regla::poner_jugadas_posibles_de,
                                                             negras};
inline constexpr PorBando poner_jugadas_posibles{poner_jugadas_posibles_blancas,
                                                 poner_jugadas_posibles_negras};

}  // namespace nocteval
