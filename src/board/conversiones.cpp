/*
 * Converts between square numbers, pixel centres and file and rank, with the actor's fields as
 * both input and output. A failed conversion shows a message and leaves its output field as it
 * was.
 */
#include "board/conversiones.h"

namespace nocteval {

void ConversionACentro::operator()(Actor& actor) const {
    const int escaque = actor.busqueda().donde_buscamos;
    if (!es_escaque(escaque)) return actor.avisos.show(queja(actor));
    // Square 13, for example, is file 5 and rank 2, with its centre at (680, 612).
    salida(actor) = Casilla::de_escaque(escaque).centro();
}

std::string con_escaque(const std::string& texto, const Actor& actor) {
    return texto + std::to_string(actor.busqueda().donde_buscamos);
}

void calcular_escaque(Actor& actor) {
    const auto casilla = Casilla::centrada_en(actor.donde_esta());
    if (!casilla) return actor.avisos.show("Error en rutina calcular_escaque");
    actor.numero_escaque_1_64 = casilla->escaque();
}

void centrar_pieza(Actor& actor) {
    // A point such as (400, 600) falls in the bands of b2 and becomes (432, 612).
    actor.centro() = Casilla::bajo(actor.centro()).centro();
}

void poner_escaque(Actor& actor) {
    const Casilla casilla = Casilla::bajo(actor.coordenada());
    actor.busqueda().letra_escaque = casilla.letra;
    actor.busqueda().numero_escaque = casilla.numero;
}

// The point must be an exact centre; otherwise calcular_escaque leaves the previous number, and
// that is returned.
int situar(Actor& actor, Punto centro) {
    actor.donde_esta() = centro;
    calcular_escaque(actor);
    actor.coordenada() = centro;
    poner_escaque(actor);
    return actor.numero_escaque_1_64;
}

void recordar_rey(Actor& actor, Bando bando) {
    const RefRey rey = actor.rey(bando);
    rey.coordenada = actor.partida.tablero.rey(bando);
    // Overwrites the shared file and rank of the search, which the next two lines then copy.
    rey.posicion_1_64 = situar(actor, rey.coordenada);
    rey.letra_escaque = actor.busqueda().letra_escaque;
    rey.numero_escaque = actor.busqueda().numero_escaque;
}

}  // namespace nocteval
