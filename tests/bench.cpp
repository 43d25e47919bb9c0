/*
 * Measures dropping a piece, pressing the clock and producing one frame of the board. The steps
 * run through medir, which puts back a saved copy of the game before each round and hands the
 * elapsed time to the library itself. That works because the benchmarks are registered with
 * opciones, which selects manual time.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "support/mano.h"

namespace {

using namespace nocteval;

constexpr std::string_view llena =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

/// Times `paso` alone, from the same state each time.
void medir(benchmark::State& estado, Banco& banco, const auto& paso) {
    // The copy is taken after the caller's preparation, so in clock_press the move already dragged
    // is part of the state that comes back.
    const Partida antes = banco.partida();
    for ([[maybe_unused]] auto _ : estado) {
        // Restoring happens before the clock is read, which keeps the cost of copying out of the
        // result.
        banco.partida() = antes;
        const auto inicio = std::chrono::steady_clock::now();
        paso();
        const std::chrono::duration<double> duracion = std::chrono::steady_clock::now() - inicio;
        estado.SetIterationTime(duracion.count());
    }
}

void drop(benchmark::State& estado, std::string_view fen, std::string_view desde,
          std::string_view hasta) {
    Banco banco(fen);
    Mano mano(banco);
    const Casilla origen = casilla(desde);
    const Casilla destino = casilla(hasta);
    medir(estado, banco, [&] {
        // A refused drop would be a different and shorter piece of work, so it is reported as an
        // error.
        if (!mano.arrastrar(origen, destino)) estado.SkipWithError("the drop was refused");
    });
}

void clock_press(benchmark::State& estado, std::string_view fen, std::string_view jugada) {
    Banco banco(fen);
    Mano mano(banco);
    // The move is made before the timing starts and stays pending; the measured step is the press
    // alone.
    if (!mano.mover(jugada)) return estado.SkipWithError("the move was refused");
    medir(estado, banco, [&] { mano.pulsar_reloj(); });
    // Shows what the last press led to, as a check that the position still exercises the intended
    // ending.
    estado.SetLabel(std::string(banco.resultado()));
}

void board_frame(benchmark::State& estado) {
    Banco banco(llena);
    runtime::DrawList lista;
    medir(estado, banco, [&] {
        banco.runtime().step();
        banco.runtime().draw(lista);
    });
}

void opciones(benchmark::internal::Benchmark* prueba) {
    prueba->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(drop, queen_captures, llena, "f3", "f6")->Apply(opciones);
BENCHMARK_CAPTURE(drop, castling, llena, "e1", "c1")->Apply(opciones);
BENCHMARK_CAPTURE(drop, along_a_pin,
                  "r1bqk1nr/pppp1ppp/2n5/4p3/1b1PP3/5N2/PPPB1PPP/RN1QKB1R w KQkq - 0 1", "d2", "c3")
    ->Apply(opciones);
BENCHMARK_CAPTURE(clock_press, thirteen_blocks, "1K5R/8/1pppppp1/k7/8/3q1n2/8/2r1r3 w - - 0 1",
                  "h8h5")
    ->Apply(opciones);
BENCHMARK_CAPTURE(clock_press, stalemate,
                  "2Q2bnr/4p1pq/5pkr/7p/2P4P/8/PP1PPPP1/RNB1KBNR w KQ - 0 1", "c8e6")
    ->Apply(opciones);
BENCHMARK(board_frame)->Apply(opciones);

}  // namespace
