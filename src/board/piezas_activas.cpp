/*
 * Keeps the flags that say which pieces may move, and the table of moves that block a check. A
 * search frees each piece it finds and, while looking for blocks, stores its move; a later move is
 * then looked up in that table.
 */
#include "board/piezas_activas.h"

#include <algorithm>

namespace nocteval {
namespace {

TablaJugadasObligatorias::Entrada entrada_de(const Actor& actor) {
    return {actor.pieza_tabla, actor.coordenada_x_tabla, actor.coordenada_y_tabla};
}

}  // namespace

void activar_todas_las_piezas(Partida& partida) {
    partida.piezas_activas.valores.fill(EstadoPiezaActiva::libre);
}

void matar_todas_las_piezas(Partida& partida) {
    partida.piezas_activas.valores.fill(EstadoPiezaActiva::fuera);
}

void regla::activar_desactivar_piezas_de(Actor& actor, Bando bando) {
    for (const NumeroPieza pieza : piezas_de(bando)) {
        EstadoPiezaActiva& estado = actor.partida.piezas_activas[pieza];
        // A piece that is off the board keeps its flag, so a bulk change cannot bring it back into
        // play.
        if (estado != EstadoPiezaActiva::fuera) estado = actor.activar_desactivar;
    }
}

void determinar_que_pieza_es_para_activar(Actor& actor) {
    RegistrosBusqueda& busqueda = actor.busqueda();
    const NumeroPieza pieza = actor.pieza_en(busqueda.punto_examinado());
    if (pieza == sin_pieza || ficha(pieza).figura == Figura::rey) return;

    actor.partida.piezas_activas[pieza] = EstadoPiezaActiva::libre;
    actor.pieza_tabla = pieza;
    actor.coordenada_tabla() = busqueda.escaque_buscado();
    if (busqueda.estamos_tapando) guardar_jugada_tabla(actor);
}

void guardar_jugada_tabla(Actor& actor) {
    TablaJugadasObligatorias& tabla = actor.partida.tabla_jugadas_obligatorias;
    // The counter rises before the test, so the first store uses slot 0 and the 73rd only shows
    // the message.
    if (++tabla.indice_tabla > TablaJugadasObligatorias::capacidad) {
        return actor.avisos.show("Tabla de jugadas obligatorias rebasada");
    }
    tabla.entradas.at(tabla.indice_tabla - 1) = entrada_de(actor);
}

void comprobar_jugada_en_tabla(Actor& actor) {
    // Every slot counts: the clock press sets `indice_tabla` back to 0 once the table is filled.
    const auto& entradas = actor.partida.tabla_jugadas_obligatorias.entradas;
    actor.jugada_buena = std::ranges::find(entradas, entrada_de(actor)) != entradas.end();
}

void inicializar_jugadas_en_tabla(Partida& partida) {
    // Lookups compare every slot, so an entry left from an earlier check would still match.
    partida.tabla_jugadas_obligatorias.entradas = {};
}

}  // namespace nocteval
