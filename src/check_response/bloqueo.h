/*
 * Finds the defenders that can step onto an empty square between a king and its checker. A
 * `BusquedaDeBloqueos` takes the square from `punto_examinado`, saves it in `escaque_buscado` and
 * sweeps outward from there along eight lines and the knight jumps. On the lines `puede_tapar`
 * filters by how a piece moves, and `defensor_suelto` or, for knights, `contar_caballo_suelto`
 * drops the pinned ones. What passes is counted and freed by `contar_defensor`.
 */
#pragma once

#include "check_response/defensores.h"

namespace nocteval {

// The colour in each name is the checker's; the pieces looked for are the defender's.

/// Whether the piece can move to the scan's start square, which is empty.
bool puede_tapar(const Encuentro& pieza);

// Differs from `captura` in `puede_tapar`: a pawn blocks by pushing straight ahead, where it takes
// on the diagonal. A white pawn on e2 can block on e4 but not on d3.
inline constexpr Familia bloqueo{.acepta = puede_tapar, .confirma = defensor_suelto};

// The direction runs from the empty square to the defender, against the defender's move. With a
// white checker these look for black pieces.
inline constexpr BusquedaEnLinea buscar_a_la_derecha_blancas_tapando{bloqueo, blancas, derecha};
inline constexpr BusquedaEnLinea buscar_a_la_izquierda_blancas_tapando{bloqueo, blancas, izquierda};
inline constexpr BusquedaEnLinea buscar_hacia_arriba_blancas_tapando{bloqueo, blancas, arriba};
inline constexpr BusquedaEnLinea buscar_hacia_abajo_blancas_tapando{bloqueo, blancas, abajo};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_arriba_blancas_tapando{bloqueo, blancas,
                                                                                arriba_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_abajo_blancas_tapando{bloqueo, blancas,
                                                                               abajo_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_arriba_blancas_tapando{bloqueo, blancas,
                                                                                  arriba_izquierda};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_abajo_blancas_tapando{bloqueo, blancas,
                                                                                 abajo_izquierda};

// With a black checker, a white pawn is accepted by the downward scan: from e4 it is met on e2 at
// distance 2.
inline constexpr BusquedaEnLinea buscar_a_la_derecha_negras_tapando{bloqueo, negras, derecha};
inline constexpr BusquedaEnLinea buscar_a_la_izquierda_negras_tapando{bloqueo, negras, izquierda};
inline constexpr BusquedaEnLinea buscar_hacia_arriba_negras_tapando{bloqueo, negras, arriba};
inline constexpr BusquedaEnLinea buscar_hacia_abajo_negras_tapando{bloqueo, negras, abajo};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_arriba_negras_tapando{bloqueo, negras,
                                                                               arriba_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_abajo_negras_tapando{bloqueo, negras,
                                                                              abajo_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_arriba_negras_tapando{bloqueo, negras,
                                                                                 arriba_izquierda};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_abajo_negras_tapando{bloqueo, negras,
                                                                                abajo_izquierda};

// Knights need no line test; the callback only has to drop the pinned ones.
inline constexpr BusquedaDeSaltos buscar_todos_saltos_caballo_blancas_tapando{
    blancas, calcular_coordenadas, contar_caballo_suelto};
inline constexpr BusquedaDeSaltos buscar_todos_saltos_caballo_negras_tapando{
    negras, calcular_coordenadas, contar_caballo_suelto};

/// Counts and frees every defender that can move to the square at `donde_buscamos_x`, `_y`, and
/// enters those moves in the forced-move table.
struct BusquedaDeBloqueos {
    // Its scans and its knight search must be built for the same checker's colour, or the search
    // would count pieces of both sides.
    Barrido barrido;

    void operator()(Actor& actor) const;
};

inline constexpr BusquedaDeBloqueos ver_cuantas_piezas_tapan_escaque_blanco{
    {{buscar_a_la_derecha_blancas_tapando, buscar_a_la_izquierda_blancas_tapando,
      buscar_hacia_arriba_blancas_tapando, buscar_hacia_abajo_blancas_tapando,
      buscar_diagonal_derecha_arriba_blancas_tapando, buscar_diagonal_derecha_abajo_blancas_tapando,
      buscar_diagonal_izquierda_arriba_blancas_tapando,
      buscar_diagonal_izquierda_abajo_blancas_tapando},
     buscar_todos_saltos_caballo_blancas_tapando}};
inline constexpr BusquedaDeBloqueos ver_cuantas_piezas_tapan_escaque_negro{
    {{buscar_a_la_derecha_negras_tapando, buscar_a_la_izquierda_negras_tapando,
      buscar_hacia_arriba_negras_tapando, buscar_hacia_abajo_negras_tapando,
      buscar_diagonal_derecha_arriba_negras_tapando, buscar_diagonal_derecha_abajo_negras_tapando,
      buscar_diagonal_izquierda_arriba_negras_tapando,
      buscar_diagonal_izquierda_abajo_negras_tapando},
     buscar_todos_saltos_caballo_negras_tapando}};
// Indexed by the checker's colour: for a white king in check, `RecorridoParaTapar` asks for
// `negras`, and the scans then look for white pieces.
inline constexpr PorBando ver_cuantas_piezas_tapan_escaque{ver_cuantas_piezas_tapan_escaque_blanco,
                                                           ver_cuantas_piezas_tapan_escaque_negro};

}  // namespace nocteval
