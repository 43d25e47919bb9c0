#pragma once

#include "board/actor.h"

namespace nocteval {

namespace regla {
void ver_si_rey_ahogado_de(Actor& actor, Bando bando);
}

/// The stalemate test of a side that is not in check. `numero_jugadas_posibles` is left at the
/// number of the king's moves; failing those at 1 when another piece can move; and otherwise at 0.
inline constexpr RutinaDeBando ver_si_rey_blanco_ahogado{regla::ver_si_rey_ahogado_de, blancas};
inline constexpr RutinaDeBando ver_si_rey_negro_ahogado{regla::ver_si_rey_ahogado_de, negras};
inline constexpr PorBando ver_si_rey_ahogado{ver_si_rey_blanco_ahogado, ver_si_rey_negro_ahogado};

}  // namespace nocteval
