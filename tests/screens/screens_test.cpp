/*
 * Plays the program on a Banco by tapping its controls by name, then compares markers, clock
 * digits, texts, settings and calls to the ad service. A Banco starts at the menu, and a string of
 * names separated by spaces is a route of taps through the screens, so most tests differ in their
 * route. Screen geometry is checked by sampling points, and the configuration is read through a
 * function passed in, without a Banco.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "screens/ritmos.h"
#include "support/banco.h"

namespace nocteval {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::MatchesRegex;

// Names the chosen options in the order of opciones_de_ritmo, which the expected lists must
// follow. After a second each marker has to rest at frame 0 or 18; another frame, such as the 1
// that a press shows, is reported but does not stop the test, since an ASSERT cannot be used in a
// function that returns a value.
fakes::Lines marcadas(Banco& banco) {
    banco.esperar_segundos(1);
    fakes::Lines nombres;
    for (const OpcionDeRitmo& opcion : opciones_de_ritmo) {
        const int fotograma = banco.sprite(opcion.nombre).frame;
        EXPECT_TRUE(fotograma == 0 || fotograma == 18) << opcion.nombre;
        if (fotograma == 18) nombres.emplace_back(opcion.nombre);
    }
    return nombres;
}

TEST(Menu, MarkersReadOutsAndDescriptionAgreeWithTheChoice) {
    struct Caso {
        std::string toques;
        const char* marcadas;
        Tiempo inicial;
        int incremento;
        int modalidad;
        fakes::Lines textos;
    };
    // A starting time and an increment are chosen independently, and with nothing touched they are
    // 5 minutes and 0 seconds. An hourglass or gong takes the place of the starting time and puts
    // the increment's marker back to 0. The gong also keeps its time per move as the increment, 30
    // in the fifth row, though the marker says 0. Choosing an increment after a gong clears the
    // gong's marker but leaves its 0:45 as the time, hence " No time selected".
    const Caso casos[] = {
        {"",
         "5_minutos incremento_0_segundos",
         {0, 5, 0},
         0,
         1,
         {"Classic System", "- Blitz game.", "- Each player has 5 minutes.",
          "- There are no amount of time per move."}},
        {"incremento_2_segundos 15_minutos",
         "15_minutos incremento_2_segundos",
         {0, 15, 0},
         2,
         2,
         {"Fischer System", "- Rapidplay game.", "- In each play are added 2 seconds."}},
        {"90_minutos",
         "90_minutos incremento_0_segundos",
         {1, 30, 0},
         0,
         1,
         {"- Standard game.", "- Each player has 90 minutes."}},
        {"incremento_15_segundos reloj_arena_30_segundos",
         "incremento_0_segundos reloj_arena_30_segundos",
         {0, 0, 30},
         0,
         6,
         {"Hourglass",
          "- The time consumed by a player accumulates #  To the time available of its opponent.#- "
          "The sum of the times of the two players#  is always 30 seconds."}},
        {"sistema_gong_30_segundos",
         "incremento_0_segundos sistema_gong_30_segundos",
         {0, 0, 30},
         30,
         5,
         {"Gong System",
          "- Each move has 30 segundes#- Unused time does not accumulate.#- If you do not move in "
          "those 30 seconds,#  the game is lost."}},
        // The gong's time per move must not linger as an increment.
        {"sistema_gong_45_segundos 3_minutos",
         "3_minutos incremento_0_segundos",
         {0, 3, 0},
         0,
         1,
         {"Classic System"}},
        {"sistema_gong_45_segundos incremento_5_segundos incremento_10_segundos",
         "incremento_10_segundos",
         {0, 0, 45},
         10,
         2,
         {"Fischer System", " No time selected"}},
        {"reloj_arena_1_minuto incremento_5_segundos 30_minutos",
         "30_minutos incremento_5_segundos",
         {0, 30, 0},
         5,
         2,
         {"- Rapidplay game."}},
    };
    for (const Caso& caso : casos) {
        // Each case runs twice, the second time by way of the manual, because a visit there must
        // not lose the choice.
        for (const char* desvio : {"", " llama_manual salir_manual"}) {
            SCOPED_TRACE(caso.toques + desvio);
            Banco banco;
            banco.tocar(caso.toques + desvio);
            AjustesRitmo& ritmo = banco.partida().ajustes_ritmo;
            EXPECT_EQ(marcadas(banco), palabras(caso.marcadas));
            EXPECT_THAT(banco.textos(), IsSupersetOf(caso.textos));
            EXPECT_EQ(ritmo.tiempo_incrementar, caso.incremento);
            EXPECT_EQ(static_cast<int>(ritmo.indicador_modalidad_ritmo), caso.modalidad);
            for (const Bando bando : bandos) {
                // The digits are sprites whose frame is the number shown, so 90 minutes reads as
                // frames 1, 30 and 0.
                const auto cifra = [&](const std::string& nombre) {
                    return banco
                        .sprite(nombre + segun<const char*>(bando, "_blancas_menu", "_negras_menu"))
                        .frame;
                };
                EXPECT_EQ(ritmo.inicial(bando).valor(), caso.inicial);
                // The extra parentheses are needed: the preprocessor would take the commas inside
                // the braces as separators of macro arguments.
                EXPECT_EQ((Tiempo{cifra("horas"), cifra("minutos"), cifra("segundos")}),
                          caso.inicial);
            }
        }
    }
}

TEST(Menu, AChoiceIsMadeWhereTheFingerLiftsCaptionIncluded) {
    Banco banco;
    banco.pulsar(banco.sprite("3_minutos").position);
    // A press shows on the marker and sounds, but chooses nothing yet.
    EXPECT_EQ(banco.sprite("3_minutos").frame, 1);
    EXPECT_EQ(banco.audio.last_played, "coge_pieza");
    // On the caption of 10_minutos, 94 to the right of its start and 10 below. The lift decides,
    // so 3_minutos is not chosen.
    banco.soltar({720, 266});
    EXPECT_THAT(marcadas(banco), ElementsAre("10_minutos", "incremento_0_segundos"));
}

TEST(Menu, ComesBackFromTheBoardWithItsDefaults) {
    Banco banco;
    banco.tocar("sistema_gong_45_segundos empezar_partida menu_inicial");
    EXPECT_THAT(marcadas(banco), ElementsAre("5_minutos", "incremento_0_segundos"));
    // A press is enough here; the finger is not lifted.
    banco.pulsar(banco.sprite("fin").position);
    EXPECT_TRUE(banco.runtime().ended());
}

TEST(Screens, EndOnTheBackKeyAndHaveNoOverlappingControls) {
    std::string del_menu = "empezar_partida llama_manual fin";
    for (const OpcionDeRitmo& opcion : opciones_de_ritmo)
        del_menu += ' ' + std::string(opcion.nombre);
    const std::pair<const char*, std::string> pantallas[] = {
        {"", del_menu},
        {"llama_manual", "mas menos salir_manual"},
        {"empezar_partida",
         "reloj_blancas reloj_negras pausa_marcha retroceder_blancas retroceder_negras "
         "menu_inicial ver_las_piezas partida_blancas_nueva torre_blanca_a torre_negra_h"}};
    for (const auto& [camino, nombres] : pantallas) {
        Banco banco;
        banco.tocar(camino);
        std::vector<runtime::Object*> controles;
        for (const std::string& nombre : palabras(nombres))
            controles.push_back(&banco.objeto(nombre));
        // Visits every second pixel: along a row up to x = 1280, then back to 0 two rows down.
        for (Punto punto; punto.y < 800;
             punto = punto.x < 1280 ? punto + Punto{2, 0} : Punto{0, punto.y + 2}) {
            // An ASSERT, so that the first overlap ends the test instead of failing again at each
            // point shared by the same two controls.
            ASSERT_LE(std::ranges::count_if(
                          controles, [&](auto* control) { return control->contains(punto); }),
                      1)
                << testing::PrintToString(punto);
        }
        banco.entrada({runtime::InputEvent::Kind::back_key});
        EXPECT_TRUE(banco.runtime().ended()) << camino;
    }
}

TEST(Manual, TurnsItsPagesBetweenTheIndexAndTheContactAddress) {
    Banco banco(Configuracion{.contact_email = "club@example.org", .ads_dir = {}});
    // Frame 0 is an arrow that can be used, 1 one that is pressed, 2 one with no page left in its
    // direction. On the index, menos has no effect.
    const auto flechas = [&] {
        return std::pair(banco.sprite("menos").frame, banco.sprite("mas").frame);
    };
    banco.tocar("llama_manual menos");
    EXPECT_THAT(banco.textos(), Contains("Help Manual"));
    EXPECT_EQ(flechas(), std::pair(2, 0));

    banco.pulsar(banco.sprite("mas").position);
    EXPECT_EQ(flechas(), std::pair(2, 1));
    // The page turns on the lift: until then menos still shows 2, as on the index.
    banco.soltar(banco.sprite("mas").position);
    EXPECT_EQ(flechas(), std::pair(0, 0));

    // With the first turn this makes seven taps for the six pages after the index. The surplus tap
    // is not counted, so two steps back from the last page lead to page 4.
    banco.tocar("mas mas mas mas mas mas");
    EXPECT_THAT(banco.textos(), Contains(EndsWith("##club@example.org")));
    EXPECT_EQ(flechas(), std::pair(0, 2));
    banco.tocar("menos menos");
    EXPECT_THAT(banco.textos(), Contains("4.- Special moves"));
    banco.tocar("salir_manual llama_manual");
    EXPECT_THAT(banco.textos(), Contains("Help Manual"));
}

struct Ads : testing::Test, Banco {
    Ads() : Banco(Configuracion{.banner_id = "B", .interstitial_id = "I", .ads_dir = {}}) {}

    void informar(runtime::AdReport informe) {
        // A report is delivered during a frame, so one has to pass before its effect can be seen.
        ads.reports.push_back(std::move(informe));
        esperar_fotogramas(1);
    }
};

TEST_F(Ads, TheInterstitialIsAskedForOncePerStartOfTheProgram) {
    EXPECT_THAT(ads.take_calls(), ElementsAre("initialise I", "load"));
    // Neither a failed load nor a loaded banner brings the interstitial up; its own successful
    // load does, at once. Each of the three reports writes one log line.
    informar({"interstitial_load", false});
    informar({"banner_load", true});
    EXPECT_FALSE(ads.showing);
    informar({"interstitial_load", true});
    EXPECT_TRUE(ads.showing);
    EXPECT_EQ(log.lines, fakes::Lines(3, "Social async event..."));

    tocar("empezar_partida");
    EXPECT_FALSE(ads.showing);
    EXPECT_EQ(runtime().screen(), "menu") << "the tap that closes it reaches nothing";
    // Coming back from the manual asks for nothing, while coming back from the board asks again.
    tocar("llama_manual salir_manual empezar_partida");
    EXPECT_THAT(ads.take_calls(), IsEmpty());
    tocar("menu_inicial");
    EXPECT_THAT(ads.take_calls(), ElementsAre("remove", "initialise I", "load"));
}

TEST_F(Ads, TheBannerLastsFromTheStartOfAGameToTheNextGame) {
    ads.take_calls();
    // The first tap on pausa_marcha asks for the banner; the next two do not repeat it.
    tocar("empezar_partida pausa_marcha pausa_marcha pausa_marcha");
    EXPECT_THAT(ads.take_calls(), ElementsAre("initialise B", "add B size 5 at 60,60"));
    informar({"banner_load", false});
    EXPECT_THAT(log.lines, ElementsAre("Social async event...", "Banner failed to load!"));
    // If this put the interstitial up over the board, the tap below would just close it and
    // "remove" would be missing.
    informar({"interstitial_load", true});
    informar({"banner_load", true, 320, 50});
    tocar("partida_blancas_nueva");
    // The place follows from the reported size: 860 + 320 puts the right edge at 1180, and 375 +
    // 25 puts the middle at 400, half the display's height.
    EXPECT_THAT(ads.take_calls(), ElementsAre("move at 860,375", "remove"));
}

TEST(Settings, ComeFromTheEnvironmentOrAreWellFormedDefaults) {
    // The reader answers with the name it is asked for, so each field reveals which variable it is
    // filled from.
    const Configuracion dada = leer_configuracion([](const char* nombre) { return nombre; });
    EXPECT_THAT(
        (std::array{dada.banner_id, dada.interstitial_id, dada.contact_email, dada.ads_dir}),
        ElementsAre("NOCTEVAL_BANNER_ID", "NOCTEVAL_INTERSTITIAL_ID", "NOCTEVAL_CONTACT_EMAIL",
                    "NOCTEVAL_ADS_DIR"));
    // An empty variable and one that is not set both give the default.
    for (const char* vacio : {"", static_cast<const char*>(nullptr)}) {
        const Configuracion defecto = leer_configuracion([vacio](const char*) { return vacio; });
        for (const std::string& id : {defecto.banner_id, defecto.interstitial_id}) {
            EXPECT_THAT(id, MatchesRegex("([a-z]+-){3}[0-9]{16}/[0-9]{10}"));
            // The digits and the slash take 27 characters, which leaves 11 for the three words and
            // their hyphens.
            EXPECT_EQ(id.size(), 38u);
        }
    }
}

}  // namespace
}  // namespace nocteval
