/*
 * Tries moves on the real board to see whether they leave a king attacked. rey_atacado_tras moves
 * the piece, asks, and puts it back; puede_comer_al_paso gets a landing square from
 * destino_al_paso and passes it on with the pawn that would be taken.
 */
#include "pins/tras_la_jugada.h"

#include <cstdlib>
#include <utility>

#include "attacks/ataques.h"

namespace nocteval {

bool rey_atacado_tras(const Actor& actor, NumeroPieza pieza, Punto destino, NumeroPieza comida) {
    Tablero& tablero = actor.partida.tablero;
    const Bando bando = ficha(pieza).bando;
    // A query never finds the piece that asks, so it is the captured piece that asks.
    Actor capturada(actor.partida, actor.avisos, comida);

    const Punto donde_estaba = std::exchange(tablero[pieza].position, destino);
    // Asked after the exchange, so a king that is itself moving is looked for on its destination.
    const bool atacado = ver_si_escaque_atacado[bando].en(capturada, tablero.rey(bando));
    tablero[pieza].position = donde_estaba;
    return atacado;
}

std::optional<Casilla> destino_al_paso(const Partida& partida, Bando bando, Casilla origen) {
    const NumeroPieza candidato = partida.derechos_especiales.avanzado_dos_pasos;
    if (!es_capturable(candidato, rival(bando))) return std::nullopt;
    const auto pasado = Casilla::centrada_en(partida.tablero[candidato].position);
    // A white pawn on e5 beside a candidate on d5 passes, one letter apart on the same rank, and
    // lands on d6.
    if (!pasado || pasado->numero != origen.numero || std::abs(pasado->letra - origen.letra) != 1) {
        return std::nullopt;
    }
    return Casilla{pasado->letra, fila_propia(bando, 6)};
}

bool puede_comer_al_paso(const Actor& actor, NumeroPieza peon, Casilla origen) {
    const auto destino = destino_al_paso(actor.partida, ficha(peon).bando, origen);
    return destino && !rey_atacado_tras(actor, peon, destino->centro(),
                                        actor.partida.derechos_especiales.avanzado_dos_pasos);
}

}  // namespace nocteval
