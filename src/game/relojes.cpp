/*
 * Runs both sides' clocks and the buttons that end a move. A running clock's timer takes off one
 * second, then either drops the flag or sounds a warning, and the table decides anew which clock
 * goes on. A button press lifts what a check had imposed, judges the position, updates the move
 * count and the time, and only then hands over the turn and the clock.
 */
#include "game/relojes.h"

#include "board/piezas_activas.h"
#include "game/fin_de_jugada.h"
#include "game/sistemas_de_tiempo.h"
#include "resources/recursos.h"
#include "runtime/frame_clock.h"

namespace nocteval {
namespace {

struct FichaDeReloj {
    std::string_view nombre;
    std::string_view boton;
    Punto centro_del_boton;
    FichaDeEsfera esfera;
};

// Only black's read-out is marked as upside down, and its button follows the same flag.
constexpr PorBando<FichaDeReloj> fichas{
    {"reloj_digital_blancas",
     "reloj_blancas",
     {106, 600},
     {{"horas_digital_blancas", "minutos_digital_blancas", "segundos_digital_blancas"},
      {106, 507}}},
    {"reloj_digital_negras",
     "reloj_negras",
     {106, 205},
     {{"horas_digital_negras", "minutos_digital_negras", "segundos_digital_negras"},
      {106, 297},
      true}},
};

constexpr JuegoDeCifras cifras{imagen::no_ceros_vacio, imagen::numeros_no_ceros, imagen::numeros};

constexpr int segundos_del_latido = 15;
constexpr int segundos_de_la_alarma = 3;

}  // namespace

RelojDigital::RelojDigital(runtime::Runtime& runtime, Mesa& mesa, Bando bando)
    : Object(runtime, fichas[bando].nombre),
      mesa_(mesa),
      bando_(bando),
      esfera_(runtime, fichas[bando].esfera, cifras) {
    // tiempo() refers to the time kept in the game, so this sets the game's own clock and not a
    // copy.
    tiempo().poner(mesa.partida().ajustes_ritmo.inicial(bando).valor());
    poner_en_marcha(false);
}

void RelojDigital::poner_en_marcha(bool en_marcha) {
    esfera_.mostrar(tiempo().valor());
    // The timer counts frames, and 0 stops it. A second cut short by this call is not charged.
    set_timer(en_marcha ? runtime::frames_per_second : 0);
}

void RelojDigital::on_timer() {
    tiempo().sumar(-1);
    if (tiempo().agotado()) {
        caer_la_bandera();
    } else {
        avisar();
    }
    // This shows the new time and sets the timer for the next second; after a fallen flag it stops
    // the clock instead.
    mesa_.poner_relojes_al_dia();
}

// Ending the turn is not enough to stop the clock: bando_en_turno looks at an open promotion
// choice before the turn, so the choice must be closed as well.
void RelojDigital::caer_la_bandera() {
    runtime().audio().stop_all();
    runtime().audio().play(sonido::gong);
    mesa_.partida().mensajes_tablero.texto_fin_de_partida = ResultadoPartida::tiempo;
    mesa_.partida().turno() = EstadoTurno::acabada;
    // A choice made now would bring the finished game back to life.
    mesa_.cerrar_eleccion();
}

void RelojDigital::avisar() {
    // From 15 to 4 seconds the heartbeat sounds, from 3 to 1 the alarm; zero has already gone to
    // caer_la_bandera.
    const int quedan = tiempo().valor().en_segundos();
    if (quedan > segundos_del_latido) return;
    const runtime::Sound& aviso =
        quedan > segundos_de_la_alarma ? sonido::latido_corazon : sonido::alarma;
    // Runs every second, so a warning that is already sounding is left alone and not started
    // again.
    if (!runtime().audio().is_playing(aviso)) runtime().audio().loop(aviso);
}

BotonDeReloj::BotonDeReloj(runtime::Runtime& runtime, Mesa& mesa, Bando bando)
    : SpriteObject(runtime, fichas[bando].boton, imagen::reloj_rojo,
                   fichas[bando].centro_del_boton),
      mesa_(mesa),
      bando_(bando),
      actor_(mesa.partida(), runtime.message_box()) {
    sprite.upside_down = fichas[bando].esfera.invertida;
}

void BotonDeReloj::on_press() {
    Partida& partida = mesa_.partida();
    if (!partida.estado_partida.jugada_pendiente(bando_)) return;
    runtime().audio().stop_all();
    runtime().audio().play(sonido::botonera_reloj);

    // Whatever a check had frozen or forced is answered now.
    inicializar_jugadas_en_tabla(partida);
    actor_.activar_desactivar = EstadoPiezaActiva::libre;
    activar_desactivar_piezas[bando_](actor_);

    evaluar_fin_de_jugada[bando_](actor_);
    ++partida.estado_partida.jugadas(bando_);
    // Only the index goes back to 0; what the evaluation wrote in the table for the reply is not
    // erased here.
    partida.tabla_jugadas_obligatorias.indice_tabla = 0;
    // Read after the evaluation, which leaves 0 for every kind of ending and not just for mate.
    const bool acabada = partida.registros_busqueda.numero_jugadas_posibles == 0;
    if (acabada) matar_todas_las_piezas(partida);

    aplicar_sistema_de_tiempo[bando_](actor_);
    partida.turno() = acabada ? EstadoTurno::acabada : juegan[rival(bando_)];
    mesa_.esperar_jugada(rival(bando_));
    // Comes after the turn is set, since the turn decides whether the rival's clock starts or both
    // stop.
    mesa_.poner_relojes_al_dia();
}

}  // namespace nocteval
