#include "attacks/geometria.h"
#include "pieces/pasos.h"

namespace nocteval {

MensajeError juzgar_caballo(Actor& actor) {
    // A jump never stays on the line of a pin.
    return juzgar_con(actor, movimiento_correcto_caballo, sin_escudo);
}

}  // namespace nocteval
