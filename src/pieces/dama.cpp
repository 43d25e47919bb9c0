#include "attacks/escudo.h"
#include "attacks/geometria.h"
#include "pieces/pasos.h"

namespace nocteval {
namespace {

/// A pinned queen stood on the line of her pin, so her origin tells which kind of line it is.
void escudo_de_dama(Actor& actor) {
    if (atacante_en_recta_con_el_origen(actor)) return ver_movida_corta_vertical_horizontal(actor);
    ver_movida_corta_diagonal(actor);
}

}  // namespace

MensajeError juzgar_dama(Actor& actor) {
    const bool recta = comparten_fila_o_columna(actor.jugada().posicion_inicial(),
                                                actor.jugada().posicion_final());
    return juzgar_con(actor, recta ? movimiento_correcto_torre : movimiento_correcto_alfil,
                      escudo_de_dama);
}

}  // namespace nocteval
