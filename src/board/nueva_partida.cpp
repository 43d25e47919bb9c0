#include "board/nueva_partida.h"

#include "board/piezas_activas.h"
#include "board/visibilidad.h"

namespace nocteval {

void valores_inicales_tablero(Partida& partida) {
    partida.estado_partida = {};
    partida.mensajes_tablero = {};
    partida.registro_jugada = {};
    partida.derechos_especiales = {};
    partida.material_capturado = {};
    partida.registros_busqueda = {};
    partida.registros_clavada = {};
    partida.tabla_jugadas_obligatorias = {};
    for (const Bando bando : bandos) {
        partida.historial_posiciones.indice(bando) = HistorialPosiciones::vacia;
        partida.relojes_partida.arena_inicial(bando) =
            partida.ajustes_ritmo.inicial(bando).valor().arena();
    }
    activar_todas_las_piezas(partida);
    iniciar_indicador_peon_coronado(partida);
    poner_invisible_las_piezas(partida);
}

void iniciar_indicador_peon_coronado(Partida& partida) {
    partida.registro_coronacion.peon_coronado = {};
}

}  // namespace nocteval
