/*
 * Drives the program with weighted random taps, drags and waits, and checks its state after each
 * one. Input goes through evento or esperar, which pass it on and then call comprobar, where
 * events are counted and what was seen is tallied. Moves are picked on a second game that holds a
 * copy of the real one, so finding them disturbs nothing. One seeded generator makes all the
 * random choices. The test at the end also fails if a listed screen, choice or result was never
 * reached.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>

#include "screens/ritmos.h"
#include "support/mano.h"

namespace nocteval {
namespace {

using Kind = runtime::InputEvent::Kind;

// Rich in what a random game seldom reaches.
constexpr std::string_view posiciones[] = {
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "k7/2P5/1K6/8/8/8/8/7R w - - 0 1",
};

constexpr std::string_view controles[] = {
    "empezar_partida",  "llama_manual",   "mas",           "menos",        "salir_manual",
    "pausa_marcha",     "ver_las_piezas", "reloj_blancas", "reloj_negras", "retroceder_blancas",
    "retroceder_negras"};
// Kept apart from controles so that actuar taps them far more seldom, in about 1 turn of 300
// instead of 10 of 100.
constexpr std::string_view salidas[] = {"partida_blancas_nueva", "menu_inicial", "fin"};

/// Feeds the program random input, and after every event checks what must always hold.
class Mono {
public:
    explicit Mono(unsigned semilla) : azar_(semilla) {}

    void jugar(long eventos) {
        // One call of actuar may count several events or none, so the total can pass the limit
        // slightly. A failed ASSERT leaves only its own function, so the loop has to look for
        // failures itself.
        while (eventos_ < eventos && !testing::Test::HasFailure()) {
            if (banco_->runtime().ended()) banco_ = std::make_unique<Banco>();
            actuar();
        }
    }

    long eventos() const { return eventos_; }
    std::map<std::string_view, long> vistos;

private:
    int entre(int desde, int hasta) {
        return desde + static_cast<int>(azar_() % (hasta - desde + 1));
    }
    bool una_de(int veces) { return entre(1, veces) == 1; }
    const auto& alguno(const auto& lista) { return lista[azar_() % std::size(lista)]; }
    Punto punto_cualquiera() { return {entre(-100, 1380), entre(-100, 900)}; }
    bool en_el_tablero() { return banco_->runtime().screen() == pantalla::tablero; }

    void actuar() {
        const int dado = entre(1, 100);
        if (dado <= 45) return hacer_lo_que_toca();
        if (dado <= 55) return tocar(alguno(controles));
        if (dado <= 62) return tocar(alguno(opciones_de_ritmo).nombre);
        if (dado <= 92) return evento(static_cast<Kind>(entre(0, 2)), punto_cualquiera());
        if (dado == 93) return evento(Kind::cancel, {});
        // A wait counts as one event however long it is: about 1 in 400 lasts 10,000 frames, 1 in
        // 20 of the others 500, and the rest 1 to 40.
        if (dado <= 98) return esperar(una_de(400) ? 10'000 : una_de(20) ? 500 : entre(1, 40));
        if (dado == 99 && una_de(3)) return tocar(alguno(salidas));
        if (dado == 100 && una_de(50)) return evento(Kind::back_key, {});
    }

    /// What a player who wants the game to go on would do.
    void hacer_lo_que_toca() {
        if (!en_el_tablero()) {
            if (una_de(10)) tocar("llama_manual");
            if (una_de(10)) tocar(una_de(2) ? "empezar_partida" : "salir_manual");
            return;
        }
        Partida& partida = banco_->partida();
        const EstadoPartida& estado = partida.estado_partida;
        // A pointer still down from an earlier event is let go first, so the taps below begin with
        // a press of their own.
        if (banco_->runtime().pointer_down()) return evento(Kind::release, punto_cualquiera());
        if (estado.inicio_partida && una_de(2)) {
            banco_->empezar(Posicion(alguno(posiciones)));
            pulsaciones_.reset();
            return;
        }
        for (const Bando bando : bandos) {
            if (partida.turno() == juegan[bando]) return mover();
            if (estado.jugada_pendiente(bando)) return tocar(boton_de_reloj[bando]);
            // Taps a promotion choice if this side's button is on the screen; otherwise tocar does
            // nothing and the loop goes on.
            tocar(boton_de_eleccion(bando, "qrbn"[entre(0, 3)]));
        }
        if (partida.presentacion_piezas.indicador_visibilidad) return tocar("ver_las_piezas");
        if (estado.inicio_partida || estado.indicador_parar_reloj) return tocar("pausa_marcha");
        if (banco_->resultado() != "-" && una_de(4)) tocar("partida_blancas_nueva");
    }

    void mover() {
        ensayo_.partida() = banco_->partida();
        const fakes::Lines jugadas = mano_de_ensayo_.jugadas_aceptadas();
        // Reached only when a side is to move, so a side with no legal move must already have had
        // its game ended.
        ASSERT_FALSE(jugadas.empty()) << "a live game without a move: " << banco_->clave();
        const std::string& jugada = alguno(jugadas);
        evento(Kind::press, centro(jugada.substr(0, 2)));
        if (una_de(4)) evento(Kind::move, punto_cualquiera());
        if (una_de(100)) esperar(500);
        evento(Kind::release, centro(jugada.substr(2, 2)));
    }

    void tocar(std::string_view nombre) {
        if (!banco_->runtime().find(nombre)) return;
        // Copied before the press, which may change the sprite, so both events fall on the same
        // point.
        const Punto punto = banco_->sprite(nombre).position;
        evento(Kind::press, punto);
        evento(Kind::release, punto);
    }

    void evento(Kind tipo, Punto punto) {
        banco_->entrada({tipo, punto});
        comprobar();
    }

    void esperar(int fotogramas) {
        banco_->esperar_fotogramas(fotogramas);
        comprobar();
    }

    void comprobar() {
        SCOPED_TRACE(testing::Message() << "event " << ++eventos_);
        ++vistos[banco_->runtime().screen()];
        banco_->runtime().draw(lista_);
        // Off the board or before the start there is no game in progress, so the next one must not
        // be compared with the last.
        if (!en_el_tablero() || banco_->partida().estado_partida.inicio_partida) {
            resultado_ = "-";
            pulsaciones_.reset();
        }
        if (!en_el_tablero()) return;
        comprobar_escaques();
        comprobar_turno();
    }

    void comprobar_escaques() {
        std::array<int, 65> ocupantes{};
        for (const NumeroPieza pieza : todas_las_piezas) {
            const PiezaEnReposo& reposo = banco_->partida().tablero[pieza];
            const auto casilla = Casilla::centrada_en(reposo.position);
            // Only pieces that exist and are centred on a square are counted, and casilla has to
            // be tested before it is dereferenced. The first piece on a square makes its count 1
            // and is skipped; a second makes it 2 and goes on to the assertion.
            if (!reposo.existe || !casilla || ++ocupantes[casilla->escaque()] == 1) continue;
            // A piece that is being dragged may pass over another.
            const auto& primera = ficha(banco_->partida().tablero.pieza_en(reposo.position));
            ASSERT_TRUE(!banco_->runtime().find(ficha(pieza).nombre) ||
                        !banco_->runtime().find(primera.nombre))
                << "two pieces on " << nombre_de(*casilla);
        }
    }

    void comprobar_turno() {
        const EstadoPartida& estado = banco_->partida().estado_partida;
        const bool visibles = banco_->partida().presentacion_piezas.indicador_visibilidad;
        if (visibles) {
            ASSERT_EQ(banco_->turno(), 8);
        }
        // Stopping the clock adds 14 to the stored turn, so 16 reads as 2. While the pieces are
        // shown the current turn is 8, and the one to check is in turno_para_visibilidad.
        const int turno = static_cast<int>(visibles ? estado.turno_para_visibilidad
                                                    : estado.turno_blancas_negras) -
                          (estado.indicador_parar_reloj ? 14 : 0);
        ASSERT_TRUE((turno >= 1 && turno <= 4) || turno == 8 || turno == 9) << turno;

        const bool eligen_blancas = banco_->runtime().find("elegir_dama_blanca");
        const bool eligen_negras = banco_->runtime().find("elegir_dama_negra");
        ASSERT_EQ(turno == 8, eligen_blancas || eligen_negras);
        if (turno == 8) ++vistos[visibles ? "choice, shown" : "choice"];

        const std::string_view resultado = banco_->resultado();
        ASSERT_EQ(turno == 9, resultado != "-");
        if (resultado_ == "-" && resultado != "-") ++vistos[resultado];
        ASSERT_TRUE(resultado_ == "-" || resultado == resultado_) << "a finished game changed";
        resultado_ = resultado;

        const bool viva = !estado.inicio_partida && turno != 9;
        // Turns 1 and 2 are White's, 3 and 4 Black's; on 8 the choice on the screen tells whose it
        // is.
        const bool mueven_blancas = turno <= 2 || eligen_blancas;
        const bool corre = viva && !visibles && !estado.indicador_parar_reloj;
        ASSERT_EQ(banco_->relojes_en_marcha(), !corre ? "" : mueven_blancas ? "blancas" : "negras");

        // The sides move in turn: this changes only if one presses twice, or loses its move.
        if (!viva) return;
        // With White to move and both counters at 5 this is 5 - 5 + 1 = 1; once White has pressed,
        // 6 - 5 + 0 gives 1 again.
        const int pulsaciones = estado.jugada_blancas - estado.jugada_negras + mueven_blancas;
        // After a reset there is no earlier value, so the first one is compared with itself and
        // then kept.
        ASSERT_EQ(pulsaciones, pulsaciones_.value_or(pulsaciones));
        pulsaciones_ = pulsaciones;
    }

    std::mt19937 azar_;
    std::unique_ptr<Banco> banco_ = std::make_unique<Banco>();
    Banco ensayo_{posicion_de_salida};  ///< Where the legal moves are found, off the real game.
    // Built on ensayo_, which therefore has to be declared first.
    Mano mano_de_ensayo_{ensayo_};
    runtime::DrawList lista_;
    long eventos_ = 0;
    std::string_view resultado_ = "-";
    std::optional<int> pulsaciones_;
};

long ajuste(const char* variable, long por_defecto) {
    const char* valor = std::getenv(variable);
    return valor ? std::stol(valor) : por_defecto;
}

TEST(RandomInput, NeverBreaksTheGame) {
    Mono mono(ajuste("NOCTEVAL_RANDOM_SEED", 1));
    mono.jugar(ajuste("NOCTEVAL_RANDOM_EVENTS", 100'000));

    std::cout << mono.eventos() << " events\n";
    for (const auto visto :
         {"menu", "tablero", "Manual", "choice", "choice, shown", "MATE", "DRAWN", "TIME"}) {
        std::cout << visto << ": " << mono.vistos[visto] << '\n';
        // Keeps a run that tried too little from passing, so a much smaller NOCTEVAL_RANDOM_EVENTS
        // can fail here with nothing broken.
        EXPECT_GT(mono.vistos[visto], 0) << "the input never reached " << visto;
    }
}

}  // namespace
}  // namespace nocteval
