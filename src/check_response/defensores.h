#pragma once

#include "attacks/barrido.h"

namespace nocteval {

// What the capture search and the blocking search share. A pinned piece never answers a check: the
// line of its pin meets the line of the check at the king alone.

/// Counts the piece at `donde_buscamos_x`, `_y` as a reply, and frees it.
void contar_defensor(Actor& actor);

/// The hit check of a line scan: the defender found is not pinned.
bool defensor_suelto(Actor& actor, const BusquedaEnLinea& busqueda);

/// Counts the knight that a knight search has found, unless it is pinned.
void contar_caballo_suelto(Actor& actor, Bando defensor);

/// Counts every defender that `barrido` finds from `escaque_buscado_x`, `_y`.
void contar_defensores(Actor& actor, const Barrido& barrido);

}  // namespace nocteval
