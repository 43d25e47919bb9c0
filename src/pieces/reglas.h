#pragma once

#include "board/actor.h"
#include "pieces/mandos.h"

namespace nocteval {

/// The verdict that leaves no message beside the board.
inline constexpr MensajeError aceptada = MensajeError::ninguno;

// Each kind's rules, for the move in the move record, which the actor has just been dropped to
// make. A move that is accepted has had its capture, or its rook's move; one that is refused has
// moved nothing. The order of the tests decides which message a refusal shows.

MensajeError juzgar_peon(Actor& actor);
MensajeError juzgar_torre(Actor& actor);
MensajeError juzgar_caballo(Actor& actor);
MensajeError juzgar_alfil(Actor& actor);
MensajeError juzgar_dama(Actor& actor);
MensajeError juzgar_rey(Actor& actor);

/// What a pawn adds to the acceptance: the en passant candidate, or the start of a promotion.
void rematar_jugada_de_peon(Actor& actor, Mandos& mandos);

}  // namespace nocteval
