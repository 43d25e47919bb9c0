#include "check_response/captura_del_atacante.h"

#include "pins/tras_la_jugada.h"

namespace nocteval {
namespace {

/// A pawn that takes en passant does not land on the checker's square, so no sweep finds it.
void contar_capturas_al_paso(Actor& actor, Bando defensor) {
    for (const NumeroPieza pieza : piezas_de(defensor)) {
        if (ficha(pieza).figura != Figura::peon) continue;
        const auto origen = Casilla::centrada_en(actor.partida.tablero[pieza].position);
        if (!origen || !puede_comer_al_paso(actor, pieza, *origen)) continue;
        actor.busqueda().punto_examinado() = origen->centro();
        contar_defensor(actor);
    }
}

}  // namespace

void BusquedaDeCapturas::operator()(Actor& actor) const {
    actor.busqueda().estamos_tapando = false;
    actor.busqueda().escaque_buscado() = actor.atacante_para_tapar();
    contar_capturas_al_paso(actor, rival(barrido.saltos.bando));
    contar_defensores(actor, barrido);
}

}  // namespace nocteval
