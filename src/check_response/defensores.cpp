/*
 * Counts the replies to a check, freeing a piece as it is counted and leaving out pinned ones
 * found on lines or by knight jumps.
 */
#include "check_response/defensores.h"

#include "board/piezas_activas.h"
#include "pins/clavada.h"

namespace nocteval {

void contar_defensor(Actor& actor) {
    ++actor.busqueda().numero_jugadas_posibles;
    determinar_que_pieza_es_para_activar(actor);
}

bool defensor_suelto(Actor& actor, const BusquedaEnLinea& busqueda) {
    // `busqueda.bando` is the checker's colour, so its rival is the defender.
    return !pieza_clavada(actor, rival(busqueda.bando));
}

void contar_caballo_suelto(Actor& actor, Bando defensor) {
    if (!pieza_clavada(actor, defensor)) contar_defensor(actor);
}

void contar_defensores(Actor& actor, const Barrido& barrido) {
    barrido.desde(actor, actor.busqueda().escaque_buscado(), [&actor] {
        contar_defensor(actor);
        return true;
    });
}

}  // namespace nocteval
