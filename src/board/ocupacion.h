#pragma once

#include "board/actor.h"

namespace nocteval {

namespace regla {
void libre_u_ocupado_de(Actor& actor, Bando bando);
}

/// Set `libre`, and the kind in `pieza_que_ataca`, when a piece of that side or either king stands
/// at the actor's centre. Counting both kings makes the query tell what that side may not take.
inline constexpr RutinaDeBando libre_u_ocupado_blancas{regla::libre_u_ocupado_de, blancas};
inline constexpr RutinaDeBando libre_u_ocupado_negras{regla::libre_u_ocupado_de, negras};
inline constexpr PorBando libre_u_ocupado{libre_u_ocupado_blancas, libre_u_ocupado_negras};

/// Whether a piece of that side could end a move there: the square is empty or holds a capture.
bool admite_a(Actor& actor, Bando bando, Punto centro);

}  // namespace nocteval
