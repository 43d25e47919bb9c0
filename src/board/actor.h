#pragma once

#include <string>

#include "board/partida.h"
#include "runtime/services.h"

namespace nocteval {

/// One king's five cache fields.
struct RefRey {
    int& posicion_1_64;
    int& letra_escaque;
    int& numero_escaque;
    RefPunto coordenada;

    Casilla casilla() const { return {letra_escaque, numero_escaque}; }
};

/// `contexto_actor`: the working fields through which the routines of a drop or of a clock press
/// take their inputs and leave their results. Any routine may overwrite those that it uses.
struct ContextoActor {
    int centro_x = 0;  ///< The point under test: of the snap, the occupancy queries, the captures.
    int centro_y = 0;
    bool libre = false;  ///< Despite its name: the occupancy query did find its piece.
    bool hay_rey_blanco = false;
    bool hay_rey_negro = false;

    int coordenadax = 0;  ///< The input of `poner_escaque`.
    int coordenaday = 0;
    int donde_esta_x = 0;  ///< The input of `calcular_escaque`.
    int donde_esta_y = 0;
    int numero_escaque_1_64 = 0;

    int numero_escaque_1_64_origen = 0;
    int numero_escaque_1_64_destino = 0;
    bool movimiento_correcto = false;
    bool pieza_en_medio = false;
    bool movida_corta = false;  ///< The destination shields the king.
    int pieza_que_clava_x = 0;  ///< The square that a pin walk examines.
    int pieza_que_clava_y = 0;

    NumeroPieza pieza_tabla = sin_pieza;  ///< The forced move to store or to look up.
    int coordenada_x_tabla = 0;
    int coordenada_y_tabla = 0;
    bool jugada_buena = false;
    EstadoPiezaActiva activar_desactivar = EstadoPiezaActiva::libre;

    // The square of the king that a clock press examines.
    int rey_blanco_posicion_1_64 = 0;
    int rey_blanco_letra_escaque = 0;
    int rey_blanco_numero_escaque = 0;
    int rey_blanco_coordenada_x = 0;
    int rey_blanco_coordenada_y = 0;
    int rey_negro_posicion_1_64 = 0;
    int rey_negro_letra_escaque = 0;
    int rey_negro_numero_escaque = 0;
    int rey_negro_coordenada_x = 0;
    int rey_negro_coordenada_y = 0;

    int atacante_para_tapar_x = 0;  ///< The single piece that gives check.
    int atacante_para_tapar_y = 0;
    ClasePieza pieza_atacante = ClasePieza::ninguna;
    bool final_bucle_do = false;  ///< The stalemate test has found a piece that can move.

    char letra_pieza = '\0';
    std::string posicion_tablero;

    RefPunto centro() { return {centro_x, centro_y}; }
    RefPunto coordenada() { return {coordenadax, coordenaday}; }
    RefPunto donde_esta() { return {donde_esta_x, donde_esta_y}; }
    RefPunto pieza_que_clava() { return {pieza_que_clava_x, pieza_que_clava_y}; }
    RefPunto coordenada_tabla() { return {coordenada_x_tabla, coordenada_y_tabla}; }
    RefPunto atacante_para_tapar() { return {atacante_para_tapar_x, atacante_para_tapar_y}; }
    bool& hay_rey(Bando bando) { return segun(bando, hay_rey_blanco, hay_rey_negro); }
    RefRey rey(Bando bando) {
        return segun(bando,
                     RefRey{rey_blanco_posicion_1_64,
                            rey_blanco_letra_escaque,
                            rey_blanco_numero_escaque,
                            {rey_blanco_coordenada_x, rey_blanco_coordenada_y}},
                     RefRey{rey_negro_posicion_1_64,
                            rey_negro_letra_escaque,
                            rey_negro_numero_escaque,
                            {rey_negro_coordenada_x, rey_negro_coordenada_y}});
    }
};

/// What a routine runs on: a dropped piece or a pressed button.
struct Actor : ContextoActor {
    Actor(Partida& su_partida, runtime::MessageBox& sus_avisos, NumeroPieza su_pieza = sin_pieza)
        : partida(su_partida), avisos(sus_avisos), pieza(su_pieza) {}

    Partida& partida;
    runtime::MessageBox& avisos;  ///< For internal inconsistencies; a refused move is not one.
    NumeroPieza pieza;            ///< The piece that the actor is, if it is one.

    /// A query never finds the piece that asks, so a dropped piece is missing from its own tests.
    NumeroPieza pieza_en(Punto punto) const { return partida.tablero.pieza_en(punto, pieza); }
    bool ocupado(Punto punto) const { return pieza_en(punto) != sin_pieza; }

    /// The side of an actor that is a piece.
    Bando bando() const { return ficha(pieza).bando; }
    RegistrosBusqueda& busqueda() const { return partida.registros_busqueda; }
    RegistroJugada& jugada() const { return partida.registro_jugada; }
};

/// A rule written once, applied for one side.
struct RutinaDeBando {
    void (*regla)(Actor&, Bando);
    Bando bando;

    void operator()(Actor& actor) const { regla(actor, bando); }
};

}  // namespace nocteval
