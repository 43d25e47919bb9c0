/*
 * Ties the lights, buttons and clocks of the board to the state of the game. The side on the move
 * is worked out from the game at each request and not stored, so a change of turn reaches the
 * clocks at the next poner_relojes_al_dia. The promotion buttons exist only while a choice is
 * open, and their list doubles as the sign of that.
 */
#include "game/mesa.h"

#include "game/coronacion.h"
#include "game/relojes.h"
#include "resources/recursos.h"

namespace nocteval {

using runtime::SpriteObject;

// The buttons and clocks call partida() on this object while it is still being built. That works
// because partida_ is declared, and so bound, before them.
Mesa::Mesa(runtime::Runtime& runtime, Partida& partida)
    : Object(runtime, "mesa"),
      partida_(partida),
      reloj_digital_(
          runtime
              .create<SpriteObject>("reloj_digital", imagen::reloj_juegan_blancas, Punto{106, 402})
              .sprite),
      linea_colores_(
          runtime.create<SpriteObject>("linea_colores", imagen::linea_colores, Punto{30, 402})
              .sprite),
      botones_{&runtime.create<BotonDeReloj>(*this, blancas).sprite,
               &runtime.create<BotonDeReloj>(*this, negras).sprite},
      relojes_{&runtime.create<RelojDigital>(*this, blancas),
               &runtime.create<RelojDigital>(*this, negras)} {
    esperar_jugada(blancas);
}

void Mesa::jugada_aceptada(Bando bando) {
    linea_colores_.animate(0, 2);
    botones_[bando]->show(imagen::reloj_verde_inicial);
}

void Mesa::esperar_jugada(Bando bando) {
    reloj_digital_.show(segun(bando, imagen::reloj_juegan_blancas, imagen::reloj_juegan_negras), 1);
    linea_colores_.show(0);
    botones_[bando]->show(imagen::reloj_rojo_inicial);
    botones_[rival(bando)]->show(imagen::reloj_rojo);
}

void Mesa::abrir_eleccion(Bando bando) {
    for (const OpcionDeCoronacion& opcion : opciones_de_coronacion) {
        eleccion_.push_back(&runtime().create<BotonDeEleccion>(*this, opcion, bando));
    }
}

void Mesa::cerrar_eleccion() {
    // With no choice open the list is empty and nothing happens, so a fallen flag can call this at
    // any time.
    for (runtime::Object* boton : eleccion_) runtime().destroy(*boton);
    eleccion_.clear();
}

std::optional<Bando> Mesa::bando_en_turno() const {
    // Tested before the choice, so showing the pieces stops the clock even while a choice is open.
    if (partida_.estado_partida.inicio_partida ||
        partida_.presentacion_piezas.indicador_visibilidad) {
        return std::nullopt;
    }
    // Choosing a piece is part of the move, and is done on the mover's time.
    if (!eleccion_.empty()) return ficha(partida_.registro_jugada.indice_pieza).bando;
    for (const Bando bando : bandos) {
        // A side that has moved stays on its own time until it presses its button.
        if (partida_.turno() == juegan[bando] || partida_.turno() == han_movido[bando])
            return bando;
    }
    return std::nullopt;
}

void Mesa::poner_relojes_al_dia() {
    // An empty optional equals neither side, so with nobody on the move both clocks stop.
    for (const Bando bando : bandos) relojes_[bando]->poner_en_marcha(bando == bando_en_turno());
}

void Mesa::callar_avisos() {
    runtime().audio().stop(sonido::latido_corazon);
    runtime().audio().stop(sonido::alarma);
}

}  // namespace nocteval
