#include "check_response/bloqueo.h"

namespace nocteval {

bool puede_tapar(const Encuentro& pieza) {
    if (pieza.figura != Figura::peon) return se_desliza(pieza);
    // Onto an empty square a pawn can only push.
    return pieza.direccion == abajo * avance(pieza.bando) &&
           pieza.distancia <= alcance_del_peon(pieza.bando, pieza.casilla.numero);
}

void BusquedaDeBloqueos::operator()(Actor& actor) const {
    actor.busqueda().estamos_tapando = true;
    actor.busqueda().escaque_buscado() = actor.busqueda().punto_examinado();
    contar_defensores(actor, barrido);
}

}  // namespace nocteval
