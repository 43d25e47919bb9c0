/*
 * Works out whether a side in check has an answer: first the king's own exits, then, against a
 * single attacker, its capture or the blocking of its line.
 */
#include "check_response/respuestas.h"

#include "attacks/ataques.h"
#include "board/piezas_activas.h"
#include "check_response/captura_del_atacante.h"
#include "check_response/huida_del_rey.h"
#include "check_response/interposicion.h"
#include "pins/movida_rey.h"

namespace nocteval {

void regla::poner_jugadas_posibles_de(Actor& actor, Bando bando) {
    RegistrosBusqueda& busqueda = actor.busqueda();
    actor.activar_desactivar = EstadoPiezaActiva::bloqueada;
    activar_desactivar_piezas[bando](actor);
    recordar_rey(actor, bando);

    busqueda.numero_jugadas_posibles = contar_salidas_del_rey(
        actor, bando, calcular_coordenadas_poner, ver_si_rey_se_puede_poner[bando]);
    // The whole side was frozen above, so a king without an exit stays frozen.
    if (busqueda.numero_jugadas_posibles > 0) {
        actor.partida.piezas_activas[rey_de[bando]] = EstadoPiezaActiva::libre;
    }
    // Only the king can answer a double check.
    if (busqueda.numero_jaques != 1) return;

    ver_si_escaque_atacado[bando].en(actor, actor.rey(bando).coordenada);
    // The search has left the attacker in shared registers; its square and kind are copied before
    // the next routine runs.
    actor.atacante_para_tapar() = busqueda.punto_examinado();
    actor.pieza_atacante = busqueda.pieza_que_ataca;
    ver_cuantas_piezas_atacan_escaque[rival(bando)](actor);

    const Figura atacante = figura_de(actor.pieza_atacante);
    // A knight jumps and a pawn checks from the next square, so neither leaves a square to block.
    if (atacante != Figura::caballo && atacante != Figura::peon) {
        ver_direccion_para_tapar[bando](actor);
    }
}

}  // namespace nocteval
