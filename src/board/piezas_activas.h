#pragma once

#include "board/actor.h"

namespace nocteval {

void activar_todas_las_piezas(Partida& partida);
void matar_todas_las_piezas(Partida& partida);

namespace regla {
void activar_desactivar_piezas_de(Actor& actor, Bando bando);
}

/// Write `activar_desactivar` into the flag of each piece of that side that is not off the board.
inline constexpr RutinaDeBando activar_desactivar_piezas_blancas{
    regla::activar_desactivar_piezas_de, blancas};
inline constexpr RutinaDeBando activar_desactivar_piezas_negras{regla::activar_desactivar_piezas_de,
                                                                negras};
inline constexpr PorBando activar_desactivar_piezas{activar_desactivar_piezas_blancas,
                                                    activar_desactivar_piezas_negras};

/// Frees the piece, other than a king, that a search has found at `donde_buscamos_x`, `_y`. During
/// the blocking search it also stores that piece's move to the target square as a forced move.
void determinar_que_pieza_es_para_activar(Actor& actor);

// The forced-move table. The entry is the actor's `pieza_tabla` and `coordenada_x_tabla`,
// `_y_tabla`.

void guardar_jugada_tabla(Actor& actor);
/// Answers in `jugada_buena`.
void comprobar_jugada_en_tabla(Actor& actor);
/// Empties the slots, but leaves `indice_tabla` to the clock press.
void inicializar_jugadas_en_tabla(Partida& partida);

}  // namespace nocteval
