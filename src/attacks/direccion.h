#pragma once

#include <array>
#include <stdexcept>

#include "board/escaques.h"

namespace nocteval {

/// `direccion_busqueda`: one step, in files and ranks. Up is toward rank 8.
struct Direccion {
    int letras = 0;
    int numeros = 0;

    /// The step that leads most nearly from one centre toward another.
    static constexpr Direccion entre(Punto desde, Punto hasta) {
        const auto signo = [](int n) { return (n > 0) - (n < 0); };
        return {signo(hasta.x - desde.x), signo(desde.y - hasta.y)};
    }

    /// What a step adds to a square's number.
    constexpr int paso() const { return letras + 8 * numeros; }
    constexpr bool diagonal() const { return letras != 0 && numeros != 0; }

    constexpr Direccion operator*(int veces) const { return {letras * veces, numeros * veces}; }
    friend constexpr Casilla operator+(Casilla casilla, Direccion direccion) {
        return {casilla.letra + direccion.letras, casilla.numero + direccion.numeros};
    }
    friend constexpr bool operator==(Direccion, Direccion) = default;
};

inline constexpr Direccion derecha{1, 0};
inline constexpr Direccion izquierda{-1, 0};
inline constexpr Direccion arriba{0, 1};
inline constexpr Direccion abajo{0, -1};
inline constexpr Direccion arriba_derecha{1, 1};
inline constexpr Direccion abajo_derecha{1, -1};
inline constexpr Direccion arriba_izquierda{-1, 1};
inline constexpr Direccion abajo_izquierda{-1, -1};

/// Whether two different squares share a diagonal.
constexpr bool en_diagonal(Casilla a, Casilla b) {
    const int letras = a.letra - b.letra;
    const int numeros = a.numero - b.numero;
    return letras != 0 && (letras == numeros || letras == -numeros);
}

/// Of a family's eight rows, the one that goes in that direction.
template <class Fila>
constexpr const Fila& hacia(const std::array<Fila, 8>& filas, Direccion direccion) {
    for (const Fila& fila : filas) {
        if (fila.direccion == direccion) return fila;
    }
    throw std::out_of_range("not one of the eight directions");
}

}  // namespace nocteval
