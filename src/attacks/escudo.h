#pragma once

#include "attacks/direccion.h"
#include "board/actor.h"

namespace nocteval {

// The shield test. A dropped piece is missing from its own queries, so the attack test cannot see
// that it stands between its king and an attacker. Right after that test has found the attacker,
// these set `movida_corta` when the destination does lie between the two.

void ver_movida_corta_vertical_horizontal(Actor& actor);
void ver_movida_corta_diagonal(Actor& actor);

/// The walk from the king in `posicion` along one direction.
struct RecorridoDeEscudo {
    Direccion direccion;

    void operator()(Actor& actor) const;
};

inline constexpr RecorridoDeEscudo ver_movida_corta_arriba{arriba};
inline constexpr RecorridoDeEscudo ver_movida_corta_abajo{abajo};
inline constexpr RecorridoDeEscudo ver_movida_corta_derecha{derecha};
inline constexpr RecorridoDeEscudo ver_movida_corta_izquierda{izquierda};
inline constexpr RecorridoDeEscudo ver_movida_corta_arriba_derecha{arriba_derecha};
inline constexpr RecorridoDeEscudo ver_movida_corta_arriba_izquierda{arriba_izquierda};
inline constexpr RecorridoDeEscudo ver_movida_corta_abajo_derecha{abajo_derecha};
inline constexpr RecorridoDeEscudo ver_movida_corta_abajo_izquierda{abajo_izquierda};

}  // namespace nocteval
