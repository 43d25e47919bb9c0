#pragma once

#include "attacks/direccion.h"
#include "board/conversiones.h"

namespace nocteval {

/// Walks from a king's square toward the piece that attacks it along a line, and hands each centre
/// to `sigue_tras` until that returns false, as it must at the attacker. It never asks what stands
/// on a square.
template <class Visita>
void recorrido_en_linea(Actor& actor, int escaque_del_rey, Direccion direccion, Visita sigue_tras) {
    constexpr int maximo_entre_dos = 6;
    for (int k = 1; k <= maximo_entre_dos; ++k) {
        const Punto centro = calcular_coordenadas.de(actor, escaque_del_rey + k * direccion.paso());
        if (!sigue_tras(centro)) return;
    }
}

}  // namespace nocteval
