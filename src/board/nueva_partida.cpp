/*
 * Puts the shared records back to the state before a game, while the board and the chosen time
 * control stay as they are.
 */
#include "board/nueva_partida.h"

#include "board/piezas_activas.h"
#include "board/visibilidad.h"

namespace nocteval {

void valores_inicales_tablero(Partida& partida) {
    // The turn becomes han_movido_negras, but inicio_partida is true again, which keeps
    // jugada_pendiente false for both sides.
    partida.estado_partida = {};
    partida.mensajes_tablero = {};
    partida.derechos_especiales = {};
    partida.material_capturado = {};
    partida.tabla_jugadas_obligatorias = {};
    // The rest of these three records is always written before it is read.
    partida.registro_jugada.indicador_captura_pieza = EstadoCaptura::ninguna;
    partida.registros_busqueda.letra_escaque = 0;
    partida.registros_busqueda.numero_escaque = 0;
    partida.registros_clavada.esta_clavada = false;
    partida.registros_clavada.depuracion_pruebas = 0;
    for (const Bando bando : bandos) {
        partida.registro_jugada.complemento(bando) = complemento_jugada(bando);
        // Only the index goes back to -1; the old keys stay in the table.
        partida.historial_posiciones.indice(bando) = HistorialPosiciones::vacia;
        partida.relojes_partida.arena_inicial(bando) =
            partida.ajustes_ritmo.inicial(bando).valor().arena();
    }
    // Flags left at fuera must be cleared here, because activar_desactivar_piezas_de skips them.
    activar_todas_las_piezas(partida);
    iniciar_indicador_peon_coronado(partida);
    poner_invisible_las_piezas(partida);
}

void iniciar_indicador_peon_coronado(Partida& partida) {
    partida.registro_coronacion.peon_coronado = {};
}

}  // namespace nocteval
