/*
 * Runs one sweep in two ways: the attack test stops at the first hit, while the count goes through
 * all nine searches.
 */
#include "attacks/barrido.h"

namespace nocteval {

void PruebaDeAtaque::operator()(Actor& actor) const {
    actor.busqueda().estamos_tapando = false;
    barrido.desde(actor, actor.busqueda().coordenada(), [] { return false; });
}

bool PruebaDeAtaque::en(Actor& actor, Punto centro) const {
    actor.busqueda().coordenada() = centro;
    (*this)(actor);
    return actor.busqueda().es_jaque;
}

void CuentaDeJaques::operator()(Actor& actor) const {
    RegistrosBusqueda& busqueda = actor.busqueda();
    busqueda.estamos_tapando = false;
    busqueda.numero_jaques = 0;
    barrido.desde(actor, busqueda.coordenada(), [&] {
        ++busqueda.numero_jaques;
        return true;
    });
    // The knight search comes last and resets `es_jaque`, so a hit on an earlier line has to be
    // restored from the count.
    busqueda.es_jaque = busqueda.numero_jaques > 0;
}

}  // namespace nocteval
