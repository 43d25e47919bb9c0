/*
 * Switches the pieces between hidden and shown, and parks the turn state in
 * `turno_para_visibilidad` while they are shown.
 */
#include "board/visibilidad.h"

namespace nocteval {
namespace {

void mostrar_piezas(Partida& partida, bool visibles) {
    for (const NumeroPieza pieza : todas_las_piezas) {
        // A promoted pawn is kept hidden by its own flag, whatever `existe` says.
        partida.tablero[pieza].visible = visibles && partida.tablero[pieza].existe &&
                                         !partida.registro_coronacion.peon_coronado[pieza];
    }
}

}  // namespace

void poner_invisible_las_piezas(Partida& partida) {
    mostrar_piezas(partida, false);
    partida.presentacion_piezas.indicador_visibilidad = false;
    partida.estado_partida.turno_para_visibilidad = EstadoTurno::ninguno;
}

void poner_visible_las_piezas(Partida& partida) {
    mostrar_piezas(partida, true);
    partida.presentacion_piezas.indicador_visibilidad = true;
    // Save before freezing: the other order would store `congelado`, and hiding the pieces would
    // then leave play frozen.
    partida.estado_partida.turno_para_visibilidad = partida.turno();
    partida.turno() = EstadoTurno::congelado;
}

void volver_a_poner_invisible(Partida& partida) {
    mostrar_piezas(partida, false);
    partida.turno() = partida.estado_partida.turno_para_visibilidad;
}

}  // namespace nocteval
