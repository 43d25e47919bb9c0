/*
 * Carries a piece from press to verdict. A press on a piece that may move stores its origin and
 * grabs the pointer; each frame then moves the piece, and lifting the finger drops it. The drop
 * snaps to a square, fills in the move record and calls the rules of the piece's kind. An accepted
 * move changes the turn and the special rights, while a refused one puts the piece back and leaves
 * a message.
 */
#include "pieces/pieza.h"

#include "board/capturas.h"
#include "board/conversiones.h"
#include "pieces/reglas.h"
#include "resources/recursos.h"

namespace nocteval {
namespace {

void anotar_jugada(Actor& actor, Punto destino) {
    RegistroJugada& jugada = actor.jugada();
    const RegistrosBusqueda& busqueda = actor.busqueda();
    jugada.indice_pieza = actor.pieza;
    jugada.posicion_final() = destino;

    // `situar` leaves letter and number in the shared search registers, so they must be copied
    // before the second call, for the destination, overwrites them.
    actor.numero_escaque_1_64_origen = situar(actor, jugada.posicion_inicial());
    jugada.indice_letra_escaque_origen = busqueda.letra_escaque;
    jugada.indice_numero_escaque_origen = busqueda.numero_escaque;

    actor.numero_escaque_1_64_destino = situar(actor, destino);
    jugada.indice_letra_escaque_destino = busqueda.letra_escaque;
    jugada.indice_numero_escaque_destino = busqueda.numero_escaque;
}

MensajeError juzgar(Actor& actor) {
    // In the order of `Figura`.
    constexpr std::array reglas{juzgar_peon,  juzgar_rey,     juzgar_dama,
                                juzgar_alfil, juzgar_caballo, juzgar_torre};
    // Kinds are numbered from 1 and the array from 0, so the first kind reaches `juzgar_peon`.
    return reglas[static_cast<int>(ficha(actor.pieza).figura) - 1](actor);
}

}  // namespace

Pieza::Pieza(runtime::Runtime& runtime, Partida& partida, Mandos& mandos, NumeroPieza numero)
    : Object(runtime, ficha(numero).nombre),
      actor_(partida, runtime.message_box(), numero),
      mandos_(mandos),
      nombre_arrastrada_(std::string(ficha(numero).nombre) + "_m") {}

std::string_view Pieza::name() const {
    return arrastrada_ ? nombre_arrastrada_ : Object::name();
}

bool Pieza::contains(Punto punto) const {
    if (!reposo().existe || arrastrada_) return false;
    // The whole snap band and no more, so that a tap without a drag never makes a move.
    if (const auto casilla = Casilla::centrada_en(reposo().position)) {
        return casilla->zona().contains(punto);
    }
    using bandeja_capturas::lado_de_celda;
    // Off the board the piece lies in a tray, where one cell is its touch area.
    return runtime::Rect::around(reposo().position, {lado_de_celda, lado_de_celda}).contains(punto);
}

void Pieza::draw(runtime::DrawList& lista) const {
    if (arrastrada_) {
        lista.image(imagen::pieza_moviendose, 0, reposo().position);
    } else if (reposo().existe && reposo().visible) {
        reposo().draw(lista,
                      Casilla::centrada_en(reposo().position) ? desfase_del_dibujo : Punto{});
    }
}

void Pieza::on_press() {
    Partida& partida = actor_.partida;
    const Bando bando = actor_.bando();
    const EstadoPiezaActiva estado = partida.piezas_activas[actor_.pieza];
    MensajeError& mensaje = partida.mensajes_tablero.numero_de_error;

    // The order decides which message wins: a finished game comes before everything else. A piece
    // out of play stays silent, and so does a press in any turn state not named here, such as a
    // frozen one.
    if (partida.turno() == EstadoTurno::acabada) {
        mensaje = MensajeError::partida_acabada;
    } else if (estado == EstadoPiezaActiva::fuera) {
        return;
    } else if (partida.turno() == juegan[rival(bando)]) {
        // The message names the side to play, not the side pressed: a white piece pressed on
        // Black's turn shows `juegan_negras`.
        mensaje = segun(rival(bando), MensajeError::juegan_blancas, MensajeError::juegan_negras);
    } else if (partida.turno() == juegan[bando] && estado == EstadoPiezaActiva::bloqueada) {
        mensaje = MensajeError::bloqueada_por_jaque;
    } else if (partida.turno() == juegan[bando]) {
        coger();
    }
}

void Pieza::coger() {
    // Dragging overwrites the position in every frame, so the origin must be saved first; the drop
    // compares with it and returns to it.
    actor_.jugada().posicion_inicial() = reposo().position;
    runtime().audio().play(sonido::coge_pieza);
    runtime().grab_pointer(*this);
    arrastrada_ = true;
}

void Pieza::on_frame() {
    if (arrastrada_) reposo().position = runtime().pointer();
}

void Pieza::on_frame_end() {
    if (arrastrada_ && !runtime().pointer_down()) soltar(reposo().position);
}

void Pieza::soltar(Punto donde) {
    arrastrada_ = false;
    const Punto origen = actor_.jugada().posicion_inicial();
    actor_.centro() = donde;
    // Snaps `centro` in place, so the destination is read back from it.
    centrar_pieza(actor_);
    const Punto destino = actor_.centro();

    // The turn is gone when the mover's flag fell during the drag.
    if (destino == origen || actor_.partida.turno() != juegan[actor_.bando()]) {
        reposo().position = origen;
        return;
    }

    // The piece is moved before it is judged, because the rules test the board as it stands after
    // the move. A refusal has to undo this.
    reposo().position = destino;
    anotar_jugada(actor_, destino);
    const MensajeError veredicto = juzgar(actor_);
    actor_.partida.mensajes_tablero.numero_de_error = veredicto;
    if (veredicto == aceptada) return aceptar();
    reposo().position = origen;
    runtime().audio().play(sonido::error);
}

void Pieza::aceptar() {
    Partida& partida = actor_.partida;
    DerechosEspeciales& derechos = partida.derechos_especiales;
    // This has to come before the pawn's final step, which may replace it with the frozen state.
    partida.turno() = han_movido[actor_.bando()];
    // Keeps the old en passant candidate for a take-back and clears it, so that the right lasts
    // for a single reply.
    actor_.jugada().avanzado_dos_pasos_anterior =
        std::exchange(derechos.avanzado_dos_pasos, sin_pieza);
    // Counts moves for castling; pieces without a count give null.
    if (int* movidas = derechos.movidas_de(actor_.pieza)) ++*movidas;
    mandos_.jugada_aceptada(actor_.bando());
    if (actor_.jugada().movio_un_peon()) rematar_jugada_de_peon(actor_, mandos_);
    runtime().audio().play(sonido::soltar_pieza);
}

}  // namespace nocteval
