/*
 * Defines the menu's time options as one table, and the functions that apply an option to the time
 * control and test whether it is selected. The same rows supply the buttons, their captions and
 * the values behind them, so an option is added or changed in one place.
 */
#pragma once

#include <array>
#include <string_view>

#include "board/partida.h"

namespace nocteval {

/// The menu's rows of radio buttons. The last two make one group, the special systems.
enum class Fila { tiempo_inicial, incremento, reloj_de_arena, gong };

struct OpcionDeRitmo {
    std::string_view nombre;
    std::string_view texto;
    // The button's marker is placed relative to this point too, so the two move together.
    Punto punto_del_texto;
    Fila fila;
    // A starting time or an increment, depending on `fila`; for the gong, the time for each move.
    int segundos;

    constexpr bool especial() const { return fila == Fila::reloj_de_arena || fila == Fila::gong; }
};

// The size must match the number of rows. Extra rows do not compile, but a missing one would leave
// a nameless option of 0 seconds in the first row.
inline constexpr std::array<OpcionDeRitmo, 18> opciones_de_ritmo{{
    {"3_minutos", " 3 minutes", {318, 256}, Fila::tiempo_inicial, 3 * 60},
    {"5_minutos", " 5 minutes", {470, 256}, Fila::tiempo_inicial, 5 * 60},
    {"10_minutos", " 10 minutes", {626, 256}, Fila::tiempo_inicial, 10 * 60},
    {"15_minutos", " 15 minutes", {778, 256}, Fila::tiempo_inicial, 15 * 60},
    {"30_minutos", "30 minutes", {932, 256}, Fila::tiempo_inicial, 30 * 60},
    {"90_minutos", " 90 minutes", {1086, 256}, Fila::tiempo_inicial, 90 * 60},
    {"incremento_0_segundos", " 0 seconds", {318, 296}, Fila::incremento, 0},
    {"incremento_2_segundos", " 2 seconds", {470, 296}, Fila::incremento, 2},
    {"incremento_5_segundos", " 5 seconds", {626, 296}, Fila::incremento, 5},
    {"incremento_10_segundos", " 10 seconds", {778, 296}, Fila::incremento, 10},
    {"incremento_15_segundos", " 15 seconds", {932, 296}, Fila::incremento, 15},
    {"incremento_30_segundos", " 30 seconds", {1086, 296}, Fila::incremento, 30},
    {"reloj_arena_1_minuto", " 1 minute", {270, 421}, Fila::reloj_de_arena, 60},
    {"reloj_arena_30_segundos", " 30 seconds", {426, 421}, Fila::reloj_de_arena, 30},
    {"reloj_arena_15_segundos", " 15 seconds", {586, 421}, Fila::reloj_de_arena, 15},
    {"sistema_gong_45_segundos", " 45 seconds", {270, 468}, Fila::gong, 45},
    {"sistema_gong_30_segundos", " 30 seconds", {426, 468}, Fila::gong, 30},
    {"Sistema_gong_15_segundos", " 15 seconds", {586, 468}, Fila::gong, 15},
}};

/// Five minutes with nothing added.
void valores_iniciales_menu(Partida& partida);

// An increment leaves the starting times as they are, and a starting time keeps an ordinary
// increment. A special option replaces both.
void elegir(AjustesRitmo& ritmo, const OpcionDeRitmo& opcion);

/// Whether that option's marker is on. Nothing else stores the selection, so the two cannot differ.
bool elegida(AjustesRitmo& ritmo, const OpcionDeRitmo& opcion);

}  // namespace nocteval
