#pragma once

#include <string_view>

#include "runtime/draw_list.h"

namespace nocteval {

inline constexpr int ultima_pagina = 6;

/// Draws one page of the manual, 0 to `ultima_pagina`.
void dibujar_pagina(runtime::DrawList& lista, int numero_pagina, std::string_view contacto);

}  // namespace nocteval
