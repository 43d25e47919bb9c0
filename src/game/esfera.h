#pragma once

#include <array>

#include "board/escaques.h"
#include "board/tiempo.h"
#include "runtime/runtime.h"

namespace nocteval {

/// The digit images of a read-out.
struct JuegoDeCifras {
    const runtime::Image& horas;
    const runtime::Image& sin_ceros;
    const runtime::Image& con_ceros;
};

struct FichaDeEsfera {
    std::array<std::string_view, 3> nombres;  ///< Of the hours, the minutes and the seconds.
    Punto centro;
    bool invertida = false;
};

/// Puts three digit objects on the screen, and shows a time in them: 5:00, 1:05:00.
class Esfera {
public:
    Esfera(runtime::Runtime& runtime, const FichaDeEsfera& ficha, const JuegoDeCifras& cifras);

    void mostrar(Tiempo tiempo);

private:
    const JuegoDeCifras& cifras_;
    runtime::Sprite& horas_;
    runtime::Sprite& minutos_;
    runtime::Sprite& segundos_;
};

}  // namespace nocteval
