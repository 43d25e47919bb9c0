#pragma once

#include "board/partida.h"

namespace nocteval {

/// Hides every piece, for a new game.
void poner_invisible_las_piezas(Partida& partida);

/// Shows every piece but the promoted pawns, saves the turn state and freezes play.
void poner_visible_las_piezas(Partida& partida);

/// Hides every piece and restores the turn state. `indicador_visibilidad` is left to the caller.
void volver_a_poner_invisible(Partida& partida);

}  // namespace nocteval
