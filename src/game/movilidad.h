#pragma once

#include "board/actor.h"

namespace nocteval {

/// Tells whether the piece in `donde_buscamos` has a move, in a position without check. If it has,
/// `numero_jugadas_posibles` becomes 1 and `final_bucle_do` is set.
struct DetectorDeMovimiento {
    Figura figura;
    Bando bando;

    void operator()(Actor& actor) const;
};

inline constexpr DetectorDeMovimiento detectar_movimiento_torre_blanca{Figura::torre, blancas};
inline constexpr DetectorDeMovimiento detectar_movimiento_alfil_blanco{Figura::alfil, blancas};
inline constexpr DetectorDeMovimiento detectar_movimiento_dama_blanca{Figura::dama, blancas};
inline constexpr DetectorDeMovimiento detectar_movimiento_peon_blanco{Figura::peon, blancas};
inline constexpr DetectorDeMovimiento detectar_movimiento_caballo_blanco{Figura::caballo, blancas};

inline constexpr DetectorDeMovimiento detectar_movimiento_torre_negra{Figura::torre, negras};
inline constexpr DetectorDeMovimiento detectar_movimiento_alfil_negro{Figura::alfil, negras};
inline constexpr DetectorDeMovimiento detectar_movimiento_dama_negra{Figura::dama, negras};
inline constexpr DetectorDeMovimiento detectar_movimiento_peon_negro{Figura::peon, negras};
inline constexpr DetectorDeMovimiento detectar_movimiento_caballo_negro{Figura::caballo, negras};

namespace regla {
void detectar_que_pieza_es_de(Actor& actor, Bando bando);
}

/// Run that side's tester for the kind in `pieza_que_ataca`. Kings have none.
inline constexpr RutinaDeBando detectar_que_pieza_blanca_es{regla::detectar_que_pieza_es_de,
                                                            blancas};
inline constexpr RutinaDeBando detectar_que_pieza_negra_es{regla::detectar_que_pieza_es_de, negras};
inline constexpr PorBando detectar_que_pieza_es{detectar_que_pieza_blanca_es,
                                                detectar_que_pieza_negra_es};

}  // namespace nocteval
