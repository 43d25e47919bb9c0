/*
 * Builds the manual's screen from a text drawer and two page buttons that share one page number by
 * reference. A button's action changes the number and the drawer reads it afresh at each draw, so
 * neither has to notify the other.
 */
#include "screens/manual.h"

#include <algorithm>

#include "game/botones.h"
#include "game/rotulo.h"
#include "resources/recursos.h"
#include "screens/paginas.h"

namespace nocteval {
namespace {

/// Turns the page one way, and is greyed when there is no page that way.
class PasarPagina final : public BotonSencillo {
public:
    // The lambda reaches the base class before `pagina_` and `paso_` are initialised, so it must
    // not run during construction.
    PasarPagina(runtime::Runtime& runtime, const runtime::Image& imagen, Punto centro, int& pagina,
                int paso)
        : BotonSencillo(runtime, imagen.name, imagen, centro, [this] { pagina_ = siguiente(); }),
          pagina_(pagina),
          paso_(paso) {
        mostrar_si_hay_pagina();
    }

    void on_frame() override {
        if (!pushed_down()) mostrar_si_hay_pagina();
    }

private:
    // On page 6 with a step of +1, 7 is clamped back to 6. The page equals its successor, which is
    // what greys the button.
    int siguiente() const { return std::clamp(pagina_ + paso_, 0, ultima_pagina); }
    void mostrar_si_hay_pagina() { sprite.show(siguiente() == pagina_ ? 2 : 0); }

    int& pagina_;
    int paso_;
};

}  // namespace

void construir_manual(runtime::Runtime& runtime, EstadoPantallas& estado,
                      const Configuracion& configuracion) {
    runtime.set_background(imagen::fondo_manual);
    runtime.create<Rotulo>("textos_manual", [&](runtime::DrawList& lista) {
        dibujar_pagina(lista, estado.numero_pagina, configuracion.contact_email);
    });
    runtime.create<PasarPagina>(imagen::menos, Punto{1085, 400}, estado.numero_pagina, -1);
    runtime.create<PasarPagina>(imagen::mas, Punto{1195, 400}, estado.numero_pagina, +1);
    runtime.create<BotonSencillo>("salir_manual", imagen::puerta, Punto{1140, 690},
                                  [&runtime] { runtime.go_to(pantalla::menu); });
    runtime.create<FinPartida>();
}

}  // namespace nocteval
