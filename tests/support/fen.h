#pragma once

#include <string_view>
#include <vector>

#include "board/partida.h"

namespace nocteval {

inline constexpr std::string_view posicion_de_salida =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// These throw std::invalid_argument for a text that they cannot read.

/// From a name such as "e4".
Casilla casilla(std::string_view nombre);
Punto centro(std::string_view nombre);
std::string nombre_de(Casilla casilla);
/// From a FEN letter in either case.
Figura figura_de_letra(char letra);

/// A position read from a FEN, of which all but the placement may be left out.
///
/// From a1 to h8 the first pieces of a kind are those of the starting position, and any further
/// ones are promotion extras, each of which has parked an absent pawn. The other absent men count
/// as captured. The move counters are ignored.
class Posicion {
public:
    explicit Posicion(std::string_view fen);

    Bando turno() const { return turno_; }

    /// Rearranges a game that has just been set up.
    void colocar_en(Partida& partida) const;

private:
    struct Ocupante {
        ClasePieza clase;
        Casilla casilla;
    };

    void leer_piezas(std::string_view filas);
    void leer_enroques(std::string_view derechos);
    void leer_al_paso(std::string_view nombre);
    bool asignar(NumeroPieza pieza, Casilla casilla);
    void asignar_el_resto();
    NumeroPieza peon_ausente(Bando bando) const;

    Bando turno_ = blancas;
    std::vector<Ocupante> sin_asignar_;
    PorPieza<std::optional<Casilla>> casillas_;
    PorPieza<NumeroPieza> extra_del_peon_;
    PorPieza<bool> enroca_;
    NumeroPieza candidato_ = sin_pieza;
};

}  // namespace nocteval
