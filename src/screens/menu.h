#pragma once

#include "board/partida.h"
#include "runtime/runtime.h"
#include "screens/estado_pantallas.h"

namespace nocteval {

/// Builds the menu screen, showing the time control that `ritmo` holds.
void construir_menu(runtime::Runtime& runtime, AjustesRitmo& ritmo, EstadoPantallas& estado);

}  // namespace nocteval
