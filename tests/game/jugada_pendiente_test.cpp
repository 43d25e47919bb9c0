/*
 * Covers the time between a drop and the clock press, when a move can still be taken back and a
 * promotion may be waiting for its piece. The take-back test compares snapshots from estado before
 * a move and after its undoing, along with the images drawn. The promotion tests work on a fixture
 * that is itself a board, so they call its touches and drags directly and follow the turn state,
 * the clocks and the visible pieces.
 */
#include <gmock/gmock.h>

#include "support/banco.h"

namespace nocteval {
namespace {

/// All that a move changes and its take-back has to restore.
auto estado(Banco& banco) {
    Partida& partida = banco.partida();
    std::vector<std::tuple<bool, Punto, double, int>> piezas;
    for (const NumeroPieza pieza : todas_las_piezas) {
        const PiezaEnReposo& reposo = partida.tablero[pieza];
        // A piece whose moves are not counted gives a null pointer, which is recorded as 0.
        const int* movidas = partida.derechos_especiales.movidas_de(pieza);
        piezas.emplace_back(reposo.existe, reposo.position, reposo.scale, movidas ? *movidas : 0);
    }
    const auto [hombres_b, hombres_n, puntos_b, puntos_n] = partida.material_capturado;
    const RegistroJugada& jugada = partida.registro_jugada;
    // The tuple holds copies, so a snapshot stays as it was while the game moves on.
    return std::tuple(piezas, banco.turno(), partida.piezas_activas.valores,
                      partida.registro_coronacion.peon_coronado.valores,
                      partida.derechos_especiales.avanzado_dos_pasos, hombres_b, hombres_n,
                      puntos_b, puntos_n, jugada.indicador_captura_pieza,
                      jugada.indicador_complemento_blancas, jugada.indicador_complemento_negras);
}

TEST(TakeBack, RestoresEverythingThatThePendingMoveChanged) {
    struct Caso {
        std::string_view fen;
        const char* antes;  ///< Played and pressed first: nothing of these is taken back.
        const char* jugadas;
    };
    // The moves in a row are alternatives, not a sequence: each is taken back before the next is
    // dragged. The first two rows go through double steps, captures, both castlings, en passant
    // and promotions for either side.
    const Caso casos[] = {
        {"r3k2r/1P6/8/3pP3/8/8/P7/R3K2R w KQkq d6", "",
         "a2a4 h1h8 e1g1 e1c1 e1d2 e5d6 b7b8n b7a8q"},
        {"r3k2r/p7/8/8/3Pp3/8/1p6/R3K2R b KQkq d3", "", "a7a5 h8h1 e8g8 e8c8 e4d3 b2a1r"},
        {"4k3/2p5/8/3pP3/8/8/8/4K3 w - d6", "e5d6 e8d8", "d6c7 e1e2"},
        {"4k3/8/8/8/8/8/p7/R3K3 w", "a1a2 e8d8", "a2a5 e1e2"},
        {"4k3/8/8/8/8/8/8/4K2R w K", "e1g1 e8d8", "g1h1 f1f8"},
        {"1r2k3/P7/8/8/8/8/8/4K3 w", "a7b8q e8e7", "b8b4 e1e2"},
    };
    for (const auto& [fen, antes, jugadas] : casos) {
        SCOPED_TRACE(antes);
        Banco banco(fen);
        banco.jugar(antes);
        // Turn state 1 means that White is to move; the rows otherwise start with Black.
        const Bando bando = banco.turno() == 1 ? blancas : negras;
        const auto inicial = estado(banco);
        // The pictures alone, since the clocks' seconds run on.
        const auto dibujo = banco.dibujados<runtime::ImageCommand>();
        for (const std::string& jugada : palabras(jugadas)) {
            ASSERT_EQ(banco.arrastrar(jugada), MensajeError::ninguno) << jugada;
            // The opponent's button must not undo the move, so the state still has to differ from
            // the first snapshot.
            banco.tocar(boton_de_retroceso[rival(bando)]);
            ASSERT_NE(estado(banco), inicial) << jugada;
            banco.tocar(boton_de_retroceso[bando]);
            // A second press finds nothing pending and must not reach back into moves that were
            // already confirmed.
            banco.tocar(boton_de_retroceso[bando]);
            ASSERT_EQ(estado(banco), inicial) << jugada;
            EXPECT_EQ(banco.dibujados<runtime::ImageCommand>(), dibujo) << jugada;
        }
    }
}

// Deriving from Banco lets the tests call its functions unqualified. Three White pawns stand one
// step from promotion, and no Black piece but the king can interfere.
struct Promotion : testing::Test, Banco {
    Promotion() : Banco("8/PPP5/7k/8/8/8/8/K7 w") {}

    // The four buttons come and go together, so the queen's stands for them all.
    bool eligiendo() { return runtime().find("elegir_dama_blanca"); }
    bool se_ve(NumeroPieza pieza) { return partida().tablero[pieza].visible; }
};

TEST_F(Promotion, FreezesPlayOnTheMoversTimeUntilTheChoice) {
    // Without a fifth letter the drag chooses no piece, and the choice stays open.
    arrastrar("b7b8");
    // The pawn is already in its tray cell before a piece has been chosen.
    EXPECT_EQ(partida().tablero[numero_de("peon_blanco_b")].position, (Punto{57, 95}));
    // Of these touches, showing the pieces is the one that stops the clocks. Hiding them again
    // sets White's clock going with the choice still open, so the other three left nothing behind.
    tocar("reloj_blancas retroceder_blancas pausa_marcha ver_las_piezas");
    EXPECT_EQ(relojes_en_marcha(), "");
    tocar("ver_las_piezas");
    EXPECT_EQ(turno(), 8);
    EXPECT_EQ(relojes_en_marcha(), "blancas");

    // The knight's button, third in the row: 430 + 2 * 100 = 630.
    tocar(Punto{630, 350});
    EXPECT_EQ(pieza_en("b8"), "caballo_blanco_2");
    // The new piece joins the others in being hidden.
    EXPECT_FALSE(se_ve(numero_de("caballo_blanco_2")));
    EXPECT_EQ(partida().registro_jugada.indicador_complemento_blancas, 33);
    EXPECT_EQ(turno(), 2);
    EXPECT_FALSE(eligiendo());
}

TEST_F(Promotion, OffersTwoExtrasOfAKind) {
    jugar("a7a8q h6h5 b7b8q h5h4");
    arrastrar("c7c8q");
    // Both extra queens are already on the board, so the third request is refused and the buttons
    // stay until another kind is picked.
    EXPECT_TRUE(eligiendo());
    tocar("elegir_torre_blanca");
    EXPECT_THAT((std::array{pieza_en("a8"), pieza_en("b8"), pieza_en("c8")}),
                testing::ElementsAre("dama_blanca_2", "dama_blanca_3", "torre_blanca_2"));
}

TEST_F(Promotion, ChosenWhileThePiecesAreShownWaitsForTheHide) {
    arrastrar("a7a8");
    // The choice takes effect at once, but the clock press is ignored while the pieces are shown,
    // and the state stays at 8 until they are hidden.
    tocar("ver_las_piezas elegir_dama_blanca reloj_blancas");
    EXPECT_EQ(turno(), 8);
    EXPECT_TRUE(se_ve(numero_de("dama_blanca_2")));
    EXPECT_TRUE(se_ve(numero_de("dama_negra"))) << "a piece in its tray";
    EXPECT_FALSE(se_ve(numero_de("peon_blanco_a"))) << "the parked pawn";
    tocar("ver_las_piezas");
    EXPECT_EQ(turno(), 2);
    EXPECT_EQ(relojes_en_marcha(), "blancas");
    EXPECT_FALSE(se_ve(numero_de("dama_blanca_2")));
}

TEST_F(Promotion, LeavesNothingOffTheBoardThatATouchPicksUp) {
    // The promoted pawn waits in its tray cell. The extras that no choice has made, or that a
    // take-back has removed, wait in the screen's corner.
    jugar("b7b8q h6h5");
    arrastrar("a7a8q");
    tocar("retroceder_blancas");
    for (const Punto punto : {Punto{57, 95}, Punto{1, 1}}) {
        audio.take_last();
        tocar(punto);
        // No pick-up sound, no change of turn and no message: the touch has to pass unnoticed.
        EXPECT_EQ(audio.last_played, "") << punto.x;
        EXPECT_EQ(turno(), 1) << punto.x;
        EXPECT_EQ(mensaje(), MensajeError::ninguno) << punto.x;
    }
}

TEST_F(Promotion, IsClosedByAFallenFlag) {
    arrastrar("a7a8");
    // The default control is five minutes, so this uses up all of White's time while the choice is
    // open.
    esperar_segundos(300);
    // Touches the place of the queen's button; the game is over, and nothing may be promoted any
    // more.
    tocar(Punto{430, 350});
    EXPECT_FALSE(eligiendo());
    EXPECT_EQ(turno(), 9);
    EXPECT_EQ(resultado(), "TIME");
}

}  // namespace
}  // namespace nocteval
