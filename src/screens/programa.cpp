/*
 * Pairs each screen's name with a function that builds it from state that Programa owns. The
 * settings, the game and the page number therefore outlast a change of screen.
 */
#include "screens/programa.h"

#include "game/pantalla_tablero.h"
#include "screens/anuncios.h"
#include "screens/manual.h"
#include "screens/menu.h"
#include "screens/ritmos.h"

namespace nocteval {

using runtime::Entry;
using runtime::Runtime;

// pantallas() runs before `runtime_` exists, which works because its lambdas only store `this`.
// That pointer also means that a Programa must stay at its address.
Programa::Programa(runtime::Services servicios, Configuracion configuracion)
    : configuracion_(std::move(configuracion)), runtime_(servicios, pantallas()) {}

std::vector<runtime::Screen> Programa::pantallas() {
    const auto menu = [this](Runtime& runtime, Entry entrada) {
        // A return from the manual keeps the time control, and asks for no further ad.
        if (entrada == Entry::program_start) {
            // Comes before construir_menu(), which lights the markers from these values.
            valores_iniciales_menu(partida_);
            runtime.create<Inter>(estado_pantallas_, configuracion_);
        }
        construir_menu(runtime, partida_.ajustes_ritmo, estado_pantallas_);
    };
    const auto tablero = [this](Runtime& runtime, Entry) {
        construir_tablero(runtime, partida_, [this, &runtime] {
            runtime.create<Banner>(estado_pantallas_, configuracion_);
        });
    };
    const auto manual = [this](Runtime& runtime, Entry) {
        construir_manual(runtime, estado_pantallas_, configuracion_);
    };
    return {{pantalla::menu, menu}, {pantalla::tablero, tablero}, {pantalla::manual, manual}};
}

}  // namespace nocteval
