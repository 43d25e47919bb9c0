#pragma once

#include <optional>

#include "board/actor.h"

namespace nocteval {

/// Whether the king of `pieza` is attacked once that piece stands on `destino` and `comida`, if
/// any, is gone. The board is left as it was; the search registers are not.
bool rey_atacado_tras(const Actor& actor, NumeroPieza pieza, Punto destino, NumeroPieza comida);

/// Where a pawn of that side on `origen` would land by taking the candidate en passant, if the
/// candidate stands beside it.
std::optional<Casilla> destino_al_paso(const Partida& partida, Bando bando, Casilla origen);

/// Whether that pawn, coming from `origen`, has a legal en passant capture. The pin test cannot
/// tell: both pawns leave the rank, which can uncover a rook, and the pawn taken may be the
/// checker.
bool puede_comer_al_paso(const Actor& actor, NumeroPieza peon, Casilla origen);

}  // namespace nocteval
