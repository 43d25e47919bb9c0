#pragma once

#include "pieces/reglas.h"

namespace nocteval {

// The steps that the kinds build their rules from.

using Prueba = void (*)(Actor&);

/// The shield test of a kind that has none: it can block a check only by the forced-move table.
void sin_escudo(Actor& actor);

/// The forced-move look-up and the own-king test. `escudo` answers in `movida_corta`.
bool deja_al_rey_a_salvo(Actor& actor, Prueba escudo);

/// Refuses a destination that holds an own piece or a king, and captures any other piece there.
MensajeError ocupar_destino(Actor& actor);

/// The whole chain of a rook, a knight, a bishop or a queen. `geometria` answers in
/// `movimiento_correcto`.
MensajeError juzgar_con(Actor& actor, Prueba geometria, Prueba escudo);

/// Whether the attacker that the own-king test has found shares the origin's file or rank.
bool atacante_en_recta_con_el_origen(Actor& actor);

}  // namespace nocteval
