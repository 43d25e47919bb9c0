#pragma once

#include "attacks/busqueda_en_linea.h"
#include "attacks/saltos_caballo.h"

namespace nocteval {

/// `barrido_de_escaque`: the nine searches around a square. The lines go right, left, up, down,
/// up-right, down-right, up-left and down-left; the knight's jumps come last.
struct Barrido {
    std::array<BusquedaEnLinea, 8> lineas;
    BusquedaDeSaltos saltos;

    /// Runs the searches from `centro`. After each hit, `al_acertar` says whether to go on.
    template <class AlAcertar>
    void desde(Actor& actor, Punto centro, AlAcertar al_acertar) const {
        actor.busqueda().posicion = situar(actor, centro);
        const auto sigue_tras = [&](const auto& buscar) {
            buscar(actor);
            return !actor.busqueda().es_jaque || al_acertar();
        };
        for (const BusquedaEnLinea& linea : lineas) {
            if (!sigue_tras(linea)) return;
        }
        sigue_tras(saltos);
    }
};

/// Sweeps the square at `coordenada_x`, `coordenada_y` up to the first hit, and answers in
/// `es_jaque`. The piece found is left in `donde_buscamos` and `pieza_que_ataca`.
struct PruebaDeAtaque {
    Barrido barrido;

    void operator()(Actor& actor) const;

    /// Tests that square, and returns whether it is attacked.
    bool en(Actor& actor, Punto centro) const;
};

/// Counts in `numero_jaques` the searches that hit from `coordenada_x`, `coordenada_y`.
struct CuentaDeJaques {
    const Barrido& barrido;

    void operator()(Actor& actor) const;
};

}  // namespace nocteval
