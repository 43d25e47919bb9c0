/*
 * Plays a move text by calling a bench's piece, choice, clock and take-back handlers, and reads
 * the turn state to learn whether the board took it. The constructor looks the objects up once and
 * keeps pointers to them. `arrastrar` records the side of the piece it picked up, and the later
 * choice, clock press and take-back act for that side.
 */
#include "support/mano.h"

#include <algorithm>

namespace nocteval {
namespace {

constexpr std::string_view letras_de_coronacion = "qrbn";

PorBando<runtime::Object*> buscar(Banco& banco, PorBando<std::string_view> nombres) {
    return {&banco.objeto(nombres[blancas]), &banco.objeto(nombres[negras])};
}

}  // namespace

Mano::Mano(Banco& banco)
    : banco_(banco),
      relojes_(buscar(banco, boton_de_reloj)),
      retrocesos_(buscar(banco, boton_de_retroceso)) {
    for (const NumeroPieza pieza : todas_las_piezas) {
        piezas_[pieza] = &dynamic_cast<Pieza&>(banco.objeto(ficha(pieza).nombre));
    }
}

bool Mano::arrastrar(Casilla origen, Casilla destino) {
    const NumeroPieza numero = banco_.partida().tablero.pieza_en(origen.centro());
    if (numero == sin_pieza) return false;
    Pieza& pieza = *piezas_[numero];
    pieza.on_press();
    if (!pieza.arrastrada()) return false;
    bando_ = ficha(numero).bando;
    pieza.soltar(destino.centro());
    // An open promotion choice counts as accepted too, since it also leaves the state in which
    // that side plays.
    return banco_.partida().turno() != juegan[bando_];
}

bool Mano::mover(std::string_view jugada) {
    const bool corona =
        jugada.size() == 5 && letras_de_coronacion.find(jugada[4]) != std::string_view::npos;
    if (jugada.size() != 4 && !corona) throw std::invalid_argument("not a move");
    eleccion_agotada_ = false;
    if (!arrastrar(casilla(jugada.substr(0, 2)), casilla(jugada.substr(2, 2)))) return false;

    // The text and the board must agree on promotion: "e7e8" that opens a choice, or "e2e4q" that
    // opens none, is taken back and refused.
    if (corona == eligiendo()) {
        if (corona) elegir(jugada[4]);
        if (!eligiendo()) return true;
        eleccion_agotada_ = true;
    }
    retroceder();
    return false;
}

void Mano::elegir(char letra) {
    banco_.objeto(boton_de_eleccion(bando_, letra)).on_release();
    banco_.runtime().settle();
}

void Mano::pulsar_reloj() {
    relojes_[bando_]->on_press();
}

void Mano::retroceder() {
    // An open choice has to be made before the move can be taken back.
    for (const char letra : letras_de_coronacion) {
        // A letter whose choice does nothing leaves the state frozen, so the next is tried; once
        // one works, the rest are skipped.
        if (eligiendo()) elegir(letra);
    }
    retrocesos_[bando_]->on_release();
}

fakes::Lines Mano::jugadas_aceptadas() {
    fakes::Lines jugadas;
    for (const NumeroPieza pieza : todas_las_piezas) {
        if (banco_.partida().turno() != juegan[ficha(pieza).bando]) continue;
        const auto origen = Casilla::centrada_en(banco_.partida().tablero[pieza].position);
        for (int escaque = 1; origen && escaque <= 64; ++escaque) {
            const Casilla destino = Casilla::de_escaque(escaque);
            if (!arrastrar(*origen, destino)) continue;
            const std::string jugada = nombre_de(*origen) + nombre_de(destino);
            const bool corona = eligiendo();
            // Undone before the promotions are tried, because `mover` repeats the whole drag from
            // the origin. It takes back its own failures, so only a success needs `retroceder`
            // below.
            retroceder();

            if (!corona) jugadas.push_back(jugada);
            for (const char letra : corona ? letras_de_coronacion : "") {
                if (!mover(jugada + letra)) continue;
                jugadas.push_back(jugada + letra);
                retroceder();
            }
        }
    }
    std::ranges::sort(jugadas);
    return jugadas;
}

}  // namespace nocteval
