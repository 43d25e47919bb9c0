/*
 * Builds the ready-made tests for whether a square is attacked and for how many searches find a
 * check, once for each side. Each line search joins the shared family `ataque`, the side that owns
 * the square and a direction. Eight of them and a knight search form the sweep inside a
 * `PruebaDeAtaque`, and the matching `CuentaDeJaques` refers to that same sweep. The `PorBando`
 * pairs are indexed by the side of the square, not of the attacker.
 */
#pragma once

#include "attacks/barrido.h"

namespace nocteval {

/// The pieces that attack a square. A king never counts here.
inline constexpr Familia ataque{.acepta = ataca};

// The scan looks for the rival of the side given here, so this one finds black queens and rooks to
// the right of a white square. It holds `ataque` by reference, so that object must outlive it.
inline constexpr BusquedaEnLinea buscar_a_la_derecha_blancas{ataque, blancas, derecha};
inline constexpr BusquedaEnLinea buscar_a_la_izquierda_blancas{ataque, blancas, izquierda};
inline constexpr BusquedaEnLinea buscar_hacia_arriba_blancas{ataque, blancas, arriba};
inline constexpr BusquedaEnLinea buscar_hacia_abajo_blancas{ataque, blancas, abajo};
// From a white square only the two upward diagonals can hit a pawn, because `ataca` wants a rank
// step of +1 for a black one.
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_arriba_blancas{ataque, blancas,
                                                                        arriba_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_abajo_blancas{ataque, blancas,
                                                                       abajo_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_arriba_blancas{ataque, blancas,
                                                                          arriba_izquierda};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_abajo_blancas{ataque, blancas,
                                                                         abajo_izquierda};

inline constexpr BusquedaEnLinea buscar_a_la_derecha_negras{ataque, negras, derecha};
inline constexpr BusquedaEnLinea buscar_a_la_izquierda_negras{ataque, negras, izquierda};
inline constexpr BusquedaEnLinea buscar_hacia_arriba_negras{ataque, negras, arriba};
inline constexpr BusquedaEnLinea buscar_hacia_abajo_negras{ataque, negras, abajo};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_arriba_negras{ataque, negras,
                                                                       arriba_derecha};
// Seen from a black square, pawn hits come from the downward diagonals, whose rank step -1 equals
// `-avance(blancas)`.
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_abajo_negras{ataque, negras,
                                                                      abajo_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_arriba_negras{ataque, negras,
                                                                         arriba_izquierda};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_abajo_negras{ataque, negras,
                                                                        abajo_izquierda};

// The order decides which attacker is reported: with a rook on the rank and a bishop on a
// diagonal, the sweep stops at the rook.
inline constexpr PruebaDeAtaque ver_si_escaque_blanco_atacado{
    {{buscar_a_la_derecha_blancas, buscar_a_la_izquierda_blancas, buscar_hacia_arriba_blancas,
      buscar_hacia_abajo_blancas, buscar_diagonal_derecha_arriba_blancas,
      buscar_diagonal_derecha_abajo_blancas, buscar_diagonal_izquierda_arriba_blancas,
      buscar_diagonal_izquierda_abajo_blancas},
     buscar_saltos_caballo_blancas}};
inline constexpr PruebaDeAtaque ver_si_escaque_negro_atacado{
    {{buscar_a_la_derecha_negras, buscar_a_la_izquierda_negras, buscar_hacia_arriba_negras,
      buscar_hacia_abajo_negras, buscar_diagonal_derecha_arriba_negras,
      buscar_diagonal_derecha_abajo_negras, buscar_diagonal_izquierda_arriba_negras,
      buscar_diagonal_izquierda_abajo_negras},
     buscar_saltos_caballo_negras}};
inline constexpr PorBando ver_si_escaque_atacado{ver_si_escaque_blanco_atacado,
                                                 ver_si_escaque_negro_atacado};

// This binds a reference into the test above, so both run the same searches; the sweep must be a
// static object, not a temporary.
inline constexpr CuentaDeJaques ver_cuantos_jaques_rey_blanco{
    ver_si_escaque_blanco_atacado.barrido};
inline constexpr CuentaDeJaques ver_cuantos_jaques_rey_negro{ver_si_escaque_negro_atacado.barrido};
inline constexpr PorBando ver_cuantos_jaques_rey{ver_cuantos_jaques_rey_blanco,
                                                 ver_cuantos_jaques_rey_negro};

}  // namespace nocteval
