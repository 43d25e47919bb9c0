#pragma once

#include "board/partida.h"
#include "runtime/runtime.h"

namespace nocteval {

/// Puts the board's frame, labels and tray grids on the screen, and the three read-outs beside it.
void crear_textos_del_tablero(runtime::Runtime& runtime, Partida& partida);

}  // namespace nocteval
