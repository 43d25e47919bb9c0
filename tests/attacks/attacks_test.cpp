/*
 * Runs the attack searches on small positions written as FEN and checks what they leave behind.
 * The fixture owns one board and a reference to its search registers; a test sets up a position,
 * calls a routine with the Actor that colocar returns and then reads the registers and the actor.
 * A later search overwrites those registers, so results have to be read before the next call. The
 * shield tests depend on this too, since an attack search runs just before them.
 */
#include <gmock/gmock.h>

#include "attacks/ataques.h"
#include "attacks/escudo.h"
#include "attacks/geometria.h"
#include "support/banco.h"

namespace nocteval {
namespace {

struct Attacks : testing::Test {
    // Translates the square number in donde_buscamos to a name such as "h1"; it describes the
    // latest search, so call it before starting another.
    std::string examinado() { return nombre_de(Casilla::de_escaque(busqueda.donde_buscamos)); }

    Banco banco;
    // Refers into banco and must stay declared after it, because members are initialised in order
    // of declaration.
    RegistrosBusqueda& busqueda = banco.partida().registros_busqueda;
};

TEST_F(Attacks, TheSweepReportsTheFirstAttackerAndCountsTheSearchesThatHit) {
    struct Caso {
        const char* que;
        const char* fen;
        Bando bando;
        std::string primero;
        int jaques;
    };
    // The last column counts searches that hit, not attackers: the knights on c3 and d2 both reach
    // e4, yet the expected number is 1. A rook on h1 and a bishop on b4 against e1 give 2, with h1
    // met first.
    const Caso casos[] = {
        {"right before up-left", "7k/8/8/8/1b6/8/8/4K2r", blancas, "h1", 2},
        {"knights last", "7k/8/8/8/7b/3n4/8/4K3", blancas, "h4", 2},
        {"two knights count once", "7k/8/8/8/4K3/2n5/3n4/8", blancas, "c3", 1},
        {"the nearer of two on a line", "4r2k/8/4q3/8/8/8/8/4K3", blancas, "e6", 1},
        {"seven squares away", "7k/8/8/8/8/8/8/K6q", blancas, "h1", 1},
        {"any piece ends a line", "r6k/8/8/8/P7/8/8/K5nr", blancas, "", 0},
        {"a Black pawn", "7k/8/8/5p2/4K3/8/8/8", blancas, "f5", 1},
        {"a White pawn", "8/8/8/4k3/3P4/8/8/K7", negras, "d4", 1},
        {"pawns ahead, behind and far", "7k/8/6p1/4p3/4K3/3p1p2/8/8", blancas, "", 0},
        {"the wrong kind of line", "k3b3/7r/8/8/4K3/8/8/8", blancas, "", 0},
        {"a king never counts", "8/8/8/4k3/4K3/8/8/8", blancas, "", 0},
    };
    for (const auto& [que, fen, bando, primero, jaques] : casos) {
        SCOPED_TRACE(que);
        Actor actor = banco.colocar(fen);
        const Punto rey = banco.partida().tablero.rey(bando);
        // The square examined names an attacker after a hit alone, so a miss is compared as an
        // empty string. This has to be read before the counting routine runs.
        EXPECT_EQ(ver_si_escaque_atacado[bando].en(actor, rey) ? examinado() : "", primero);
        ver_cuantos_jaques_rey[bando](actor);
        EXPECT_EQ(busqueda.numero_jaques, jaques);
        EXPECT_EQ(busqueda.es_jaque, jaques > 0);
        EXPECT_EQ(busqueda.posicion, Casilla::bajo(rey).escaque());
    }
}

TEST_F(Attacks, AScanLeavesTheRegistersOnTheSquareThatEndedIt) {
    Actor actor = banco.colocar("k7/8/4n3/8/2P2r2/8/8/K7");
    // All four scans below start from e4. They meet a Black rook on f4, a Black knight on e6, a
    // White pawn on c4 and the empty edge square e1.
    busqueda.posicion = situar(actor, centro("e4"));
    const auto tras = [&](const BusquedaEnLinea& buscar) {
        buscar(actor);
        // The registers hold the examined square both as a point and as a number, and the two must
        // agree.
        EXPECT_EQ(Punto(busqueda.punto_examinado()), centro(examinado()));
        return std::tuple(busqueda.es_jaque, examinado(), nombre_de(Casilla::bajo(actor.centro())),
                          actor.libre, static_cast<int>(busqueda.pieza_que_ataca));
    };
    // The order of the four calls matters. The knight's class, 11, is still in the register after
    // the scans to the left and downwards, which find no Black piece, and the last one leaves the
    // actor on c4, where the scan before it ended.
    EXPECT_EQ(tras(buscar_a_la_derecha_blancas), std::tuple(true, "f4", "f4", true, 12));
    EXPECT_EQ(tras(buscar_hacia_arriba_blancas), std::tuple(false, "e6", "e6", true, 11));
    EXPECT_EQ(tras(buscar_a_la_izquierda_blancas), std::tuple(false, "c4", "c4", false, 11));
    EXPECT_EQ(tras(buscar_hacia_abajo_blancas), std::tuple(false, "e1", "c4", false, 11));
}

TEST_F(Attacks, TheJumpTableHoldsExactlyTheKnightsMoves) {
    Actor actor = banco.colocar(posicion_de_salida);
    // Asks the move rule about all 64 destinations and compares the accepted differences with the
    // table, in any order. From square 1 they are 10 (c2, square 11) and 17 (b3, square 18).
    for (int origen = 1; origen <= 64; ++origen) {
        std::vector<int> saltos;
        for (int destino = 1; destino <= 64; ++destino) {
            actor.numero_escaque_1_64_origen = origen;
            actor.numero_escaque_1_64_destino = destino;
            movimiento_correcto_caballo(actor);
            if (actor.movimiento_correcto) saltos.push_back(destino - origen);
        }
        const std::span<const int> tabla = saltos_desde(origen);
        EXPECT_THAT(saltos, testing::UnorderedElementsAreArray(tabla.begin(), tabla.end()))
            << origen;
    }
    // An origin off the board gives an empty span instead of an index outside the table.
    for (const int fuera : {-9, 0, 65}) EXPECT_TRUE(saltos_desde(fuera).empty());
}

TEST_F(Attacks, TheShieldTestFindsADestinationBetweenKingAndAttacker) {
    struct Caso {
        const char* fen;
        const char* destino;
        bool recta;
        bool diagonal;
    };
    // A shield must stand strictly between king and attacker. With the rook on e8 and the king on
    // e1, e7 shields and d4 does not; with the rook on e5, e6 lies behind it. A knight's check on
    // a1 cannot be shielded on b2.
    const Caso casos[] = {
        {"4r2k/8/8/8/8/8/8/4K3", "e7", true, false},  {"4r2k/8/8/8/8/8/8/4K3", "d4", false, false},
        {"7k/8/8/4r3/8/8/8/4K3", "e6", false, false}, {"k6b/8/8/8/8/8/8/K7", "g7", false, true},
        {"7k/8/8/8/8/1n6/8/K7", "b2", false, false},  {"4r2k/8/8/4K3/8/8/8/8", "e6", true, false},
        {"4r2k/8/4K3/8/8/8/8/8", "e7", false, false},  // Too near the edge for the walk to start.
    };
    for (const auto& [fen, destino, recta, diagonal] : casos) {
        Actor actor = banco.colocar(fen);
        // Searches for the attacker again before each shield test, so that both tests start from
        // registers set by a fresh hit.
        const auto escuda = [&, destino = destino](void (*prueba)(Actor&)) {
            actor.jugada().posicion_final() = centro(destino);
            EXPECT_TRUE(
                ver_si_escaque_blanco_atacado.en(actor, actor.partida.tablero.rey(blancas)));
            prueba(actor);
            return actor.movida_corta;
        };
        EXPECT_EQ(escuda(ver_movida_corta_vertical_horizontal), recta) << fen << ' ' << destino;
        EXPECT_EQ(escuda(ver_movida_corta_diagonal), diagonal) << fen << ' ' << destino;
    }
}

}  // namespace
}  // namespace nocteval
