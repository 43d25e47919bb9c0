#pragma once

#include "board/partida.h"
#include "runtime/draw_list.h"

namespace nocteval {

/// The title, the captions and the explanation of the game.
void textos_menu(runtime::DrawList& lista);

/// The box that describes the chosen time control.
void textos_ritmos(runtime::DrawList& lista, AjustesRitmo& ritmo);

}  // namespace nocteval
