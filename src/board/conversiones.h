#pragma once

#include <string>

#include "board/actor.h"

namespace nocteval {

/// Turns the square number in `donde_buscamos` into its centre. Each family of scans has a row of
/// its own, so that the message for a number outside 1..64 tells where it came from.
struct ConversionACentro {
    std::string (*queja)(const Actor&);
    RefPunto (*salida)(Actor&) = [](Actor& actor) { return actor.busqueda().punto_examinado(); };

    void operator()(Actor& actor) const;

    /// Goes to that square and returns its centre.
    Punto de(Actor& actor, int escaque) const {
        actor.busqueda().donde_buscamos = escaque;
        (*this)(actor);
        return salida(actor);
    }
};

/// `texto`, followed directly by the number in `donde_buscamos`.
std::string con_escaque(const std::string& texto, const Actor& actor);

inline constexpr ConversionACentro calcular_coordenadas{
    [](const Actor& actor) { return con_escaque("Error en rutina calcular_coordenadas", actor); }};

/// From the exact centre in `donde_esta_x`, `donde_esta_y` to `numero_escaque_1_64`.
void calcular_escaque(Actor& actor);

/// Snaps `centro_x`, `centro_y` to a square's centre.
void centrar_pieza(Actor& actor);

/// From any point in `coordenadax`, `coordenaday` to `letra_escaque` and `numero_escaque`.
void poner_escaque(Actor& actor);

/// Runs `calcular_escaque` and `poner_escaque` on a square's centre, and returns its number.
int situar(Actor& actor, Punto centro);

/// Fills the actor's cache of that king from the board.
void recordar_rey(Actor& actor, Bando bando);

}  // namespace nocteval
