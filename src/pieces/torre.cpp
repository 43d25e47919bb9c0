/*
 * Hands juzgar_con the two rook-specific routines and returns the MensajeError it produces.
 */
#include "attacks/escudo.h"
#include "attacks/geometria.h"
#include "pieces/pasos.h"

namespace nocteval {

MensajeError juzgar_torre(Actor& actor) {
    return juzgar_con(actor, movimiento_correcto_torre, ver_movida_corta_vertical_horizontal);
}

}  // namespace nocteval
