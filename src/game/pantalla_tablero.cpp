#include "game/pantalla_tablero.h"

#include "board/nueva_partida.h"
#include "game/retroceso.h"
#include "game/textos.h"
#include "pieces/pieza.h"
#include "resources/recursos.h"

namespace nocteval {

void construir_tablero(runtime::Runtime& runtime, Partida& partida, Accion al_empezar) {
    partida.tablero.colocar_piezas(partida.presentacion_piezas.indicador_tipo_piezas);
    valores_inicales_tablero(partida);

    // Back to front.
    runtime.set_background(imagen::fondo_tablero);
    Mesa& mesa = runtime.create<Mesa>(partida);
    crear_textos_del_tablero(runtime, partida);
    for (const NumeroPieza numero : todas_las_piezas) runtime.create<Pieza>(partida, mesa, numero);

    runtime.create<PausaMarcha>(mesa, std::move(al_empezar));
    runtime.create<VerLasPiezas>(mesa);
    for (const Bando bando : bandos) runtime.create<Retroceder>(mesa, bando);
    // These two throw the game away, so they answer only a press on themselves: not a finger that
    // slides onto them from a square that turned out to be empty.
    constexpr runtime::Releases solo_las_suyas = runtime::Releases::of_own_press;
    runtime.create<BotonSencillo>(
        "partida_blancas_nueva", imagen::partida_nueva, Punto{1230, 532},
        [&] {
            mesa.callar_avisos();
            runtime.restart_screen();
        },
        solo_las_suyas);
    runtime.create<BotonSencillo>(
        "menu_inicial", imagen::menu_inicial, Punto{1230, 272},
        [&] {
            mesa.callar_avisos();
            runtime.ads().remove_banner();
            runtime.restart_program();
        },
        solo_las_suyas);
    runtime.create<FinPartida>();
}

}  // namespace nocteval
