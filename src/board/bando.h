#pragma once

#include <utility>

namespace nocteval {

enum class Bando { blancas, negras };
using enum Bando;

inline constexpr Bando bandos[] = {blancas, negras};

constexpr Bando rival(Bando bando) {
    return bando == blancas ? negras : blancas;
}

/// The first of the two for White and the second for Black; variables stay assignable.
template <class T>
constexpr T segun(Bando bando, T&& de_blancas, T&& de_negras) {
    return bando == blancas ? std::forward<T>(de_blancas) : std::forward<T>(de_negras);
}

template <class T>
struct PorBando {
    T de_blancas;
    T de_negras;

    constexpr T& operator[](Bando bando) { return segun(bando, de_blancas, de_negras); }
    constexpr const T& operator[](Bando bando) const { return segun(bando, de_blancas, de_negras); }
};
template <class T>
PorBando(T, T) -> PorBando<T>;

/// +1 for the side whose pawns go up the ranks, -1 for the other.
constexpr int avance(Bando bando) {
    return segun(bando, 1, -1);
}

/// The rank that is the n-th as that side counts them from its own edge.
constexpr int fila_propia(Bando bando, int n) {
    return segun(bando, +n, 9 - n);
}

/// How many squares a pawn of that side may push from that rank.
constexpr int alcance_del_peon(Bando bando, int fila) {
    return fila == fila_propia(bando, 2) ? 2 : 1;
}

}  // namespace nocteval
