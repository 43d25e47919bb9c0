/*
 * Builds a text key of the placement by walking squares 1 to 64, moving the actor's centre onto
 * each occupied one so that buscar_pieza_en_tablero can look up its letter there.
 */
#include "board/clave_de_posicion.h"

#include "board/conversiones.h"

namespace nocteval {

void crear_una_posicion(Actor& actor) {
    std::string& clave = actor.posicion_tablero;
    clave.clear();
    int escaques_vacios = 0;
    // Flushes the run of empty squares before the letter: a rank with only a rook on a1 and a king
    // on e1 gives "T3R3/". The slash that ends each rank also resets the count, so it never passes
    // 8 and stays one digit.
    const auto escribir = [&](char letra) {
        if (escaques_vacios > 0) clave += static_cast<char>('0' + escaques_vacios);
        escaques_vacios = 0;
        clave += letra;
    };

    for (int escaque_buscado = 1; escaque_buscado <= 64; ++escaque_buscado) {
        const Punto centro = calcular_coordenadas.de(actor, escaque_buscado);
        if (actor.ocupado(centro)) {
            actor.centro() = centro;
            buscar_pieza_en_tablero(actor);
            escribir(actor.letra_pieza);
        } else {
            ++escaques_vacios;
        }
        if (escaque_buscado % 8 == 0) escribir('/');
    }
}

void buscar_pieza_en_tablero(Actor& actor) {
    const NumeroPieza pieza = actor.pieza_en(actor.centro());
    if (pieza == sin_pieza) {
        return actor.avisos.show(
            "error en buscar pieza en tablero = " + std::to_string(actor.centro_x) + "   " +
            std::to_string(actor.centro_y));
    }
    constexpr std::string_view letras_por_clase = "PRDACTprdact";
    actor.letra_pieza = letras_por_clase[static_cast<int>(ficha(pieza).clase()) - 1];
}

}  // namespace nocteval
