/*
 * Describes the promotion buttons in one table: a row holds the kind of piece, the move type to
 * record, the place on the screen and each side's object name and image. A button is built from a
 * row and the promoting side, and on release it reads from that row what to create and record.
 */
#pragma once

#include "game/mesa.h"
#include "resources/recursos.h"

namespace nocteval {

struct OpcionDeCoronacion {
    Figura figura;
    TipoDeJugada tipo;
    Punto centro;
    PorBando<std::string_view> nombre;
    PorBando<const runtime::Image*> cara;
};

// The centres share one height and lie 100 apart, from x = 430 to 730.
inline constexpr std::array<OpcionDeCoronacion, 4> opciones_de_coronacion{{
    {Figura::dama,
     TipoDeJugada::a_dama,
     {430, 350},
     {"elegir_dama_blanca", "elegir_dama_negra"},
     {&imagen::elegir_dama_blanca_cl, &imagen::elegir_dama_negra_cl}},
    {Figura::torre,
     TipoDeJugada::a_torre,
     {530, 350},
     {"elegir_torre_blanca", "elegir_torre_negra"},
     {&imagen::elegir_torre_blanca_cl, &imagen::elegir_torre_negra_cl}},
    {Figura::caballo,
     TipoDeJugada::a_caballo,
     {630, 350},
     {"elegir_caballo_blanco", "elegir_caballo_negro"},
     {&imagen::elegir_caballo_blanco_cl, &imagen::elegir_caballo_negro_cl}},
    {Figura::alfil,
     TipoDeJugada::a_alfil,
     {730, 350},
     {"elegir_alfil_blanco", "elegir_alfil_negro"},
     {&imagen::elegir_alfil_blanco_cl, &imagen::elegir_alfil_negro_cl}},
}};

/// One of the four buttons of a promotion choice. It does nothing once both extras of its kind
/// exist.
class BotonDeEleccion final : public runtime::SpriteObject {
public:
    BotonDeEleccion(runtime::Runtime& runtime, Mesa& mesa, const OpcionDeCoronacion& opcion,
                    Bando bando);

    void on_release() override;

private:
    Mesa& mesa_;
    // Refers to the row without copying it, so the row must outlive the button, as those of the
    // constant table do.
    const OpcionDeCoronacion& opcion_;
    Bando bando_;
};

}  // namespace nocteval
