/*
 * Draws everything written or ruled around the board: frame, rank and file labels, capture trays,
 * and the read-outs for time system, errors and result. Each is a drawing function held by its own
 * object. The read-outs look up the game's state whenever they are drawn, so other code changes a
 * text by setting the matching field and needs no call to this code.
 */
#include "game/textos.h"

#include "board/capturas.h"
#include "game/rotulo.h"
#include "resources/recursos.h"

namespace nocteval {
namespace {

using runtime::DrawList;

/// The board's labels: frame n shows the n-th sign after `primera`.
template <char primera>
constexpr runtime::Lettering letra_de_etiqueta{
    fuente::etiquetas, color::marfil, runtime::Anchor::centre,
    [](int n) { return std::string(1, static_cast<char>(primera + n)); }};

// The image holds the address of the lettering, not a copy, so the lettering must have static
// storage, as the variable templates above do.
constexpr runtime::Image etiquetas(std::string_view nombre, const runtime::Lettering& letra) {
    return {nombre, {24, 24}, 8, Punto{12, 12} - desfase_del_dibujo, &letra};
}

// With 'a' as the first sign, frame 0 shows "a" and frame 7 shows "h"; the rank labels run from
// "1" to "8" in the same way.
constexpr runtime::Image etiquetas_columnas =
    etiquetas("etiquetas_columnas", letra_de_etiqueta<'a'>);
constexpr runtime::Image etiquetas_filas = etiquetas("etiquetas_filas", letra_de_etiqueta<'1'>);

void dibujar_marco(DrawList& lista) {
    lista.image(imagen::marco_derecho, 0, {967, 44});
    lista.image(imagen::marco_superior, 0, {281, 44});
    lista.image(imagen::marco_inferior, 0, {281, 734});
    lista.image(imagen::marco_izquierdo, 0, {282, 44});

    // Each player reads the labels along their own edge and on their own left.
    constexpr PorBando bordes{Punto{296, 750}, Punto{981, 56}};
    for (const Bando bando : bandos) {
        for (int i = 0; i < 8; ++i) {
            // Frame i is drawn at the i-th centre, so `centros_y` has to run from rank 1 to 8 and
            // `centros_x` from file a to h, or signs would stand beside the wrong squares.
            lista.image(etiquetas_filas, i, {bordes[bando].x, centros_y[i]}, 1, bando == negras);
            lista.image(etiquetas_columnas, i, {centros_x[i], bordes[bando].y}, 1, bando == negras);
        }
    }
}

void dibujar_rejilla(DrawList& lista, runtime::Rect rejilla) {
    using bandeja_capturas::lado_de_celda;
    // The far edge is included, so a tray of n cells gets n + 1 lines. This needs a tray size that
    // is a multiple of the cell side: cells of 40 in a width of 80 give lines at offsets 0, 40 and
    // 80.
    for (int y = rejilla.y; y <= rejilla.bottom(); y += lado_de_celda) {
        lista.line({rejilla.x, y}, {rejilla.right(), y}, color::negro);
    }
    for (int x = rejilla.x; x <= rejilla.right(); x += lado_de_celda) {
        lista.line({x, rejilla.y}, {x, rejilla.bottom()}, color::negro);
    }
}

/// The read-outs run up the screen, so that both players have them side on.
void escribir(DrawList& lista, std::string texto, Punto donde, runtime::Font fuente,
              runtime::Color color) {
    lista.text({.text = std::move(texto),
                .at = donde,
                .font = fuente,
                .color = color,
                .rotation = runtime::Rotation::quarter});
}

// There is no default case, so a compiler can warn about an enumerator that has no text. `ninguno`
// leaves the switch and reaches the empty text at the end.
const char* texto_de(MensajeError mensaje) {
    switch (mensaje) {
        case MensajeError::bloqueada_por_jaque:
            return "Blocked piece. King is in check.";
        case MensajeError::juegan_blancas:
            return "Blocked piece. White is to play.";
        case MensajeError::juegan_negras:
            return "Blocked piece. Black is to play.";
        case MensajeError::jugada_ilegal:
            return "Ilegal move.";
        case MensajeError::deja_al_rey_en_jaque:
            return "Ilegal move. Puts the King in check.";
        case MensajeError::enroque_en_jaque:
            return "Illegal casting. King is in check.";
        case MensajeError::enroque_por_escaque_atacado:
            return "Illegal casting. Attacked square.";
        case MensajeError::partida_acabada:
            return "Blocked piece. Partida acabada.";
        case MensajeError::pulse_para_empezar:
            return "To start game click on the clock";
        case MensajeError::ninguno:
            break;
    }
    return "";
}

// An undecided game takes the same way out as `ninguno` does above.
const char* texto_de(ResultadoPartida resultado) {
    switch (resultado) {
        case ResultadoPartida::tablas:
            return "DRAWN";
        case ResultadoPartida::mate:
            return "MATE";
        case ResultadoPartida::tiempo:
            return "TIME";
        case ResultadoPartida::sin_decidir:
            break;
    }
    return "";
}

void dibujar_ritmo(DrawList& lista, AjustesRitmo& ritmo) {
    const auto lineas = [&lista](const char* sistema, int cantidad, const char* unidad) {
        escribir(lista, sistema, {206, 580}, fuente::sistema_tiempos, color::amarillo);
        escribir(lista, "Rate of play: " + std::to_string(cantidad) + unidad, {206, 440},
                 fuente::valores_tiempos, color::blanco);
    };
    // Black's starting time stands for both sides in the read-out.
    const Tiempo inicial = ritmo.inicial(negras).valor();
    switch (ritmo.indicador_modalidad_ritmo) {
        case ModalidadRitmo::muerte_subita:
            return lineas("Clasic System", inicial.en_minutos(), " Minutes ");
        case ModalidadRitmo::fischer:
            // The unit " + " leaves the line open for the increment, which is written further up
            // the screen, at 300 after 440. Five minutes with 3 seconds reads "Rate of play: 5 + "
            // and then "Am.: 3 Sc. ".
            lineas("Fischer System", inicial.en_minutos(), " + ");
            return escribir(lista, "Am.: " + std::to_string(ritmo.tiempo_incrementar) + " Sc. ",
                            {206, 300}, fuente::valores_tiempos, color::blanco);
        case ModalidadRitmo::gong:
            // The gong shows the allowance that each press puts back on the clock, not the
            // starting time.
            return lineas("Gong System", ritmo.tiempo_incrementar, " Seconds.");
        case ModalidadRitmo::reloj_de_arena:
            return lineas("Hourglass", inicial.arena(), " Seconds");
    }
}

}  // namespace

void crear_textos_del_tablero(runtime::Runtime& runtime, Partida& partida) {
    // The functions below capture this reference by reference. That refers to the member of
    // `partida` and not to the local name, so it stays valid after the return for as long as
    // `partida` lives.
    const MensajesTablero& mensajes = partida.mensajes_tablero;
    runtime.create<Rotulo>("textos_tablero", [](DrawList& lista) {
        dibujar_marco(lista);
        for (const Bando bando : bandos) dibujar_rejilla(lista, bandeja_capturas::rejilla[bando]);
    });
    runtime.create<Rotulo>("texto_sistema_tiempos", [&partida](DrawList& lista) {
        dibujar_ritmo(lista, partida.ajustes_ritmo);
    });
    runtime.create<Rotulo>("texto_errores", [&mensajes](DrawList& lista) {
        escribir(lista, texto_de(mensajes.numero_de_error), {238, 588}, fuente::errores,
                 color::rojo);
    });
    runtime.create<Rotulo>("textos_fin_de_partida", [&mensajes](DrawList& lista) {
        escribir(lista, texto_de(mensajes.texto_fin_de_partida), {52, 458}, fuente::final_partida,
                 color::rojo);
    });
}

}  // namespace nocteval
