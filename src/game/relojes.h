#pragma once

#include "board/actor.h"
#include "game/esfera.h"
#include "game/mesa.h"

namespace nocteval {

/// One side's running clock. It runs exactly while its timer does.
class RelojDigital final : public runtime::Object {
public:
    RelojDigital(runtime::Runtime& runtime, Mesa& mesa, Bando bando);

    /// Shows the time left, and either starts a whole new second or stops.
    void poner_en_marcha(bool en_marcha);

    void on_timer() override;

private:
    RefTiempo tiempo() const { return mesa_.partida().relojes_partida.tiempo(bando_); }
    void caer_la_bandera();
    void avisar();

    Mesa& mesa_;
    Bando bando_;
    Esfera esfera_;
};

/// The button with which one side ends its move.
class BotonDeReloj final : public runtime::SpriteObject {
public:
    BotonDeReloj(runtime::Runtime& runtime, Mesa& mesa, Bando bando);

    void on_press() override;

private:
    Mesa& mesa_;
    Bando bando_;
    Actor actor_;
};

}  // namespace nocteval
