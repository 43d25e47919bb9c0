/*
 * Finds the castling that a recorded king move stands for, by side, start and landing square, and
 * carries out the rook's part of it.
 */
#include "attacks/enroque.h"

namespace nocteval {

void Enroque::operator()(Actor& actor) const {
    // With the king going from file 5 to file 7, the rook lands on file (5 + 7) / 2 = 6.
    actor.partida.tablero[torre].position = llegada_de_la_torre().centro();
    actor.jugada().indice_pieza = marca_de_enroque;
    actor.jugada().indicador_captura_pieza = EstadoCaptura::enroque;
}

const Enroque* enroque_de(const RegistroJugada& jugada, Bando bando) {
    for (const Enroque& enroque : enroques) {
        if (ficha(enroque.torre).bando == bando && jugada.origen() == enroque.salida_del_rey() &&
            jugada.destino() == enroque.llegada_del_rey()) {
            return &enroque;
        }
    }
    return nullptr;
}

}  // namespace nocteval
