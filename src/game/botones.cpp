/*
 * Handles the touch buttons of the board: a press shows the pushed frame with a sound, and the
 * action itself runs in activate. The pause and show-pieces buttons keep no state of their own but
 * derive their idle frame from the game's flags, so they show it anew after each change. Both then
 * bring the clocks up to date, since those flags help decide which clock runs.
 */
#include "game/botones.h"

#include "board/visibilidad.h"
#include "resources/recursos.h"

namespace nocteval {

// In every button's image, the frame after an idle one is its pressed form.

void BotonSencillo::on_press() {
    push_down(1, sonido::coge_pieza);
}

PausaMarcha::PausaMarcha(runtime::Runtime& runtime, Mesa& mesa, Accion al_empezar)
    : Button(runtime, "pausa_marcha", imagen::pausa_marcha, {150, 402}),
      mesa_(mesa),
      al_empezar_(std::move(al_empezar)) {
    // It blinks to ask for the start.
    sprite.animate(0, 10);
}

// Before the start and during a pause the idle and pressed frames are 0 and 1; in play they are 2
// and 3.
int PausaMarcha::fotograma_en_reposo() const {
    const EstadoPartida& estado = mesa_.partida().estado_partida;
    return estado.inicio_partida || estado.indicador_parar_reloj ? 0 : 2;
}

void PausaMarcha::on_press() {
    if (mesa_.partida().turno() == EstadoTurno::congelado) return;
    sprite.show(fotograma_en_reposo());  // The first touch ends the blinking.
    push_down(fotograma_en_reposo() + 1, sonido::botonera_reloj);
}

void PausaMarcha::activate() {
    EstadoPartida& estado = mesa_.partida().estado_partida;
    EstadoTurno& turno = estado.turno_blancas_negras;
    if (turno == EstadoTurno::congelado) return;

    if (estado.inicio_partida) {
        al_empezar_();
        estado.inicio_partida = false;
        turno = EstadoTurno::juegan_blancas;
    } else {
        estado.indicador_parar_reloj = !estado.indicador_parar_reloj;
        // The pause is coded in the turn itself: adding the offset and later subtracting it gives
        // back the interrupted turn. The flag is flipped first because it picks the sign.
        turno = turno + (estado.indicador_parar_reloj ? suma_de_pausa : -suma_de_pausa);
        // The low-time warnings loop until stopped, so they would sound on through the pause.
        mesa_.callar_avisos();
    }
    sprite.show(fotograma_en_reposo());
    mesa_.poner_relojes_al_dia();
}

VerLasPiezas::VerLasPiezas(runtime::Runtime& runtime, Mesa& mesa)
    : Button(runtime, "ver_las_piezas", imagen::ver_ocultar_piezas, {1230, 402}), mesa_(mesa) {}

int VerLasPiezas::fotograma_en_reposo() const {
    return mesa_.partida().presentacion_piezas.indicador_visibilidad ? 2 : 0;
}

void VerLasPiezas::on_press() {
    push_down(fotograma_en_reposo() + 1, sonido::coge_pieza);
}

void VerLasPiezas::activate() {
    Partida& partida = mesa_.partida();
    if (partida.presentacion_piezas.indicador_visibilidad) {
        volver_a_poner_invisible(partida);
        partida.presentacion_piezas.indicador_visibilidad = false;
    } else {
        poner_visible_las_piezas(partida);
    }
    sprite.show(fotograma_en_reposo());
    mesa_.poner_relojes_al_dia();
}

}  // namespace nocteval
