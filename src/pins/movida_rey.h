/*
 * Assembles the tests of whether a king may stand on a square. Eight line searches per side share
 * the movida_rey family, which fixes the pieces that count and how squares are converted, and they
 * differ only in side and direction. Each side's eight, with its knight search, form one
 * PruebaDeAtaque, and ver_si_rey_puede_mover holds the two by Bando. Such a test can be passed to
 * contar_salidas_del_rey, which runs it on the squares around the king.
 */
#pragma once

#include "attacks/barrido.h"

namespace nocteval {

// Supplies only the error text; unlike the pin test's conversion it gives no second function, so
// ConversionACentro's default applies there.
inline constexpr ConversionACentro calcular_coordenadas_movida_rey{[](const Actor& actor) {
    return con_escaque("Error en rutina calcular_coordenadas_movida_rey. Donde buscabamos = ",
                       actor);
}};

/// The pieces that keep a king off a square: its attackers, and the other king next to it.
inline constexpr Familia movida_rey{.acepta = ataca_o_es_rey_vecino,
                                    .conversion = calcular_coordenadas_movida_rey};

// The side named here is that of the king being tested, not of its attackers. The family sets
// neither confirma nor arranque, so these searches use Familia's defaults, where the pin sweeps
// look back to the king and start from their own registers.
inline constexpr BusquedaEnLinea buscar_a_la_derecha_blancas_movida_rey{movida_rey, blancas,
                                                                        derecha};
inline constexpr BusquedaEnLinea buscar_a_la_izquierda_blancas_movida_rey{movida_rey, blancas,
                                                                          izquierda};
inline constexpr BusquedaEnLinea buscar_hacia_arriba_blancas_movida_rey{movida_rey, blancas,
                                                                        arriba};
inline constexpr BusquedaEnLinea buscar_hacia_abajo_blancas_movida_rey{movida_rey, blancas, abajo};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_arriba_blancas_movida_rey{
    movida_rey, blancas, arriba_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_abajo_blancas_movida_rey{
    movida_rey, blancas, abajo_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_arriba_blancas_movida_rey{
    movida_rey, blancas, arriba_izquierda};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_abajo_blancas_movida_rey{
    movida_rey, blancas, abajo_izquierda};

// Black's searches repeat White's directions with only the side changed, so a change to one set
// has to be made in the other.
inline constexpr BusquedaEnLinea buscar_a_la_derecha_negras_movida_rey{movida_rey, negras, derecha};
inline constexpr BusquedaEnLinea buscar_a_la_izquierda_negras_movida_rey{movida_rey, negras,
                                                                         izquierda};
inline constexpr BusquedaEnLinea buscar_hacia_arriba_negras_movida_rey{movida_rey, negras, arriba};
inline constexpr BusquedaEnLinea buscar_hacia_abajo_negras_movida_rey{movida_rey, negras, abajo};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_arriba_negras_movida_rey{
    movida_rey, negras, arriba_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_derecha_abajo_negras_movida_rey{movida_rey, negras,
                                                                                 abajo_derecha};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_arriba_negras_movida_rey{
    movida_rey, negras, arriba_izquierda};
inline constexpr BusquedaEnLinea buscar_diagonal_izquierda_abajo_negras_movida_rey{
    movida_rey, negras, abajo_izquierda};

/// Set `es_jaque` when that king may not stand on the square.
inline constexpr PruebaDeAtaque ver_si_rey_blanco_puede_mover{
    {{buscar_a_la_derecha_blancas_movida_rey, buscar_a_la_izquierda_blancas_movida_rey,
      buscar_hacia_arriba_blancas_movida_rey, buscar_hacia_abajo_blancas_movida_rey,
      buscar_diagonal_derecha_arriba_blancas_movida_rey,
      buscar_diagonal_derecha_abajo_blancas_movida_rey,
      buscar_diagonal_izquierda_arriba_blancas_movida_rey,
      buscar_diagonal_izquierda_abajo_blancas_movida_rey},
     buscar_saltos_caballo_blancas}};
// Needs all eight directions and the knight search: a line search cannot see a jump, and a
// direction left out would leave its attackers unnoticed.
inline constexpr PruebaDeAtaque ver_si_rey_negro_puede_mover{
    {{buscar_a_la_derecha_negras_movida_rey, buscar_a_la_izquierda_negras_movida_rey,
      buscar_hacia_arriba_negras_movida_rey, buscar_hacia_abajo_negras_movida_rey,
      buscar_diagonal_derecha_arriba_negras_movida_rey,
      buscar_diagonal_derecha_abajo_negras_movida_rey,
      buscar_diagonal_izquierda_arriba_negras_movida_rey,
      buscar_diagonal_izquierda_abajo_negras_movida_rey},
     buscar_saltos_caballo_negras}};
// White stands first, as in the other PorBando tables, since the entry is chosen by Bando; swapped
// entries would give each king the other's test.
inline constexpr PorBando ver_si_rey_puede_mover{ver_si_rey_blanco_puede_mover,
                                                 ver_si_rey_negro_puede_mover};

/// How many of the squares around that side's king, as the actor has it cached, can take the king
/// and pass `prueba`.
int contar_salidas_del_rey(Actor& actor, Bando bando, const ConversionACentro& conversion,
                           const PruebaDeAtaque& prueba);

}  // namespace nocteval
