#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nocteval {

/// The FEN letter of a kind, given in lower case, for that side.
char de_bando(char figura, bool blancas);
/// The name of a square, 0 (a1) to 63 (h8): "e4".
std::string nombre_de_escaque(int escaque);

/// A judge of the rules of chess that shares nothing with the board: it makes every move that a
/// piece's path allows and keeps those after which the mover's king is not attacked. It knows the
/// board's own limits too: at most two extras of a kind per side, and its material draw.
///
/// Squares are 0 (a1) to 63 (h8), rank by rank; a square holds a FEN letter or '.'.
class Juez {
public:
    /// From a FEN, of which all but the placement may be left out; the move counters are ignored.
    /// As on the board, the first pieces of a kind from a1 to h8 are those of the starting position
    /// and any further ones are promotion extras.
    explicit Juez(std::string_view fen);

    bool juegan_blancas() const { return juegan_blancas_; }
    /// The FEN letter on a square such as "e4", or '.'.
    char pieza_en(std::string_view casilla) const;
    /// The letters of the pieces that attack the king of that side.
    std::string dan_jaque(bool al_rey_blanco) const;
    int jaques(bool al_rey_blanco) const {
        return static_cast<int>(dan_jaque(al_rey_blanco).size());
    }
    /// Every legal move, sorted: "e2e4", "e1g1" for castling, "e7e8q" once for each kind that may
    /// still be chosen.
    std::vector<std::string> jugadas_legales() const;
    /// "-", "MATE" or "DRAWN": without a move, "MATE" in check and "DRAWN" otherwise; and
    /// "DRAWN" too, unless it is mate, when each side has at most one knight or bishop of the
    /// starting position beside its king.
    std::string resultado() const;
    /// Plays one of the legal moves.
    void jugar(std::string_view jugada);

    /// The placement alone, as a FEN's first field.
    std::string colocacion() const;
    std::string fen() const;

private:
    struct Jugada {
        int origen;
        int destino;
        char corona = 0;  ///< The kind chosen, in lower case.
    };

    /// As `jugadas_legales` names it.
    static std::string texto(const Jugada& jugada);
    /// The position after the move, unless it leaves the mover's king attacked.
    std::optional<Juez> tras(const Jugada& jugada) const;
    std::string atacantes(int escaque, bool blancas) const;
    std::vector<Jugada> pseudolegales() const;
    void anadir_peon(std::vector<Jugada>& jugadas, int origen, int destino) const;
    void anadir_enroques(std::vector<Jugada>& jugadas) const;
    void hacer(const Jugada& jugada);
    bool sin_material_para_matar(bool blancas) const;

    std::array<char, 64> escaques_;
    std::array<bool, 64> es_extra_{};
    bool juegan_blancas_ = true;
    std::string enroques_;  ///< Some of "KQkq".
    int al_paso_ = -1;      ///< The square that a pawn has just crossed.
    /// The extras made of each kind "qrbn", for White and for Black; a captured one still counts.
    std::array<std::array<int, 4>, 2> extras_{};
};

}  // namespace nocteval
