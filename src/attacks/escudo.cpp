/*
 * Decides whether a recorded move ends on the line from a king to the attacker just found. Each
 * entry point clears `movida_corta`, derives the direction from the king to the examined point,
 * and starts a walk only when that direction is of its own kind, straight or diagonal.
 */
#include "attacks/escudo.h"

#include "attacks/recorrido_en_linea.h"

namespace nocteval {
namespace {

constexpr std::array recorridos{ver_movida_corta_arriba,         ver_movida_corta_abajo,
                                ver_movida_corta_derecha,        ver_movida_corta_izquierda,
                                ver_movida_corta_arriba_derecha, ver_movida_corta_arriba_izquierda,
                                ver_movida_corta_abajo_derecha,  ver_movida_corta_abajo_izquierda};

void recorrer_hacia_el_atacante(Actor& actor, bool diagonal) {
    RegistrosBusqueda& busqueda = actor.busqueda();
    busqueda.posicion = situar(actor, busqueda.coordenada());
    const Direccion direccion = Direccion::entre(busqueda.coordenada(), busqueda.punto_examinado());
    // A zero direction counts as not diagonal and would pass the second test, but `hacia` has no
    // row for it and throws.
    if (direccion != Direccion{} && direccion.diagonal() == diagonal) {
        hacia(recorridos, direccion)(actor);
    }
}

}  // namespace

void RecorridoDeEscudo::operator()(Actor& actor) const {
    RegistrosBusqueda& busqueda = actor.busqueda();
    // Nearer the edge at most one square lies between. A pinned piece has nowhere to go there, and
    // a piece that blocks a check there is in the forced-move table.
    if (!(busqueda.casilla() + direccion * 3).en_tablero()) return;

    const Punto final_busqueda = busqueda.punto_examinado();
    recorrido_en_linea(actor, busqueda.posicion, direccion, [&](Punto centro) {
        // The comparison comes before the stop, so a move that lands on the attacker itself also
        // sets the flag.
        actor.movida_corta = actor.jugada().posicion_final() == centro;
        return !actor.movida_corta && centro != final_busqueda;
    });
}

void ver_movida_corta_vertical_horizontal(Actor& actor) {
    actor.movida_corta = false;
    recorrer_hacia_el_atacante(actor, false);
}

void ver_movida_corta_diagonal(Actor& actor) {
    actor.movida_corta = false;
    // `Direccion::entre` keeps only signs, so a knight one file right and two ranks up would pass
    // for an up-right diagonal, and the walk would never meet it.
    if (figura_de(actor.busqueda().pieza_que_ataca) == Figura::caballo) return;
    recorrer_hacia_el_atacante(actor, true);
}

}  // namespace nocteval
