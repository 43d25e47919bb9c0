/*
 * Builds a clock read-out from hour, minute, colon and second sprites around one centre; the
 * number shown is also the frame number in its image.
 */
#include "game/esfera.h"

#include "resources/recursos.h"

namespace nocteval {
namespace {

runtime::Sprite& crear_cifra(runtime::Runtime& runtime, const FichaDeEsfera& ficha,
                             std::string_view nombre, const runtime::Image& imagen, int desvio) {
    // An upside-down read-out is mirrored too: the hours go from -67 to +67, so they still come
    // first for a reader on the other side.
    const Punto donde = ficha.centro + Punto{ficha.invertida ? -desvio : desvio, 0};
    runtime::Sprite& cifra = runtime.create<runtime::SpriteObject>(nombre, imagen, donde).sprite;
    cifra.upside_down = ficha.invertida;
    return cifra;
}

}  // namespace

Esfera::Esfera(runtime::Runtime& runtime, const FichaDeEsfera& ficha, const JuegoDeCifras& cifras)
    : cifras_(cifras),
      horas_(crear_cifra(runtime, ficha, ficha.nombres[0], cifras.horas, -67)),
      minutos_(crear_cifra(runtime, ficha, ficha.nombres[1], cifras.sin_ceros, -14)),
      segundos_(crear_cifra(runtime, ficha, ficha.nombres[2], cifras.con_ceros, +54)) {
    crear_cifra(runtime, ficha, imagen::dos_puntos.name, imagen::dos_puntos, +1);
}

void Esfera::mostrar(Tiempo tiempo) {
    horas_.show(tiempo.horas);
    // The minutes need a leading zero only when an hour stands before them.
    minutos_.show(tiempo.horas > 0 ? cifras_.con_ceros : cifras_.sin_ceros, tiempo.minutos);
    segundos_.show(tiempo.segundos);
}

}  // namespace nocteval
