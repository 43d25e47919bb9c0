/*
 * Checks two rules about kings in positions set up from FEN text: which squares the enemy king
 * denies, and whether a piece is pinned to its king. Banco sets up each position and hands back
 * the Actor through which the questions are asked. The pin test also reads the search registers
 * after the call, because some of them must come back unchanged.
 */
#include <gtest/gtest.h>

#include "pins/clavada.h"
#include "pins/movida_rey.h"
#include "support/banco.h"

namespace nocteval {
namespace {

TEST(Pins, TheOtherKingKeepsAKingOffItsEightNeighboursOnly) {
    Banco banco;
    Actor actor = banco.colocar("8/8/8/3k4/8/8/8/K7");
    std::string vedados;
    for (int escaque = 1; escaque <= 64; ++escaque) {
        const Casilla casilla = Casilla::de_escaque(escaque);
        // A true answer means that the square is forbidden. The black king's own d5 must not be
        // reported, so eight names remain, from c4 to e6.
        if (ver_si_rey_blanco_puede_mover.en(actor, casilla.centro()))
            vedados += nombre_de(casilla);
    }
    EXPECT_EQ(vedados, "c4d4e4c5e5c6d6e6");
}

TEST(Pins, ThePinTestAnswersWithoutDisturbingTheSweepThatAsks) {
    struct Caso {
        const char* que;
        const char* fen;
        const char* pieza;
        bool clavada;
        // Where the sweep stops: on the king if the piece is pinned, otherwise on the square that
        // settled the matter, such as e8, where a bishop cannot pin along a file.
        const char* donde_acaba;
    };
    const Caso casos[] = {
        {"on a file", "4r2k/8/8/8/4R3/8/8/4K3", "e4", true, "e1"},
        {"on a rank", "7k/8/8/8/8/8/8/q2RK3", "d1", true, "e1"},
        {"on the long diagonal", "q6k/8/8/8/8/8/6R1/7K", "g2", true, "h1"},
        {"a Black piece", "k7/8/2p5/8/8/5B2/8/K7", "c6", true, "a8"},
        {"the wrong kind of piece", "4b2k/8/8/8/4R3/8/8/4K3", "e4", false, "e8"},
        {"the pinner is hidden", "4r2k/8/4n3/8/4R3/8/8/4K3", "e4", false, "e6"},
        {"another piece shields the king", "4r2k/8/8/8/4R3/8/4P3/4K3", "e4", false, "e2"},
        {"nothing up to the edge", "7k/8/8/8/8/8/5B2/4K3", "f2", false, "h4"},
        {"off the king's lines", "7k/8/8/8/b7/1N6/8/4K3", "b3", false, "b3"},
    };
    Banco banco;
    for (const auto& [que, fen, pieza, clavada, donde_acaba] : casos) {
        SCOPED_TRACE(que);
        Actor actor = banco.colocar(fen);
        RegistrosBusqueda& busqueda = actor.busqueda();
        const Bando bando = ficha(actor.pieza_en(centro(pieza))).bando;
        recordar_rey(actor, bando);
        // Stands for a sweep already under way on g5, which must still be there after the call.
        busqueda.posicion = situar(actor, centro("g5"));
        calcular_coordenadas.de(actor, casilla(pieza).escaque());

        EXPECT_EQ(pieza_clavada(actor, bando), clavada);
        EXPECT_EQ(busqueda.donde_buscamos, casilla(donde_acaba).escaque());
        EXPECT_TRUE(clavada || busqueda.punto_examinado() == centro(pieza));
        EXPECT_EQ(busqueda.posicion, casilla("g5").escaque());
        EXPECT_EQ(busqueda.casilla(), casilla("g5"));
        EXPECT_FALSE(busqueda.es_jaque);
    }
}

}  // namespace
}  // namespace nocteval
