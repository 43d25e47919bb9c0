#pragma once

#include "attacks/direccion.h"
#include "board/conversiones.h"

namespace nocteval {

/// Walks from a king's square toward the piece that attacks it along a line, and hands the centre
/// of each square strictly between them to `sigue_tras`, until that returns false. It never asks
/// what stands on a square.
template <class Visita>
void recorrido_en_linea(Actor& actor, int escaque_del_rey, Direccion direccion, Punto atacante,
                        Visita sigue_tras) {
    constexpr int maximo_entre_dos = 6;
    for (int k = 1; k <= maximo_entre_dos; ++k) {
        const Punto centro = calcular_coordenadas.de(actor, escaque_del_rey + k * direccion.paso());
        if (centro == atacante || !sigue_tras(centro)) return;
    }
}

}  // namespace nocteval
