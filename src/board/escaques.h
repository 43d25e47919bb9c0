#pragma once

#include <array>
#include <optional>

#include "runtime/geometry.h"

namespace nocteval {

using Punto = runtime::Point;

/// Reads and writes a pair of x and y fields as one point.
struct RefPunto {
    int& x;
    int& y;

    operator Punto() const { return {x, y}; }
    bool operator==(Punto punto) const { return Punto(*this) == punto; }
    void operator=(const RefPunto& otro) const { *this = Punto(otro); }
    void operator=(Punto punto) const {
        x = punto.x;
        y = punto.y;
    }
};

// The pixel grid, for files a to h and ranks 1 to 8. Its steps are uneven, so it is data.
inline constexpr std::array centros_x{348, 432, 514, 596, 680, 762, 844, 928};
inline constexpr std::array centros_y{694, 612, 526, 446, 362, 278, 194, 112};

// The snap bands: each file and rank lies between two of these, the lower one excluded. The outer
// limits are those of the drawn board; a drop beyond them snaps to the nearest band.
inline constexpr std::array limites_x{316, 398, 480, 564, 646, 730, 812, 894, 976};
inline constexpr std::array limites_y{736, 654, 570, 486, 404, 320, 238, 154, 72};

/// The squares are drawn on the snap bands, so that the square seen is the square touched. The
/// middle of a band lies this far from the grid's centre, and pieces and labels are drawn there.
inline constexpr Punto desfase_del_dibujo{9, 2};

/// `numeracion_escaques`: a1 is 1, h1 is 8 and h8 is 64.
constexpr bool es_escaque(int escaque) {
    return escaque >= 1 && escaque <= 64;
}

/// A square by its file and rank, both 1..8.
struct Casilla {
    int letra = 0;
    int numero = 0;

    static constexpr Casilla de_escaque(int escaque) {
        return {(escaque - 1) % 8 + 1, (escaque - 1) / 8 + 1};
    }

    /// The square that a point snaps to.
    static constexpr Casilla bajo(Punto punto) {
        Casilla casilla{8, 1};
        while (casilla.letra > 1 && punto.x <= limites_x[casilla.letra - 1]) --casilla.letra;
        while (casilla.numero < 8 && punto.y <= limites_y[casilla.numero]) ++casilla.numero;
        return casilla;
    }

    static constexpr std::optional<Casilla> centrada_en(Punto punto) {
        const Casilla casilla = bajo(punto);
        if (casilla.centro() != punto) return std::nullopt;
        return casilla;
    }

    constexpr bool en_tablero() const {
        return letra >= 1 && letra <= 8 && numero >= 1 && numero <= 8;
    }
    constexpr int escaque() const { return (numero - 1) * 8 + letra; }
    constexpr Punto centro() const { return {centros_x[letra - 1], centros_y[numero - 1]}; }

    /// The pixels of the drawn square.
    constexpr runtime::Rect zona() const {
        return {limites_x[letra - 1] + 1, limites_y[numero] + 1,
                limites_x[letra] - limites_x[letra - 1], limites_y[numero - 1] - limites_y[numero]};
    }

    friend constexpr bool operator==(Casilla, Casilla) = default;
};

constexpr bool comparten_fila_o_columna(Punto a, Punto b) {
    return a.x == b.x || a.y == b.y;
}

}  // namespace nocteval
