#include "attacks/escudo.h"
#include "attacks/geometria.h"
#include "pieces/pasos.h"

namespace nocteval {
namespace {

/// A bishop pinned on a file or rank leaves that line with every move.
void escudo_de_alfil(Actor& actor) {
    if (atacante_en_recta_con_el_origen(actor)) return sin_escudo(actor);
    ver_movida_corta_diagonal(actor);
}

}  // namespace

MensajeError juzgar_alfil(Actor& actor) {
    return juzgar_con(actor, movimiento_correcto_alfil, escudo_de_alfil);
}

}  // namespace nocteval
