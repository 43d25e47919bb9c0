/*
 * Recognises a draw by repetition. Each side has a table of position keys, kept sorted as keys are
 * entered, so that equal ones lie next to each other and can be counted by binary search. A
 * capture or pawn move empties both tables, since no earlier position can return after it.
 */
#include "game/tablas_de_posiciones.h"

#include <algorithm>
#include <span>

#include "board/clave_de_posicion.h"

namespace nocteval {

void regla::crear_tabla_de_posiciones_de(Actor& actor, Bando bando) {
    HistorialPosiciones& historial = actor.partida.historial_posiciones;
    const RegistroJugada& jugada = actor.jugada();
    // The fifty moves count from either side's last capture or pawn move, promotions included.
    if (jugada.movio_un_peon() || jugada.indicador_captura_pieza == EstadoCaptura::captura) {
        for (const Bando cada_uno : bandos) historial.indice(cada_uno) = HistorialPosiciones::vacia;
        return;
    }
    if (jugada.indice_pieza == marca_de_enroque) {
        historial.indice(bando) = HistorialPosiciones::vacia;
        return;
    }

    crear_una_posicion(actor);
    const std::string& clave = actor.posicion_tablero;
    // The index names the last entry in use, so the number of keys is one more.
    const int indice = ++historial.indice(bando);
    historial.tabla(bando).at(indice) = clave;
    const std::span claves = std::span(historial.tabla(bando)).first(indice + 1);
    const auto nueva = claves.end() - 1;
    // All but the last key are sorted already; the rotation moves the new one into its slot, so A,
    // C, D, B becomes A, B, C, D.
    std::rotate(std::lower_bound(claves.begin(), nueva, clave), nueva, claves.end());

    if (std::ranges::equal_range(claves, clave).size() >= 3) {
        dar_resultado(actor.partida, ResultadoPartida::tablas);
    }
}

void dar_resultado(Partida& partida, ResultadoPartida resultado) {
    partida.mensajes_tablero.texto_fin_de_partida = resultado;
    partida.registros_busqueda.numero_jugadas_posibles = 0;
}

}  // namespace nocteval
