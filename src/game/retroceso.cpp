/*
 * Takes back a move that has been made but is still pending. A press gives feedback, and
 * activation undoes the move, each only while the side has a pending move. The undo reads the move
 * record that the drop filled in, and puts back position, move count, en passant candidate,
 * promotion and capture before it returns the turn to the same side.
 */
#include "game/retroceso.h"

#include "attacks/enroque.h"
#include "board/capturas.h"
#include "resources/recursos.h"

namespace nocteval {
namespace {

constexpr PorBando<std::string_view> nombres{"retroceder_blancas", "retroceder_negras"};
constexpr PorBando centros{Punto{1230, 694}, Punto{1230, 112}};

void deshacer_jugada(Actor& actor, Bando bando) {
    Partida& partida = actor.partida;
    RegistroJugada& jugada = actor.jugada();
    const bool enrocada = jugada.indice_pieza == marca_de_enroque;
    // A castling record carries a marker instead of a piece number, so the marker must not be used
    // as an index and the side's king stands in.
    const NumeroPieza pieza = enrocada ? rey_de[bando] : jugada.indice_pieza;

    partida.tablero[pieza].position = jugada.posicion_inicial();
    // Mirrors the increment made on acceptance; pieces without a count give null.
    if (int* movidas = partida.derechos_especiales.movidas_de(pieza)) --*movidas;
    partida.derechos_especiales.avanzado_dos_pasos = jugada.avanzado_dos_pasos_anterior;
    if (enrocada) {
        const Enroque& enroque = *enroque_de(jugada, bando);
        partida.tablero[enroque.torre].position = enroque.salida_de_la_torre().centro();
    }
    // The extra goes before a captured piece comes back to the same square.
    if (jugada.corona()) {
        partida.tablero.destruir(actor.pieza_en(jugada.posicion_final()));
        // The promotion had parked the pawn, so it has to become playable again.
        partida.piezas_activas[pieza] = EstadoPiezaActiva::libre;
        partida.registro_coronacion.peon_coronado[pieza] = false;
    }
    if (jugada.indicador_captura_pieza == EstadoCaptura::captura) {
        retroceder_comida[rival(bando)](actor);
    }
    jugada.indicador_captura_pieza = EstadoCaptura::ninguna;
    jugada.complemento(bando) = complemento_jugada(bando);
    partida.turno() = juegan[bando];
}

}  // namespace

Retroceder::Retroceder(runtime::Runtime& runtime, Mesa& mesa, Bando bando)
    : Button(runtime, nombres[bando], imagen::retroceder_jugada, centros[bando]),
      mesa_(mesa),
      bando_(bando),
      actor_(mesa.partida(), runtime.message_box()) {
    sprite.upside_down = bando == negras;
}

void Retroceder::on_press() {
    if (mesa_.partida().estado_partida.jugada_pendiente(bando_)) push_down(1, sonido::coge_pieza);
}

void Retroceder::activate() {
    // A repeated undo would lower the move count twice.
    if (!mesa_.partida().estado_partida.jugada_pendiente(bando_)) return;
    deshacer_jugada(actor_, bando_);
    mesa_.esperar_jugada(bando_);
}

}  // namespace nocteval
