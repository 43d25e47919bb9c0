/*
 * Carries out a promotion choice: the released button puts an unused extra piece into the game,
 * marks the promotion in the move record, sets the turn to that of a side that has moved and
 * closes the choice.
 */
#include "game/coronacion.h"

#include "board/capturas.h"

namespace nocteval {

BotonDeEleccion::BotonDeEleccion(runtime::Runtime& runtime, Mesa& mesa,
                                 const OpcionDeCoronacion& opcion, Bando bando)
    : SpriteObject(runtime, opcion.nombre[bando], *opcion.cara[bando], opcion.centro),
      mesa_(mesa),
      opcion_(opcion),
      bando_(bando) {}

void BotonDeEleccion::on_release() {
    Partida& partida = mesa_.partida();
    const NumeroPieza extra = partida.tablero.extra_libre(bando_, opcion_.figura);
    // The choice stays open here, so another kind can still be picked.
    if (extra == sin_pieza) return;

    crear_extra(partida, extra);
    runtime().audio().play(sonido::coge_pieza);
    partida.registro_jugada.complemento(bando_) = complemento_jugada(bando_, opcion_.tipo);
    // While the pieces are shown, play stays frozen until they are hidden.
    EstadoTurno& turno = partida.presentacion_piezas.indicador_visibilidad
                             ? partida.estado_partida.turno_para_visibilidad
                             : partida.turno();
    turno = han_movido[bando_];
    // This destroys the button itself along with the other three, so it comes last.
    mesa_.cerrar_eleccion();
}

}  // namespace nocteval
