#include "board/ocupacion.h"

namespace nocteval {

void regla::libre_u_ocupado_de(Actor& actor, Bando bando) {
    const NumeroPieza pieza = actor.pieza_en(actor.centro());
    // Despite its name, `libre` is true when the square is barred to that side; an empty square
    // gives false.
    actor.libre = pieza != sin_pieza && !es_capturable(pieza, rival(bando));
    // Otherwise the kind keeps its earlier value.
    if (actor.libre) actor.busqueda().pieza_que_ataca = ficha(pieza).clase();
}

bool admite_a(Actor& actor, Bando bando, Punto centro) {
    actor.centro() = centro;
    libre_u_ocupado[bando](actor);
    return !actor.libre;
}

}  // namespace nocteval
