/*
 * Takes pieces off the board, brings a captured one back, and swaps a promoted pawn for an extra
 * piece. A capture and its undoing mirror each other: position, scale, active state and material
 * count change together, and must stay in step. In a promotion, `aparcar_peon` records the pawn's
 * tray cell first, and `crear_extra` then copies it for the new piece, so that a later capture can
 * send the extra there.
 */
#include "board/capturas.h"

namespace nocteval {
namespace {

constexpr double escala_en_bandeja = 1 / 2.5;

/// An extra is worth the pawn it came from, so that a bare king has always lost 39 points.
int puntos_de(const FichaDePieza& pieza) {
    // The full set adds up to 9 + 2 * 5 + 4 * 3 + 8 * 1 = 39; a fallen extra queen adds 1 in place
    // of her pawn, not 9.
    if (pieza.es_extra()) return 1;
    switch (pieza.figura) {
        case Figura::dama:
            return 9;
        case Figura::torre:
            return 5;
        case Figura::alfil:
        case Figura::caballo:
            return 3;
        default:
            return 1;
    }
}

void contar_perdida(Partida& partida, NumeroPieza pieza, int veces) {
    const Bando bando = ficha(pieza).bando;
    // Losses are booked under the side that owned the piece, and a `veces` of -1 takes back what
    // +1 added.
    partida.material_capturado.piezas(bando) += veces;
    partida.material_capturado.puntos(bando) += veces * puntos_de(ficha(pieza));
}

}  // namespace

void llevar_a_la_bandeja(Partida& partida, NumeroPieza pieza) {
    partida.tablero[pieza].position = ficha(pieza).es_extra()
                                          ? partida.registro_coronacion.posicion_peon[pieza]
                                          : bandeja_capturas::celda(ficha(pieza));
    partida.tablero[pieza].scale = escala_en_bandeja;
    partida.piezas_activas[pieza] = EstadoPiezaActiva::fuera;
    contar_perdida(partida, pieza, +1);
}

// No loss is counted here, because promotion costs no material; the pawn's point is booked once,
// if the extra is captured.
void aparcar_peon(Partida& partida, NumeroPieza peon) {
    const Punto celda = bandeja_capturas::celda(ficha(peon));
    partida.tablero[peon].position = celda;
    partida.piezas_activas[peon] = EstadoPiezaActiva::fuera;
    partida.registro_coronacion.posicion_peon_coronado() = celda;
    partida.registro_coronacion.peon_coronado[peon] = true;
}

void crear_extra(Partida& partida, NumeroPieza extra) {
    RegistroCoronacion& coronacion = partida.registro_coronacion;
    partida.tablero.crear(extra, coronacion.escaque_coronacion(),
                          partida.presentacion_piezas.indicador_tipo_piezas);
    partida.tablero[extra].visible = partida.presentacion_piezas.indicador_visibilidad;
    // The next parked pawn overwrites `posicion_peon_coronado()`, so each extra needs its own
    // copy, taken after its pawn was parked.
    coronacion.posicion_peon[extra] = coronacion.posicion_peon_coronado();
}

void regla::comer_pieza_de(Actor& actor, Bando bando) {
    actor.jugada().indicador_captura_pieza = EstadoCaptura::captura;
    // The query leaves out the actor, so a piece dropped on this centre finds its victim and not
    // itself.
    const NumeroPieza pieza = actor.pieza_en(actor.centro());
    if (!es_capturable(pieza, bando)) return;
    actor.jugada().pieza_comida = pieza;
    llevar_a_la_bandeja(actor.partida, pieza);
}

void regla::retroceder_comida_de(Actor& actor, Bando bando) {
    RegistroJugada& jugada = actor.jugada();
    jugada.indicador_captura_pieza = EstadoCaptura::ninguna;
    const NumeroPieza pieza = jugada.pieza_comida;
    if (!es_capturable(pieza, bando)) {
        return actor.avisos.show(segun<const char*>(bando,
                                                    "Error en rutina retroceder_comida_blancas",
                                                    "Error en rutina retroceder_comida_negras"));
    }

    PiezaEnReposo& comida = actor.partida.tablero[pieza];
    comida.position = jugada.posicion_final();
    // `bando` is the side of the captured piece, so the complement belongs to its rival, the side
    // that made the move. The reference lets the reset below reach the record.
    int& complemento = jugada.complemento(rival(bando));
    if (ficha(pieza).figura == Figura::peon &&
        tipo_de_jugada(rival(bando), complemento) == TipoDeJugada::al_paso) {
        // A pawn taken en passant did not stand on the destination: after a white capture from e5
        // to d6 it goes back to d5.
        comida.position = jugada.posicion_al_paso();
        complemento = complemento_jugada(rival(bando));
    }
    comida.scale = 1;
    actor.partida.piezas_activas[pieza] = EstadoPiezaActiva::libre;
    contar_perdida(actor.partida, pieza, -1);
}

}  // namespace nocteval
