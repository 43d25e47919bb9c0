/*
 * Walks outward from a start square and lets the first piece that is not looked through decide the
 * answer. Each step turns a square number into a centre, asks whether it is occupied, and only
 * then has the family classify and judge the occupant.
 */
#include "attacks/busqueda_en_linea.h"

namespace nocteval {

bool se_desliza(const Encuentro& pieza) {
    return pieza.figura == Figura::dama ||
           pieza.figura == (pieza.direccion.diagonal() ? Figura::alfil : Figura::torre);
}

bool ataca(const Encuentro& pieza) {
    if (pieza.figura != Figura::peon) return se_desliza(pieza);
    // A black pawn has `avance` -1, so it hits only after one diagonal step up: from e4, on d5 or
    // f5.
    return pieza.distancia == 1 && pieza.direccion.diagonal() &&
           pieza.direccion.numeros == -avance(pieza.bando);
}

bool ataca_o_es_rey_vecino(const Encuentro& pieza) {
    return pieza.figura == Figura::rey ? pieza.distancia == 1 : ataca(pieza);
}

void BusquedaEnLinea::operator()(Actor& actor) const {
    const Arranque arranque = familia.arranque(actor.partida);
    const Bando buscado = rival(bando);
    arranque.resultado = false;

    // The edge is tested on file and rank because the number alone wraps: one step right of h1 (8)
    // gives 9, which is a2.
    for (int distancia = 1; (arranque.casilla + direccion * distancia).en_tablero(); ++distancia) {
        const Direccion tramo = direccion * distancia;
        const Punto centro = familia.conversion.de(actor, arranque.posicion + tramo.paso());
        if (!actor.ocupado(centro)) continue;

        actor.centro() = centro;
        familia.clasificador[buscado](actor);
        if (familia.atraviesa && familia.atraviesa(actor, bando, distancia)) continue;

        const ClasePieza clase = actor.busqueda().pieza_que_ataca;
        // A piece of the scanning side leaves `libre` false, so it blocks the line without being a
        // hit.
        arranque.resultado = actor.libre && bando_de(clase) == buscado &&
                             familia.acepta({buscado, figura_de(clase), arranque.casilla + tramo,
                                             direccion, distancia}) &&
                             (!familia.confirma || familia.confirma(actor, *this));
        return;
    }
}

}  // namespace nocteval
