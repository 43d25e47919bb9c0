#pragma once

#include <array>
#include <string>

#include "board/codigos.h"
#include "board/tablero.h"
#include "board/tiempo.h"

namespace nocteval {

// The records that all the routines share. The set-up of a game puts several of them back to their
// initialisers.

struct EstadoPartida {
    EstadoTurno turno_blancas_negras = EstadoTurno::han_movido_negras;
    EstadoTurno turno_para_visibilidad =
        EstadoTurno::ninguno;            ///< Saved while the pieces are shown.
    bool inicio_partida = true;          ///< Until the game is started.
    bool indicador_parar_reloj = false;  ///< Paused.
    int jugada_blancas = 0;
    int jugada_negras = 0;

    int& jugadas(Bando bando) { return segun(bando, jugada_blancas, jugada_negras); }

    /// Whether that side's accepted move waits for its clock press or its take-back.
    bool jugada_pendiente(Bando bando) const {
        return !inicio_partida && turno_blancas_negras == han_movido[bando];
    }
};

struct MensajesTablero {
    MensajeError numero_de_error = MensajeError::pulse_para_empezar;
    ResultadoPartida texto_fin_de_partida = ResultadoPartida::sin_decidir;
};

/// The move being judged, and then the accepted move until its clock press or its take-back.
struct RegistroJugada {
    NumeroPieza indice_pieza = sin_pieza;
    int indice_letra_escaque_origen = 0;
    int indice_numero_escaque_origen = 0;
    int indice_letra_escaque_destino = 0;
    int indice_numero_escaque_destino = 0;
    int posicion_inicial_x = 0;
    int posicion_inicial_y = 0;
    int posicion_final_x = 0;
    int posicion_final_y = 0;
    EstadoCaptura indicador_captura_pieza = EstadoCaptura::ninguna;
    NumeroPieza pieza_comida = sin_pieza;
    int indicador_complemento_blancas = complemento_jugada(blancas);
    int indicador_complemento_negras = complemento_jugada(negras);
    /// The en passant candidate from before the move, which a take-back gives back.
    NumeroPieza avanzado_dos_pasos_anterior = sin_pieza;

    Casilla origen() const { return {indice_letra_escaque_origen, indice_numero_escaque_origen}; }
    Casilla destino() const {
        return {indice_letra_escaque_destino, indice_numero_escaque_destino};
    }
    RefPunto posicion_inicial() { return {posicion_inicial_x, posicion_inicial_y}; }
    RefPunto posicion_final() { return {posicion_final_x, posicion_final_y}; }
    /// Where the pawn stands that this move takes, if it is an en passant capture.
    Punto posicion_al_paso() const { return {posicion_final_x, posicion_inicial_y}; }
    int& complemento(Bando bando) {
        return segun(bando, indicador_complemento_blancas, indicador_complemento_negras);
    }
    bool movio_un_peon() const {
        return es_pieza(indice_pieza) && ficha(indice_pieza).figura == Figura::peon;
    }
    bool corona() const {
        return movio_un_peon() && destino().numero == fila_propia(ficha(indice_pieza).bando, 8);
    }
};

struct DerechosEspeciales {
    // Counters rather than flags, so that a take-back can give the right to castle back.
    int rey_blanco_movido = 0;
    int rey_negro_movido = 0;
    int torre_blanca_a_movida = 0;
    int torre_blanca_h_movida = 0;
    int torre_negra_a_movida = 0;
    int torre_negra_h_movida = 0;
    NumeroPieza avanzado_dos_pasos = sin_pieza;  ///< The en passant candidate.

    /// Null for a piece that has no part in castling.
    int* movidas_de(NumeroPieza pieza) {
        switch (pieza) {
            case numero_de("rey_blanco"):
                return &rey_blanco_movido;
            case numero_de("rey_negro"):
                return &rey_negro_movido;
            case numero_de("torre_blanca_a"):
                return &torre_blanca_a_movida;
            case numero_de("torre_blanca_h"):
                return &torre_blanca_h_movida;
            case numero_de("torre_negra_a"):
                return &torre_negra_a_movida;
            case numero_de("torre_negra_h"):
                return &torre_negra_h_movida;
            default:
                return nullptr;
        }
    }
};

struct RegistroCoronacion {
    PorPieza<bool> peon_coronado;  ///< The pawn is parked in its tray cell.
    int escaque_coronacion_x = 0;
    int escaque_coronacion_y = 0;
    int posicionx_peon_coronado = 0;
    int posiciony_peon_coronado = 0;
    PorPieza<Punto> posicion_peon;  ///< For each extra, the tray cell of the pawn it came from.

    RefPunto escaque_coronacion() { return {escaque_coronacion_x, escaque_coronacion_y}; }
    RefPunto posicion_peon_coronado() { return {posicionx_peon_coronado, posiciony_peon_coronado}; }
};

/// The men and the points that each side has lost.
struct MaterialCapturado {
    static constexpr int todos_los_puntos = 39;

    int piezas_blancas = 0;
    int piezas_negras = 0;
    int puntos_blancas = 0;
    int puntos_negras = 0;

    int& piezas(Bando bando) { return segun(bando, piezas_blancas, piezas_negras); }
    int& puntos(Bando bando) { return segun(bando, puntos_blancas, puntos_negras); }
};

struct RegistrosBusqueda {
    int coordenada_x = 0;  ///< The point that a driver is to test.
    int coordenada_y = 0;
    int posicion = 0;  ///< The square that the scans start from, with its file and rank.
    int letra_escaque = 0;
    int numero_escaque = 0;
    int donde_buscamos = 0;  ///< The square being examined; after a hit, that of the piece found.
    int donde_buscamos_x = 0;
    int donde_buscamos_y = 0;
    bool es_jaque = false;
    int numero_jaques = 0;
    ClasePieza pieza_que_ataca = ClasePieza::ninguna;
    bool estamos_tapando = false;
    int escaque_buscado_x = 0;  ///< The target of the capture search or the blocking search.
    int escaque_buscado_y = 0;
    int numero_jugadas_posibles = 0;  ///< 0 after a clock press that ends the game.

    RefPunto coordenada() { return {coordenada_x, coordenada_y}; }
    RefPunto punto_examinado() { return {donde_buscamos_x, donde_buscamos_y}; }
    RefPunto escaque_buscado() { return {escaque_buscado_x, escaque_buscado_y}; }
    Casilla casilla() const { return {letra_escaque, numero_escaque}; }
};

struct RegistrosClavada {
    int posible_pieza_clavada_x = 0;
    int posible_pieza_clavada_y = 0;
    int posicion_clavada = 0;
    int letra_escaque_clavada = 0;
    int numero_escaque_clavada = 0;
    bool esta_clavada = false;
    int depuracion_pruebas = 0;

    RefPunto posible_pieza_clavada() { return {posible_pieza_clavada_x, posible_pieza_clavada_y}; }
    Casilla casilla() const { return {letra_escaque_clavada, numero_escaque_clavada}; }
};

/// The moves that block the present check.
struct TablaJugadasObligatorias {
    struct Entrada {
        NumeroPieza tabla_pieza = sin_pieza;
        int tabla_x = 0;
        int tabla_y = 0;

        bool operator==(const Entrada&) const = default;
    };

    /// Six squares between king and checker, each reached along eight lines and by four knights.
    static constexpr int capacidad = 6 * (8 + 4);

    std::array<Entrada, capacidad> entradas{};
    int indice_tabla = 0;  ///< The number of stores.
};

/// For each side, in ascending order, the keys of the positions that its moves have left.
struct HistorialPosiciones {
    static constexpr int vacia = -1;
    /// The index at which the fifty-move draw ends the game.
    static constexpr int ultimo_indice = 50;
    using Tabla = std::array<std::string, ultimo_indice + 1>;

    Tabla tabla_de_posiciones_blancas;
    Tabla tabla_de_posiciones_negras;
    int indice_tabla_blancas = vacia;
    int indice_tabla_negras = vacia;

    Tabla& tabla(Bando bando) {
        return segun(bando, tabla_de_posiciones_blancas, tabla_de_posiciones_negras);
    }
    int& indice(Bando bando) { return segun(bando, indice_tabla_blancas, indice_tabla_negras); }
};

/// The time control chosen on the menu.
struct AjustesRitmo {
    int horas_blancas_inicial = 0;
    int minutos_blancas_inicial = 0;
    int segundos_blancas_inicial = 0;
    int horas_negras_inicial = 0;
    int minutos_negras_inicial = 0;
    int segundos_negras_inicial = 0;
    int tiempo_incrementar = 0;  ///< Seconds: the Fischer increment, or the gong's time per move.
    ModalidadRitmo indicador_modalidad_ritmo = ModalidadRitmo::muerte_subita;
    SeleccionArenaGong indicador_arena_gong = SeleccionArenaGong::tiempo_inicial;

    RefTiempo inicial(Bando bando) {
        return segun(
            bando,
            RefTiempo{horas_blancas_inicial, minutos_blancas_inicial, segundos_blancas_inicial},
            RefTiempo{horas_negras_inicial, minutos_negras_inicial, segundos_negras_inicial});
    }
};

struct RelojesPartida {
    int horas_blancas = 0;
    int minutos_blancas = 0;
    int segundos_blancas = 0;
    int horas_negras = 0;
    int minutos_negras = 0;
    int segundos_negras = 0;
    // For the hourglass: each side's seconds when its turn began, and at the press in hand.
    int arena_blancas_inicial = 0;
    int arena_negras_inicial = 0;
    int arena_blancas_final = 0;
    int arena_negras_final = 0;

    RefTiempo tiempo(Bando bando) {
        return segun(bando, RefTiempo{horas_blancas, minutos_blancas, segundos_blancas},
                     RefTiempo{horas_negras, minutos_negras, segundos_negras});
    }
    int& arena_inicial(Bando bando) {
        return segun(bando, arena_blancas_inicial, arena_negras_inicial);
    }
    int& arena_final(Bando bando) { return segun(bando, arena_blancas_final, arena_negras_final); }
};

struct PresentacionPiezas {
    bool indicador_visibilidad = false;  ///< `estado_visibilidad`: the pieces are shown.
    EstiloPiezas indicador_tipo_piezas = EstiloPiezas::clasico;
};

/// The whole state of a game, but for which clock runs. A plain value.
struct Partida {
    Tablero tablero;
    EstadoPartida estado_partida;
    MensajesTablero mensajes_tablero;
    RegistroJugada registro_jugada;
    DerechosEspeciales derechos_especiales;
    PorPieza<EstadoPiezaActiva> piezas_activas;
    RegistroCoronacion registro_coronacion;
    MaterialCapturado material_capturado;
    RegistrosBusqueda registros_busqueda;
    RegistrosClavada registros_clavada;
    TablaJugadasObligatorias tabla_jugadas_obligatorias;
    HistorialPosiciones historial_posiciones;
    AjustesRitmo ajustes_ritmo;
    RelojesPartida relojes_partida;
    PresentacionPiezas presentacion_piezas;

    EstadoTurno& turno() { return estado_partida.turno_blancas_negras; }
};

}  // namespace nocteval
