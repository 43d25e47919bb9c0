/*
 * Judges whether a recorded move has the shape of a rook, bishop or knight move, and for the first
 * two whether the way is free. The shape is checked before the walk, because stepping by a fixed
 * number reaches the destination only when both squares share a line.
 */
#include "attacks/geometria.h"

#include <cstdlib>

namespace nocteval {
namespace {

/// Whether the recorded move runs along a line of that kind, over empty squares.
bool camino_despejado(Actor& actor, bool diagonal) {
    const Casilla origen = actor.jugada().origen();
    const Casilla destino = actor.jugada().destino();
    // The `!=` works as an exclusive or: a move that stays on its square shares both file and
    // rank, and is refused.
    const bool recta = (origen.letra == destino.letra) != (origen.numero == destino.numero);
    if (!origen.en_tablero() || !destino.en_tablero()) return false;
    if (!(diagonal ? en_diagonal(origen, destino) : recta)) return false;

    hacia(mirar_pieza_en_medio, Direccion::entre(origen.centro(), destino.centro()))(actor);
    return !actor.pieza_en_medio;
}

}  // namespace

void MiradaEnMedio::operator()(Actor& actor) const {
    constexpr int largo_maximo = 7;
    actor.pieza_en_medio = false;
    int escaque = actor.numero_escaque_1_64_origen + direccion.paso();
    // From a1 (1) to d4 (28) the step is 9, so squares 10 and 19 are tested and the destination is
    // not.
    for (int i = 0; i < largo_maximo && escaque != actor.numero_escaque_1_64_destino; ++i) {
        if (actor.ocupado(calcular_coordenadas_movimiento_correcto.de(actor, escaque))) {
            actor.pieza_en_medio = true;
            return;
        }
        escaque += direccion.paso();
    }
    actor.busqueda().donde_buscamos = escaque;
}

void movimiento_correcto_torre(Actor& actor) {
    actor.movimiento_correcto = camino_despejado(actor, false);
}

void movimiento_correcto_alfil(Actor& actor) {
    if (!camino_despejado(actor, true)) actor.movimiento_correcto = false;
}

void movimiento_correcto_caballo(Actor& actor) {
    const Casilla origen = Casilla::de_escaque(actor.numero_escaque_1_64_origen);
    const Casilla destino = Casilla::de_escaque(actor.numero_escaque_1_64_destino);
    // The product is 2 only for one square by two; a straight move gives 0, and a diagonal one 1,
    // 4, 9 and so on.
    actor.movimiento_correcto =
        std::abs((origen.letra - destino.letra) * (origen.numero - destino.numero)) == 2;
}

}  // namespace nocteval
