#pragma once

#include "board/bando.h"

namespace nocteval {

/// What a drop needs of the board screen's controls.
class Mandos {
public:
    virtual ~Mandos() = default;

    /// Shows that the move waits for that side's clock press.
    virtual void jugada_aceptada(Bando bando) = 0;
    /// Offers that side the four pieces to promote to.
    virtual void abrir_eleccion(Bando bando) = 0;
};

}  // namespace nocteval
