#pragma once

#include "attacks/busqueda_en_linea.h"

namespace nocteval {

namespace regla {
void averiguar_pieza_clavada_de(Actor& actor, Bando bando);
}

/// Set `esta_clavada` when the piece at `donde_buscamos_x`, `_y` is pinned to its king, whose
/// square the actor must have cached. They leave the start registers of a sweep in progress alone,
/// and when the piece is not pinned `donde_buscamos_x`, `_y` point at it again.
inline constexpr RutinaDeBando averiguar_pieza_clavada_blanca{regla::averiguar_pieza_clavada_de,
                                                              blancas};
inline constexpr RutinaDeBando averiguar_pieza_clavada_negra{regla::averiguar_pieza_clavada_de,
                                                             negras};
inline constexpr PorBando averiguar_pieza_clavada{averiguar_pieza_clavada_blanca,
                                                  averiguar_pieza_clavada_negra};

/// Runs that side's pin test and returns its answer.
bool pieza_clavada(Actor& actor, Bando bando);

/// `poner_escaque`, into the pin test's own registers.
void poner_escaque_clavada(Actor& actor);

inline constexpr ConversionACentro calcular_coordenadas_averiguar_clavada{
    [](const Actor& actor) {
        return con_escaque(
            "Error en rutina calcular_coordenadas_averiguar_clavada - punto depuracion = " +
                std::to_string(actor.partida.registros_clavada.depuracion_pruebas) + " escaque = ",
            actor);
    },
    [](Actor& actor) { return actor.pieza_que_clava(); }};

/// Whether nothing stands between the piece under test and its king.
bool nada_hasta_el_rey(Actor& actor, const BusquedaEnLinea& busqueda);

/// The pin walks go from the piece under test away from its king, and look for a pinner.
inline constexpr Familia clavada{
    .acepta = se_desliza,
    .conversion = calcular_coordenadas_averiguar_clavada,
    .confirma = nada_hasta_el_rey,
    .arranque = [](Partida& partida) {
        RegistrosClavada& registros = partida.registros_clavada;
        return Arranque{registros.posicion_clavada, registros.casilla(), registros.esta_clavada};
    }};

inline constexpr BusquedaEnLinea averiguar_derecha_blancas{clavada, blancas, derecha};
inline constexpr BusquedaEnLinea averiguar_izquierda_blancas{clavada, blancas, izquierda};
inline constexpr BusquedaEnLinea averiguar_arriba_blancas{clavada, blancas, arriba};
inline constexpr BusquedaEnLinea averiguar_abajo_blancas{clavada, blancas, abajo};
inline constexpr BusquedaEnLinea averiguar_diagonal_derecha_arriba_blancas{clavada, blancas,
                                                                           arriba_derecha};
inline constexpr BusquedaEnLinea averiguar_diagonal_derecha_abajo_blancas{clavada, blancas,
                                                                          abajo_derecha};
inline constexpr BusquedaEnLinea averiguar_diagonal_izquierda_arriba_blancas{clavada, blancas,
                                                                             arriba_izquierda};
inline constexpr BusquedaEnLinea averiguar_diagonal_izquierda_abajo_blancas{clavada, blancas,
                                                                            abajo_izquierda};

inline constexpr BusquedaEnLinea averiguar_derecha_negras{clavada, negras, derecha};
inline constexpr BusquedaEnLinea averiguar_izquierda_negras{clavada, negras, izquierda};
inline constexpr BusquedaEnLinea averiguar_arriba_negras{clavada, negras, arriba};
inline constexpr BusquedaEnLinea averiguar_abajo_negras{clavada, negras, abajo};
inline constexpr BusquedaEnLinea averiguar_diagonal_derecha_arriba_negras{clavada, negras,
                                                                          arriba_derecha};
inline constexpr BusquedaEnLinea averiguar_diagonal_derecha_abajo_negras{clavada, negras,
                                                                         abajo_derecha};
inline constexpr BusquedaEnLinea averiguar_diagonal_izquierda_arriba_negras{clavada, negras,
                                                                            arriba_izquierda};
inline constexpr BusquedaEnLinea averiguar_diagonal_izquierda_abajo_negras{clavada, negras,
                                                                           abajo_izquierda};

}  // namespace nocteval
