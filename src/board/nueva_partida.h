#pragma once

#include "board/partida.h"

namespace nocteval {

/// Sets up a game that is not yet started. The pieces must stand on the board already. The time
/// control is kept, and the running clocks are left to their own objects.
void valores_inicales_tablero(Partida& partida);

void iniciar_indicador_peon_coronado(Partida& partida);

}  // namespace nocteval
