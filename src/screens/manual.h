#pragma once

#include "runtime/runtime.h"
#include "screens/configuracion.h"
#include "screens/estado_pantallas.h"

namespace nocteval {

/// Builds the manual's screen, open at `numero_pagina`.
void construir_manual(runtime::Runtime& runtime, EstadoPantallas& estado,
                      const Configuracion& configuracion);

}  // namespace nocteval
