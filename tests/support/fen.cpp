/*
 * Reads a FEN into a square for each numbered piece and lays the result out on a game. The
 * constructor's order matters: the placement gives a list of unassigned squares, castling rights
 * claim their kings and rooks from it, the rest is dealt out in the piece table's order, and the
 * en passant pawn can then be found by its number. colocar_en writes the outcome into a Partida
 * without reading the text again.
 */
#include "support/fen.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "attacks/enroque.h"
#include "board/capturas.h"

namespace nocteval {
namespace {

void exigir(bool condicion, const char* queja) {
    if (!condicion) throw std::invalid_argument(queja);
}

}  // namespace

Casilla casilla(std::string_view nombre) {
    exigir(nombre.size() == 2, "no such square");
    // Both coordinates count from 1, so "e4" becomes 5 and 4.
    const Casilla leida{nombre[0] - 'a' + 1, nombre[1] - '0'};
    exigir(leida.en_tablero(), "no such square");
    return leida;
}

Punto centro(std::string_view nombre) {
    return casilla(nombre).centro();
}

std::string nombre_de(Casilla casilla) {
    return {static_cast<char>('a' + casilla.letra - 1), static_cast<char>('0' + casilla.numero)};
}

Figura figura_de_letra(char letra) {
    const auto minuscula = static_cast<char>(std::tolower(static_cast<unsigned char>(letra)));
    // The letters stand in the order of Figura's values, which here count from 1: 'q' is at index
    // 2 and gives 3. A change to either order must be made in both.
    const std::size_t indice = std::string_view("pkqbnr").find(minuscula);
    exigir(indice != std::string_view::npos, "no such piece");
    return static_cast<Figura>(indice + 1);
}

Posicion::Posicion(std::string_view fen) {
    std::string filas, turno = "w", enroques = "-", al_paso = "-";
    // Extraction at the end of the text leaves a string as it was, so a missing field keeps its
    // default.
    std::istringstream(std::string(fen)) >> filas >> turno >> enroques >> al_paso;
    exigir(turno == "w" || turno == "b", "the side to move is neither w nor b");
    turno_ = turno == "w" ? blancas : negras;

    leer_piezas(filas);
    // Rights come before the rest so that the rook on its home square gets the number that
    // castles. Dealt from a1, that number could go to another rook, such as one on d1 when the
    // right is K.
    if (enroques != "-") leer_enroques(enroques);
    asignar_el_resto();
    if (al_paso != "-") leer_al_paso(al_paso);
    for (const Bando bando : bandos)
        exigir(casillas_[rey_de[bando]].has_value(), "a king is missing");
}

void Posicion::leer_piezas(std::string_view filas) {
    constexpr const char* mal_formada = "the placement is not eight ranks of eight squares";
    Casilla actual{1, 8};
    for (const char letra : filas) {
        if (letra == '/') {
            // A full rank ends one past the h-file: "3p4" goes from 1 to 4, to 5 after the pawn,
            // then to 9. Overlong ranks overshoot and are refused here or at the end.
            exigir(actual.letra == 9, mal_formada);
            actual = {1, actual.numero - 1};
        } else if (letra >= '1' && letra <= '8') {
            actual.letra += letra - '0';
        } else {
            const Figura figura = figura_de_letra(letra);
            exigir(figura != Figura::peon || (actual.numero != 1 && actual.numero != 8),
                   "a pawn on an outer rank");
            sin_asignar_.push_back({clase_de(letra < 'a' ? blancas : negras, figura), actual});
            ++actual.letra;
        }
    }
    // Refuses a short last rank and also a wrong number of ranks.
    exigir(actual == Casilla{9, 1}, mal_formada);
    // Sorted by square so that the first match found later is the one nearest to a1.
    std::ranges::sort(sin_asignar_, {},
                      [](const Ocupante& ocupante) { return ocupante.casilla.escaque(); });
}

void Posicion::leer_enroques(std::string_view derechos) {
    for (const char letra : derechos) {
        const std::size_t indice = std::string_view("KQkq").find(letra);
        exigir(indice != std::string_view::npos, "no such castling right");
        // The letter's index in "KQkq" is also the index in enroques, so the two orders must
        // agree.
        const Enroque& enroque = enroques[indice];
        const NumeroPieza rey = rey_de[ficha(enroque.torre).bando];
        // With "KQ" the second right finds the king already assigned and claims just its rook;
        // asking for the king again would fail, as it has left the list. A repeated letter throws
        // for the same reason, because its rook is gone.
        exigir(asignar(enroque.torre, enroque.salida_de_la_torre()) &&
                   (casillas_[rey] || asignar(rey, enroque.salida_del_rey())),
               "a castling right without its king and rook");
        enroca_[enroque.torre] = true;
    }
}

// The FEN names the square passed over, while the game needs the pawn that passed it. With White
// to move and "e6", the candidate is the black pawn on e5.
void Posicion::leer_al_paso(std::string_view nombre) {
    const Casilla cruzada = casilla(nombre);
    for (const NumeroPieza pieza : todas_las_piezas) {
        // The empty square of an absent piece compares unequal to any real one.
        exigir(casillas_[pieza] != cruzada, "the en passant square is occupied");
        if (ficha(pieza).clase() == clase_de(rival(turno_), Figura::peon) &&
            casillas_[pieza] == Casilla{cruzada.letra, fila_propia(turno_, 5)}) {
            candidato_ = pieza;
        }
    }
    exigir(candidato_ != sin_pieza && cruzada.numero == fila_propia(turno_, 6),
           "no pawn has crossed the en passant square");
}

// Moves a waiting piece of the right kind from the list to this number. Returns false, changing
// nothing, when none waits on that square.
bool Posicion::asignar(NumeroPieza pieza, Casilla casilla) {
    const auto quitados = std::erase_if(sin_asignar_, [&](const Ocupante& ocupante) {
        return ocupante.casilla == casilla && ocupante.clase == ficha(pieza).clase();
    });
    if (quitados > 0) casillas_[pieza] = casilla;
    return quitados > 0;
}

void Posicion::asignar_el_resto() {
    // The table lists a side's pawns first, and each kind's extras after its own pieces.
    for (const NumeroPieza pieza : todas_las_piezas) {
        const auto ocupante =
            std::ranges::find(sin_asignar_, ficha(pieza).clase(), &Ocupante::clase);
        if (casillas_[pieza] || ocupante == sin_asignar_.end()) continue;
        // The square is passed by value, so it survives the erasure of the list entry that it came
        // from.
        asignar(pieza, ocupante->casilla);
        // With seven white pawns and two queens, the second queen goes to an extra, which is tied
        // to the one pawn left without a square. Pawns must have been dealt out by then.
        if (ficha(pieza).es_extra()) extra_del_peon_[peon_ausente(ficha(pieza).bando)] = pieza;
    }
    exigir(sin_asignar_.empty(), "more pieces of a kind than the board has");
}

NumeroPieza Posicion::peon_ausente(Bando bando) const {
    for (const NumeroPieza pieza : piezas_de(bando)) {
        // A pawn already tied to an extra is passed over, so two extras cannot share one.
        if (ficha(pieza).figura == Figura::peon && !casillas_[pieza] &&
            extra_del_peon_[pieza] == sin_pieza) {
            return pieza;
        }
    }
    throw std::invalid_argument("a promoted piece without an absent pawn");
}

void Posicion::colocar_en(Partida& partida) const {
    for (const NumeroPieza pieza : todas_las_piezas) {
        // Extras are created below, when the loop reaches the pawn that each replaced.
        if (ficha(pieza).es_extra()) continue;
        if (casillas_[pieza]) {
            partida.tablero[pieza].position = casillas_[pieza]->centro();
        } else if (const NumeroPieza extra = extra_del_peon_[pieza]; extra != sin_pieza) {
            aparcar_peon(partida, pieza);
            // crear_extra is given no square, so the promotion square is recorded before the call.
            partida.registro_coronacion.escaque_coronacion() = casillas_[extra]->centro();
            crear_extra(partida, extra);
        } else {
            llevar_a_la_bandeja(partida, pieza);
        }
    }
    // A denied right is written as one move made by its rook, even if that rook stands at home.
    for (const Enroque& enroque : enroques) {
        *partida.derechos_especiales.movidas_de(enroque.torre) = enroca_[enroque.torre] ? 0 : 1;
    }
    partida.derechos_especiales.avanzado_dos_pasos = candidato_;
}

}  // namespace nocteval
