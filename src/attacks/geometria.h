#pragma once

#include "attacks/direccion.h"
#include "board/conversiones.h"

namespace nocteval {

inline constexpr ConversionACentro calcular_coordenadas_movimiento_correcto{[](const Actor&) {
    return std::string("Error en rutina calcular_coordenadas_movimiento_correcto");
}};

/// Sets `pieza_en_medio` when anything stands strictly between `numero_escaque_1_64_origen` and
/// `numero_escaque_1_64_destino`, which must lie on one line in the walk's direction.
struct MiradaEnMedio {
    Direccion direccion;

    void operator()(Actor& actor) const;
};

inline constexpr MiradaEnMedio mirar_pieza_en_medio_a_la_derecha{derecha};
inline constexpr MiradaEnMedio mirar_pieza_en_medio_a_la_izquierda{izquierda};
inline constexpr MiradaEnMedio mirar_pieza_en_medio_arriba{arriba};
inline constexpr MiradaEnMedio mirar_pieza_en_medio_abajo{abajo};
inline constexpr MiradaEnMedio mirar_pieza_en_medio_arriba_derecha{arriba_derecha};
inline constexpr MiradaEnMedio mirar_pieza_en_medio_arriba_izquierda{arriba_izquierda};
inline constexpr MiradaEnMedio mirar_pieza_en_medio_abajo_derecha{abajo_derecha};
inline constexpr MiradaEnMedio mirar_pieza_en_medio_abajo_izquierda{abajo_izquierda};

inline constexpr std::array mirar_pieza_en_medio{
    mirar_pieza_en_medio_a_la_derecha,   mirar_pieza_en_medio_a_la_izquierda,
    mirar_pieza_en_medio_arriba,         mirar_pieza_en_medio_abajo,
    mirar_pieza_en_medio_arriba_derecha, mirar_pieza_en_medio_arriba_izquierda,
    mirar_pieza_en_medio_abajo_derecha,  mirar_pieza_en_medio_abajo_izquierda};

// Judge the shape and the path of the recorded move, but not what stands on its destination. They
// answer in `movimiento_correcto`, which the bishop's test only ever clears.

void movimiento_correcto_torre(Actor& actor);
void movimiento_correcto_alfil(Actor& actor);
void movimiento_correcto_caballo(Actor& actor);

}  // namespace nocteval
