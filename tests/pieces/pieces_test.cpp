/*
 * Drags, taps and cancels pieces on boards set up from short position strings, then checks the
 * message, the sound, the turn and where the piece ended. A touch first has to pass the pick-up
 * test, which has refusals of its own; only a lifted piece gets as far as the drop test. An
 * accepted drop moves turno() on by one and then waits for the clock press, while a refused one
 * puts the piece back and leaves the turn alone.
 */
#include <gmock/gmock.h>

#include "resources/recursos.h"
#include "support/banco.h"

namespace nocteval {
namespace {

// In "shape before the pin" the rook on e4 shields its king from e8, and d5 is off both its lines
// and its pin, so 4 shows that the shape was tested first. A pawn pinned on its rank differs: d4d3
// gives 4, but d4f7 gives 5.
TEST(Drop, IsAcceptedOrRefusedWithTheCodeOfTheFirstTestThatItFails) {
    struct Caso {
        const char* que;
        // The fields after the side to move may be left out, and then grant nothing: "castling
        // without the right" and "en passant too late" are refused for that alone.
        std::string_view fen;
        const char* jugada;
        // 0 stands for an accepted drop. A king's step onto an attacked square has no single code:
        // White's e1d1 gives 4, Black's e8d8 gives 5.
        int codigo;
    };
    // A drop that fails two tests tells their order: for each kind, the shape (4) comes before the
    // own king (5), and that before the destination (4). A king's reach and castling's conditions
    // (4) come before the check on its square (6), that before an attacked square (7), and that
    // before the king's destination.
    // clang-format off
    const Caso casos[] = {
        {"rook off its lines",          "7k/8/8/8/8/8/8/R3K3 w", "a1b2", 4},
        {"rook through a piece",        "7k/8/8/8/p7/8/8/R3K3 w", "a1a5", 4},
        {"rook onto the other king",    "k7/8/8/8/8/8/8/R3K3 w", "a1a8", 4},
        {"rook along its pin",          "4r2k/8/8/8/4R3/8/8/4K3 w", "e4e6", 0},
        {"rook off its pin",            "4r2k/8/8/8/4R3/8/8/4K3 w", "e4d4", 5},
        {"shape before the pin",        "4r2k/8/8/8/4R3/8/8/4K3 w", "e4d5", 4},
        {"pin before an own piece",     "4r2k/8/8/8/3PR3/8/8/4K3 w", "e4d4", 5},
        {"bishop wrapping the edge",    "7k/8/8/8/8/8/P7/1B2K3 w", "b1h2", 4},
        {"bishop pinned on a file",     "4r2k/8/8/8/8/8/4B3/4K3 w", "e2d3", 5},
        {"bishop: shape before pin",    "4r2k/8/8/8/8/8/4B3/4K3 w", "e2e4", 4},
        {"bishop: pin before its own",  "4r2k/8/8/8/8/3P4/4B3/4K3 w", "e2d3", 5},
        {"bishop along its pin",        "7k/7p/8/b7/8/8/3B4/4K3 w", "d2b4", 0},
        {"queen jumping",               "7k/8/8/8/8/8/8/3QK3 w", "d1e3", 4},
        {"queen: shape before pin",     "7k/8/8/8/8/8/8/r2QK3 w", "d1e3", 4},
        {"queen: pin before her own",   "7k/8/8/8/8/8/3P4/r2QK3 w", "d1d2", 5},
        {"queen taking her pinner",     "3k4/8/3q4/8/8/8/8/K2R4 b", "d6d1", 0},
        {"queen blocking by the table", "4rQ2/8/4K3/8/8/8/8/k7 w", "f8e7", 0},
        {"knight onto an own piece",    posicion_de_salida, "b1d2", 4},
        {"knight pinned",               "4r2k/8/8/8/8/8/4N3/4K3 w", "e2c3", 5},
        {"knight: shape before pin",    "4r2k/8/8/8/8/8/4N3/4K3 w", "e2e4", 4},
        {"knight: pin before its own",  "4r2k/8/8/8/8/2P5/4N3/4K3 w", "e2c3", 5},
        {"knight blocking",             "7k/7p/8/3N4/1b6/8/8/4K3 w", "d5c3", 0},
        {"knight ignoring the check",   "7k/7p/8/3N4/1b6/8/8/4K3 w", "d5f6", 5},
        {"pawn backward",               "7k/8/8/8/4P3/8/8/4K3 w", "e4e3", 4},
        {"pawn two from the third",     "7k/8/8/8/8/4P3/8/4K3 w", "e3e5", 4},
        {"pawn two over a piece",       "7k/8/8/8/8/4n3/4P3/4K3 w", "e2e4", 4},
        {"pawn pushing onto a piece",   "7k/4p3/4N3/8/8/8/8/4K3 b", "e7e6", 4},
        {"pawn diagonally to nothing",  posicion_de_salida, "e2d3", 4},
        {"pawn pinned on a rank",       "7k/8/8/8/K2P3r/8/8/8 w", "d4d5", 5},
        {"pawn backward, pinned",       "7k/8/8/8/K2P3r/8/8/8 w", "d4d3", 4},
        {"pawn onto a piece, pinned",   "7k/8/8/3n4/K2P3r/8/8/8 w", "d4d5", 4},
        {"pawn two over one, pinned",   "7k/8/8/8/8/4n3/K3P2r/8 w", "e2e4", 4},
        {"pawn's pin before its shape", "7k/8/8/8/K2P3r/8/8/8 w", "d4f7", 5},
        {"pawn: pin before its own",    "7k/8/8/4P3/K2P3r/8/8/8 w", "d4e5", 5},
        {"en passant too late",         "7k/8/8/3pP3/8/8/8/4K3 w", "e5d6", 4},
        {"en passant opening the rank", "8/8/1K6/8/kPp2R2/8/8/8 b - b3", "c4b3", 5},
        {"en passant along its pin",    "1K6/8/8/5k2/3Pp3/8/2Q5/8 b - d3", "e4d3", 0},
        {"en passant of the checker",   "8/5K2/7N/7k/6Pp/8/3Q4/8 b - g3", "h4g3", 0},
        {"White king into check",       "3r3k/8/8/8/8/8/8/4K3 w", "e1d1", 4},
        {"Black king into check",       "4k3/8/8/8/8/8/8/3R3K b", "e8d8", 5},
        {"king: reach before check",    "4k3/8/8/8/8/8/8/3R3K b", "e8d6", 4},
        {"king along the check",        "7k/8/8/8/r3K3/8/8/8 w", "e4f4", 4},
        {"king taking a guarded piece", "4k3/3P4/2P5/8/8/8/8/7K b", "e8d7", 4},
        {"castling past attacked b1",   "1r5k/8/8/8/8/8/8/R3K3 w Q", "e1c1", 0},
        {"castling without the right",  "k7/8/8/8/8/8/8/4K2R w", "e1g1", 4},
        {"castling over b1, in check",  "4r2k/8/8/8/8/8/8/RN2K3 w Q", "e1c1", 4},
        {"castling out of check",       "k3r3/8/8/8/8/8/8/4K2R w K", "e1g1", 6},
        {"castling: check first",       "4k3/8/8/8/1b6/6n1/8/4K2R w K", "e1g1", 6},
        {"castling across an attack",   "k7/8/8/8/8/8/4p3/4K2R w K", "e1g1", 7},
        {"castling onto an attack",     "4k2r/8/8/8/8/8/8/K5R1 b k", "e8g8", 7},
        {"castling next to the king",   "r3k3/1K6/8/8/8/8/8/8 b q", "e8c8", 5},
        {"castling: attack first",      "r3k3/1K6/8/8/8/8/8/3R4 b q", "e8c8", 7},
    };
    // clang-format on
    for (const auto& [que, fen, jugada, codigo] : casos) {
        SCOPED_TRACE(que);
        Banco banco(fen);
        // Read before the drop, because a refusal must leave the position key and the turn as they
        // were, and an accepted move must change both.
        const std::string antes = banco.clave();
        const int turno = banco.turno();
        EXPECT_EQ(static_cast<int>(banco.arrastrar(jugada)), codigo);
        EXPECT_EQ(banco.audio.last_played, codigo == 0 ? "soltar_pieza" : "error");
        EXPECT_EQ(banco.turno(), codigo == 0 ? turno + 1 : turno);
        EXPECT_EQ(banco.clave() == antes, codigo != 0);
    }
}

// In the first two rows, taking the queen on e5 opens the diagonal from h4 to the king. In the
// third, the rook on b1 still shields the king from a1, but the knight on d3 gives check all the
// same.
TEST(Drop, ThatDealsWithTheFirstAttackerIsStillRefusedForASecond) {
    const std::pair<const char*, const char*> casos[] = {{"7k/8/8/4q3/7b/6B1/8/4K3 w", "g3e5"},
                                                         {"7k/8/8/4q3/7b/6Q1/8/4K3 w", "g3e5"},
                                                         {"7k/8/8/8/8/3n4/8/r1R1K3 w", "c1b1"}};
    for (const auto& [fen, jugada] : casos) {
        Banco banco(fen);
        // The reply search would not let the piece be picked up.
        banco.partida().piezas_activas.valores.fill(EstadoPiezaActiva::libre);
        EXPECT_EQ(banco.arrastrar(jugada), MensajeError::deja_al_rey_en_jaque) << fen;
    }
}

// The first two games bring every piece back to its starting square, so only the memory of the
// moves can refuse castling. In the third, a bishop takes the rook on h1 and White's other rook
// retakes there: the corner is filled, but not by its own rook.
TEST(Drop, CastlingNeedsTheCornersOwnRookAndNeitherPieceEverMoved) {
    for (const char* jugadas :
         {"h1h2 a8a7 h2h1 a7a8", "e1e2 a8a7 e2e1 a7a8", "a1a3 b7h1 a3h3 a8a7 h3h1 a7a8"}) {
        Banco banco("kb6/1b6/p7/8/8/8/8/R3K2R w KQ");
        banco.jugar(jugadas);
        EXPECT_EQ(banco.arrastrar("e1g1"), MensajeError::jugada_ilegal) << jugadas;
    }
}

TEST(PickUp, TellsWhyAPieceMayNotMove) {
    Banco banco("4r2k/8/8/8/8/8/P7/4K3 w");
    const auto al_tocar = [&](Punto punto) {
        // Clears the last message and sound, so that a 0 or a silence belongs to this touch and
        // not to an earlier one.
        banco.partida().mensajes_tablero.numero_de_error = MensajeError::ninguno;
        banco.audio.take_last();
        banco.tocar(punto);
        EXPECT_EQ(banco.audio.last_played, "");
        return static_cast<int>(banco.mensaje());
    };
    const Punto celda_de_la_dama{117, 680};
    EXPECT_EQ(al_tocar(centro("a2")), 1);
    EXPECT_EQ(al_tocar(centro("h8")), 2);
    EXPECT_EQ(al_tocar(celda_de_la_dama), 0);
    banco.arrastrar("e1d1");
    // While a move waits for the clock press, White's pieces give no message, not even the 1 that
    // the pawn gave under check.
    EXPECT_EQ(al_tocar(centro("d1")), 0);
    EXPECT_EQ(al_tocar(centro("a2")), 0);
    // The reply taken back, the check still holds the pawn.
    banco.tocar("retroceder_blancas");
    EXPECT_EQ(al_tocar(centro("a2")), 1);
    banco.arrastrar("e1d1");
    banco.tocar("reloj_blancas");
    EXPECT_EQ(al_tocar(centro("a2")), 3);
    banco.esperar_segundos(300);
    EXPECT_EQ(al_tocar(centro("h8")), 8);
    EXPECT_EQ(al_tocar(celda_de_la_dama), 8);
    banco.tocar("pausa_marcha");
    EXPECT_EQ(al_tocar(centro("h8")), 0);
}

TEST(PickUp, AnswersOnItsSnapBandSoThatATapNeverMoves) {
    Banco banco("7k/8/8/8/8/8/8/1R2K3 w");
    // This refused drop leaves its message standing, and each later tap, whether it lifts the rook
    // or misses it, must end with the same one.
    banco.arrastrar("b1c2");
    // The band runs from 399 to 480 across and from 655 to 736 down, ends included; each false row
    // lies one step outside. After a tap that lifts the rook, the last sound is still the pick-up:
    // setting it back on its own square sounds no error.
    const std::pair<Punto, bool> casos[] = {{{399, 655}, true},  {{480, 736}, true},
                                            {{398, 700}, false}, {{481, 700}, false},
                                            {{440, 654}, false}, {{440, 737}, false}};
    for (const auto& [punto, lo_coge] : casos) {
        banco.audio.take_last();
        banco.tocar(punto);
        EXPECT_EQ(banco.audio.last_played, lo_coge ? "coge_pieza" : "");
        EXPECT_EQ(banco.pieza_en("b1"), "torre_blanca_a");
        EXPECT_EQ(banco.mensaje(), MensajeError::jugada_ilegal);
    }
}

TEST(Drag, ShowsTheMarkerAboveEverythingAndItsReleaseReachesNoButton) {
    for (const char* boton :
         {"partida_blancas_nueva", "menu_inicial", "ver_las_piezas", "pausa_marcha"}) {
        Banco banco(posicion_de_salida);
        const runtime::DrawList en_reposo = banco.dibujo();
        const Punto punto = banco.sprite(boton).position;
        banco.pulsar(centro("b1"));
        banco.llevar(punto);
        // Adding the marker at the end of the resting list makes the comparison check the order
        // too: it must be drawn last, with nothing else changed.
        runtime::DrawList esperado = en_reposo;
        esperado.image(imagen::pieza_moviendose, 0, punto);
        EXPECT_TRUE(banco.dibujo() == esperado);
        EXPECT_TRUE(banco.runtime().find("caballo_blanco_b_m"));

        // The release is judged as a knight's drop and refused. Had it reached pausa_marcha or
        // ver_las_piezas, turno() would be 16 or 8.
        banco.soltar(punto);
        EXPECT_EQ(banco.turno(), 1) << boton;
        EXPECT_EQ(banco.mensaje(), MensajeError::jugada_ilegal) << boton;
    }
}

TEST(Drag, ThatIsCancelledPutsThePieceBackQuietlyAndLeavesTheNextTouchItsOwn) {
    Banco banco(posicion_de_salida);
    const runtime::DrawList en_reposo = banco.dibujo();
    banco.pulsar(centro("e2"));
    banco.llevar(centro("e4"));
    banco.entrada({runtime::InputEvent::Kind::cancel});
    EXPECT_EQ(banco.pieza_en("e2"), "peon_blanco_e");
    EXPECT_EQ(banco.turno(), 1);
    EXPECT_EQ(banco.mensaje(), MensajeError::ninguno);
    EXPECT_EQ(banco.audio.last_played, "coge_pieza");
    EXPECT_TRUE(banco.dibujo() == en_reposo);

    // Drags a different pawn, to show that the one on e2 is no longer held.
    EXPECT_EQ(banco.arrastrar("d2d4"), MensajeError::ninguno);
    EXPECT_EQ(banco.pieza_en("d4"), "peon_blanco_d");
    EXPECT_EQ(banco.pieza_en("e2"), "peon_blanco_e");
}

TEST(Drag, ThatOutlastsTheFlagPutsThePieceBack) {
    Banco banco(posicion_de_salida);
    banco.pulsar(centro("e2"));
    // White's whole five minutes pass with the pawn held. The release on e4, otherwise a legal
    // move, must then do nothing, and the gong stays the last sound.
    banco.esperar_segundos(300);
    banco.soltar(centro("e4"));
    EXPECT_EQ(banco.turno(), 9);
    EXPECT_EQ(banco.pieza_en("e2"), "peon_blanco_e");
    EXPECT_EQ(banco.audio.last_played, "gong");
}

}  // namespace
}  // namespace nocteval
