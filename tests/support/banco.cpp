/*
 * Drives the whole program from a test. Touches are posted to the runtime as input events, with
 * one step after each, and the outcome is read back from the game's records or from a fresh draw
 * list. Moves are named by their squares, which become points to press and release. The turn
 * record then tells whether the board accepted the move, and a tap on the mover's clock hands the
 * turn over. A name that the runtime does not find throws, so a test stops at the wrong screen.
 */
#include "support/banco.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "board/clave_de_posicion.h"
#include "game/coronacion.h"

namespace nocteval {

std::string_view boton_de_eleccion(Bando bando, char letra) {
    const auto opcion = std::ranges::find(opciones_de_coronacion, figura_de_letra(letra),
                                          &OpcionDeCoronacion::figura);
    // A letter that is no piece has already thrown in figura_de_letra; this catches a piece that
    // is not among the promotion choices.
    if (opcion == opciones_de_coronacion.end()) throw std::invalid_argument("no such promotion");
    return opcion->nombre[bando];
}

fakes::Lines palabras(std::string_view texto) {
    std::istringstream flujo{std::string(texto)};
    return {std::istream_iterator<std::string>(flujo), {}};
}

void Banco::abrir_tablero() {
    runtime().go_to(pantalla::tablero);
    runtime().settle();
}

void Banco::empezar(const Posicion& posicion) {
    abrir_tablero();
    objeto("pausa_marcha").on_release();
    posicion.colocar_en(partida());

    // With White to move, anterior is negras: Black is recorded as having moved its first listed
    // piece, and the press on reloj_negras below passes the turn to White. The pieces must be in
    // place before that press, since the position is judged then.
    const Bando anterior = rival(posicion.turno());
    partida().registro_jugada.indice_pieza = piezas_de(anterior).front();
    partida().turno() = han_movido[anterior];
    partida().mensajes_tablero.numero_de_error = MensajeError::ninguno;
    objeto(boton_de_reloj[anterior]).on_press();
}

Actor Banco::colocar(std::string_view fen) {
    abrir_tablero();
    Posicion(fen).colocar_en(partida());
    return {partida(), message_box};
}

// Steps once for each event, so a tap takes two frames and no two events share one.
void Banco::entrada(runtime::InputEvent evento) {
    runtime().post(evento);
    runtime().step();
}

void Banco::tocar(Punto punto) {
    pulsar(punto);
    soltar(punto);
}

void Banco::tocar(std::string_view nombres) {
    // Looks up each position just before its tap, because an earlier tap may have changed the
    // screen.
    for (const std::string& nombre : palabras(nombres)) tocar(sprite(nombre).position);
}

MensajeError Banco::arrastrar(std::string_view jugada) {
    // Read before the drag, which changes the turn record when the move is accepted.
    const Bando bando = partida().turno() == juegan[blancas] ? blancas : negras;
    pulsar(centro(jugada.substr(0, 2)));
    soltar(centro(jugada.substr(2, 2)));
    // In "e7e8q" the squares take characters 0 to 3 and the choice is character 4. The button is
    // looked up by name, so this throws if the runtime has none.
    if (jugada.size() > 4) tocar(boton_de_eleccion(bando, jugada[4]));
    return mensaje();
}

void Banco::jugar(std::string_view jugadas) {
    for (const std::string& jugada : palabras(jugadas)) {
        const Bando bando = partida().turno() == juegan[blancas] ? blancas : negras;
        arrastrar(jugada);
        // An accepted move leaves the record at han_movido for its mover. Without the clock press
        // that follows, the next pass would not find the other side to move.
        if (partida().turno() != han_movido[bando]) throw std::logic_error("refused: " + jugada);
        tocar(boton_de_reloj[bando]);
    }
}

void Banco::esperar_fotogramas(int fotogramas) {
    while (fotogramas-- > 0) runtime().step();
}

runtime::Object& Banco::objeto(std::string_view nombre) {
    runtime::Object* objeto = runtime().find(nombre);
    if (!objeto) throw std::logic_error("not on the screen: " + std::string(nombre));
    return *objeto;
}

const runtime::Sprite& Banco::sprite(std::string_view nombre) {
    // The cast is to a reference, so an object without a sprite throws std::bad_cast.
    return dynamic_cast<runtime::SpriteObject&>(objeto(nombre)).sprite;
}

runtime::DrawList Banco::dibujo() {
    runtime::DrawList lista;
    runtime().draw(lista);
    return lista;
}

fakes::Lines Banco::textos() {
    fakes::Lines textos;
    for (const runtime::TextCommand& texto : dibujados<runtime::TextCommand>())
        textos.push_back(texto.text);
    return textos;
}

std::string Banco::lectura(runtime::Rect zona, runtime::Rotation giro) {
    std::vector<runtime::TextCommand> trozos = dibujados<runtime::TextCommand>();
    std::erase_if(trozos, [&](const runtime::TextCommand& texto) {
        return texto.rotation != giro || !zona.contains(texto.at);
    });
    const int sentido = giro == runtime::Rotation::half ? -1 : 1;
    // Upside down, the keys are negated: anchors at x 10, 20 and 30 sort as -30, -20, -10, so the
    // one at 30 is read first.
    std::ranges::sort(trozos, {}, [sentido](const auto& trozo) { return sentido * trozo.at.x; });
    std::string leido;
    for (const runtime::TextCommand& trozo : trozos) leido += trozo.text;
    return leido;
}

std::string_view Banco::pieza_en(std::string_view nombre) {
    const NumeroPieza pieza = partida().tablero.pieza_en(centro(nombre));
    return pieza == sin_pieza ? "" : ficha(pieza).nombre;
}

std::string Banco::clave() {
    Actor actor(partida(), message_box);
    crear_una_posicion(actor);
    return actor.posicion_tablero;
}

std::string_view Banco::resultado() {
    switch (partida().mensajes_tablero.texto_fin_de_partida) {
        case ResultadoPartida::mate:
            return "MATE";
        case ResultadoPartida::tablas:
            return "DRAWN";
        case ResultadoPartida::tiempo:
            return "TIME";
        case ResultadoPartida::sin_decidir:
            break;
    }
    return "-";
}

std::string Banco::relojes_en_marcha() {
    std::string en_marcha;
    // White comes first, so two running clocks read "blancasnegras". The elements are made
    // std::string so that they can be joined to the object's name.
    for (const std::string bando : {"blancas", "negras"}) {
        if (objeto("reloj_digital_" + bando).timer_running()) en_marcha += bando;
    }
    return en_marcha;
}

}  // namespace nocteval
