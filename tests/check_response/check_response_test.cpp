/*
 * Puts a king in check and looks at the replies the game allows. The first test reads them from
 * outside, by touching the board and listening for the pick-up sound; the second reads the table
 * of forced moves that the clock press has filled. Where no piece can be picked up, the result has
 * to be mate.
 */
#include <gmock/gmock.h>

#include "support/banco.h"

namespace nocteval {
namespace {

/// The squares of the pieces that the side to move may pick up.
std::string libres(Banco& banco) {
    std::string escaques;
    // Goes by square number, so the names come out rank by rank: d3 is square 20 and b4 is 26,
    // hence "d3b4".
    for (int escaque = 1; escaque <= 64; ++escaque) {
        const Casilla casilla = Casilla::de_escaque(escaque);
        // Clears the last sound first; otherwise a pick-up on an earlier square would be credited
        // to this one.
        banco.audio.take_last();
        banco.tocar(casilla.centro());
        if (banco.audio.last_played == "coge_pieza") escaques += nombre_de(casilla);
    }
    return escaques;
}

TEST(ReplySearch, FreesOnlyThePiecesThatCanAnswer) {
    struct Caso {
        const char* que;
        const char* fen;
        const char* libres;
    };
    const Caso casos[] = {
        {"the king does not shield the square behind it", "7k/8/8/8/8/8/5PPP/4r1K1 w", ""},
        {"a capture and a block", "7k/8/8/8/1B6/3Q4/P4PPP/4r1K1 w", "d3b4"},
        {"a double check", "4r2k/8/8/8/8/3n4/R7/3QK3 w", "e1"},
        {"no block of a knight", "6rk/5Npp/8/8/8/1b6/r7/7K b", "b3"},
        {"a pinned piece cannot capture", "7k/8/8/2b5/8/8/5QPP/4r1K1 w", ""},
        {"a pinned piece cannot block", "7k/8/8/2b5/8/8/5RPP/r5K1 w", ""},
        {"a pawn blocks with two steps", "7k/8/8/8/K6r/2P5/3P1P2/1r2q3 w", "d2f2c3a4"},
        {"but not over a piece or from afar", "1r5k/8/8/n7/K6r/3n1P2/3P4/2b5 w", "f3a4"},
        {"en passant of the checker", "8/5K2/7N/7k/6Pp/8/3Q4/8 b - g3", "h4"},
        {"but not by a pinned pawn", "8/5K2/7N/7k/6Pp/8/3Q4/7R b - g3", ""},
        {"nor by a knight beside the checker", "3r3k/8/8/3pN3/1n2K3/8/5q2/8 w - d6", ""},
    };
    for (const auto& [que, fen, esperadas] : casos) {
        Banco banco(fen);
        EXPECT_EQ(libres(banco), esperadas) << que;
        // The list and the verdict must match: an empty list goes with MATE, while one free piece
        // is enough to play on.
        EXPECT_EQ(banco.resultado(), *esperadas ? "-" : "MATE") << que;
    }
}

TEST(ReplySearch, StoresThirteenBlocksNearestTheKingFirst) {
    Banco banco("1K5R/8/1pppppp1/k7/8/3q1n2/8/2r1r3 w - - 0 1");
    banco.jugar("h8h5");
    fakes::Lines bloqueos;
    // The rook on h5 checks along the rank and the king stands on a5, so the blocks fill b5 to g5
    // in that order. An entry holds a piece and its target; the piece's present square supplies
    // the first half of names such as "b6b5".
    for (const auto& [pieza, x, y] : banco.partida().tabla_jugadas_obligatorias.entradas) {
        // Unused slots of the table hold no piece.
        if (pieza == sin_pieza) continue;
        bloqueos.push_back(nombre_de(Casilla::bajo(banco.partida().tablero[pieza].position)) +
                           nombre_de(Casilla::bajo({x, y})));
    }
    EXPECT_EQ(bloqueos,
              palabras("b6b5 d3b5 c6c5 c1c5 d6d5 d3d5 e6e5 e1e5 f3e5 f6f5 d3f5 g6g5 f3g5"));
    // The entry stored last must be honoured as well as the first.
    EXPECT_EQ(banco.arrastrar("f3g5"), MensajeError::ninguno);
}

}  // namespace
}  // namespace nocteval
