/*
 * Tells whether a king in check may step to a neighbouring square, by testing whether the other
 * side covers it. Two `PruebaDeAtaque` sweeps, one for each king, combine line scans of the
 * `huida` family with knight searches. On a line, the classifier `hay_pieza_o_rey_de` records an
 * attacker's piece or the king under test; `ataca_o_es_rey_vecino` judges what is met, and
 * `atraviesa` lets the scan pass that king.
 */
#pragma once

#include "attacks/barrido.h"

namespace nocteval {

// The text also gives the square searched, which the fixed text of `calcular_coordenadas_atacan`
// does not.
inline constexpr ConversionACentro calcular_coordenadas_poner{[](const Actor& actor) {
    return con_escaque("calcular_coordenadas_poner. donde buscabamos = ", actor);
}};

namespace regla {
// `atacante` is the attacker's colour, and the king under test is its rival's. `libre` becomes
// true when an attacker's piece is there, and false for an empty square or a piece of the king's
// own side.
void hay_pieza_o_rey_de(Actor& actor, Bando atacante);
}

/// Set `libre` and `pieza_que_ataca` for an attacker's piece at the actor's centre, and
/// `hay_rey_blanco` or `hay_rey_negro` for the king under test.
inline constexpr RutinaDeBando hay_pieza_blanca_rey_negro{regla::hay_pieza_o_rey_de, blancas};
// `negras` is the attacker here, so this one serves the white king.
inline constexpr RutinaDeBando hay_pieza_negra_rey_blanco{regla::hay_pieza_o_rey_de, negras};

/// The pieces that cover a square next to a king in check. The king still stands on its own square,
/// but will not shield the one behind it once it has moved, so the scans look through it.
inline constexpr Familia huida{
    .acepta = ataca_o_es_rey_vecino,
    .conversion = calcular_coordenadas_poner,
    .clasificador = {hay_pieza_blanca_rey_negro, hay_pieza_negra_rey_blanco},
    .atraviesa = [](Actor& actor, Bando bando, int distancia) {
        // White king on e1, black rook on a1, flight to f1: the scan to the left meets the king at
        // distance 1, goes on and finds the rook, so f1 is refused. Distance 1 is enough, since a
        // flight square touches the king's own.
        return distancia == 1 && actor.hay_rey(bando);
    }};

// Unlike in the capture and blocking scans, the colour here is that of the king under test; the
// pieces looked for are black.
inline constexpr BusquedaEnLinea buscar_a_la_derecha_blancas_poner{huida, blancas, derecha};
inline constexpr BusquedaEnLinea buscar_a_la_izquierda_blancas_poner{huida, blancas, izquierda};
inline constexpr BusquedaEnLinea buscar_hacia_arriba_blancas_poner{huida, blancas, arriba};
inline constexpr BusquedaEnLinea buscar_hacia_abajo_blancas_poner{huida, blancas, abajo};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_arriba_blancas_poner{huida, blancas,
                                                                              arriba_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_abajo_blancas_poner{huida, blancas,
                                                                             abajo_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_arriba_blancas_poner{huida, blancas,
                                                                                arriba_izquierda};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_abajo_blancas_poner{huida, blancas,
                                                                               abajo_izquierda};

// For the black king; the attackers are white.
inline constexpr BusquedaEnLinea buscar_a_la_derecha_negras_poner{huida, negras, derecha};
inline constexpr BusquedaEnLinea buscar_a_la_izquierda_negras_poner{huida, negras, izquierda};
inline constexpr BusquedaEnLinea buscar_hacia_arriba_negras_poner{huida, negras, arriba};
inline constexpr BusquedaEnLinea buscar_hacia_abajo_negras_poner{huida, negras, abajo};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_arriba_negras_poner{huida, negras,
                                                                             arriba_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_abajo_negras_poner{huida, negras,
                                                                            abajo_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_arriba_negras_poner{huida, negras,
                                                                               arriba_izquierda};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_abajo_negras_poner{huida, negras,
                                                                              abajo_izquierda};

/// Set `es_jaque` when that king may not flee to the square.
inline constexpr PruebaDeAtaque ver_si_rey_blanco_se_puede_poner{
    {{buscar_a_la_derecha_blancas_poner, buscar_a_la_izquierda_blancas_poner,
      buscar_hacia_arriba_blancas_poner, buscar_hacia_abajo_blancas_poner,
      buscar_diagonal_derecha_arriba_blancas_poner, buscar_diagonal_derecha_abajo_blancas_poner,
      buscar_diagonal_izquierda_arriba_blancas_poner,
      buscar_diagonal_izquierda_abajo_blancas_poner},
     buscar_saltos_caballo_blancas}};
inline constexpr PruebaDeAtaque ver_si_rey_negro_se_puede_poner{
    {{buscar_a_la_derecha_negras_poner, buscar_a_la_izquierda_negras_poner,
      buscar_hacia_arriba_negras_poner, buscar_hacia_abajo_negras_poner,
      buscar_diagonal_derecha_arriba_negras_poner, buscar_diagonal_derecha_abajo_negras_poner,
      buscar_diagonal_izquierda_arriba_negras_poner, buscar_diagonal_izquierda_abajo_negras_poner},
     buscar_saltos_caballo_negras}};
// Indexed by the king's colour, not by the checker's.
inline constexpr PorBando ver_si_rey_se_puede_poner{ver_si_rey_blanco_se_puede_poner,
                                                    ver_si_rey_negro_se_puede_poner};

}  // namespace nocteval
