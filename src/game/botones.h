#pragma once

#include <functional>

#include "game/mesa.h"
#include "runtime/button.h"

namespace nocteval {

using Accion = std::function<void()>;

/// A button of two frames that acts in every state of the game.
class BotonSencillo : public runtime::Button {
public:
    BotonSencillo(runtime::Runtime& runtime, std::string_view nombre, const runtime::Image& imagen,
                  Punto centro, Accion accion,
                  runtime::Releases atiende = runtime::Releases::of_any_press)
        : Button(runtime, nombre, imagen, centro, atiende), accion_(std::move(accion)) {}

    void on_press() override;

private:
    void activate() override { accion_(); }

    Accion accion_;
};

/// Starts the game, and from then on pauses and resumes it.
class PausaMarcha final : public runtime::Button {
public:
    PausaMarcha(runtime::Runtime& runtime, Mesa& mesa, Accion al_empezar);

    void on_press() override;

private:
    void activate() override;
    int fotograma_en_reposo() const;

    Mesa& mesa_;
    Accion al_empezar_;
};

/// Shows the pieces, which freezes play and both clocks, and hides them again.
class VerLasPiezas final : public runtime::Button {
public:
    VerLasPiezas(runtime::Runtime& runtime, Mesa& mesa);

    void on_press() override;

private:
    void activate() override;
    int fotograma_en_reposo() const;

    Mesa& mesa_;
};

/// Ends the program on the back key.
class FinPartida final : public runtime::Object {
public:
    explicit FinPartida(runtime::Runtime& runtime) : Object(runtime, "fin_partida") {}

    void on_back_key() override { runtime().end_program(); }
};

}  // namespace nocteval
