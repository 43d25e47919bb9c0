#pragma once

#include <string>

#include "board/actor.h"
#include "pieces/mandos.h"
#include "runtime/runtime.h"

namespace nocteval {

/// One of the 48 pieces, as the players handle it. It rests on the board until a press picks it up;
/// then it is dragged (`pieza_arrastrada`) until the finger lifts. An extra answers nothing until
/// a promotion has made it.
class Pieza final : public runtime::Object {
public:
    Pieza(runtime::Runtime& runtime, Partida& partida, Mandos& mandos, NumeroPieza numero);

    std::string_view name() const override;
    bool contains(Punto punto) const override;
    void draw(runtime::DrawList& lista) const override;

    void on_press() override;
    void on_frame() override;
    void on_frame_end() override;

    bool arrastrada() const { return arrastrada_; }

    /// Ends the drag at that point and judges the move.
    void soltar(Punto donde);

private:
    PiezaEnReposo& reposo() const { return actor_.partida.tablero[actor_.pieza]; }
    void coger();
    void aceptar();

    Actor actor_;
    Mandos& mandos_;
    std::string nombre_arrastrada_;
    bool arrastrada_ = false;
};

}  // namespace nocteval
