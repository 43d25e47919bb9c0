/*
 * Judges a dropped piece's move in steps that the kinds share: geometry, safety of the own king,
 * then the destination and its capture. The geometry and shield tests are passed in as functions
 * and answer through flags in the actor. The capture comes last, so a refused move has taken
 * nothing.
 */
#include "pieces/pasos.h"

#include "attacks/ataques.h"
#include "board/capturas.h"
#include "board/piezas_activas.h"
#include "pins/tras_la_jugada.h"

namespace nocteval {

void sin_escudo(Actor& actor) {
    actor.movida_corta = false;
}

bool deja_al_rey_a_salvo(Actor& actor, Prueba escudo) {
    const Bando bando = actor.bando();
    const Punto destino = actor.jugada().posicion_final();
    actor.pieza_tabla = actor.pieza;
    actor.coordenada_tabla() = destino;
    comprobar_jugada_en_tabla(actor);
    if (actor.jugada_buena) return true;

    // The dropped piece already stands on its destination here. The sweep leaves the attacker it
    // found in `punto_examinado`, which the next test and the shield tests read, so no other sweep
    // may come between.
    if (!ver_si_escaque_atacado[bando].en(actor, actor.partida.tablero.rey(bando))) return true;
    // An attacker standing on the destination is being captured and needs no shield.
    if (actor.busqueda().punto_examinado() != destino) {
        escudo(actor);
        if (!actor.movida_corta) return false;
    }
    // The first attacker is taken or shielded, but the sweep stopped short of any second one.
    return !rey_atacado_tras(actor, actor.pieza, destino, actor.pieza_en(destino));
}

MensajeError ocupar_destino(Actor& actor) {
    const Punto destino = actor.jugada().posicion_final();
    if (!admite_a(actor, actor.bando(), destino)) return MensajeError::jugada_ilegal;
    if (actor.ocupado(destino)) comer_pieza[rival(actor.bando())](actor);
    return aceptada;
}

MensajeError juzgar_con(Actor& actor, Prueba geometria, Prueba escudo) {
    actor.movimiento_correcto = true;
    geometria(actor);
    if (!actor.movimiento_correcto) return MensajeError::jugada_ilegal;
    if (!deja_al_rey_a_salvo(actor, escudo)) return MensajeError::deja_al_rey_en_jaque;
    return ocupar_destino(actor);
}

bool atacante_en_recta_con_el_origen(Actor& actor) {
    return comparten_fila_o_columna(actor.busqueda().punto_examinado(),
                                    actor.jugada().posicion_inicial());
}

}  // namespace nocteval
