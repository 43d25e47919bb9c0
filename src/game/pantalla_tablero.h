#pragma once

#include "game/botones.h"

namespace nocteval {

/// Builds the board screen and sets up a new game on it, under the chosen time control.
/// `al_empezar` runs when that game is started.
void construir_tablero(runtime::Runtime& runtime, Partida& partida, Accion al_empezar);

}  // namespace nocteval
