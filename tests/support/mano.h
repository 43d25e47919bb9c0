#pragma once

#include "pieces/pieza.h"
#include "support/banco.h"

namespace nocteval {

/// Plays on a bench's present board screen by calling the handlers that touches would reach. No
/// frame passes, so the clocks stand still. It knows no rule of chess.
class Mano {
public:
    explicit Mano(Banco& banco);

    /// Picks up, drops and chooses. True when the move now waits for its clock press; otherwise
    /// the position is as it was. Throws std::invalid_argument for a text that is no move.
    bool mover(std::string_view jugada);
    /// Whether the last `mover` was a promotion whose drop was accepted, but whose choice did
    /// nothing, since both extras of that kind are on the board.
    bool eleccion_agotada() const { return eleccion_agotada_; }
    /// Picks up and drops. True when the drop is accepted.
    bool arrastrar(Casilla origen, Casilla destino);
    void pulsar_reloj();
    void retroceder();

    /// Every move that the board accepts, sorted, found by trying every drop and taking it back.
    fakes::Lines jugadas_aceptadas();

private:
    bool eligiendo() { return banco_.partida().turno() == EstadoTurno::congelado; }
    void elegir(char letra);

    Banco& banco_;
    PorPieza<Pieza*> piezas_;
    PorBando<runtime::Object*> relojes_;
    PorBando<runtime::Object*> retrocesos_;
    Bando bando_ = blancas;  ///< Of the piece last picked up.
    bool eleccion_agotada_ = false;
};

}  // namespace nocteval
