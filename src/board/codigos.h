#pragma once

#include "board/bando.h"

namespace nocteval {

/// `estado_turno`. While the game is paused, `suma_de_pausa` is added to it.
enum class EstadoTurno {
    ninguno = 0,
    juegan_blancas = 1,
    han_movido_blancas = 2,
    juegan_negras = 3,
    han_movido_negras = 4,  ///< Also before the start.
    congelado = 8,          ///< A promotion choice is open, or the pieces are shown.
    acabada = 9,
};

inline constexpr int suma_de_pausa = 14;

constexpr EstadoTurno operator+(EstadoTurno turno, int suma) {
    return static_cast<EstadoTurno>(static_cast<int>(turno) + suma);
}

inline constexpr PorBando juegan{EstadoTurno::juegan_blancas, EstadoTurno::juegan_negras};
inline constexpr PorBando han_movido{EstadoTurno::han_movido_blancas,
                                     EstadoTurno::han_movido_negras};

/// `estado_pieza_activa`.
enum class EstadoPiezaActiva {
    bloqueada = 0,  ///< Its king is in check and it has no reply.
    libre = 1,
    fuera = 2,  ///< Off the board, or the game is over.
};

/// `mensaje_error`: the message beside the board.
enum class MensajeError {
    ninguno = 0,
    bloqueada_por_jaque = 1,
    juegan_blancas = 2,
    juegan_negras = 3,
    jugada_ilegal = 4,
    deja_al_rey_en_jaque = 5,
    enroque_en_jaque = 6,
    enroque_por_escaque_atacado = 7,
    partida_acabada = 8,
    pulse_para_empezar = 99,
};

/// `resultado_partida`.
enum class ResultadoPartida { sin_decidir = 0, tablas = 36, mate = 37, tiempo = 38 };

/// `estado_captura`.
enum class EstadoCaptura { ninguna = 0, captura = 1, enroque = 2 };

/// `modalidad_ritmo`.
enum class ModalidadRitmo { muerte_subita = 1, fischer = 2, gong = 5, reloj_de_arena = 6 };

/// `seleccion_arena_gong`: which kind of button the menu's starting time comes from.
enum class SeleccionArenaGong {
    tiempo_inicial = 0,
    sistema_especial = 1,
    sin_tiempo = 2,  ///< An increment was chosen after a special system.
};

/// `estilo_piezas`: the set of piece images. There is one.
enum class EstiloPiezas { clasico = 2 };

enum class TipoDeJugada { normal, al_paso, a_dama, a_torre, a_alfil, a_caballo };

/// The annotation code of a move. The clock press adds 1 for a check and 2 for a mate.
constexpr int complemento_jugada(Bando bando, TipoDeJugada tipo = TipoDeJugada::normal) {
    return segun(bando, 18, 0) + 3 * static_cast<int>(tipo);
}

constexpr TipoDeJugada tipo_de_jugada(Bando bando, int complemento) {
    return static_cast<TipoDeJugada>((complemento - complemento_jugada(bando)) / 3);
}

}  // namespace nocteval
