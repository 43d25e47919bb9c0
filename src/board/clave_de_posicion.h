#pragma once

#include "board/actor.h"

namespace nocteval {

/// Writes the placement of the pieces into `posicion_tablero`, from a1 to h8. The starting position
/// is "TCADRACT/PPPPPPPP/8/8/8/8/pppppppp/tcadract/".
void crear_una_posicion(Actor& actor);

/// Sets `letra_pieza` for the piece at the actor's centre.
void buscar_pieza_en_tablero(Actor& actor);

}  // namespace nocteval
