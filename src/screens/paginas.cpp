/*
 * Holds the manual as two tables, one of pictures and one of texts, where each row names its page.
 * Drawing a page scans both tables and skips the rows of other pages, pictures first and texts
 * after. Nothing is kept between calls, so a new page number takes effect at the next draw. New
 * content is a new row, but a page beyond 6 also needs a higher `ultima_pagina`, since the page
 * buttons clamp to it. The contact address is passed in by the caller and joined to its text while
 * drawing.
 */
#include "screens/paginas.h"

#include "resources/recursos.h"

namespace nocteval {
namespace {

// The style settles both the font and the wrapping. A title has a font of its own and the other
// three share the line font; titles and plain lines are drawn with a wrap width of 0.
enum class Estilo {
    titulo,
    lineas,    ///< Broken only at "#".
    parrafos,  ///< Wrapped as well.
    contacto,  ///< Wrapped, and followed by the contact address.
};

// Sized for two columns: a paragraph at x 210 wraps by 550, which keeps it clear of the right-hand
// column that starts at 590 on the same page.
constexpr int ancho_de_parrafo = 340;

// One block of text. dibujar_pagina() unpacks the fields by position, so a change in their order
// has to be made there as well. In `texto` a "#" breaks the line and "##" leaves an empty one.
// Long texts are written as adjacent literals that the language joins with nothing between them,
// so a piece that stops in mid-sentence must end with its own space.
struct Texto {
    int pagina;
    Estilo estilo;
    runtime::Point punto;
    std::string_view texto;
};

// One picture, unpacked by position like Texto. The image is held by reference, and a constexpr
// table can refer only to objects with static storage, so the images must be such objects.
struct Ilustracion {
    int pagina;
    const runtime::Image& imagen;
    // Fixed for each row, so a picture of an animated or pressable thing shows one chosen state of
    // it.
    int fotograma;
    runtime::Point punto;
    double escala = 1;
};

// Pictures and texts are tied only by page and coordinates. The sign at {345, 590} on page 1
// belongs under the paragraph that ends in "comes up:", so when one of them moves or grows, the
// other has to be adjusted by hand.
constexpr Ilustracion ilustraciones[] = {
    {0, imagen::menu_peque_o, 2, {192, 100}, 0.6}, {0, imagen::tablero_peque_o, 2, {192, 360}, 0.6},
    {1, imagen::pieza_moviendose, 2, {345, 590}},  {1, imagen::retroceder_jugada, 2, {750, 490}},
    {2, imagen::menu_peque_o, 2, {210, 230}, 0.6}, {3, imagen::pausa_marcha, 2, {345, 554}, 0.4},
    {3, imagen::retroceder_jugada, 0, {750, 150}}, {3, imagen::menu_inicial, 0, {650, 330}},
    {3, imagen::partida_nueva, 0, {770, 475}},
};

// clang-format off
constexpr Texto textos[] = {
    {0, Estilo::titulo, {300, 600}, "Help Manual"},
    {0, Estilo::titulo, {600, 200}, "1.- Start"},
    {0, Estilo::titulo, {600, 260}, "2.- Game Options"},
    {0, Estilo::titulo, {600, 320}, "3.- Game board"},
    {0, Estilo::titulo, {600, 380}, "4.- Special moves"},
    {0, Estilo::titulo, {600, 440}, "5.- Technical limitations"},
    {0, Estilo::titulo, {600, 500}, "6.- Contact"},

    {1, Estilo::titulo, {330, 100}, "1.- Start"},
    {1, Estilo::parrafos, {200, 160},
     "The board does not play. It only checks your moves, so that no illegal move is made.##"
     "It keeps the time of the game, by the system that you choose.##"
     "It ends the game when it detects a checkmate or a draw.##"
     "To move, touch the square where you think your piece stands. If it is there, this sign "
     "comes up:"},
    {1, Estilo::lineas, {610, 100},
     "Without letting go, drag the sign#"
     "to the destination square, and#"
     "then lift your finger.##"
     "The lights on the clock then flash,#"
     "and your clock button turns green#"
     "to remind you to press it. That#"
     "press ends your move.##"
     "Until you press the clock, you can#"
     "take the move back with this#"
     "green icon:"},

    {2, Estilo::titulo, {220, 100}, "2.- Game Options"},
    {2, Estilo::parrafos, {200, 160}, "The program starts on this screen:"},
    {2, Estilo::parrafos, {200, 460},
     "Here you choose the rate of play and the time system. Each choice comes with a short "
     "explanation."},
    {2, Estilo::parrafos, {610, 100},
     "Each system has its own time controls.##"
     "There are two special systems.##"
     "Hourglass: the time that you use is added to your rival's clock, so the sum of the two "
     "times always stays the same.##"
     "Gong system: each move has a set time. Time left over does not accumulate, and a player who "
     "does not move in time loses the game."},

    {3, Estilo::titulo, {210, 100}, "3.- Game board"},
    {3, Estilo::parrafos, {210, 160},
     "Besides the board without its pieces, the screen shows a digital clock with both players' "
     "times. It stands to the right of Black.##"
     "Press your button on the clock after each move. That stops your own time and starts your "
     "opponent's."},
    {3, Estilo::parrafos, {210, 450},
     "This button on the clock stops both times until it is pressed again. The other controls "
     "follow."},
    {3, Estilo::parrafos, {590, 180},
     "Take-back:#The left arrow takes your last move back, until you press the clock. After that "
     "the move stands."},
    {3, Estilo::lineas, {590, 400}, "Returns to the first screen."},
    {3, Estilo::lineas, {590, 520},
     "Start a new game with the same# time controls as the previous game."},

    {4, Estilo::titulo, {210, 100}, "4.- Special moves"},
    {4, Estilo::parrafos, {200, 160},
     "Castling: move the king two squares. The board completes the move by moving the rook.##"
     "The board enforces the rules of castling:##"
     "- Neither the king nor the rook has moved.##"
     "- The king is not in check.##"
     "- No square that the king crosses or lands on is attacked."},
    {4, Estilo::parrafos, {590, 160},
     "Pawn promotion: a pawn that reaches the eighth rank is replaced by another piece. Choose it "
     "in the window that shows the pieces.##"
     "Then press the clock, to end the move and give the turn to your opponent."},

    {5, Estilo::parrafos, {200, 160},
     "Capture en passant: it is allowed only right after the opposing pawn's two-square move.##"
     "Check: only the pieces that can remove the check may move. All the others are locked.##"
     "Checkmate: the board detects it, and the game cannot go on."},
    {5, Estilo::parrafos, {590, 160},
     "Draw: the board detects it, and the game cannot go on. A game is drawn by:##"
     "- Stalemate.##"
     "- 50 moves without a capture or a pawn move.##"
     "- Three repetitions of one position.##"
     "- Neither side being able to give mate."},

    {6, Estilo::titulo, {210, 100}, "6.- Technical limitations."},
    {6, Estilo::titulo, {610, 100}, "7.- Contact."},
    {6, Estilo::parrafos, {200, 160},
     "Promotion is limited to two extra pieces of each kind, to keep the program small.##"
     "The rule that a touched piece must be moved is not applied, and a move can be taken back "
     "before the clock is pressed."},
    {6, Estilo::contacto, {590, 160},
     "We cannot guarantee that the board solves every position.##"
     "If you find an error, or want a situation explained, write to us at:##"},
};
// clang-format on

}  // namespace

// Page 2, for instance, yields one picture and four texts, and page 4 has texts alone. A number
// outside the tables matches no row, so nothing is drawn.
void dibujar_pagina(runtime::DrawList& lista, int numero_pagina, std::string_view contacto) {
    for (const auto& [pagina, imagen, fotograma, punto, escala] : ilustraciones) {
        if (pagina == numero_pagina) lista.image(imagen, fotograma, punto, escala);
    }
    for (const auto& [pagina, estilo, punto, texto] : textos) {
        if (pagina != numero_pagina) continue;
        const bool ajustado = estilo == Estilo::parrafos || estilo == Estilo::contacto;
        // The text is copied into a string because the address may have to be appended. The
        // contact text ends in "##", which puts the address on a line of its own below an empty
        // one; other styles append an empty string and stay as they are.
        lista.text(
            {.text = std::string(texto).append(estilo == Estilo::contacto ? contacto : ""),
             .at = punto,
             .font = estilo == Estilo::titulo ? fuente::titulos_manual : fuente::lineas_manual,
             .color = color::rojo_oscuro,
             .wrap_width = ajustado ? ancho_de_parrafo : 0});
    }
}

}  // namespace nocteval
