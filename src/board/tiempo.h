#pragma once

namespace nocteval {

struct Tiempo {
    int horas = 0;
    int minutos = 0;
    int segundos = 0;

    static constexpr Tiempo de_segundos(int total) {
        return {total / 3600, total / 60 % 60, total % 60};
    }
    constexpr int en_minutos() const { return horas * 60 + minutos; }
    constexpr int en_segundos() const { return en_minutos() * 60 + segundos; }
    /// What the hourglass counts. Its times never reach an hour.
    constexpr int arena() const { return minutos * 60 + segundos; }

    friend constexpr bool operator==(Tiempo, Tiempo) = default;
};

/// Reads and writes three fields as one time.
struct RefTiempo {
    int& horas;
    int& minutos;
    int& segundos;

    Tiempo valor() const { return {horas, minutos, segundos}; }
    bool agotado() const { return valor() == Tiempo{}; }

    void poner(Tiempo tiempo) const {
        horas = tiempo.horas;
        minutos = tiempo.minutos;
        segundos = tiempo.segundos;
    }

    /// A clock never goes below zero.
    void sumar(int mas_segundos) const {
        const int total = valor().en_segundos() + mas_segundos;
        poner(total > 0 ? Tiempo::de_segundos(total) : Tiempo{});
    }
};

}  // namespace nocteval
