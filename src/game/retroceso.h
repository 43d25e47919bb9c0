#pragma once

#include "board/actor.h"
#include "game/mesa.h"
#include "runtime/button.h"

namespace nocteval {

/// Takes one side's move back, for as long as it waits for its clock press.
class Retroceder final : public runtime::Button {
public:
    Retroceder(runtime::Runtime& runtime, Mesa& mesa, Bando bando);

    void on_press() override;

private:
    void activate() override;

    Mesa& mesa_;
    Bando bando_;
    Actor actor_;
};

}  // namespace nocteval
