#pragma once

#include "board/actor.h"

namespace nocteval {

namespace regla {
void crear_tabla_de_posiciones_de(Actor& actor, Bando bando);
}

/// Enter the position that the pending move has left in that side's table, or restart the tables
/// after a move that cannot be reversed. A third equal position draws the game.
inline constexpr RutinaDeBando crear_tabla_de_posiciones_blancas{
    regla::crear_tabla_de_posiciones_de, blancas};
inline constexpr RutinaDeBando crear_tabla_de_posiciones_negras{regla::crear_tabla_de_posiciones_de,
                                                                negras};
inline constexpr PorBando crear_tabla_de_posiciones{crear_tabla_de_posiciones_blancas,
                                                    crear_tabla_de_posiciones_negras};

/// Gives the result, and with `numero_jugadas_posibles` 0 tells the clock press that the game is
/// over.
void dar_resultado(Partida& partida, ResultadoPartida resultado);

}  // namespace nocteval
