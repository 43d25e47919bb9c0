/*
 * Finds the defenders that can take the piece giving check. A `BusquedaDeCapturas` clears
 * `estamos_tapando`, makes `atacante_para_tapar` the square searched, counts the en passant
 * captures on their own and then sweeps from that square along the lines and the knight jumps. On
 * the lines `ataca` filters by how a piece captures, and the sweep drops pinned pieces as the
 * blocking search does. `atacante_para_tapar` must hold the checker's position before the call.
 */
#pragma once

#include "check_response/defensores.h"

namespace nocteval {

// The colour in each name is the checker's; the pieces looked for are the defender's.

inline constexpr ConversionACentro calcular_coordenadas_atacan{
    [](const Actor&) { return std::string("Error en rutina calcular_coordenadas_atacan"); }};

/// The defenders that can take the checker. The king's own capture is one of its flights.
inline constexpr Familia captura{
    .acepta = ataca, .conversion = calcular_coordenadas_atacan, .confirma = defensor_suelto};

// Each scan leaves the checker's square and looks for a black piece, so the direction is the
// reverse of the capture. A black pawn takes downward and is therefore met on an upward diagonal.
inline constexpr BusquedaEnLinea buscar_a_la_derecha_blancas_atacan{captura, blancas, derecha};
inline constexpr BusquedaEnLinea buscar_a_la_izquierda_blancas_atacan{captura, blancas, izquierda};
inline constexpr BusquedaEnLinea buscar_hacia_arriba_blancas_atacan{captura, blancas, arriba};
inline constexpr BusquedaEnLinea buscar_hacia_abajo_blancas_atacan{captura, blancas, abajo};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_arriba_blancas_atacan{captura, blancas,
                                                                               arriba_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_abajo_blancas_atacan{captura, blancas,
                                                                              abajo_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_arriba_blancas_atacan{captura, blancas,
                                                                                 arriba_izquierda};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_abajo_blancas_atacan{captura, blancas,
                                                                                abajo_izquierda};

// The same scans for a black checker: a white pawn on d4 that takes on e5 is met from e5 down to
// the left.
inline constexpr BusquedaEnLinea buscar_a_la_derecha_negras_atacan{captura, negras, derecha};
inline constexpr BusquedaEnLinea buscar_a_la_izquierda_negras_atacan{captura, negras, izquierda};
inline constexpr BusquedaEnLinea buscar_hacia_arriba_negras_atacan{captura, negras, arriba};
inline constexpr BusquedaEnLinea buscar_hacia_abajo_negras_atacan{captura, negras, abajo};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_arriba_negras_atacan{captura, negras,
                                                                              arriba_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_abajo_negras_atacan{captura, negras,
                                                                             abajo_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_arriba_negras_atacan{captura, negras,
                                                                                arriba_izquierda};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_abajo_negras_atacan{captura, negras,
                                                                               abajo_izquierda};

// Both use the conversion of `captura`, so lines and jumps carry the same error text.
inline constexpr BusquedaDeSaltos buscar_todos_saltos_caballo_blancas_atacan{
    blancas, calcular_coordenadas_atacan, contar_caballo_suelto};
inline constexpr BusquedaDeSaltos buscar_todos_saltos_caballo_negras_atacan{
    negras, calcular_coordenadas_atacan, contar_caballo_suelto};

/// Counts and frees every defender that can take the piece at `atacante_para_tapar_x`, `_y`.
struct BusquedaDeCapturas {
    // `saltos.bando` also tells `operator()` the defender's side for en passant, so it must agree
    // with the colour of the line scans.
    Barrido barrido;

    // En passant needs its own count: with a checking pawn on d5 and a white pawn on e5, the
    // capture lands on d6, and the sweep from d5 sees the pawn only sideways, where it does not
    // attack.
    void operator()(Actor& actor) const;
};

inline constexpr BusquedaDeCapturas ver_cuantas_piezas_atacan_escaque_blanco{
    {{buscar_a_la_derecha_blancas_atacan, buscar_a_la_izquierda_blancas_atacan,
      buscar_hacia_arriba_blancas_atacan, buscar_hacia_abajo_blancas_atacan,
      buscar_diagonal_derecha_arriba_blancas_atacan, buscar_diagonal_derecha_abajo_blancas_atacan,
      buscar_diagonal_izquierda_arriba_blancas_atacan,
      buscar_diagonal_izquierda_abajo_blancas_atacan},
     buscar_todos_saltos_caballo_blancas_atacan}};
inline constexpr BusquedaDeCapturas ver_cuantas_piezas_atacan_escaque_negro{
    {{buscar_a_la_derecha_negras_atacan, buscar_a_la_izquierda_negras_atacan,
      buscar_hacia_arriba_negras_atacan, buscar_hacia_abajo_negras_atacan,
      buscar_diagonal_derecha_arriba_negras_atacan, buscar_diagonal_derecha_abajo_negras_atacan,
      buscar_diagonal_izquierda_arriba_negras_atacan,
      buscar_diagonal_izquierda_abajo_negras_atacan},
     buscar_todos_saltos_caballo_negras_atacan}};
// Indexed by the checker's colour; the pieces counted are its rival's.
inline constexpr PorBando ver_cuantas_piezas_atacan_escaque{
    ver_cuantas_piezas_atacan_escaque_blanco, ver_cuantas_piezas_atacan_escaque_negro};

}  // namespace nocteval
