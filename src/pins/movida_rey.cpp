/*
 * Counts the squares next to a king that can admit it and that the given test does not report as
 * attacked.
 */
#include "pins/movida_rey.h"

namespace nocteval {

int contar_salidas_del_rey(Actor& actor, Bando bando, const ConversionACentro& conversion,
                           const PruebaDeAtaque& prueba) {
    int salidas = 0;
    for (const Direccion direccion : {abajo_izquierda, abajo, abajo_derecha, derecha,
                                      arriba_derecha, arriba, arriba_izquierda, izquierda}) {
        const Casilla vecina = actor.rey(bando).casilla() + direccion;
        // Skipped before the conversion, so a king in a corner has three squares tested, not
        // eight.
        if (!vecina.en_tablero()) continue;
        const Punto centro = conversion.de(actor, vecina.escaque());
        if (admite_a(actor, bando, centro) && !prueba.en(actor, centro)) ++salidas;
    }
    return salidas;
}

}  // namespace nocteval
