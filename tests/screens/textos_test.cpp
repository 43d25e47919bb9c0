/*
 * Compares the draw commands of the menu, the manual and the board with tables of expected texts,
 * images, lines and places. A Banco is brought to a screen by a route of taps; its drawing is then
 * taken as a whole or as the commands of one type. Most comparisons cover whole commands, so a
 * change of font, colour or position fails as surely as a change of wording. The last test also
 * asks the controls which points they contain, because where something is drawn and where it can
 * be touched are separate questions.
 */
#include <gmock/gmock.h>

#include "resources/recursos.h"
#include "screens/ritmos.h"
#include "support/banco.h"

// What the menu and the manual show, and where the controls of every screen stand.

namespace nocteval {
namespace {

using runtime::ImageCommand;
using runtime::Rect;
using runtime::TextCommand;
using testing::IsSupersetOf;

constexpr runtime::Color negro{0, 0, 0};
constexpr runtime::Color rojo{255, 0, 0};
constexpr runtime::Color rojo_oscuro{128, 0, 0};

TEST(Menu, CaptionsEachGroupAndEachButtonBesideItsMarker) {
    Banco banco;
    // Fields left out must have their default values, since a command is compared whole. "Start"
    // is the one placed by its centre; the others give the default anchor's point.
    std::vector<TextCommand> esperados{
        {"Nocteval Chess", {336, 32}, fuente::nombre_juego, negro, rojo},
        {" Rate of play:", {32, 250}, fuente::titulos_manual, rojo_oscuro},
        {" Additional amount:", {32, 288}, fuente::titulos_manual, rojo_oscuro},
        {"Special Systems:", {32, 380}, fuente::titulos_manual, negro},
        {"Hourglass:", {32, 416}, fuente::titulos_manual, rojo_oscuro},
        {"Gong system:", {32, 460}, fuente::titulos_manual, rojo_oscuro},
        {"Start", {1142, 698}, fuente::boton, {244, 234, 210}, {}, runtime::Anchor::centre},
    };
    // Object name, caption and the caption's place. The names are looked up as written, capital
    // letters included, and the leading space of a caption is part of the text.
    const std::tuple<std::string_view, const char*, Punto> botones[] = {
        {"3_minutos", " 3 minutes", {318, 256}},
        {"5_minutos", " 5 minutes", {470, 256}},
        {"10_minutos", " 10 minutes", {626, 256}},
        {"15_minutos", " 15 minutes", {778, 256}},
        {"30_minutos", "30 minutes", {932, 256}},
        {"90_minutos", " 90 minutes", {1086, 256}},
        {"incremento_0_segundos", " 0 seconds", {318, 296}},
        {"incremento_2_segundos", " 2 seconds", {470, 296}},
        {"incremento_5_segundos", " 5 seconds", {626, 296}},
        {"incremento_10_segundos", " 10 seconds", {778, 296}},
        {"incremento_15_segundos", " 15 seconds", {932, 296}},
        {"incremento_30_segundos", " 30 seconds", {1086, 296}},
        {"reloj_arena_1_minuto", " 1 minute", {270, 421}},
        {"reloj_arena_30_segundos", " 30 seconds", {426, 421}},
        {"reloj_arena_15_segundos", " 15 seconds", {586, 421}},
        {"sistema_gong_45_segundos", " 45 seconds", {270, 468}},
        {"sistema_gong_30_segundos", " 30 seconds", {426, 468}},
        {"Sistema_gong_15_segundos", " 15 seconds", {586, 468}},
    };
    for (const auto& [nombre, texto, punto] : botones) {
        esperados.push_back({texto, punto, fuente::lineas_manual, rojo_oscuro});
        // A touch on the caption is one on its button.
        EXPECT_TRUE(banco.objeto(nombre).contains(punto + Punto{40, 10})) << nombre;
    }
    const std::vector<TextCommand> textos = banco.dibujados<TextCommand>();
    EXPECT_THAT(textos, IsSupersetOf(esperados));
    // And there is no marker beside them, such as one of a button too many.
    EXPECT_EQ(std::ranges::count(banco.dibujados<ImageCommand>(), &imagen::marcador_piezas,
                                 &ImageCommand::image),
              std::ssize(botones));

    // The explanation is found by its place, so that a change of its wording is reported by the
    // checks below and not as a missing text.
    const auto explicacion = std::ranges::find(textos, Punto{32, 532},
                                               [](const TextCommand& texto) { return texto.at; });
    // Has to stop the test, because the iterator is dereferenced next.
    ASSERT_NE(explicacion, textos.end());
    // Each sign is a line break, so seven of them make eight lines.
    EXPECT_EQ(std::ranges::count(explicacion->text, '#'), 7);
    EXPECT_TRUE(explicacion->text.starts_with("Nocteval chess:#"));
    EXPECT_EQ(std::tuple(explicacion->font, explicacion->color),
              std::tuple(fuente::lineas_manual, rojo));
}

TEST(Menu, DescribesEveryChoiceAndShowsItsStartingTime) {
    // The touches, the reading expected on both clocks, and the texts of the description box. Each
    // text is paired with its y; x is 740 for all of them.
    struct Caso {
        std::string toques;
        const char* lectura;
        std::vector<std::pair<int, std::string>> lineas;  ///< By their height.
    };
    // Stands at 460, the place that a Fischer increment takes instead, so a description has one or
    // the other.
    const std::pair<int, std::string> clasico{460, "- There are no amount of time per move."};
    // The whole rule is one text with its own signs, hence a single command at 400. What follows a
    // sign differs by row: one space for the minute, two for the seconds. With "#  " and "30
    // seconds." the end reads "players#  is always 30 seconds.".
    const auto arena = [](const std::string& salto, const std::string& suma) {
        return std::pair{400, "- The time consumed by a player accumulates " + salto +
                                  "To the time available of its opponent.#- The sum of the times "
                                  "of the two players" +
                                  salto + "is always " + suma};
    };
    // One text as well, with the seconds in two places: gong("45") must say 45 both for the move
    // and for the loss of the game.
    const auto gong = [](const std::string& segundos) {
        return std::pair{400, "- Each move has " + segundos +
                                  " segundes#- Unused time does not accumulate.#- If you do not "
                                  "move in those " +
                                  segundos + " seconds,#  the game is lost."};
    };
    const auto fischer = [](const std::string& segundos) {
        return std::pair{460, "- In each play are added " + segundos + " seconds."};
    };
    const auto sistema = [](const char* nombre) { return std::pair{354, std::string(nombre)}; };
    // A row may use more than one touch: incremento_10_segundos is followed by 90_minutos to pair
    // an increment with another time than the default 5. In the last two rows an increment follows
    // a gong or an hourglass. The clocks keep 0:45 or 0:15, but no starting time is chosen, so the
    // warning stands at 430 and the kind of game at 400 is missing.
    const Caso casos[] = {
        {"3_minutos",
         "3:00",
         {sistema("Classic System"),
          {400, "- Blitz game."},
          {430, "- Each player has 3 minutes."},
          clasico}},
        {"5_minutos",
         "5:00",
         {sistema("Classic System"),
          {400, "- Blitz game."},
          {430, "- Each player has 5 minutes."},
          clasico}},
        {"10_minutos",
         "10:00",
         {sistema("Classic System"),
          {400, "- Blitz game."},
          {430, "- Each player has 10 minutes."},
          clasico}},
        {"15_minutos",
         "15:00",
         {sistema("Classic System"),
          {400, "- Rapidplay game."},
          {430, "- Each player has 15 minutes."},
          clasico}},
        {"30_minutos",
         "30:00",
         {sistema("Classic System"),
          {400, "- Rapidplay game."},
          {430, "- Each player has 30 minutes."},
          clasico}},
        {"90_minutos",
         "1:30:00",
         {sistema("Classic System"),
          {400, "- Standard game."},
          {430, "- Each player has 90 minutes."},
          clasico}},
        {"incremento_0_segundos",
         "5:00",
         {sistema("Classic System"),
          {400, "- Blitz game."},
          {430, "- Each player has 5 minutes."},
          clasico}},
        {"incremento_2_segundos",
         "5:00",
         {sistema("Fischer System"),
          {400, "- Blitz game."},
          {430, "- Each player has 5 minutes."},
          fischer("2")}},
        {"incremento_5_segundos",
         "5:00",
         {sistema("Fischer System"),
          {400, "- Blitz game."},
          {430, "- Each player has 5 minutes."},
          fischer("5")}},
        {"incremento_10_segundos 90_minutos",
         "1:30:00",
         {sistema("Fischer System"),
          {400, "- Standard game."},
          {430, "- Each player has 90 minutes."},
          fischer("10")}},
        {"incremento_15_segundos",
         "5:00",
         {sistema("Fischer System"),
          {400, "- Blitz game."},
          {430, "- Each player has 5 minutes."},
          fischer("15")}},
        {"incremento_30_segundos",
         "5:00",
         {sistema("Fischer System"),
          {400, "- Blitz game."},
          {430, "- Each player has 5 minutes."},
          fischer("30")}},
        {"reloj_arena_1_minuto", "1:00", {sistema("Hourglass"), arena("# ", "1 minute.")}},
        {"reloj_arena_30_segundos", "0:30", {sistema("Hourglass"), arena("#  ", "30 seconds.")}},
        {"reloj_arena_15_segundos", "0:15", {sistema("Hourglass"), arena("#  ", "15 seconds.")}},
        {"sistema_gong_45_segundos", "0:45", {sistema("Gong System"), gong("45")}},
        {"sistema_gong_30_segundos", "0:30", {sistema("Gong System"), gong("30")}},
        {"Sistema_gong_15_segundos", "0:15", {sistema("Gong System"), gong("15")}},
        {"sistema_gong_45_segundos incremento_5_segundos",
         "0:45",
         {sistema("Fischer System"), fischer("5"), {430, " No time selected"}}},
        {"reloj_arena_15_segundos incremento_0_segundos",
         "0:15",
         {sistema("Classic System"), clasico, {430, " No time selected"}}},
    };
    for (const auto& [toques, lectura, lineas] : casos) {
        SCOPED_TRACE(toques);
        // A fresh bench for each row, so that no choice carries over from the row before.
        Banco banco;
        banco.tocar(toques);
        // The system's name is a title, and so is the red warning of a missing starting time.
        constexpr const char* aviso = " No time selected";
        std::vector<TextCommand> esperados;
        for (const auto& [y, texto] : lineas) {
            const bool es_aviso = texto == aviso;
            // Style follows from place and content: y 354 is the system's name, in the title font
            // and dark red; the warning shares the font but is plain red; the rest is black in the
            // font for lines. The comparison with aviso is by content, as texto is a std::string.
            esperados.push_back(
                {texto,
                 {740, y},
                 y == 354 || es_aviso ? fuente::titulos_manual : fuente::lineas_manual,
                 y == 354   ? rojo_oscuro
                 : es_aviso ? rojo
                            : negro});
        }
        // The warning also colours the box, so its edges are expected in red below.
        const bool sin_tiempo = std::ranges::any_of(
            lineas, [aviso](const auto& linea) { return linea.second == aviso; });
        std::vector<TextCommand> en_el_recuadro;
        // Collects all that is drawn at x = 740, whatever its height. Compared with the full list,
        // a line left over from an earlier choice fails the row; the order of drawing does not
        // matter.
        for (const TextCommand& texto : banco.dibujados<TextCommand>()) {
            if (texto.at.x == 740) en_el_recuadro.push_back(texto);
        }
        EXPECT_THAT(en_el_recuadro, testing::UnorderedElementsAreArray(esperados));

        std::vector<runtime::LineCommand> recuadro;
        // Kept in a variable for the loop: before C++23 a range-for does not keep alive a
        // temporary list whose commands() it walks.
        const runtime::DrawList lista = banco.dibujo();
        for (const runtime::DrawCommand& orden : lista.commands()) {
            if (const auto* linea = std::get_if<runtime::LineCommand>(&orden))
                recuadro.push_back(*linea);
        }
        const runtime::Color borde = sin_tiempo ? rojo : negro;
        // Four lines and no more: a box from (730, 350) to (1230, 512), each edge drawn once and
        // in the direction given here.
        EXPECT_THAT(recuadro, testing::UnorderedElementsAre(
                                  runtime::LineCommand{{730, 350}, {1230, 350}, borde},
                                  runtime::LineCommand{{1230, 350}, {1230, 512}, borde},
                                  runtime::LineCommand{{730, 350}, {730, 512}, borde},
                                  runtime::LineCommand{{730, 512}, {1230, 512}, borde}));

        // The centres of the two clocks. Areas 188 wide reach 94 to each side, from 426 to 614 and
        // from 726 to 914, so neither reading takes in digits of the other. Both sides must show
        // the same time.
        for (const Punto centro : {Punto{520, 176}, Punto{820, 176}}) {
            EXPECT_EQ(banco.lectura(Rect::around(centro, {188, 70})), lectura);
        }
    }
}

/// Each thing that a page draws, its words only for the titles.
fakes::Lines pagina(Banco& banco) {
    // Entries come in drawing order, so the expected pages fix that order too. Commands that are
    // neither images nor texts are passed over.
    fakes::Lines cosas;
    const runtime::DrawList lista = banco.dibujo();
    for (const runtime::DrawCommand& orden : lista.commands()) {
        const auto en = [](int x, int y) {
            return " @" + std::to_string(x) + ',' + std::to_string(y);
        };
        if (const auto* imagen = std::get_if<runtime::ImageCommand>(&orden)) {
            const std::string_view nombre = imagen->image->name;
            // The background, the arrows and the door are left out, as they belong to the screen
            // and not to what one page says.
            if (nombre == "fondo_manual" || nombre == "mas" || nombre == "menos" ||
                nombre == "puerta") {
                continue;
            }
            const Rect caja = imagen->box;
            // Gives name, frame, corner and size, as in "pausa_marcha:2 @327,536 35x35".
            cosas.push_back(std::string(nombre) + ':' + std::to_string(imagen->frame) +
                            en(caja.x, caja.y) + ' ' + std::to_string(caja.width) + 'x' +
                            std::to_string(caja.height));
        } else if (const auto* texto = std::get_if<TextCommand>(&orden)) {
            // Colour and font are checked here, since the entry returned does not carry them.
            EXPECT_EQ(texto->color, rojo_oscuro) << texto->text;
            if (texto->font == fuente::titulos_manual) {
                // Titles keep their words, so that a page can be recognised by them; for body
                // text, place and wrapping are enough.
                cosas.push_back(texto->text + en(texto->at.x, texto->at.y));
            } else {
                EXPECT_EQ(texto->font, fuente::lineas_manual);
                // Paragraphs are wrapped; lines break only at their signs.
                const int ancho = texto->wrap_width;
                // A width of 340 is a paragraph and 0 is text without wrapping. Another width
                // gives an entry that no expected page contains, so the failure message shows the
                // number.
                cosas.push_back((ancho == 340 ? "paragraph"
                                 : ancho == 0 ? "lines"
                                              : "wrapped at " + std::to_string(ancho)) +
                                en(texto->at.x, texto->at.y));
            }
        }
    }
    return cosas;
}

TEST(Manual, LaysOutEachPage) {
    Banco banco(Configuracion{.contact_email = "club@example.org", .ads_dir = {}});
    banco.tocar("llama_manual");
    // Indexed by the number of turns from the index, which is page 0. This is not the number in
    // the titles: page 5 carries on from page 4 and has no title of its own.
    const fakes::Lines paginas[] = {
        {"menu_peque_o:0 @192,100 336x210", "tablero_peque_o:0 @192,360 336x210",
         "Help Manual @300,600", "1.- Start @600,200", "2.- Game Options @600,260",
         "3.- Game board @600,320", "4.- Special moves @600,380",
         "5.- Technical limitations @600,440", "6.- Contact @600,500"},
        {"pieza_moviendose:0 @279,524 132x132", "retroceder_jugada:0 @706,446 88x88",
         "1.- Start @330,100", "paragraph @200,160", "lines @610,100"},
        {"menu_peque_o:0 @210,230 336x210", "2.- Game Options @220,100", "paragraph @200,160",
         "paragraph @200,460", "paragraph @610,100"},
        {"pausa_marcha:2 @327,536 35x35", "retroceder_jugada:0 @706,106 88x88",
         "menu_inicial:0 @606,286 88x88", "partida_nueva:0 @726,431 88x88",
         "3.- Game board @210,100", "paragraph @210,160", "paragraph @210,450",
         "paragraph @590,180", "lines @590,400", "lines @590,520"},
        {"4.- Special moves @210,100", "paragraph @200,160", "paragraph @590,160"},
        {"paragraph @200,160", "paragraph @590,160"},
        {"6.- Technical limitations. @210,100", "7.- Contact. @610,100", "paragraph @200,160",
         "paragraph @590,160"},
    };
    // The figures that the board's own rules fix, in the player's words.
    const std::pair<int, const char*> reglas[] = {
        {4, "Castling: move the king two squares."},
        {4, "a pawn that reaches the eighth rank"},
        {5, "only right after the opposing pawn's two-square move."},
        {5, "##- 50 moves without a capture or a pawn move.##"},
        {5, "##- Three repetitions of one position.##"},
        {6, "Promotion is limited to two extra pieces of each kind"},
    };
    // Each round checks the page and then turns it. The tap after the last page has nowhere to go,
    // so the address below is still looked for on page 6.
    for (int numero = 0; numero < std::ssize(paginas); ++numero) {
        EXPECT_EQ(pagina(banco), paginas[numero]) << "page " << numero;
        for (const auto& [en_la_pagina, frase] : reglas) {
            if (en_la_pagina == numero) {
                // Part of a text is enough. Where a phrase has two signs at each end, the blank
                // lines around it are required as well.
                EXPECT_THAT(banco.textos(), testing::Contains(testing::HasSubstr(frase)));
            }
        }
        banco.tocar("mas");
    }
    EXPECT_THAT(banco.textos(), testing::Contains(testing::EndsWith("##club@example.org")));
}

TEST(Screens, ShowTheirBackgroundAndPutEachControlInItsPlaceClearOfTheBannerAndTrays) {
    // The route to the screen, the control, and a point that it must contain. An empty route stays
    // on the menu.
    const std::tuple<const char*, std::string_view, Punto> controles[] = {
        {"", "empezar_partida", {1120, 700}},
        {"", "llama_manual", {1120, 70}},
        {"", "fin", {1220, 70}},
        {"empezar_partida", "reloj_negras", {106, 205}},
        {"empezar_partida", "reloj_blancas", {106, 600}},
        {"empezar_partida", "pausa_marcha", {150, 402}},
        {"empezar_partida", "retroceder_negras", {1230, 112}},
        {"empezar_partida", "retroceder_blancas", {1230, 694}},
        {"empezar_partida", "menu_inicial", {1230, 272}},
        {"empezar_partida", "ver_las_piezas", {1230, 402}},
        {"empezar_partida", "partida_blancas_nueva", {1230, 532}},
    };
    for (const auto& [camino, nombre, centro] : controles) {
        Banco banco;
        banco.tocar(camino);
        // This is the touch area; the check below is about the drawing, and either could be wrong
        // alone.
        EXPECT_TRUE(banco.objeto(nombre).contains(centro)) << nombre;
        // And it is seen there.
        const runtime::Sprite& sprite = banco.sprite(nombre);
        // Built from the sprite's present image, frame and bounds, with a half turn if it is
        // upside down. The same command must be found in the drawing, so a control that is hidden
        // or drawn elsewhere fails.
        const runtime::ImageCommand dibujado{
            sprite.image, sprite.frame, sprite.bounds(),
            sprite.upside_down ? runtime::Rotation::half : runtime::Rotation::none};
        EXPECT_THAT(banco.dibujo().commands(), testing::Contains(runtime::DrawCommand(dibujado)))
            << nombre;
    }
    for (const auto& [camino, fondo] : {std::pair{"", "fondo_menu"},
                                        {"llama_manual", "fondo_manual"},
                                        {"empezar_partida", "fondo_tablero"}}) {
        Banco banco;
        banco.tocar(camino);
        const runtime::DrawList lista = banco.dibujo();
        // Drawing goes from back to front, so the first command has to be the background, and it
        // must fill the whole 1280 by 800.
        const auto& detras = std::get<runtime::ImageCommand>(lista.commands().front());
        EXPECT_EQ(std::pair(detras.image->name, detras.box),
                  std::pair(std::string_view(fondo), Rect{0, 0, 1280, 800}));
    }

    Banco banco;
    banco.tocar("empezar_partida pausa_marcha");
    // Drops the calls made so far, the request for the banner among them, so that the move is the
    // one call left to compare.
    banco.ads.take_calls();
    // A tall banner, 120 by 600. Its right edge goes to 1060 + 120 = 1180 and its middle to 100 +
    // 300 = 400.
    banco.ads.reports.push_back({"banner_load", true, 120, 600});
    banco.esperar_fotogramas(1);
    // Stops the test if it fails, because the first area below is the place where the banner is
    // now expected.
    ASSERT_EQ(banco.ads.take_calls(), fakes::Lines{"move at 1060,100"});
    // Nor may a control cover either tray, where the captured pieces are shown.
    const std::pair<Rect, const char*> libres[] = {
        {{1060, 100, 120, 600},
         "menu_inicial ver_las_piezas partida_blancas_nueva retroceder_negras retroceder_blancas"},
        {{12, 80, 240, 60}, "reloj_negras reloj_blancas pausa_marcha"},
        {{12, 665, 240, 60}, "reloj_negras reloj_blancas pausa_marcha"}};
    for (const auto& [libre, nombres] : libres) {
        for (const std::string& nombre : palabras(nombres)) {
            // Goes through each pixel; right() and bottom() are the first ones outside, so a
            // control may touch an area without a gap. For the banner that means x from 1060 to
            // 1179 and y from 100 to 699.
            for (int y = libre.y; y < libre.bottom(); ++y) {
                for (int x = libre.x; x < libre.right(); ++x) {
                    // An ASSERT, as one control over an area would otherwise fail once for each
                    // pixel that it covers.
                    ASSERT_FALSE(banco.objeto(nombre).contains({x, y})) << nombre;
                }
            }
        }
    }
}

}  // namespace
}  // namespace nocteval
