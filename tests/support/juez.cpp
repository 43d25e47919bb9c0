/*
 * Works out the rules of chess on a board of 64 characters: attacks, legal moves, mate or draw,
 * and the position as text. Moves are first generated from how the pieces go, then tried on a
 * copy, and those that leave the mover's king attacked are dropped. Both the list of legal moves
 * and the playing of one rely on that trial. hacer is where a move changes the state, and the
 * squares, castling letters, en passant square and promotion records must stay in step there,
 * because generation and the draw rule read them.
 */
#include "support/juez.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <span>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace nocteval {
namespace {

// Squares count from 0 at a1 to 63 at h8, rank by rank: e4 is 3 * 8 + 4 = 28, with letra 4 and
// fila 3.
int letra(int escaque) {
    return escaque % 8;
}
int fila(int escaque) {
    return escaque / 8;
}
// Must be asked before a pair becomes an index, since a file off the edge lands on another rank:
// letra 8 on fila 0 would be 8, which is a2.
bool dentro(int letra, int fila) {
    return letra >= 0 && letra < 8 && fila >= 0 && fila < 8;
}
// An empty square '.' is not upper case and so passes for black; callers that could meet one test
// for it first.
bool blanca(char pieza) {
    return std::isupper(static_cast<unsigned char>(pieza));
}
char figura(char pieza) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(pieza)));
}

int escaque_de(std::string_view nombre) {
    if (nombre.size() != 2 || !dentro(nombre[0] - 'a', nombre[1] - '1'))
        throw std::invalid_argument("no such square: " + std::string(nombre));
    return (nombre[1] - '1') * 8 + (nombre[0] - 'a');
}

/// How many pieces of a kind a side has in the starting position.
int en_la_salida(char figura) {
    return figura == 'p' ? 8 : figura == 'r' || figura == 'n' || figura == 'b' ? 2 : 1;
}

// A letter's index here is also its index in a side's extras_, and a piece whose letter is missing
// cannot be a promotion extra.
constexpr std::string_view coronaciones = "qrbn";

// A change of file and rank; positive filas lead towards the eighth rank.
struct Paso {
    int letras;
    int filas;
};
constexpr Paso rectos[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Paso diagonales[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Paso saltos[] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr Paso vecinos[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

/// Squares by name, so that the table reads as the rule does.
struct Enroque {
    char derecho;
    std::string_view rey, destino, torre, cruzada;
    std::string_view vacias;  ///< The squares between king and rook.
};
// The names in vacias are packed in pairs of characters. On the queen's side they include the
// b-file square, which must be empty but may be attacked, as the king does not cross it.
constexpr Enroque enroques[] = {
    {'K', "e1", "g1", "h1", "f1", "f1g1"},
    {'Q', "e1", "c1", "a1", "d1", "d1c1b1"},
    {'k', "e8", "g8", "h8", "f8", "f8g8"},
    {'q', "e8", "c8", "a8", "d8", "d8c8b8"},
};

}  // namespace

// Expects the lower-case letter, which is already the black piece.
char de_bando(char figura, bool blancas) {
    return blancas ? static_cast<char>(std::toupper(static_cast<unsigned char>(figura))) : figura;
}

std::string nombre_de_escaque(int escaque) {
    return {static_cast<char>('a' + letra(escaque)), static_cast<char>('1' + fila(escaque))};
}

Juez::Juez(std::string_view fen) {
    std::string filas, turno = "w", derechos = "-", al_paso = "-";
    std::istringstream(std::string(fen)) >> filas >> turno >> derechos >> al_paso;

    escaques_.fill('.');
    int l = 0, f = 7;
    for (const char c : filas) {
        if (c == '/') {
            l = 0;
            --f;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // A digit may carry the file past h; a piece placed after that fails dentro and
            // throws.
            l += c - '0';
        } else if (dentro(l, f) && std::string_view("pnbrqkPNBRQK").find(c) != std::string::npos) {
            escaques_[f * 8 + l++] = c;
        } else {
            throw std::invalid_argument("the judge cannot read " + std::string(fen));
        }
    }
    juegan_blancas_ = turno == "w";
    if (derechos != "-") enroques_ = derechos;
    if (al_paso != "-") al_paso_ = escaque_de(al_paso);

    // Counts pieces from a1 to h8, indexed by side and letter. Those beyond the starting number
    // are taken as promoted: with white queens on d1 and g4, the one on g4 is the extra. This is
    // the same convention by which Posicion deals out its pieces.
    std::array<std::array<int, 128>, 2> vistas{};
    for (int e = 0; e < 64; ++e) {
        const char p = escaques_[e];
        if (p == '.') continue;
        const int bando = blanca(p) ? 0 : 1;
        if (++vistas[bando][figura(p)] <= en_la_salida(figura(p))) continue;
        if (coronaciones.find(figura(p)) == std::string::npos)
            throw std::invalid_argument("too many pawns or kings in " + std::string(fen));
        es_extra_[e] = true;
        ++extras_[bando][coronaciones.find(figura(p))];
    }
}

char Juez::pieza_en(std::string_view casilla) const {
    return escaques_[escaque_de(casilla)];
}

// Looks outward from the square and returns a letter for each attacker found, so the length is
// their number and empty means none. Pins are ignored, as a pinned piece still gives check. The
// content of the square itself plays no part.
std::string Juez::atacantes(int escaque, bool blancas) const {
    const int l = letra(escaque), f = fila(escaque);
    std::string encontrados;
    const auto buscar = [&](int letra, int fila, char figura) {
        if (dentro(letra, fila) && escaques_[fila * 8 + letra] == de_bando(figura, blancas))
            encontrados += escaques_[fila * 8 + letra];
    };
    // A pawn takes forward, so it stands one rank behind the square it attacks.
    const int detras = blancas ? -1 : 1;
    buscar(l - 1, f + detras, 'p');
    buscar(l + 1, f + detras, 'p');
    for (const Paso paso : saltos) buscar(l + paso.letras, f + paso.filas, 'n');
    for (const Paso paso : vecinos) buscar(l + paso.letras, f + paso.filas, 'k');

    const auto rayo = [&](Paso paso, char corredor) {
        for (int a = l + paso.letras, b = f + paso.filas; dentro(a, b);
             a += paso.letras, b += paso.filas) {
            // Empty squares are passed over; the first piece met ends the ray whether or not it
            // attacks, since it blocks what stands behind.
            if (escaques_[b * 8 + a] == '.') continue;
            buscar(a, b, corredor);
            buscar(a, b, 'q');
            return;
        }
    };
    for (const Paso paso : rectos) rayo(paso, 'r');
    for (const Paso paso : diagonales) rayo(paso, 'b');
    return encontrados;
}

std::string Juez::dan_jaque(bool al_rey_blanco) const {
    const auto rey = std::ranges::find(escaques_, de_bando('k', al_rey_blanco));
    if (rey == escaques_.end()) throw std::logic_error("a king is missing");
    // The attackers wanted are of the side opposite to the king's.
    return atacantes(static_cast<int>(rey - escaques_.begin()), !al_rey_blanco);
}

// Moves by the pieces' own rules, which may still leave the mover's king in check; tras must
// filter them before they count as legal.
std::vector<Juez::Jugada> Juez::pseudolegales() const {
    std::vector<Jugada> jugadas;
    const auto vacia = [&](int a, int b) { return escaques_[b * 8 + a] == '.'; };
    const auto ajena = [&](int a, int b) {
        // Emptiness is tested first because '.' would otherwise pass for a black piece.
        return !vacia(a, b) && blanca(escaques_[b * 8 + a]) != juegan_blancas_;
    };
    for (int e = 0; e < 64; ++e) {
        const char p = escaques_[e];
        if (p == '.' || blanca(p) != juegan_blancas_) continue;
        const int l = letra(e), f = fila(e);
        const auto saltar = [&](std::span<const Paso> pasos, bool lejos) {
            for (const Paso paso : pasos) {
                for (int a = l + paso.letras, b = f + paso.filas; dentro(a, b);
                     a += paso.letras, b += paso.filas) {
                    // A rook on a1 facing a black pawn on a4 gets a2, a3 and a4 and then stops.
                    // With an own piece on a4 it gets just a2 and a3. Without lejos the loop ends
                    // after one step.
                    if (vacia(a, b) || ajena(a, b)) jugadas.push_back({e, b * 8 + a});
                    if (!vacia(a, b) || !lejos) break;
                }
            }
        };
        switch (figura(p)) {
            case 'p': {
                const int avance = juegan_blancas_ ? 1 : -1;
                const int salida = juegan_blancas_ ? 1 : 6;
                if (vacia(l, f + avance)) {
                    anadir_peon(jugadas, e, e + 8 * avance);
                    // Nested in the single step because the square passed over must be empty too.
                    // From e2, square 12, the steps lead to 20 and 28. A double step cannot reach
                    // the last rank, so it skips the promotion test.
                    if (f == salida && vacia(l, f + 2 * avance))
                        jugadas.push_back({e, e + 16 * avance});
                }
                for (const int lado : {-1, 1}) {
                    const int destino = (f + avance) * 8 + l + lado;
                    // The bounds must come first: for a white pawn on a5 and lado -1, destino is
                    // 39, which is h5 and not a capture.
                    if (dentro(l + lado, f + avance) &&
                        (ajena(l + lado, f + avance) || destino == al_paso_))
                        anadir_peon(jugadas, e, destino);
                }
                break;
            }
            case 'n':
                saltar(saltos, false);
                break;
            case 'k':
                saltar(vecinos, false);
                break;
            case 'b':
                saltar(diagonales, true);
                break;
            case 'r':
                saltar(rectos, true);
                break;
            case 'q':
                saltar(rectos, true);
                saltar(diagonales, true);
                break;
        }
    }
    anadir_enroques(jugadas);
    return jugadas;
}

void Juez::anadir_peon(std::vector<Jugada>& jugadas, int origen, int destino) const {
    // The last rank is fila 7 for White and 0 for Black. A pawn cannot move back, so testing both
    // needs no side.
    if (fila(destino) != 0 && fila(destino) != 7) {
        jugadas.push_back({origen, destino});
        return;
    }
    for (std::size_t k = 0; k < coronaciones.size(); ++k) {
        // A kind is offered while its side has fewer than two extras of it. After two extra
        // queens, a pawn reaching e8 may become just a rook, bishop or knight, and with two extras
        // of all four kinds it gets no move there. hacer raises the count and does not lower it
        // when an extra is captured.
        if (extras_[juegan_blancas_ ? 0 : 1][k] < 2)
            jugadas.push_back({origen, destino, coronaciones[k]});
    }
}

void Juez::anadir_enroques(std::vector<Jugada>& jugadas) const {
    for (const Enroque& enroque : enroques) {
        if (blanca(enroque.derecho) != juegan_blancas_ ||
            enroques_.find(enroque.derecho) == std::string::npos)
            continue;
        const int rey = escaque_de(enroque.rey), destino = escaque_de(enroque.destino);
        // The right alone is not enough: the letters come from the FEN as written, so king and
        // rook are checked on their squares.
        bool libre = escaques_[rey] == de_bando('k', juegan_blancas_) &&
                     escaques_[escaque_de(enroque.torre)] == de_bando('r', juegan_blancas_);
        for (std::size_t k = 0; k < enroque.vacias.size(); k += 2)
            libre = libre && escaques_[escaque_de(enroque.vacias.substr(k, 2))] == '.';
        // The king may not castle out of, through or into an attack.
        for (const int pasa : {rey, escaque_de(enroque.cruzada), destino})
            libre = libre && atacantes(pasa, !juegan_blancas_).empty();
        if (libre) jugadas.push_back({rey, destino});
    }
}

// Plays the move without judging it, so callers pass one that pseudolegales gave. The old en
// passant square and the piece's origin are read before they are overwritten.
void Juez::hacer(const Jugada& jugada) {
    const auto [origen, destino, corona] = jugada;
    const char p = escaques_[origen];
    const bool blancas = blanca(p);
    // The captured pawn stands beside the origin, not on the destination: e5 takes d6 clears rank
    // 4, file 3, square 35, which is d5.
    if (figura(p) == 'p' && destino == al_paso_) escaques_[fila(origen) * 8 + letra(destino)] = '.';
    if (figura(p) == 'k' && std::abs(letra(destino) - letra(origen)) == 2) {
        // From e1 (4) to g1 (6) the rook comes from 7 and lands on (4 + 6) / 2 = 5, f1; towards c1
        // (2) it goes from 0 to 3, d1.
        const int torre = destino > origen ? origen + 3 : origen - 4;
        escaques_[(origen + destino) / 2] = escaques_[torre];
        escaques_[torre] = '.';
    }
    escaques_[destino] = corona ? de_bando(corona, blancas) : p;
    // The promotion mark travels with the piece and replaces that of a captured one. The draw rule
    // needs it to tell a promoted knight or bishop from an original.
    es_extra_[destino] = corona || es_extra_[origen];
    escaques_[origen] = '.';
    es_extra_[origen] = false;
    if (corona) ++extras_[blancas ? 0 : 1][coronaciones.find(corona)];

    for (const Enroque& enroque : enroques) {
        const bool del_rey = figura(p) == 'k' && blanca(enroque.derecho) == blancas;
        const int torre = escaque_de(enroque.torre);
        // A king's move loses both of its side's rights. A corner counts as origin or destination,
        // because a captured rook ends its right too: a rook going from h1 to h8 removes both K
        // and k.
        if (del_rey || origen == torre || destino == torre) std::erase(enroques_, enroque.derecho);
    }
    // Pawn squares 16 apart mean a double step: e2 (12) to e4 (28) gives 20, e3. It is set even if
    // no pawn can capture there, and cleared by any other move.
    al_paso_ = figura(p) == 'p' && std::abs(destino - origen) == 16 ? (origen + destino) / 2 : -1;
    juegan_blancas_ = !juegan_blancas_;
}

std::string Juez::texto(const Jugada& jugada) {
    std::string escrita = nombre_de_escaque(jugada.origen) + nombre_de_escaque(jugada.destino);
    // corona is 0 unless the move promotes, so "e2e4" gets no fifth letter.
    if (jugada.corona) escrita += jugada.corona;
    return escrita;
}

std::optional<Juez> Juez::tras(const Jugada& jugada) const {
    Juez despues = *this;
    despues.hacer(jugada);
    // juegan_blancas_ is read from this position, where it is still the mover; the copy has
    // already passed the turn.
    if (despues.jaques(juegan_blancas_) > 0) return std::nullopt;
    return despues;
}

std::vector<std::string> Juez::jugadas_legales() const {
    std::vector<std::string> legales;
    for (const Jugada& jugada : pseudolegales()) {
        if (tras(jugada)) legales.push_back(texto(jugada));
    }
    // Sorted by text, so that lists can be compared whatever the order of generation.
    std::ranges::sort(legales);
    return legales;
}

bool Juez::sin_material_para_matar(bool blancas) const {
    int piezas = 0;
    bool menor_de_la_salida = false;
    for (int e = 0; e < 64; ++e) {
        const char p = escaques_[e];
        if (p == '.' || blanca(p) != blancas || figura(p) == 'k') continue;
        ++piezas;
        // Overwritten at each piece, so it describes the last one seen; the result uses it just
        // when there is a single piece. A lone promoted knight or bishop counts as enough
        // material.
        menor_de_la_salida = (figura(p) == 'n' || figura(p) == 'b') && !es_extra_[e];
    }
    return piezas == 0 || (piezas == 1 && menor_de_la_salida);
}

std::string Juez::resultado() const {
    const bool sin_jugadas = jugadas_legales().empty();
    // No draw by count overrules a mate.
    if (sin_jugadas && jaques(juegan_blancas_) > 0) return "MATE";
    // Both sides must lack material. Without legal moves and without check the game is also drawn;
    // repetition and move counts are not considered.
    const bool sin_material = sin_material_para_matar(true) && sin_material_para_matar(false);
    return sin_jugadas || sin_material ? "DRAWN" : "-";
}

void Juez::jugar(std::string_view buscada) {
    for (const Jugada& jugada : pseudolegales()) {
        // The text must match in full, so "e7e8" without a promotion letter finds nothing.
        if (texto(jugada) != buscada) continue;
        const std::optional<Juez> despues = tras(jugada);
        // A move that exists but exposes the king ends the search and throws like an unknown one.
        if (!despues) break;
        *this = *despues;
        return;
    }
    throw std::invalid_argument("the judge finds no legal " + std::string(buscada));
}

std::string Juez::colocacion() const {
    std::string texto;
    for (int f = 7; f >= 0; --f) {
        int vacias = 0;
        for (int l = 0; l < 8; ++l) {
            const char p = escaques_[f * 8 + l];
            if (p == '.') {
                ++vacias;
                continue;
            }
            // Writes the run of empty squares before the piece and resets it: a rank with one
            // white pawn on e gives "4P3", whose last 3 comes from the test after the loop.
            if (vacias > 0) texto += static_cast<char>('0' + std::exchange(vacias, 0));
            texto += p;
        }
        if (vacias > 0) texto += static_cast<char>('0' + vacias);
        if (f > 0) texto += '/';
    }
    return texto;
}

// Writes the four fields that the constructor reads, without move counters. Promotion marks are
// not written either, so reading the text back counts extras afresh from the placement.
std::string Juez::fen() const {
    return colocacion() + (juegan_blancas_ ? " w " : " b ") +
           (enroques_.empty() ? "-" : enroques_) + ' ' +
           (al_paso_ < 0 ? "-" : nombre_de_escaque(al_paso_));
}

}  // namespace nocteval
