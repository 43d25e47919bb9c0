#include "check_response/bloqueo.h"

namespace nocteval {

bool puede_tapar(const Encuentro& pieza) {
    if (pieza.figura != Figura::peon) return se_desliza(pieza);
    // Onto an empty square a pawn can only push.
    const int alcance = pieza.casilla.numero == fila_propia(pieza.bando, 2) ? 2 : 1;
    return pieza.direccion == abajo * avance(pieza.bando) && pieza.distancia <= alcance;
}

void BusquedaDeBloqueos::operator()(Actor& actor) const {
    actor.busqueda().estamos_tapando = true;
    actor.busqueda().escaque_buscado() = actor.busqueda().punto_examinado();
    contar_defensores(actor, barrido);
}

}  // namespace nocteval
