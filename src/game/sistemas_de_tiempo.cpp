/*
 * Adjusts the clocks at a press according to the chosen time system: nothing for sudden death, an
 * increment for Fischer, a refill for gong, and a transfer between both clocks for the hourglass.
 */
#include "game/sistemas_de_tiempo.h"

namespace nocteval {
namespace {

/// The time that one side has used goes to the other.
void pasar_la_arena(RelojesPartida& relojes, Bando bando) {
    relojes.arena_final(bando) = relojes.tiempo(bando).valor().arena();
    // From a start of 60 with 50 left, 10 goes to the rival.
    const int gastado = relojes.arena_inicial(bando) - relojes.arena_final(bando);
    relojes.arena_inicial(bando) = relojes.arena_final(bando);

    const RefTiempo del_rival = relojes.tiempo(rival(bando));
    del_rival.sumar(gastado);
    // The rival's start must include the gift, or their next spent time would come out too small.
    relojes.arena_inicial(rival(bando)) = del_rival.valor().arena();
}

}  // namespace

void regla::aplicar_sistema_de_tiempo_de(Actor& actor, Bando bando) {
    const AjustesRitmo& ritmo = actor.partida.ajustes_ritmo;
    const RefTiempo tiempo = actor.partida.relojes_partida.tiempo(bando);
    switch (ritmo.indicador_modalidad_ritmo) {
        case ModalidadRitmo::muerte_subita:
            break;
        case ModalidadRitmo::fischer:
            tiempo.sumar(ritmo.tiempo_incrementar);
            break;
        case ModalidadRitmo::gong:
            // A clock at 0 seconds is not refilled.
            if (tiempo.segundos > 0) tiempo.segundos = ritmo.tiempo_incrementar;
            break;
        case ModalidadRitmo::reloj_de_arena:
            pasar_la_arena(actor.partida.relojes_partida, bando);
            break;
    }
}

}  // namespace nocteval
