/*
 * Plays every accepted move to a fixed depth from each listed position, and compares the number of
 * moves found at each depth with the known counts.
 */
#include <gtest/gtest.h>

#include "support/mano.h"

namespace nocteval {
namespace {

/// Adds the moves accepted at each depth to `cuentas`.
void contar(Banco& banco, Mano& mano, std::span<std::size_t> cuentas) {
    const fakes::Lines jugadas = mano.jugadas_aceptadas();
    cuentas.front() += jugadas.size();
    // The last depth is counted without being played. For "start" the root holds three counters,
    // its 20 moves recurse with two, and the calls left with one add up to 8902 and stop here.
    if (cuentas.size() == 1) return;

    const Partida antes = banco.partida();
    for (const std::string& jugada : jugadas) {
        ASSERT_TRUE(mano.mover(jugada)) << jugada;
        mano.pulsar_reloj();
        contar(banco, mano, cuentas.subspan(1));
        // Putting back the whole game undoes both the move and the clock press, so the next move
        // starts from the same position.
        banco.partida() = antes;
    }
}

struct Caso {
    const char* nombre;
    std::string_view fen;
    std::vector<std::size_t> cuentas;
};

void PrintTo(const Caso& caso, std::ostream* out) {
    *out << caso.nombre;
}

using Perft = testing::TestWithParam<Caso>;

TEST_P(Perft, AcceptsExactlyTheLegalMoves) {
    Banco banco(GetParam().fen);
    Mano mano(banco);
    std::vector<std::size_t> cuentas(GetParam().cuentas.size());
    contar(banco, mano, cuentas);
    EXPECT_EQ(cuentas, GetParam().cuentas);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Perft,
    testing::Values(
        Caso{"start", posicion_de_salida, {20, 400, 8902}},
        Caso{"en_passant", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238}},
        Caso{"castling",
             "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
             {48, 2039, 97862}},
        Caso{"promotion",
             "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
             {6, 264, 9467}}));

}  // namespace
}  // namespace nocteval
