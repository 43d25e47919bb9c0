#pragma once

#include <vector>

#include "board/partida.h"
#include "pieces/mandos.h"
#include "runtime/runtime.h"

namespace nocteval {

class RelojDigital;

/// What the board screen's controls act on together: the game, the chess clock with its buttons and
/// lights, and the promotion choice. It lives as long as the screen does.
class Mesa final : public runtime::Object, public Mandos {
public:
    Mesa(runtime::Runtime& runtime, Partida& partida);

    Partida& partida() const { return partida_; }

    void jugada_aceptada(Bando bando) override;
    /// Shows that this side is to move, and has not moved yet.
    void esperar_jugada(Bando bando);

    void abrir_eleccion(Bando bando) override;
    void cerrar_eleccion();

    /// Starts a new second on the clock of the side whose turn it is, and stops the other. No clock
    /// runs before the start, after the end, during a pause or while the pieces are shown.
    void poner_relojes_al_dia();
    /// Silences the warnings of a clock that is low on time.
    void callar_avisos();

private:
    std::optional<Bando> bando_en_turno() const;

    Partida& partida_;
    runtime::Sprite& reloj_digital_;
    runtime::Sprite& linea_colores_;
    PorBando<runtime::Sprite*> botones_;
    PorBando<RelojDigital*> relojes_;
    std::vector<runtime::Object*> eleccion_;
};

}  // namespace nocteval
