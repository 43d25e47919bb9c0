/*
 * Tells whether an attacker's piece or the king under test stands at the actor's centre.
 */
#include "check_response/huida_del_rey.h"

namespace nocteval {

void regla::hay_pieza_o_rey_de(Actor& actor, Bando atacante) {
    const NumeroPieza pieza = actor.pieza_en(actor.centro());
    actor.hay_rey(rival(atacante)) = pieza == rey_de[rival(atacante)];
    actor.libre = pieza != sin_pieza && ficha(pieza).bando == atacante;
    // Without an attacker, `pieza_que_ataca` keeps its last value.
    if (actor.libre) actor.busqueda().pieza_que_ataca = ficha(pieza).clase();
}

}  // namespace nocteval
