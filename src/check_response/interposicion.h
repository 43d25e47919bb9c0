/*
 * Looks for pieces that can block a check from a distance. `ver_direccion_para_tapar_de` works out
 * the direction from the king to `atacante_para_tapar` and runs the matching `RecorridoParaTapar`,
 * which hands the squares in between to `ver_cuantas_piezas_tapan_escaque`. The checker's position
 * must be set before the call.
 */
#pragma once

#include "attacks/direccion.h"
#include "board/actor.h"

namespace nocteval {

// The colour in each name is that of the king in check.

/// Offers each square between the king and the checker to the blocking search, nearest first.
struct RecorridoParaTapar {
    // The king's colour; the walk starts at that king's square.
    Bando bando;
    Direccion direccion;

    // With the king on e1 and the checker on h4, f2 and g3 are offered and the walk stops at h4. A
    // checker next to the king stops it at once, with no square offered.
    void operator()(Actor& actor) const;
};

inline constexpr RecorridoParaTapar tapar_arriba_blancas{blancas, arriba};
inline constexpr RecorridoParaTapar tapar_abajo_blancas{blancas, abajo};
inline constexpr RecorridoParaTapar tapar_derecha_blancas{blancas, derecha};
inline constexpr RecorridoParaTapar tapar_izquierda_blancas{blancas, izquierda};
inline constexpr RecorridoParaTapar tapar_diagonal_arriba_derecha_blancas{blancas, arriba_derecha};
inline constexpr RecorridoParaTapar tapar_diagonal_arriba_izquierda_blancas{blancas,
                                                                            arriba_izquierda};
inline constexpr RecorridoParaTapar tapar_diagonal_abajo_derecha_blancas{blancas, abajo_derecha};
inline constexpr RecorridoParaTapar tapar_diagonal_abajo_izquierda_blancas{blancas,
                                                                           abajo_izquierda};

// Directions are those of the board, not of the side: `arriba` is the same for both kings.
inline constexpr RecorridoParaTapar tapar_arriba_negras{negras, arriba};
inline constexpr RecorridoParaTapar tapar_abajo_negras{negras, abajo};
inline constexpr RecorridoParaTapar tapar_derecha_negras{negras, derecha};
inline constexpr RecorridoParaTapar tapar_izquierda_negras{negras, izquierda};
inline constexpr RecorridoParaTapar tapar_diagonal_arriba_derecha_negras{negras, arriba_derecha};
inline constexpr RecorridoParaTapar tapar_diagonal_arriba_izquierda_negras{negras,
                                                                           arriba_izquierda};
inline constexpr RecorridoParaTapar tapar_diagonal_abajo_derecha_negras{negras, abajo_derecha};
inline constexpr RecorridoParaTapar tapar_diagonal_abajo_izquierda_negras{negras, abajo_izquierda};

namespace regla {
// A knight's check has no square between to fill, so it must not come here.
void ver_direccion_para_tapar_de(Actor& actor, Bando bando);
}

/// Run the walk that leads to the checker, which must be a rook, a bishop or a queen.
inline constexpr RutinaDeBando ver_direccion_para_tapar_blancas{regla::ver_direccion_para_tapar_de,
                                                                blancas};
inline constexpr RutinaDeBando ver_direccion_para_tapar_negras{regla::ver_direccion_para_tapar_de,
                                                               negras};
// Indexed by the colour of the king in check.
inline constexpr PorBando ver_direccion_para_tapar{ver_direccion_para_tapar_blancas,
                                                   ver_direccion_para_tapar_negras};

}  // namespace nocteval
