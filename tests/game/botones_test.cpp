#include <gmock/gmock.h>

#include "support/banco.h"

namespace nocteval {
namespace {

using testing::Contains;
using testing::Not;

/// A touch on a square that turned out to be empty, and a slide to the control.
void resbalar_hasta(Banco& banco, std::string_view control) {
    banco.pulsar(centro("e5"));
    banco.llevar(centro("f5"));
    banco.soltar(banco.sprite(control).position);
}

TEST(BoardButtons, ThatThrowTheGameAwayAnswerOnlyTheirOwnPress) {
    // The button, and a text of the screen that its own press leads to.
    for (const auto& [boton, texto] :
         {std::pair{"partida_blancas_nueva", "To start game click on the clock"},
          {"menu_inicial", "Nocteval Chess"}}) {
        Banco banco(posicion_de_salida);
        banco.jugar("e2e4");
        banco.ads.take_calls();
        resbalar_hasta(banco, boton);
        EXPECT_EQ(banco.runtime().screen(), "tablero") << boton;
        EXPECT_EQ(banco.pieza_en("e4"), "peon_blanco_e") << boton;
        EXPECT_EQ(banco.turno(), 3) << boton;
        EXPECT_EQ(banco.sprite(boton).frame, 0) << boton;
        EXPECT_THAT(banco.ads.take_calls(), Not(Contains("remove"))) << boton;
        EXPECT_THAT(banco.textos(), Not(Contains(texto))) << boton;

        // Its own press counts, though the finger wanders off and back.
        const Punto encima = banco.sprite(boton).position;
        banco.pulsar(encima);
        banco.llevar(centro("e5"));
        banco.soltar(encima);
        EXPECT_THAT(banco.textos(), Contains(texto)) << boton;
    }
}

TEST(BoardButtons, OthersStillActOnAReleaseWhosePressBeganElsewhere) {
    // The control, and the turn state that it leaves.
    for (const auto& [control, turno] : {std::pair{"ver_las_piezas", 8}, {"pausa_marcha", 17}}) {
        Banco banco(posicion_de_salida);
        banco.jugar("e2e4");
        resbalar_hasta(banco, control);
        EXPECT_EQ(banco.turno(), turno) << control;
    }
}

}  // namespace
}  // namespace nocteval
