#pragma once

#include "board/actor.h"

namespace nocteval {

/// `bandeja_capturas`: for each side's lost pieces, two rows of eight cells beside the board.
namespace bandeja_capturas {

inline constexpr int lado_de_celda = 30;
inline constexpr PorBando rejilla{runtime::Rect{12, 80, 8 * lado_de_celda, 2 * lado_de_celda},
                                  runtime::Rect{12, 665, 8 * lado_de_celda, 2 * lado_de_celda}};

/// The centre of the cell of a piece of the starting position. The pawns have the outer row.
constexpr Punto celda(const FichaDePieza& pieza) {
    const runtime::Rect bandeja = rejilla[pieza.bando];
    const int hacia_fuera = pieza.figura == Figura::peon ? 1 : -1;
    return {bandeja.x + lado_de_celda * pieza.letra_inicial - lado_de_celda / 2,
            bandeja.centre().y - avance(pieza.bando) * hacia_fuera * lado_de_celda / 2};
}

}  // namespace bandeja_capturas

/// Puts a piece in its tray cell and counts it as lost.
void llevar_a_la_bandeja(Partida& partida, NumeroPieza pieza);

/// Takes a promoted pawn off the board. It is not lost: its point lives on in its extra.
void aparcar_peon(Partida& partida, NumeroPieza peon);

/// Makes a promotion extra on `escaque_coronacion_x`, `_y`, with the tray cell of its pawn.
void crear_extra(Partida& partida, NumeroPieza extra);

namespace regla {
void comer_pieza_de(Actor& actor, Bando bando);
void retroceder_comida_de(Actor& actor, Bando bando);
}  // namespace regla

/// Capture the piece of that side that stands at the actor's centre.
inline constexpr RutinaDeBando comer_pieza_blancas{regla::comer_pieza_de, blancas};
inline constexpr RutinaDeBando comer_pieza_negras{regla::comer_pieza_de, negras};
inline constexpr PorBando comer_pieza{comer_pieza_blancas, comer_pieza_negras};

/// Give back the piece of that side that the pending move captured.
inline constexpr RutinaDeBando retroceder_comida_blancas{regla::retroceder_comida_de, blancas};
inline constexpr RutinaDeBando retroceder_comida_negras{regla::retroceder_comida_de, negras};
inline constexpr PorBando retroceder_comida{retroceder_comida_blancas, retroceder_comida_negras};

}  // namespace nocteval
