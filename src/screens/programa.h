#pragma once

#include "board/partida.h"
#include "runtime/runtime.h"
#include "screens/configuracion.h"
#include "screens/estado_pantallas.h"

namespace nocteval {

inline constexpr const char* titulo_del_programa = "Nocteval Chess";

/// The whole program but for its window: the three screens, and all the state that they share.
/// It opens on the menu.
class Programa {
public:
    Programa(runtime::Services servicios, Configuracion configuracion);

    runtime::Runtime& runtime() { return runtime_; }
    Partida& partida() { return partida_; }

private:
    std::vector<runtime::Screen> pantallas();

    Configuracion configuracion_;
    Partida partida_;
    EstadoPantallas estado_pantallas_;
    runtime::Runtime runtime_;  ///< Last, since its objects refer to the rest.
};

}  // namespace nocteval
