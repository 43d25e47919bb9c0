/*
 * Judges the position that a move has left. It first looks for mate or stalemate of the side to
 * reply, then records the position, resets the move record and tests for draws and a fallen flag.
 * The routines share the actor's search registers, so their order matters.
 */
#include "game/fin_de_jugada.h"

#include "attacks/ataques.h"
#include "check_response/respuestas.h"
#include "game/ahogado.h"
#include "game/tablas_de_posiciones.h"

namespace nocteval {
namespace {

void buscar_mate_o_ahogado(Actor& actor, Bando bando) {
    RegistrosBusqueda& busqueda = actor.busqueda();
    const Bando defensor = rival(bando);
    busqueda.coordenada() = actor.partida.tablero.rey(defensor);
    ver_cuantos_jaques_rey[defensor](actor);

    // Kept in a local because the reply search below works on the same registers.
    const bool jaque = busqueda.es_jaque;
    (jaque ? poner_jugadas_posibles : ver_si_rey_ahogado)[defensor](actor);
    const bool sin_jugadas = busqueda.numero_jugadas_posibles == 0;
    // On top of the plain value, 1 marks a check and 2 a mate.
    if (jaque) actor.jugada().complemento(bando) += sin_jugadas ? 2 : 1;
    if (sin_jugadas) {
        dar_resultado(actor.partida, jaque ? ResultadoPartida::mate : ResultadoPartida::tablas);
    }
}

/// A bare king, or a king with one knight or bishop of the starting position.
bool no_mata(MaterialCapturado& perdido, Bando bando) {
    // Fourteen lost pieces leave the king and at most one other. The points alone would not do:
    // three pawns are also worth 3, but then only 12 pieces are lost.
    const int puntos_que_quedan = MaterialCapturado::todos_los_puntos - perdido.puntos(bando);
    return perdido.piezas(bando) >= 14 && (puntos_que_quedan == 0 || puntos_que_quedan == 3);
}

/// A mate has ended the game before any draw by count could.
void dar_tablas_salvo_mate(Partida& partida) {
    if (partida.mensajes_tablero.texto_fin_de_partida != ResultadoPartida::mate) {
        dar_resultado(partida, ResultadoPartida::tablas);
    }
}

}  // namespace

void regla::evaluar_fin_de_jugada_de(Actor& actor, Bando bando) {
    Partida& partida = actor.partida;
    buscar_mate_o_ahogado(actor, bando);
    crear_tabla_de_posiciones[bando](actor);
    actor.jugada().indicador_captura_pieza = EstadoCaptura::ninguna;
    // Back to the plain value, so the 1 or 2 added for this move does not carry over to the next.
    actor.jugada().complemento(bando) = complemento_jugada(bando);

    // Each of these overrules the ones before it.
    if (partida.historial_posiciones.indice(bando) == HistorialPosiciones::ultimo_indice) {
        dar_tablas_salvo_mate(partida);
    }
    if (partida.relojes_partida.tiempo(bando).agotado()) {
        dar_resultado(partida, ResultadoPartida::tiempo);
    }
    const bool blancas_no_matan = no_mata(partida.material_capturado, blancas);
    const bool negras_no_matan = no_mata(partida.material_capturado, negras);
    // One side's lack of material is not enough; the draw needs both.
    if (blancas_no_matan && negras_no_matan) dar_tablas_salvo_mate(partida);
}

}  // namespace nocteval
