/*
 * Plays games on the test bench through named buttons, dragged moves and waits counted in frames
 * or seconds, then checks the clock readings, the looping sounds and the images shown. Thirty
 * frames make one second of clock time. A dragged move alone leaves the mover's clock running; the
 * turn passes when that side's clock button is touched, and jugar does both. Touches use up frames
 * too, so the expected readings need them to fit within the second.
 */
#include <gmock/gmock.h>

#include "support/banco.h"

namespace nocteval {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

struct Clocks : testing::Test, Banco {
    // The order matters: empezar_partida alone leaves both clocks standing, and pausa_marcha then
    // starts White's. An empty ritmo keeps the default of five minutes a side.
    void empezar_con(const std::string& ritmo) { tocar(ritmo + " empezar_partida pausa_marcha"); }

    /// What the digits of that side's clock spell.
    std::string lectura(const std::string& bando) {
        const auto cifra = [&](const std::string& nombre) {
            const runtime::Sprite& digito = sprite(nombre + "_digital_" + bando);
            return digito.image->lettering->text(digito.frame);
        };
        // Only the colon before the seconds is added here. The one after the hours comes from the
        // lettering, which shows no hours once less than one is left: 1:00:59, but 9:59.
        return cifra("horas") + cifra("minutos") + ':' + cifra("segundos");
    }
    std::string lecturas() { return lectura("blancas") + ' ' + lectura("negras"); }
};

TEST_F(Clocks, SuddenDeathLosesASecondEveryThirtyFrames) {
    tocar("90_minutos empezar_partida");
    esperar_segundos(5);
    EXPECT_THAT(textos(), IsSupersetOf({"Clasic System", "Rate of play: 90 Minutes ",
                                        "To start game click on the clock"}));
    // Before the start, Black's clock and take-back buttons must change nothing, and the five
    // seconds already waited cost nothing: both sides still have 1:30:00.
    tocar("reloj_negras retroceder_negras pausa_marcha");
    esperar_fotogramas(29);
    EXPECT_EQ(lecturas(), "1:30:00 1:30:00");
    esperar_fotogramas(1);
    EXPECT_EQ(lecturas(), "1:29:59 1:30:00");
    esperar_segundos(29 * 60);
    EXPECT_EQ(lectura("blancas"), "1:00:59");
    esperar_segundos(51 * 60);
    jugar("e2e4");
    esperar_segundos(2);
    EXPECT_EQ(lecturas(), "9:59 1:29:58");
}

TEST_F(Clocks, FischerAddsToThePresserAtEveryPressTheMateIncluded) {
    empezar_con("90_minutos incremento_10_segundos");
    EXPECT_THAT(textos(), IsSupersetOf({"Fischer System", "Rate of play: 90 + ", "Am.: 10 Sc. "}));
    // White falls to 59:55 and the press adds ten seconds, giving 1:00:05. One more press brings
    // White to 1:00:15, and two bring Black to 1:30:20, the second of them after the mating move.
    esperar_segundos(30 * 60 + 5);
    jugar("f2f3");
    EXPECT_EQ(lecturas(), "1:00:05 1:30:00");
    jugar("e7e5 g2g4 d8h4");
    EXPECT_EQ(resultado(), "MATE");
    EXPECT_EQ(lecturas(), "1:00:15 1:30:20");
}

TEST_F(Clocks, TheHourglassGivesTheTimeUsedToTheOtherSide) {
    empezar_con("reloj_arena_1_minuto");
    EXPECT_THAT(textos(), IsSupersetOf({"Hourglass", "Rate of play: 60 Seconds"}));
    esperar_segundos(7);
    jugar("e2e4");
    EXPECT_EQ(lecturas(), "0:53 1:07");
    // The two readings keep adding up to 120 seconds: Black spends 65 of 67 and has 0:02, while
    // White rises from 53 to 118, shown as 1:58.
    esperar_segundos(65);
    jugar("e7e5 g1f3");
    EXPECT_EQ(lecturas(), "1:58 0:02");
}

TEST_F(Clocks, TheGongGivesEachMoveItsOwnTimeAndWarnsBeforeTheFlagFalls) {
    empezar_con("sistema_gong_30_segundos");
    EXPECT_THAT(textos(), IsSupersetOf({"Gong System", "Rate of play: 30 Seconds."}));
    // The press comes with one second left.
    esperar_segundos(29);
    EXPECT_EQ(lecturas(), "0:01 0:30");
    jugar("e2e4");
    EXPECT_EQ(lecturas(), "0:30 0:30");
    // Black's 30 seconds run down in steps: silence at 0:16, the heartbeat from 0:15, still alone
    // at 0:04, and the alarm joining it at 0:03.
    esperar_segundos(14);
    EXPECT_THAT(audio.loops, IsEmpty());
    esperar_segundos(1);
    EXPECT_THAT(audio.loops, ElementsAre("latido_corazon"));
    esperar_segundos(11);
    EXPECT_THAT(audio.loops, ElementsAre("latido_corazon"));
    esperar_segundos(1);
    EXPECT_THAT(audio.loops, ElementsAre("alarma", "latido_corazon"));

    esperar_segundos(3);
    EXPECT_THAT(audio.loops, IsEmpty());
    EXPECT_EQ(audio.last_played, "gong");
    EXPECT_THAT(textos(), Contains("TIME"));
    tocar("pausa_marcha pausa_marcha ver_las_piezas ver_las_piezas");
    esperar_segundos(3);
    EXPECT_EQ(lecturas(), "0:30 0:00");
    EXPECT_EQ(turno(), 9);
}

TEST(Warnings, StopWithTheClockPressThePauseANewGameAndTheMenu) {
    for (const std::string_view boton :
         {"reloj_blancas", "pausa_marcha", "partida_blancas_nueva", "menu_inicial"}) {
        Banco banco(posicion_de_salida);
        // Two of the 300 seconds are left, so both warnings sound, yet the few frames of the
        // touches can't bring the flag down, which would stop the loops by itself.
        banco.esperar_segundos(298);
        ASSERT_EQ(banco.audio.loops.size(), 2u);
        if (boton == "reloj_blancas") banco.arrastrar("e2e4");
        banco.tocar(boton);
        EXPECT_THAT(banco.audio.loops, IsEmpty()) << boton;
    }
}

TEST_F(Clocks, StandStillWhilePausedOrShownAndThenBeginAWholeSecond) {
    tocar(
        "empezar_partida reloj_negras retroceder_negras ver_las_piezas pausa_marcha "
        "ver_las_piezas");
    EXPECT_EQ(turno(), 4);
    EXPECT_EQ(relojes_en_marcha(), "");
    tocar("pausa_marcha");
    arrastrar("e2e4");
    // Each row holds the button, the turno() it must leave and the side whose clock runs. White's
    // move already waits (2). 16 is paused and 8 the pieces view, which returns to what it
    // interrupted: 16 the first time, 3 the second.
    const std::tuple<const char*, int, const char*> pasos[] = {
        {"pausa_marcha", 16, ""},       {"reloj_blancas", 16, ""},
        {"retroceder_blancas", 16, ""}, {"ver_las_piezas", 8, ""},
        {"pausa_marcha", 8, ""},        {"ver_las_piezas", 16, ""},
        {"pausa_marcha", 2, "blancas"}, {"reloj_negras", 2, "blancas"},
        {"reloj_blancas", 3, "negras"}, {"ver_las_piezas", 8, ""},
        {"ver_las_piezas", 3, "negras"}};
    for (const auto& [boton, esperado, en_marcha] : pasos) {
        tocar(boton);
        EXPECT_EQ(turno(), esperado) << boton;
        EXPECT_EQ(relojes_en_marcha(), en_marcha) << boton;
    }
    // Black's clock ran for a few frames before the view opened. They must not count, or the
    // reading would drop before the thirtieth frame.
    esperar_fotogramas(29);
    EXPECT_EQ(lecturas(), "5:00 5:00");
    esperar_fotogramas(1);
    EXPECT_EQ(lecturas(), "5:00 4:59");
}

TEST(Clock, RunsOnThroughTheMoversDropsTakeBacksAndChoice) {
    Banco banco("8/P6k/8/8/8/8/8/K7 w");
    // Each press and each release takes a frame: ten, within the second that the last clock
    // press began.
    banco.arrastrar("a1b1");
    banco.tocar("retroceder_blancas");
    banco.arrastrar("a7a8");
    banco.tocar("elegir_dama_blanca retroceder_blancas");
    banco.esperar_fotogramas(19);
    // Taken once and read twice, so it has to follow the running clock, not hold a copy of the
    // time.
    const RefTiempo reloj = banco.partida().relojes_partida.tiempo(blancas);
    EXPECT_EQ(reloj.valor(), (Tiempo{0, 5, 0}));
    banco.esperar_fotogramas(1);
    EXPECT_EQ(reloj.valor(), (Tiempo{0, 4, 59}));
}

/// The forced-move table's slots, up to the last one filled: "c4e2", or "-" for an empty slot.
fakes::Lines jugadas_obligatorias(Banco& banco) {
    fakes::Lines jugadas;
    std::size_t llenas = 0;
    // The origin square comes from where the piece stands now, not from the slot. Gaps stay as
    // "-", and llenas keeps the length at the last filled slot, so filled, empty, filled, empty
    // gives three entries.
    for (const auto& [pieza, x, y] : banco.partida().tabla_jugadas_obligatorias.entradas) {
        if (pieza == sin_pieza) {
            jugadas.emplace_back("-");
            continue;
        }
        jugadas.push_back(nombre_de(Casilla::bajo(banco.partida().tablero[pieza].position)) +
                          nombre_de(Casilla::bajo({x, y})));
        llenas = jugadas.size();
    }
    jugadas.resize(llenas);
    return jugadas;
}

TEST(ClockPress, EndsTheForcedMovesOfTheLastCheckAndStoresTheNextFromTheFirstSlot) {
    Banco banco("2b4k/r7/8/8/2B5/8/8/4K3 b");
    banco.jugar("a7e7");
    EXPECT_THAT(jugadas_obligatorias(banco), ElementsAre("c4e2", "c4e6"));
    // Once the bishop is pinned, its old block would leave the king open.
    banco.jugar("e1f1 c8a6");
    EXPECT_THAT(jugadas_obligatorias(banco), IsEmpty());
    EXPECT_EQ(banco.arrastrar("c4e6"), MensajeError::deja_al_rey_en_jaque);
    // With the king on g1 the bishop is free again and can block the rook's check on f1. A leading
    // "-" would mean that the table was not refilled from its first slot.
    banco.jugar("f1g1 e7e1");
    EXPECT_THAT(jugadas_obligatorias(banco), ElementsAre("c4f1"));
    EXPECT_EQ(banco.arrastrar("c4f1"), MensajeError::ninguno);
}

TEST_F(Clocks, ShowWhoseTurnItIsAndThatAMoveWaits) {
    // The turn indicator, White's and Black's buttons, and whether the colour line flashes.
    using Luces = std::tuple<std::string_view, std::string_view, std::string_view, int>;
    const auto luces = [this] {
        EXPECT_EQ(sprite("reloj_digital").frame, 1);
        EXPECT_EQ(sprite("linea_colores").frame, 0);
        return Luces(sprite("reloj_digital").image->name, sprite("reloj_blancas").image->name,
                     sprite("reloj_negras").image->name, sprite("linea_colores").period);
    };
    const Luces juegan_blancas("reloj_juegan_blancas", "reloj_rojo_inicial", "reloj_rojo", 0);
    const Luces juegan_negras("reloj_juegan_negras", "reloj_rojo", "reloj_rojo_inicial", 0);
    empezar_con("");
    EXPECT_EQ(luces(), juegan_blancas);
    // Until the clock press, the indicator still names the mover; the waiting move shows only in
    // the green button and the flashing line.
    arrastrar("e2e4");
    EXPECT_EQ(luces(), Luces("reloj_juegan_blancas", "reloj_verde_inicial", "reloj_rojo", 2));
    tocar("retroceder_blancas");
    EXPECT_EQ(luces(), juegan_blancas);
    jugar("e2e4");
    EXPECT_EQ(audio.last_played, "botonera_reloj");
    EXPECT_EQ(luces(), juegan_negras);
    arrastrar("e7e5");
    EXPECT_EQ(luces(), Luces("reloj_juegan_negras", "reloj_rojo", "reloj_verde_inicial", 2));
    tocar("retroceder_negras");
    EXPECT_EQ(luces(), juegan_negras);
    jugar("e7e5");
    EXPECT_EQ(luces(), juegan_blancas);
}

TEST_F(Clocks, AButtonSpringsBackWhenTheFingerSlidesOff) {
    tocar("empezar_partida");
    // Before the start, whatever frame the blinking has reached, the press ends it.
    esperar_fotogramas(25);
    EXPECT_EQ(sprite("pausa_marcha").frame, 2);
    // Both rows run on one game: before the start, then after pausa_marcha has begun play. The
    // last number is the turno() that a release away from the button must leave, so 1 means that
    // play was not paused.
    const std::tuple<const char*, int, int, int> pasos[] = {
        {"", 1, 0, 4},
        {"pausa_marcha", 3, 2, 1},
    };
    for (const auto& [antes, pulsado, en_reposo, turno_que_queda] : pasos) {
        SCOPED_TRACE(antes);
        tocar(antes);
        pulsar(sprite("pausa_marcha").position);
        EXPECT_EQ(sprite("pausa_marcha").frame, pulsado);
        soltar(centro("e4"));
        EXPECT_EQ(sprite("pausa_marcha").frame, en_reposo);
        EXPECT_EQ(sprite("pausa_marcha").period, 0);
        EXPECT_EQ(turno(), turno_que_queda);
    }
}

}  // namespace
}  // namespace nocteval
