/*
 * Paints draw lists onto an off-screen canvas and checks the pixels and the boxes that the painter
 * reports. Most of the lists come from a Banco, which plays the game by touches and waits; the
 * text and line tests build their own. The painter remembers what it last painted and redraws only
 * the difference, so several tests compare a canvas painted step by step with a fresh one. The
 * last part measures texts instead, to see that they stay in their boxes.
 */
#include <gtest/gtest.h>

#include "screens/ritmos.h"
#include "support/banco.h"
#include "support/canvas.h"

namespace nocteval {
namespace {

using runtime::Rect;

TEST(Painter, PaintingOnlyWhatChangedGivesThePixelsOfAFreshPainting) {
    // At this size the layout is scaled by 500 / 800 = 0.625 to 800 pixels wide. The 101 pixels
    // left over do not halve evenly, and most layout coordinates fall between pixels, so a wrongly
    // rounded repaint area would leave traces.
    const runtime::Size size{901, 500};
    Canvas canvas(size);
    Banco banco("8/P7/7k/8/8/8/8/K7 w");
    // The steps build on one another: the pawn is picked up, carried to a far corner, dropped on
    // b5, where it cannot go, and then promoted from a7, so they must run in this order.
    const std::function<void()> steps[] = {[&] { banco.pulsar(centro("a7")); },
                                           [&] { banco.llevar({1270, 3}); },
                                           [&] { banco.soltar(centro("b5")); },
                                           [&] { banco.arrastrar("a7a8"); },
                                           [&] { banco.esperar_segundos(1); },
                                           [&] { banco.tocar("elegir_dama_blanca ver_las_piezas"); },
                                           [&] { banco.tocar("menu_inicial"); }};
    for (const auto& step : steps) {
        step();
        canvas.paint(banco.dibujo());
        Canvas fresh(size);
        fresh.paint(banco.dibujo());
        // The canvas carries its pixels into the next step, so the test stops at the first
        // difference instead of reporting it again for each later step.
        ASSERT_TRUE(same_pixels(
            {0, 0, size.width, size.height}, [&](int x, int y) { return canvas.rgb(x, y); },
            [&](int x, int y) { return fresh.rgb(x, y); }))
            << "step " << &step - steps;
    }
}

TEST(Painter, PaintsNothingWhileNothingChangesAndLittleForATick) {
    Canvas canvas;
    Banco banco(posicion_de_salida);
    canvas.paint(banco.dibujo());
    // The drawing must stay the same for 29 frames and change on the thirtieth. The area returned
    // by paint is zero wide when nothing was repainted; the tick may cover fewer than 188 * 70 =
    // 13160 pixels.
    banco.esperar_fotogramas(29);
    EXPECT_EQ(canvas.paint(banco.dibujo()).w, 0);
    banco.esperar_fotogramas(1);
    const SDL_Rect tick = canvas.paint(banco.dibujo());
    EXPECT_GT(tick.w, 0);
    EXPECT_LT(tick.w * tick.h, 188 * 70);
    // Forgetting the last painting makes the next one cover the full width, although the drawing
    // is the same.
    canvas.painter.invalidate();
    EXPECT_EQ(canvas.paint(banco.dibujo()).w, 1280);
}

TEST(Painter, EachDrawnSquareIsTheOneThatATouchThereSnapsTo) {
    Canvas canvas;
    canvas.paint(Banco(posicion_de_salida).dibujo());
    for (int escaque = 1; escaque <= 64; ++escaque) {
        const Casilla square = Casilla::de_escaque(escaque);
        const Rect zone = square.zona();
        // Both corners lie inside the zone, since right and bottom are one past its last pixel.
        // They must show the square itself and not a piece standing on it.
        for (const Punto corner : {Punto{zone.x, zone.y}, {zone.right() - 1, zone.bottom() - 1}}) {
            // The lowest byte, blue, is enough to tell a dark square from a light one. On a1
            // letter and number are equally far along, their sum is even and the square is dark.
            const bool dark = (canvas.rgb(corner.x, corner.y) & 0xFF) < 0x80;
            EXPECT_EQ(dark, (square.letra + square.numero) % 2 == 0) << nombre_de(square);
            EXPECT_EQ(Casilla::bajo(corner), square);
        }
    }
}

TEST(Painter, PaintsAtAnyWindowSizeAndComesBackWhole) {
    Banco tablero(posicion_de_salida);
    tablero.partida().mensajes_tablero = {MensajeError::deja_al_rey_en_jaque,
                                          ResultadoPartida::tablas};
    Banco menu;
    for (Banco* banco : {&menu, &tablero}) {
        Canvas canvas;
        // Sizes at which no letter can be set.
        for (const runtime::Size size : {runtime::Size{1280, 12}, {300, 4}, {10, 10}, {1, 1}}) {
            const platform::Surface tiny = platform::blank_surface(size);
            // The same painter serves surfaces of changing size, so it must notice each change and
            // repaint the whole surface. Its return to the canvas below must leave nothing over
            // from the tiny sizes.
            const SDL_Rect area = canvas.painter.paint(banco->dibujo(), *tiny);
            EXPECT_EQ(std::pair(area.w, area.h), std::pair(size.width, size.height));
        }
        canvas.paint(banco->dibujo());
        Canvas fresh;
        fresh.paint(banco->dibujo());
        EXPECT_TRUE(same_pixels(
            {0, 0, 1280, 800}, [&](int x, int y) { return canvas.rgb(x, y); },
            [&](int x, int y) { return fresh.rgb(x, y); }));
    }
}

/// The box of the pixels painted brighter than half white.
SDL_Rect lit_box(const Canvas& canvas) {
    const int width = canvas.surface->w;
    const int height = canvas.surface->h;
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The shift leaves the red byte, which can stand for brightness because the tests that
            // use this box paint in white.
            if ((canvas.rgb(x, y) >> 16) < 128) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // The right and bottom edges are included, hence the added one: a single lit pixel gives a box
    // of 1 by 1. If nothing is lit the size comes out negative, -1280 by -800 on a canvas of 1280
    // by 800.
    return {left, top, right + 1 - left, bottom + 1 - top};
}

TEST(Painter, SetsEachTextByItsAnchorAndTurnsItRound) {
    using runtime::Anchor;
    using runtime::Rotation;
    // Full blocks fill their line from top to bottom, so their pixels are the text's whole box.
    // The anchor lies at this fraction, in halves, of the painted box's width and height.
    const std::tuple<Anchor, Rotation, Punto> cases[] = {
        {Anchor::top_left, Rotation::none, {0, 0}},
        {Anchor::centre, Rotation::none, {1, 1}},
        {Anchor::middle_right, Rotation::none, {2, 1}},
        {Anchor::top_left, Rotation::quarter, {0, 2}},
        {Anchor::centre, Rotation::quarter, {1, 1}},
        {Anchor::middle_right, Rotation::quarter, {1, 0}},
        {Anchor::top_left, Rotation::half, {2, 2}},
        {Anchor::centre, Rotation::half, {1, 1}},
        {Anchor::middle_right, Rotation::half, {0, 1}},
    };
    const Punto at{640, 400};
    // A quarter turn runs anticlockwise: the text's top left corner comes to the bottom left of
    // the painted box, {0, 2}, and its right end to the top, {1, 0}.
    for (const auto& [anchor, rotation, fraction] : cases) {
        Canvas canvas;
        runtime::DrawList list;
        list.text({.text = "\u2588\u2588\u2588",
                   .at = at,
                   .font = {runtime::Typeface::sans, 40},
                   .color = {255, 255, 255},
                   .anchor = anchor,
                   .rotation = rotation});
        canvas.paint(list);
        const SDL_Rect box = lit_box(canvas);
        // Three blocks are wider than they are tall, upright or upside down.
        EXPECT_EQ(box.w > box.h, rotation != Rotation::quarter);
        // A fraction of 0, 1 or 2 picks the left edge, the middle or the right edge of the box,
        // and that point must lie within two pixels of the anchor.
        EXPECT_NEAR(box.x + box.w * fraction.x / 2, at.x, 2)
            << static_cast<int>(anchor) << ' ' << static_cast<int>(rotation);
        EXPECT_NEAR(box.y + box.h * fraction.y / 2, at.y, 2)
            << static_cast<int>(anchor) << ' ' << static_cast<int>(rotation);
    }
}

TEST(Painter, DrawsALineFromEndToEndOnePixelThickAtAnyScale) {
    // The window's size, the line's ends and the box of its pixels, both ends included; at a
    // quarter the size, a length rounds to the nearest pixel.
    const std::tuple<runtime::Size, Punto, Punto, Rect> lines[] = {
        {{1280, 800}, {100, 100}, {199, 100}, {100, 100, 100, 1}},
        {{1280, 800}, {300, 150}, {300, 101}, {300, 101, 1, 50}},
        {{320, 200}, {100, 100}, {199, 100}, {25, 25, 26, 1}},
        {{320, 200}, {300, 150}, {300, 101}, {75, 25, 1, 13}},
    };
    // At a quarter of the size, the line from 100 to 199 spans 99 / 4 = 24.75 pixels, rounded to
    // 25, and counting both ends gives a box 26 wide. The upright one spans 49 / 4 = 12.25,
    // rounded to 12, and is 13 high.
    for (const auto& [size, from, to, painted] : lines) {
        Canvas canvas(size);
        runtime::DrawList list;
        list.line(from, to, {255, 255, 255});
        canvas.paint(list);
        const SDL_Rect box = lit_box(canvas);
        EXPECT_EQ(Rect(box.x, box.y, box.w, box.h), painted) << size.width << ' ' << from.x;
    }
}

/// Each text that begins in one of the boxes must end in it too, and no two texts may overlap.
void expect_tidy_texts(Canvas& canvas, Banco& banco, std::initializer_list<Rect> boxes) {
    const runtime::DrawList list = banco.dibujo();
    std::vector<SDL_Rect> areas;
    for (const runtime::DrawCommand& command : list.commands()) {
        const auto* text = std::get_if<runtime::TextCommand>(&command);
        // A digit's box holds blank margins, which do reach into its neighbours'.
        if (!text || text->font == fuente::digitos) continue;
        // Areas are in window pixels and boxes in layout units, so the two can be compared only on
        // a canvas of the layout's own size.
        const SDL_Rect area = canvas.painter.area_of(command);
        for (const Rect box : boxes) {
            EXPECT_TRUE(!box.contains(text->at) ||
                        (box.contains({area.x, area.y}) &&
                         box.contains({area.x + area.w, area.y + area.h})))
                << text->text;
        }
        // Comparing with the areas gathered so far tests each pair once. Texts that merely share
        // an edge do not intersect.
        for (const SDL_Rect& other : areas)
            EXPECT_FALSE(SDL_HasIntersection(&area, &other)) << text->text;
        areas.push_back(area);
    }
}

TEST(Layout, EveryTextStaysInItsBoxAndTouchesNoOther) {
    Canvas canvas;
    for (const OpcionDeRitmo& opcion : opciones_de_ritmo) {
        Banco banco;
        banco.tocar("90_minutos");
        banco.tocar(opcion.nombre);
        expect_tidy_texts(canvas, banco,
                          {{730, 350, 500, 162}, {24, 350, 692, 162}, {24, 520, 980, 230}});
        banco.tocar("empezar_partida");
        // The messages are put in place directly, so that their texts can be measured without
        // playing to a position that causes them.
        banco.partida().mensajes_tablero = {MensajeError::deja_al_rey_en_jaque,
                                            ResultadoPartida::tablas};
        expect_tidy_texts(canvas, banco, {{204, 149, 70, 507}, {46, 334, 60, 136}});
    }
    Banco banco;
    banco.tocar("llama_manual");
    // The page is checked before the touch that turns it, so the first one measured is the page on
    // which the manual opens.
    for (int page = 0; page < 7; ++page) {
        expect_tidy_texts(canvas, banco, {{170, 90, 385, 640}, {580, 90, 390, 640}});
        banco.tocar("mas");
    }
}

}  // namespace
}  // namespace nocteval
