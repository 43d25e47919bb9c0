/*
 * Gives each of the 48 possible pieces a fixed number and derives its side, kind, start square and
 * class code from one compile-time table. A number minus one is the table index; `ficha` and
 * `PorPieza` share that rule, so one number finds both the fixed facts and the stored value of a
 * piece. Promotion extras have rows of their own beside the 32 pieces that start. The ranges rely
 * on white rows filling the first half and black rows the second.
 */
#pragma once

#include <array>
#include <ranges>
#include <string_view>

#include "board/bando.h"
#include "board/escaques.h"

namespace nocteval {

// The order must match each half of `ClasePieza`, since `clase_de` and `figura_de` convert by
// arithmetic. Starting at 1 leaves 0 free for `ninguna`.
enum class Figura { peon = 1, rey, dama, alfil, caballo, torre };

/// `clase_pieza`: a kind and a colour in one code.
enum class ClasePieza {
    ninguna = 0,
    peon_blanco = 1,
    rey_blanco,
    dama_blanca,
    alfil_blanco,
    caballo_blanco,
    torre_blanca,
    peon_negro = 7,
    rey_negro,
    dama_negra,
    alfil_negro,
    caballo_negro,
    torre_negra,
};

// Black codes lie 6 above the white ones: a rook is 6, so a black rook is 6 + 6 = 12,
// `torre_negra`.
constexpr ClasePieza clase_de(Bando bando, Figura figura) {
    return static_cast<ClasePieza>(static_cast<int>(figura) + segun(bando, 0, 6));
}
// `ninguna` is below `peon_negro` too and would come out as `blancas`, so rule it out first.
constexpr Bando bando_de(ClasePieza clase) {
    return clase < ClasePieza::peon_negro ? blancas : negras;
}
// Undoes `clase_de`: for `torre_negra`, (12 - 1) % 6 + 1 = 6, `torre`.
constexpr Figura figura_de(ClasePieza clase) {
    return static_cast<Figura>((static_cast<int>(clase) - 1) % 6 + 1);
}

/// `numero_pieza`: a piece's identity, 1..48, which is its place in `tabla_de_piezas`.
using NumeroPieza = int;

inline constexpr NumeroPieza sin_pieza = 0;
// Eight pawns, four each of rooks, knights and bishops, three queens and a king, extras included.
inline constexpr int piezas_por_bando = 24;
inline constexpr int total_de_piezas = 2 * piezas_por_bando;
/// Stands for castling in the move record.
inline constexpr NumeroPieza marca_de_enroque = 49;

/// In place of a start file: a promotion extra.
inline constexpr int de_coronacion = 0;

struct FichaDePieza {
    std::string_view nombre;
    Bando bando;
    Figura figura;
    int letra_inicial;

    constexpr bool es_extra() const { return letra_inicial == de_coronacion; }
    constexpr ClasePieza clase() const { return clase_de(bando, figura); }
    constexpr Casilla casilla_inicial() const {
        // The row is counted from the side's own edge. An extra has file 0, which is no square, so
        // test `es_extra` first.
        return {letra_inicial, fila_propia(bando, figura == Figura::peon ? 2 : 1)};
    }
};

// Row order fixes the numbers: `peon_blanco_a` is 1, `rey_blanco` 24, `peon_negro_a` 25 and
// `rey_negro` 48. Moving a row renumbers pieces, and a row in the wrong half breaks `piezas_de`.
inline constexpr std::array<FichaDePieza, total_de_piezas> tabla_de_piezas{{
    {"peon_blanco_a", blancas, Figura::peon, 1},
    {"peon_blanco_b", blancas, Figura::peon, 2},
    {"peon_blanco_c", blancas, Figura::peon, 3},
    {"peon_blanco_d", blancas, Figura::peon, 4},
    {"peon_blanco_e", blancas, Figura::peon, 5},
    {"peon_blanco_f", blancas, Figura::peon, 6},
    {"peon_blanco_g", blancas, Figura::peon, 7},
    {"peon_blanco_h", blancas, Figura::peon, 8},
    {"torre_blanca_a", blancas, Figura::torre, 1},
    {"torre_blanca_h", blancas, Figura::torre, 8},
    {"torre_blanca_2", blancas, Figura::torre, de_coronacion},
    {"torre_blanca_3", blancas, Figura::torre, de_coronacion},
    {"caballo_blanco_b", blancas, Figura::caballo, 2},
    {"caballo_blanco_g", blancas, Figura::caballo, 7},
    {"caballo_blanco_2", blancas, Figura::caballo, de_coronacion},
    {"caballo_blanco_3", blancas, Figura::caballo, de_coronacion},
    {"alfil_blanco_c", blancas, Figura::alfil, 3},
    {"alfil_blanco_f", blancas, Figura::alfil, 6},
    {"alfil_blanco_2", blancas, Figura::alfil, de_coronacion},
    {"alfil_blanco_3", blancas, Figura::alfil, de_coronacion},
    {"dama_blanca", blancas, Figura::dama, 4},
    {"dama_blanca_2", blancas, Figura::dama, de_coronacion},
    {"dama_blanca_3", blancas, Figura::dama, de_coronacion},
    {"rey_blanco", blancas, Figura::rey, 5},
    {"peon_negro_a", negras, Figura::peon, 1},
    {"peon_negro_b", negras, Figura::peon, 2},
    {"peon_negro_c", negras, Figura::peon, 3},
    {"peon_negro_d", negras, Figura::peon, 4},
    {"peon_negro_e", negras, Figura::peon, 5},
    {"peon_negro_f", negras, Figura::peon, 6},
    {"peon_negro_g", negras, Figura::peon, 7},
    {"peon_negro_h", negras, Figura::peon, 8},
    {"torre_negra_a", negras, Figura::torre, 1},
    {"torre_negra_h", negras, Figura::torre, 8},
    {"torre_negra_2", negras, Figura::torre, de_coronacion},
    {"torre_negra_3", negras, Figura::torre, de_coronacion},
    {"caballo_negro_b", negras, Figura::caballo, 2},
    {"caballo_negro_g", negras, Figura::caballo, 7},
    {"caballo_negro_2", negras, Figura::caballo, de_coronacion},
    {"caballo_negro_3", negras, Figura::caballo, de_coronacion},
    {"alfil_negro_c", negras, Figura::alfil, 3},
    {"alfil_negro_f", negras, Figura::alfil, 6},
    {"alfil_negro_2", negras, Figura::alfil, de_coronacion},
    {"alfil_negro_3", negras, Figura::alfil, de_coronacion},
    {"dama_negra", negras, Figura::dama, 4},
    {"dama_negra_2", negras, Figura::dama, de_coronacion},
    {"dama_negra_3", negras, Figura::dama, de_coronacion},
    {"rey_negro", negras, Figura::rey, 5},
}};

inline constexpr auto todas_las_piezas = std::views::iota(1, total_de_piezas + 1);

constexpr auto piezas_de(Bando bando) {
    // White gets 1 to 24 and black 25 to 48; `iota` leaves out its upper bound.
    const NumeroPieza primera = segun(bando, 1, piezas_por_bando + 1);
    return std::views::iota(primera, primera + piezas_por_bando);
}

constexpr bool es_pieza(NumeroPieza numero) {
    return numero >= 1 && numero <= total_de_piezas;
}

constexpr const FichaDePieza& ficha(NumeroPieza numero) {
    // `at` throws for 0 or 49 at run time, and in a constant expression stops the build.
    return tabla_de_piezas.at(numero - 1);
}

/// Whether the number names a piece of that side other than its king.
constexpr bool es_capturable(NumeroPieza numero, Bando bando) {
    // The range test comes first, so `sin_pieza` and `marca_de_enroque` give false and never reach
    // `ficha`.
    return es_pieza(numero) && ficha(numero).bando == bando && ficha(numero).figura != Figura::rey;
}

/// A name that the table lacks does not compile.
consteval NumeroPieza numero_de(std::string_view nombre) {
    // An unknown name walks on to 49, where `ficha` would throw, and a throw is not allowed in
    // constant evaluation.
    NumeroPieza numero = 1;
    while (ficha(numero).nombre != nombre) ++numero;
    return numero;
}

inline constexpr PorBando rey_de{numero_de("rey_blanco"), numero_de("rey_negro")};

/// One value for each piece, by its number.
template <class T>
struct PorPieza {
    std::array<T, total_de_piezas> valores{};

    T& operator[](NumeroPieza numero) { return valores.at(numero - 1); }
    const T& operator[](NumeroPieza numero) const { return valores.at(numero - 1); }
};

}  // namespace nocteval
