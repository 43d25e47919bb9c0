/*
 * Plays short games and checks the verdict that a clock press brings: mate, stalemate, repetition,
 * too little material or too many quiet moves. jugar carries out the moves with their presses, and
 * resultado gives "-" while the game goes on. The later tests use dar_vueltas to pile up quiet
 * moves without a third repetition, so that the move count alone decides.
 */
#include <gmock/gmock.h>

#include "support/banco.h"

namespace nocteval {
namespace {

// In the row for the third time, the array with the knight on f3 arises after White's first, third
// and fifth moves, and the last of these draws. Where a move both mates and leaves little
// material, the mate counts.
TEST(GameEnd, ComesAtTheClockPressThatEarnsIt) {
    struct Caso {
        const char* que;
        std::string_view fen;
        const char* jugadas;
        std::string_view resultado;
    };
    // clang-format off
    const Caso casos[] = {
        {"mate",                      posicion_de_salida, "f2f3 e7e5 g2g4 d8h4", "MATE"},
        {"en passant answers",        "8/5K2/7N/7k/7p/8/3Q2P1/8 w", "g2g4", "-"},
        {"mate over material",        "kn6/2r5/1K6/3N4/8/8/8/8 w", "d5c7", "MATE"},
        {"a bare king stalemated",    "k7/8/1K6/8/8/8/8/2Q5 w", "c1c7", "DRAWN"},
        {"every kind hemmed in",      "2Q2bnr/4p1pq/5pkr/7p/2P4P/8/PP1PPPP1/RNB1KBNR w", "c8e6", "DRAWN"},
        {"a knight pinned",           "kn6/8/1K6/8/8/8/8/7R w", "h1h8", "DRAWN"},
        {"a bishop pinned on a rank", "kb6/8/1K6/8/8/8/8/7R w", "h1h8", "DRAWN"},
        {"a rook along its pin",      "kr6/2K5/1P6/8/8/8/8/7R w", "h1h8", "-"},
        {"a bishop along its pin",    "k7/1bK5/1P6/8/8/8/8/5B2 w", "f1g2", "-"},
        {"a pawn along its pin",      "k1K5/p6Q/8/8/8/8/3Q4/8 w", "d2a2", "-"},
        {"en passant alone",          "8/7N/2K5/8/k1p5/2Q5/1P6/8 w", "b2b4", "-"},
        {"a position twice",          posicion_de_salida, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", "-"},
        {"and a third time",          posicion_de_salida, "g1f3 g8f6 f3g1 f6g8 g1f3 b8c6 f3g1 c6b8 g1f3", "DRAWN"},
        {"two positions twice each",  posicion_de_salida, "b1c3 b8c6 c3b1 g8h6 g1h3 h6g8 h3g1 g8h6 g1h3", "-"},
        {"a bishop against a king",   "k7/8/8/8/8/2r5/1B6/K7 w", "b2c3", "DRAWN"},
        {"a minor piece each",        "kn6/8/8/8/8/2r5/1B6/K7 w", "b2c3", "DRAWN"},
        {"a rook against a king",     "k7/8/8/8/8/1r6/1R6/K7 w", "b2b3", "-"},
        {"three pawns",               "k7/8/8/8/8/1r6/PPP5/K7 w", "a2b3", "-"},
        {"a promoted knight",         "k7/7P/8/8/8/8/8/K7 w", "h7h8n", "-"},
    };
    // clang-format on
    for (const auto& [que, fen, jugadas, resultado] : casos) {
        SCOPED_TRACE(que);
        Banco banco(fen);
        banco.jugar(jugadas);
        EXPECT_EQ(banco.resultado(), resultado);
        // What follows holds for a finished game; rows that play on end here.
        if (resultado == "-") continue;
        EXPECT_EQ(banco.turno(), 9);
        EXPECT_EQ(banco.relojes_en_marcha(), "");
        EXPECT_THAT(banco.textos(), testing::Contains(resultado));
        // Once the game is over, no piece of either side may be picked up.
        EXPECT_THAT(banco.partida().piezas_activas.valores,
                    testing::Each(EstadoPiezaActiva::fuera));
    }
}

/// Plays that many moves of each side, in which two rooks circle at different paces so that no
/// position comes a third time.
void dar_vueltas(Banco& banco, int jugadas) {
    // Step n goes from file 1 + n % largo to the next, wrapping at the end: with largo 7, n = 6
    // gives g3a3. Circles of 7 and 6 files come together again after 42 steps, so 50 moves bring a
    // placement up twice at most.
    const auto paso = [](int n, int largo, int fila) {
        return nombre_de({1 + n % largo, fila}) + nombre_de({1 + (n + 1) % largo, fila});
    };
    for (int n = 0; n < jugadas; ++n) banco.jugar(paso(n, 7, 3) + ' ' + paso(n, 6, 5));
}

TEST(FiftyMoves, DrawAtASidesFiftyFirstQuietMoveUnlessItMates) {
    // After 50 steps White's rook is on b3, since 1 + 50 % 7 = 2. The pawn on c7 keeps Black's
    // rook from blocking on c8, which makes b3b8 mate; the pawn move h2h3 starts the count afresh.
    for (const auto& [jugada, resultado] :
         {std::pair{"b3b2", "DRAWN"}, {"b3b8", "MATE"}, {"h2h3", "-"}}) {
        Banco banco("7k/2p3pp/8/r7/8/R7/7P/7K w");
        dar_vueltas(banco, 50);
        banco.jugar(jugada);
        EXPECT_EQ(banco.resultado(), resultado) << jugada;
    }
}

TEST(FiftyMoves, APawnMoveOrACaptureRestartsBothCountsAndCastlingItsOwn) {
    struct Caso {
        const char* jugadas;
        int blancas;
        int negras;
    };
    for (const auto& [jugadas, de_blancas, de_negras] :
         {Caso{"c3b3 g7g6", -1, -1}, {"c3c5", -1, -1}, {"e1g1", -1, 1}, {"e1e2", 2, 1}}) {
        Banco banco("7k/6pp/8/r7/8/R7/7P/4K2R w K");
        // Two moves each leave both indices at 1, because the first stored move has index 0. So
        // e1e2 gives 2 and 1, castling sets White's alone to -1, and a capture or a pawn move by
        // either side sets both to -1.
        dar_vueltas(banco, 2);
        banco.jugar(jugadas);
        EXPECT_EQ(banco.partida().historial_posiciones.indice_tabla_blancas, de_blancas) << jugadas;
        EXPECT_EQ(banco.partida().historial_posiciones.indice_tabla_negras, de_negras) << jugadas;
    }
}

}  // namespace
}  // namespace nocteval
