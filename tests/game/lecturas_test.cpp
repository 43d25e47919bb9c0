/*
 * Draws the screen and compares the commands in the draw list, the frames of the sprites and the
 * sounds of the fake audio with literal values. States are reached by real touches and drags or,
 * where that would take a whole game, by writing a field of the game and drawing again. The
 * expected places are absolute screen coordinates, so a change to the layout has to be repeated
 * here. Much of the expected output is turned, because texts run up the screen and Black sits
 * opposite White.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "resources/recursos.h"
#include "support/banco.h"

// What the players see and hear on the board screen: its words, its read-outs, its pictures and the
// sounds and frames of its controls.

namespace nocteval {
namespace {

using runtime::ImageCommand;
using runtime::Rect;
using runtime::Rotation;
using runtime::TextCommand;
using testing::IsEmpty;

constexpr runtime::Color rojo{255, 0, 0};
constexpr runtime::Color amarillo{255, 255, 0};
constexpr runtime::Color blanco{255, 255, 255};

/// The texts drawn at that point.
std::vector<TextCommand> textos_en(Banco& banco, Punto donde) {
    std::vector<TextCommand> textos = banco.dibujados<TextCommand>();
    // Compares the exact point, so a text that has shifted by a pixel counts as absent.
    std::erase_if(textos, [&](const TextCommand& texto) { return texto.at != donde; });
    return textos;
}

/// A text that runs up the screen from the point.
TextCommand hacia_arriba(std::string texto, Punto donde, runtime::Font fuente,
                         runtime::Color color) {
    return {.text = std::move(texto),
            .at = donde,
            .font = fuente,
            .color = color,
            .rotation = Rotation::quarter};
}

TEST(BoardScreen, WritesEachMessageAndResultInItsOwnWords) {
    Banco banco(posicion_de_salida);
    // The codes are written straight into the game. With code 0 the expected list stays empty,
    // which means that nothing at all may be drawn at that point.
    const std::pair<int, const char*> mensajes[] = {
        {1, "Blocked piece. King is in check."},     {2, "Blocked piece. White is to play."},
        {3, "Blocked piece. Black is to play."},     {4, "Ilegal move."},
        {5, "Ilegal move. Puts the King in check."}, {6, "Illegal casting. King is in check."},
        {7, "Illegal casting. Attacked square."},    {8, "Blocked piece. Partida acabada."},
        {99, "To start game click on the clock"},    {0, nullptr},
    };
    for (const auto& [codigo, texto] : mensajes) {
        banco.partida().mensajes_tablero.numero_de_error = static_cast<MensajeError>(codigo);
        std::vector<TextCommand> esperado;
        if (texto) esperado.push_back(hacia_arriba(texto, {238, 588}, fuente::errores, rojo));
        EXPECT_EQ(textos_en(banco, {238, 588}), esperado) << codigo;
    }
    // These codes use another point and another font, but the rule for 0 is the same.
    const std::pair<int, const char*> resultados[] = {
        {36, "DRAWN"}, {37, "MATE"}, {38, "TIME"}, {0, nullptr}};
    for (const auto& [codigo, texto] : resultados) {
        banco.partida().mensajes_tablero.texto_fin_de_partida =
            static_cast<ResultadoPartida>(codigo);
        std::vector<TextCommand> esperado;
        if (texto) esperado.push_back(hacia_arriba(texto, {52, 458}, fuente::final_partida, rojo));
        EXPECT_EQ(textos_en(banco, {52, 458}), esperado) << codigo;
    }
}

TEST(BoardScreen, FramesTheBoardAndRulesBothTrays) {
    Banco banco(posicion_de_salida);
    const runtime::DrawList lista = banco.dibujo();
    // Sorts the commands into frame pieces and lines. The frame pieces are recognised by the
    // beginning of their image name and compared by their upper left corner alone.
    std::vector<std::pair<std::string_view, Punto>> marco;
    std::vector<runtime::LineCommand> lineas;
    for (const runtime::DrawCommand& orden : lista.commands()) {
        if (const auto* imagen = std::get_if<ImageCommand>(&orden);
            imagen && imagen->image->name.starts_with("marco_")) {
            marco.emplace_back(imagen->image->name, Punto{imagen->box.x, imagen->box.y});
        } else if (const auto* linea = std::get_if<runtime::LineCommand>(&orden)) {
            lineas.push_back(*linea);
        }
    }
    EXPECT_THAT(marco, testing::UnorderedElementsAre(std::pair("marco_derecho", Punto{967, 44}),
                                                     std::pair("marco_superior", Punto{281, 44}),
                                                     std::pair("marco_inferior", Punto{281, 734}),
                                                     std::pair("marco_izquierdo", Punto{282, 44})));
    // A tray is two rows of eight cells, 30 pixels square: three horizontal lines and nine
    // vertical ones. The pieces lie in the middle of these cells, so the first is at x 12 + 15 =
    // 27 and the upper tray's rows are at y 95 and 125.
    std::vector<runtime::LineCommand> rejillas;
    for (const int arriba : {80, 665}) {
        for (const int y : {arriba, arriba + 30, arriba + 60})
            rejillas.push_back({{12, y}, {252, y}, {0, 0, 0}});
        for (int x = 12; x <= 252; x += 30)
            rejillas.push_back({{x, arriba}, {x, arriba + 60}, {0, 0, 0}});
    }
    EXPECT_THAT(lineas, testing::UnorderedElementsAreArray(rejillas));
}

TEST(BoardScreen, NamesTheTimeControlInForce) {
    const std::pair<std::string, fakes::Lines> casos[] = {
        {"", {"Clasic System", "Rate of play: 5 Minutes "}},
        {"90_minutos", {"Clasic System", "Rate of play: 90 Minutes "}},
        {"incremento_30_segundos 3_minutos",
         {"Fischer System", "Rate of play: 3 + ", "Am.: 30 Sc. "}},
        {"90_minutos incremento_2_segundos",
         {"Fischer System", "Rate of play: 90 + ", "Am.: 2 Sc. "}},
        {"sistema_gong_45_segundos", {"Gong System", "Rate of play: 45 Seconds."}},
        {"Sistema_gong_15_segundos", {"Gong System", "Rate of play: 15 Seconds."}},
        {"reloj_arena_1_minuto", {"Hourglass", "Rate of play: 60 Seconds"}},
        {"reloj_arena_30_segundos", {"Hourglass", "Rate of play: 30 Seconds"}},
    };
    // The words are buttons of the menu, touched in turn before the start; with none, the default
    // of five minutes applies. The increment can be chosen before or after the minutes.
    for (const auto& [toques, lineas] : casos) {
        Banco banco;
        banco.tocar(toques + " empezar_partida");
        std::vector<TextCommand> esperado{
            hacia_arriba(lineas[0], {206, 580}, fuente::sistema_tiempos, amarillo)};
        for (std::size_t i = 1; i < lineas.size(); ++i) {
            // The text runs up the screen, so following parts have a smaller y: 440 for the second
            // and 300 for the third.
            esperado.push_back(hacia_arriba(lineas[i], {206, 580 - 140 * static_cast<int>(i)},
                                            fuente::valores_tiempos, blanco));
        }
        std::vector<TextCommand> escritos;
        // Looks at all three places even if two are expected, so a leftover third part would show
        // up as a difference.
        for (const int y : {580, 440, 300}) {
            for (const TextCommand& texto : textos_en(banco, {206, y})) escritos.push_back(texto);
        }
        EXPECT_EQ(escritos, esperado) << toques;
    }
}

struct ClockFaces : testing::Test, Banco {
    /// Each side's clock as its player reads it, along the middle of its digits: Black's are upside
    /// down.
    std::string lecturas() {
        // A strip one pixel high is enough to catch the digits, as it runs through their middle.
        // Black's is read with a half turn, which puts the digits in the order in which that
        // player sees them.
        return lectura(Rect::around({106, 507}, {188, 1})) + ' ' +
               lectura(Rect::around({106, 297}, {188, 1}), Rotation::half);
    }
    void poner(Bando bando, Tiempo tiempo) {
        // Sets the time behind the game's back, which spares the tests from waiting for it to run
        // down.
        partida().relojes_partida.tiempo(bando).poner(tiempo);
    }
};

TEST_F(ClockFaces, ShowHoursOnlyWhenThereAreAnyAndFaceTheirPlayer) {
    tocar("90_minutos empezar_partida");
    EXPECT_EQ(lecturas(), "1:30:00 1:30:00");
    // Starts White's clock; Black's stands still, which is why its expected values equal the ones
    // set.
    tocar("pausa_marcha");
    // White's clock ticks once after each row is set.
    const std::tuple<Tiempo, Tiempo, const char*> casos[] = {
        {{1, 0, 0}, {1, 0, 0}, "59:59 1:00:00"}, {{0, 10, 0}, {0, 9, 5}, "9:59 9:05"},
        {{2, 0, 10}, {0, 0, 7}, "2:00:09 0:07"}, {{10, 0, 0}, {0, 10, 0}, "9:59:59 10:00"},
        {{0, 0, 1}, {0, 0, 0}, "0:00 0:00"},
    };
    for (const auto& [de_blancas, de_negras, esperado] : casos) {
        poner(blancas, de_blancas);
        poner(negras, de_negras);
        // One tick lies between the value set and the value read for White: 1:00:00 turns into
        // 59:59, without the hours, and 10:00:00 into 9:59:59.
        esperar_segundos(1);
        EXPECT_EQ(lecturas(), esperado);
    }
    // The last row takes White from one second to zero. That ends the game, so no row can follow
    // it.
    EXPECT_EQ(resultado(), "TIME");
}

TEST_F(ClockFaces, WarnFromFifteenSecondsAndSoundTheAlarmFromThree) {
    tocar("empezar_partida pausa_marcha");
    // The times are one second above the ones tested, because a tick comes before the check: 1:16
    // becomes 1:15 and is silent, 0:16 becomes 0:15 and starts the heartbeat. Loops carry over
    // from row to row, so the heartbeat in the third row dates from the second. After the pause
    // has stopped both, a tick to three seconds brings back the alarm alone.
    const std::tuple<Bando, Tiempo, const char*, fakes::Lines> pasos[] = {
        {blancas, {0, 1, 16}, "", {}},
        {blancas, {0, 0, 16}, "", {"latido_corazon"}},
        {blancas, {0, 0, 4}, "", {"alarma", "latido_corazon"}},
        {blancas, {0, 0, 4}, "pausa_marcha", {}},
        {blancas, {0, 0, 4}, "pausa_marcha", {"alarma"}},
        {negras, {0, 0, 10}, "e2e4 reloj_blancas", {"latido_corazon"}},
        {negras, {0, 0, 2}, "", {"alarma", "latido_corazon"}},
        {negras, {0, 0, 1}, "", {}},
    };
    for (const auto& [bando, tiempo, toques, avisos] : pasos) {
        SCOPED_TRACE(toques);
        poner(bando, tiempo);
        for (const std::string& toque : palabras(toques)) {
            // A word of four letters is a move and is dragged; anything longer names a control to
            // touch.
            if (toque.size() == 4) {
                arrastrar(toque);
            } else {
                tocar(toque);
            }
        }
        esperar_segundos(1);
        EXPECT_EQ(fakes::Lines(audio.loops.begin(), audio.loops.end()), avisos);
    }
    // The last tick took Black to zero: the loops stop and this sound marks the fall of the flag.
    EXPECT_EQ(audio.last_played, "gong");
}

TEST(Buttons, SoundAndShowTheirFramesOnEveryScreen) {
    // The sound at the press, the frame while held, the sound at the release and the frame after
    // it; -1 for a button that the touch has taken off the screen.
    using Toque = std::tuple<std::string_view, int, std::string_view, int>;
    struct Paso {
        const char* jugada;  ///< Dragged first.
        std::string_view boton;
        Toque toque;
    };
    // The rows are one continuous session and cannot be reordered. retroceder_blancas, for
    // example, is silent until e2e4 has been dragged and again after the clock press. pausa_marcha
    // goes from frame 0 through 1 to 2 and back through 3 to 0, and ignores the touch while the
    // pieces are shown.
    const Paso pasos[] = {
        {"", "pausa_marcha", {"botonera_reloj", 1, "", 2}},
        {"", "reloj_blancas", {"", 0, "", 0}},
        {"", "retroceder_blancas", {"", 0, "", 0}},
        {"e2e4", "reloj_negras", {"", 0, "", 0}},
        {"", "retroceder_negras", {"", 0, "", 0}},
        {"", "retroceder_blancas", {"coge_pieza", 1, "", 0}},
        {"e2e4", "reloj_blancas", {"botonera_reloj", 0, "", 0}},
        {"", "retroceder_negras", {"", 0, "", 0}},
        {"e7e5", "retroceder_blancas", {"", 0, "", 0}},
        {"", "retroceder_negras", {"coge_pieza", 1, "", 0}},
        {"", "pausa_marcha", {"botonera_reloj", 3, "", 0}},
        {"", "pausa_marcha", {"botonera_reloj", 1, "", 2}},
        {"", "ver_las_piezas", {"coge_pieza", 1, "", 2}},
        {"", "pausa_marcha", {"", 2, "", 2}},
        {"", "ver_las_piezas", {"coge_pieza", 3, "", 0}},
        {"", "partida_blancas_nueva", {"coge_pieza", 1, "", 0}},
        {"", "menu_inicial", {"coge_pieza", 1, "", -1}},
        {"", "3_minutos", {"coge_pieza", 1, "", 3}},  // The marker lights up from frame 2.
        {"", "llama_manual", {"coge_pieza", -1, "", -1}},
        {"", "menos", {"coge_pieza", 1, "", 2}},
        {"", "mas", {"coge_pieza", 1, "", 0}},
        {"", "salir_manual", {"coge_pieza", 1, "", -1}},
        {"", "empezar_partida", {"coge_pieza", 1, "", -1}},
        {"", "menu_inicial", {"coge_pieza", 1, "", -1}},
        {"", "fin", {"coge_pieza", 1, "", 1}},
    };
    Banco banco;
    banco.tocar("empezar_partida");
    EXPECT_EQ(banco.sprite("pausa_marcha").frame, 0) << "it blinks from its first frame";
    EXPECT_EQ(banco.sprite("pausa_marcha").period, 10) << "it blinks until the start";
    for (const auto& [jugada, boton, toque] : pasos) {
        SCOPED_TRACE(boton);
        if (*jugada) banco.arrastrar(jugada);
        // Looks the button up anew at each call, because a touch can remove it and its sprite may
        // no longer exist.
        const auto fotograma = [&] {
            return banco.runtime().find(boton) ? banco.sprite(boton).frame : -1;
        };
        // Read before the press, since llama_manual is gone as soon as it is pressed and the
        // release still needs a place.
        const Punto punto = banco.sprite(boton).position;
        // Drops the sound of an earlier row or of the drag, so that a silent press is seen as
        // silent.
        banco.audio.take_last();
        banco.pulsar(punto);
        const std::string_view al_pulsar = banco.audio.take_last();
        const int pulsado = fotograma();
        banco.soltar(punto);
        EXPECT_EQ(Toque(al_pulsar, pulsado, banco.audio.take_last(), fotograma()), toque);
        if (boton == "pausa_marcha") {
            // The first press ends the blinking, and later presses must not bring it back.
            EXPECT_EQ(banco.sprite(boton).period, 0);
        }
    }
    // The last row pressed fin, which ends the run instead of leading to another screen.
    EXPECT_TRUE(banco.runtime().ended());
}

TEST(Buttons, OfAPromotionShowTheMoversPiecesAndSoundOnlyWhenTheyMakeOne) {
    struct Caso {
        const char* fen;
        const char* antes;
        const char* jugada;
        std::array<std::string, 4> botones;
    };
    // The earlier moves use up both extra queens of the side, so the last promotion has one kind
    // that must be refused. Black's row mirrors White's.
    const Caso casos[] = {
        {"8/PPP4k/8/8/8/8/8/K7 w",
         "a7a8q h7h6 b7b8q h6h5",
         "c7c8",
         {"elegir_dama_blanca", "elegir_torre_blanca", "elegir_caballo_blanco",
          "elegir_alfil_blanco"}},
        {"k7/8/8/8/8/8/ppp4K/8 b",
         "a2a1q h2h3 b2b1q h3h4",
         "c2c1",
         {"elegir_dama_negra", "elegir_torre_negra", "elegir_caballo_negro", "elegir_alfil_negro"}},
    };
    for (const auto& [fen, antes, jugada, botones] : casos) {
        Banco banco(fen);
        banco.jugar(antes);
        banco.arrastrar(jugada);
        for (int i = 0; i < 4; ++i) {
            const runtime::Sprite& boton = banco.sprite(botones[i]);
            // The buttons stand 100 pixels apart from x 430 to 730, at the same places for both
            // colours.
            EXPECT_EQ(boton.position, (Punto{430 + 100 * i, 350})) << botones[i];
            EXPECT_EQ(boton.image->name, botones[i] + "_cl");
        }
        // Returns the sound of the release after checking that the press itself made none: the
        // choice is made when the finger lifts.
        const auto elegir = [&](const std::string& nombre) {
            const Punto punto = banco.sprite(nombre).position;
            banco.audio.take_last();
            banco.pulsar(punto);
            EXPECT_EQ(banco.audio.take_last(), "") << nombre;
            banco.soltar(punto);
            return banco.audio.take_last();
        };
        // A refusal is silent and leaves the buttons in place, which the next choice depends on.
        EXPECT_EQ(elegir(botones[0]), "") << "both extra queens are out";
        EXPECT_EQ(elegir(botones[3]), "coge_pieza");
        EXPECT_FALSE(banco.runtime().find(botones[0]));
    }
}

/// The pieces' images that the draw list shows, by their box.
std::map<std::pair<int, int>, std::pair<std::string_view, runtime::Size>> piezas_dibujadas(
    Banco& banco) {
    const std::set<std::string_view> de_piezas{
        "peon_blanco_cl",       "torre_blanca_cl",    "caballo_blanco_cl", "alfil_blanco_cl",
        "dama_blanca_cl",       "rey_blanco_cl",      "peon_negro_cl_inv", "torre_negra_cl_inv",
        "caballo_negro_cl_inv", "alfil_negro_cl_inv", "dama_negra_cl_inv", "rey_negro_cl_inv"};
    std::map<std::pair<int, int>, std::pair<std::string_view, runtime::Size>> dibujadas;
    for (const ImageCommand& imagen : banco.dibujados<ImageCommand>()) {
        // Leaves out the frame, the controls and any other image that is not a piece.
        if (!de_piezas.contains(imagen.image->name)) continue;
        // Black's images are drawn upside down already: turned again, they would face White.
        EXPECT_EQ(imagen.rotation, Rotation::none) << imagen.image->name;
        EXPECT_EQ(imagen.frame, 0);
        const Punto centro = imagen.box.centre();
        // Two pieces drawn at one centre would share a key and count as one, so the size of the
        // map also tells whether the places are distinct.
        dibujadas[{centro.x, centro.y}] = {imagen.image->name,
                                           {imagen.box.width, imagen.box.height}};
    }
    return dibujadas;
}

TEST(Pieces, EachShowsThePictureOfItsKindAndColourOnlyWhileThePiecesAreShown) {
    // Follows the letters of FEN, so the expected images can be worked out from the same text that
    // sets up the board.
    const std::map<char, std::string_view> imagenes{
        {'P', "peon_blanco_cl"},     {'R', "torre_blanca_cl"},    {'N', "caballo_blanco_cl"},
        {'B', "alfil_blanco_cl"},    {'Q', "dama_blanca_cl"},     {'K', "rey_blanco_cl"},
        {'p', "peon_negro_cl_inv"},  {'r', "torre_negra_cl_inv"}, {'n', "caballo_negro_cl_inv"},
        {'b', "alfil_negro_cl_inv"}, {'q', "dama_negra_cl_inv"},  {'k', "rey_negro_cl_inv"}};
    std::set<std::string_view> vistas;
    // The second has every extra, each of which has parked its pawn.
    for (const std::string_view filas : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
                                         "rnbqkbnr/rnbqqbnr/8/8/8/8/RNBQQBNR/RNBQKBNR"}) {
        SCOPED_TRACE(filas);
        Banco banco(std::string(filas) + " w");
        // Pieces start hidden, and none may be drawn before the button is touched.
        EXPECT_THAT(piezas_dibujadas(banco), IsEmpty());
        banco.tocar("ver_las_piezas");
        std::map<std::pair<int, int>, std::pair<std::string_view, runtime::Size>> esperadas;
        // FEN begins with a8 and goes down the ranks, so a slash returns to file a one rank lower
        // and a digit skips that many files.
        Casilla casilla{1, 8};
        for (const char letra : filas) {
            if (letra == '/') {
                casilla = {1, casilla.numero - 1};
            } else if (letra >= '1' && letra <= '8') {
                casilla.letra += letra - '0';
            } else {
                // Drawn in the middle of the square's band.
                const Punto centro = casilla.centro() + Punto{9, 2};
                // An expected picture measures 76 by 76 at full size.
                esperadas[{centro.x, centro.y}] = {imagenes.at(letra), {76, 76}};
                vistas.insert(banco.pieza_en(nombre_de(casilla)));
                ++casilla.letra;
            }
        }
        // The maps must be equal, not just overlap: in the second position the parked pawns may
        // not be drawn anywhere.
        EXPECT_EQ(piezas_dibujadas(banco), esperadas);
    }
    // The first position shows the 32 original pieces and the second adds 16 extras, two of each
    // of four kinds per side, so together every piece number has been seen once at least.
    EXPECT_EQ(vistas.size(), 48u);
}

TEST(Pieces, LieInTheirSidesTrayAtTwoFifthsOfTheirSize) {
    // With two bare kings, the other 30 pieces have to lie in the trays.
    Banco banco("4k3/8/8/8/8/8/8/4K3 w");
    banco.tocar("ver_las_piezas");
    int en_bandeja = 0;
    for (const auto& [centro, dibujada] : piezas_dibujadas(banco)) {
        const auto& [imagen, tamano] = dibujada;
        if (imagen.starts_with("rey")) continue;
        SCOPED_TRACE(imagen);
        ++en_bandeja;
        // The ending of the image name tells the colour, as Black has its own inverted pictures.
        const bool de_negras = imagen.ends_with("_inv");
        const bool peon = imagen.starts_with("peon");
        // White's pawns in the outer row of the upper tray, Black's in that of the lower one.
        const int fila = de_negras ? (peon ? 710 : 680) : (peon ? 95 : 125);
        // Two fifths of 76 is 30.4, which is drawn as 30 pixels and fits the cell.
        EXPECT_EQ(tamano, (runtime::Size{30, 30}));
        EXPECT_EQ(centro.second, fila);
        // Centres run from 27 to 237 in steps of 30, the eight columns of the tray.
        EXPECT_EQ((centro.first - 27) % 30, 0);
        EXPECT_THAT(centro.first, testing::AllOf(testing::Ge(27), testing::Le(237)));
    }
    // 32 pieces less the two kings. As the map is keyed by place, the number also proves that no
    // two share a cell.
    EXPECT_EQ(en_bandeja, 30);
}

TEST(BoardScreen, TurnsBlacksLabelsClockButtonAndTakeBackToFaceBlack) {
    Banco banco(posicion_de_salida);
    std::set<std::tuple<std::string, int, int, Rotation>> etiquetas;
    for (const TextCommand& texto : banco.dibujados<TextCommand>()) {
        // The font sets the edge labels apart from the other texts.
        if (texto.font == fuente::etiquetas)
            etiquetas.emplace(texto.text, texto.at.x, texto.at.y, texto.rotation);
    }
    // Each player has the labels along their own edge and on their own left, in the middle of the
    // squares' bands.
    const std::array x{357, 441, 523, 605, 689, 771, 853, 937};
    // From rank 1 upwards, so the values fall. They are the squares' centres moved by (9, 2): a1
    // has its centre at (348, 694), and its labels are at x 357 and y 696.
    const std::array y{696, 614, 528, 448, 364, 280, 196, 114};
    std::set<std::tuple<std::string, int, int, Rotation>> esperadas;
    // Gives 32 labels, two for each rank and each file: one upright on White's edges, the other
    // turned by half on Black's.
    for (int i = 0; i < 8; ++i) {
        const std::string fila(1, static_cast<char>('1' + i));
        const std::string columna(1, static_cast<char>('a' + i));
        esperadas.emplace(fila, 305, y[i], Rotation::none);
        esperadas.emplace(columna, x[i], 752, Rotation::none);
        esperadas.emplace(fila, 990, y[i], Rotation::half);
        esperadas.emplace(columna, x[i], 58, Rotation::half);
    }
    EXPECT_EQ(etiquetas, esperadas);

    const std::pair<std::string_view, Rotation> botones[] = {{"reloj_blancas", Rotation::none},
                                                             {"retroceder_blancas", Rotation::none},
                                                             {"reloj_negras", Rotation::half},
                                                             {"retroceder_negras", Rotation::half}};
    const std::vector<ImageCommand> imagenes = banco.dibujados<ImageCommand>();
    for (const auto& [nombre, giro] : botones) {
        const runtime::Sprite& boton = banco.sprite(nombre);
        // Image and box are taken from the sprite itself, so the turn is what this comparison puts
        // to the test.
        const ImageCommand esperada{boton.image, 0, boton.bounds(), giro};
        EXPECT_THAT(imagenes, testing::Contains(esperada)) << nombre;
    }
}

}  // namespace
}  // namespace nocteval
