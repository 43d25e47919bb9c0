/*
 * Translates menu options into the time control's fields and back. elegir() writes an option into
 * them, and elegida() works out from the same fields whether an option is on.
 */
#include "screens/ritmos.h"

namespace nocteval {
namespace {

void poner_tiempo_inicial(AjustesRitmo& ritmo, int segundos) {
    for (const Bando bando : bandos) ritmo.inicial(bando).poner(Tiempo::de_segundos(segundos));
}

void poner_incremento(AjustesRitmo& ritmo, int segundos) {
    ritmo.tiempo_incrementar = segundos;
    ritmo.indicador_modalidad_ritmo =
        segundos == 0 ? ModalidadRitmo::muerte_subita : ModalidadRitmo::fischer;
}

bool sistema_especial(const AjustesRitmo& ritmo) {
    return ritmo.indicador_arena_gong == SeleccionArenaGong::sistema_especial;
}

/// The gong keeps its time per move in the increment's field, but adds nothing.
int incremento(const AjustesRitmo& ritmo) {
    return sistema_especial(ritmo) ? 0 : ritmo.tiempo_incrementar;
}

ModalidadRitmo modalidad_especial(const OpcionDeRitmo& opcion) {
    return opcion.fila == Fila::gong ? ModalidadRitmo::gong : ModalidadRitmo::reloj_de_arena;
}

}  // namespace

void valores_iniciales_menu(Partida& partida) {
    partida.ajustes_ritmo = {};
    poner_tiempo_inicial(partida.ajustes_ritmo, 5 * 60);
    partida.presentacion_piezas.indicador_tipo_piezas = EstiloPiezas::clasico;
}

void elegir(AjustesRitmo& ritmo, const OpcionDeRitmo& opcion) {
    if (opcion.fila == Fila::incremento) {
        poner_incremento(ritmo, opcion.segundos);
        // A special system's time is no ordinary starting time, so after leaving it through the
        // increment row none counts as selected.
        if (sistema_especial(ritmo)) ritmo.indicador_arena_gong = SeleccionArenaGong::sin_tiempo;
        return;
    }
    poner_tiempo_inicial(ritmo, opcion.segundos);
    if (opcion.especial()) {
        // The gong stores its time twice: 45 seconds go into the starting time and into this
        // field.
        ritmo.tiempo_incrementar = opcion.fila == Fila::gong ? opcion.segundos : 0;
        ritmo.indicador_modalidad_ritmo = modalidad_especial(opcion);
        ritmo.indicador_arena_gong = SeleccionArenaGong::sistema_especial;
    } else {
        // Must precede the change of indicator. After the 45-second gong, incremento() gives 0
        // only while the special system is still marked; later, the 45 would become a Fischer
        // increment.
        poner_incremento(ritmo, incremento(ritmo));
        ritmo.indicador_arena_gong = SeleccionArenaGong::tiempo_inicial;
    }
}

bool elegida(AjustesRitmo& ritmo, const OpcionDeRitmo& opcion) {
    if (opcion.fila == Fila::incremento) return incremento(ritmo) == opcion.segundos;
    // Thirty seconds is both an hourglass and a gong option, so the mode has to tell them apart.
    // White's time is enough, as elegir() sets both sides alike.
    return ritmo.inicial(blancas).valor().en_segundos() == opcion.segundos &&
           (!opcion.especial() || ritmo.indicador_modalidad_ritmo == modalidad_especial(opcion));
}

}  // namespace nocteval
