/*
 * Decides whether a piece is pinned to its own king. The piece and its square are first copied
 * into the shared pin registers, then one sweep is picked by the direction from king to piece and
 * run outwards from there. When that sweep finds a candidate pinner, nada_hasta_el_rey looks back
 * towards the king for anything in between. The answer is left in esta_clavada, from where
 * pieza_clavada reads it.
 */
#include "pins/clavada.h"

#include "attacks/geometria.h"

namespace nocteval {
namespace {

constexpr PorBando averiguar{
    std::array{averiguar_derecha_blancas, averiguar_izquierda_blancas, averiguar_arriba_blancas,
               averiguar_abajo_blancas, averiguar_diagonal_derecha_arriba_blancas,
               averiguar_diagonal_derecha_abajo_blancas,
               averiguar_diagonal_izquierda_arriba_blancas,
               averiguar_diagonal_izquierda_abajo_blancas},
    std::array{averiguar_derecha_negras, averiguar_izquierda_negras, averiguar_arriba_negras,
               averiguar_abajo_negras, averiguar_diagonal_derecha_arriba_negras,
               averiguar_diagonal_derecha_abajo_negras, averiguar_diagonal_izquierda_arriba_negras,
               averiguar_diagonal_izquierda_abajo_negras}};

}  // namespace

void regla::averiguar_pieza_clavada_de(Actor& actor, Bando bando) {
    RegistrosClavada& registros = actor.partida.registros_clavada;
    const Punto pieza = actor.busqueda().punto_examinado();
    // Cleared first because a piece on no line with its king runs no sweep, and the previous
    // answer would otherwise remain.
    registros.esta_clavada = false;
    registros.posible_pieza_clavada() = pieza;
    actor.donde_esta() = pieza;
    calcular_escaque(actor);
    registros.posicion_clavada = actor.numero_escaque_1_64;
    actor.coordenada() = pieza;
    poner_escaque_clavada(actor);

    const Direccion direccion = Direccion::entre(actor.partida.tablero.rey(bando), pieza);
    const Casilla rey = Casilla::de_escaque(actor.rey(bando).posicion_1_64);
    // A diagonal direction is no proof of alignment, so the squares themselves are compared; a
    // straight one only has to differ from zero.
    const bool en_linea =
        direccion.diagonal() ? en_diagonal(rey, registros.casilla()) : direccion != Direccion{};
    if (en_linea) hacia(averiguar[bando], direccion)(actor);
}

bool pieza_clavada(Actor& actor, Bando bando) {
    averiguar_pieza_clavada[bando](actor);
    return actor.partida.registros_clavada.esta_clavada;
}

void poner_escaque_clavada(Actor& actor) {
    const Casilla casilla = Casilla::bajo(actor.coordenada());
    actor.partida.registros_clavada.letra_escaque_clavada = casilla.letra;
    actor.partida.registros_clavada.numero_escaque_clavada = casilla.numero;
}

bool nada_hasta_el_rey(Actor& actor, const BusquedaEnLinea& busqueda) {
    RegistrosClavada& registros = actor.partida.registros_clavada;
    actor.numero_escaque_1_64_origen = registros.posicion_clavada;
    actor.numero_escaque_1_64_destino = actor.rey(busqueda.bando).posicion_1_64;
    // Reversed because the sweep runs away from the king: for a sweep to the right, the king lies
    // to the left.
    hacia(mirar_pieza_en_medio, busqueda.direccion * -1)(actor);
    // The searches free the piece that they find at this point after the test.
    if (actor.pieza_en_medio)
        actor.busqueda().punto_examinado() = registros.posible_pieza_clavada();
    return !actor.pieza_en_medio;
}

}  // namespace nocteval
