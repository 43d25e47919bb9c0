/*
 * Writes the menu's words. textos_menu() draws the fixed ones, with a caption for each option in
 * the table, and textos_ritmos() describes the current time control inside a frame. The
 * description is rebuilt from the settings at each call, so it follows a new choice without being
 * told. The mode and the selection indicator together decide which of its fixed line heights are
 * filled.
 */
#include "screens/textos_menu.h"

#include "resources/recursos.h"
#include "screens/ritmos.h"

namespace nocteval {
namespace {

using std::to_string;

// Each "#" starts a new line, and the two spaces after one indent a continued point.
constexpr const char* explicacion =
    "Nocteval chess:#"
    "- The pieces are not visible: you play from memory.#"
    "- When you touch one of your pieces, a special sign comes up.#"
    "- Move that sign to the destination square.#"
    "- If no sign comes up, you have no piece to move on that square.#"
    "- When an illegal move is made, the players decide#"
    "  whether the game is lost or play goes on.#"
    "- The pieces can be seen at any moment.";

// There is no default case, so a compiler can warn when a new mode has no name here. The final
// return covers a value outside the enumeration.
const char* nombre_de(ModalidadRitmo modalidad) {
    switch (modalidad) {
        case ModalidadRitmo::muerte_subita:
            return "Classic System";
        case ModalidadRitmo::fischer:
            return "Fischer System";
        case ModalidadRitmo::gong:
            return "Gong System";
        case ModalidadRitmo::reloj_de_arena:
            return "Hourglass";
    }
    return "";
}

// Both limits are inclusive: of the menu's times, 10 minutes is still blitz, 15 and 30 are
// rapidplay, and 90 is standard.
const char* tipo_de_partida(int minutos) {
    if (minutos <= 10) return "- Blitz game.";
    return minutos <= 30 ? "- Rapidplay game." : "- Standard game.";
}

std::string descripcion_del_gong(const std::string& segundos) {
    return "- Each move has " + segundos + " segundes#- Unused time does not accumulate.#" +
           "- If you do not move in those " + segundos + " seconds,#  the game is lost.";
}

// One minute needs its own wording, because its seconds part is 0. At 30 seconds the minutes are 0
// and the seconds part tells the whole time.
std::string descripcion_de_la_arena(Tiempo inicial) {
    const bool un_minuto = inicial.minutos == 1;
    const std::string salto = un_minuto ? "# " : "#  ";
    return "- The time consumed by a player accumulates " + salto +
           "To the time available of its opponent.#- The sum of the times of the two players" +
           salto + "is always " +
           (un_minuto ? "1 minute." : to_string(inicial.segundos) + " seconds.");
}

}  // namespace

void textos_menu(runtime::DrawList& lista) {
    lista.text({"Nocteval Chess", {336, 32}, fuente::nombre_juego, color::negro, color::rojo});
    lista.text({" Rate of play:", {32, 250}, fuente::titulos_manual, color::rojo_oscuro});
    lista.text({" Additional amount:", {32, 288}, fuente::titulos_manual, color::rojo_oscuro});
    lista.text({"Special Systems:", {32, 380}, fuente::titulos_manual, color::negro});
    lista.text({"Hourglass:", {32, 416}, fuente::titulos_manual, color::rojo_oscuro});
    lista.text({"Gong system:", {32, 460}, fuente::titulos_manual, color::rojo_oscuro});
    for (const OpcionDeRitmo& opcion : opciones_de_ritmo) {
        lista.text({std::string(opcion.texto), opcion.punto_del_texto, fuente::lineas_manual,
                    color::rojo_oscuro});
    }
    lista.text({explicacion, {32, 532}, fuente::lineas_manual, color::rojo});
}

void textos_ritmos(runtime::DrawList& lista, AjustesRitmo& ritmo) {
    // Lines of the description share the left edge at 740 and differ only in height.
    const auto linea = [&lista](int y, std::string texto) {
        lista.text({std::move(texto), {740, y}, fuente::lineas_manual, color::negro});
    };
    // White's time stands for both players, since the menu's options set the two alike.
    const Tiempo inicial = ritmo.inicial(blancas).valor();
    const ModalidadRitmo modalidad = ritmo.indicador_modalidad_ritmo;

    lista.text({nombre_de(modalidad), {740, 354}, fuente::titulos_manual, color::rojo_oscuro});
    // Skipped for a special system or when no time is selected. That leaves the heights 400 and
    // 430 free for the gong or hourglass description, or for the "No time selected" notice below.
    if (ritmo.indicador_arena_gong == SeleccionArenaGong::tiempo_inicial) {
        linea(400, tipo_de_partida(inicial.en_minutos()));
        linea(430, "- Each player has " + to_string(inicial.en_minutos()) + " minutes.");
    }
    switch (modalidad) {
        case ModalidadRitmo::muerte_subita:
            linea(460, "- There are no amount of time per move.");
            break;
        case ModalidadRitmo::fischer:
            linea(460,
                  "- In each play are added " + to_string(ritmo.tiempo_incrementar) + " seconds.");
            break;
        case ModalidadRitmo::gong:
            // The gong options are 15, 30 and 45 seconds, all under a minute, so the seconds part
            // is the full time for a move.
            linea(400, descripcion_del_gong(to_string(inicial.segundos)));
            break;
        case ModalidadRitmo::reloj_de_arena:
            linea(400, descripcion_de_la_arena(inicial));
            break;
    }

    // Set by choosing an increment straight after a special system. The mode and the increment are
    // still described, while the notice and the red frame show that a starting time has yet to be
    // picked.
    const bool sin_tiempo = ritmo.indicador_arena_gong == SeleccionArenaGong::sin_tiempo;
    if (sin_tiempo)
        lista.text({" No time selected", {740, 430}, fuente::titulos_manual, color::rojo});
    lista.outline({730, 350}, {1230, 512}, sin_tiempo ? color::rojo : color::negro);
}

}  // namespace nocteval
