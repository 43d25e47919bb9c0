/*
 * Looks for enemy knights by adding jumps from a table to the number of the start square.
 * `saltos_desde` picks the row whose rectangle covers that square, and the search tests each
 * landing centre for an occupant before it classifies it. The rows list only jumps that stay on
 * the board, so the search makes no edge test of its own; a changed row must keep to that.
 */
#include "attacks/saltos_caballo.h"

#include <algorithm>

#include "board/ocupacion.h"

namespace nocteval {
namespace {

/// The jumps from every square of a rectangle, given by two corners.
struct Saltos {
    // This must be the lower-left corner and `hasta` the upper-right one, since `cubre` compares
    // file and rank separately as closed ranges.
    std::string_view desde;
    std::string_view hasta;
    std::array<int, 8> pasos;  ///< Padded with zeros.

    // File 3 becomes 'c' and rank 5 becomes '5', so the row from c3 to f6 covers c5.
    constexpr bool cubre(Casilla casilla) const {
        const int letra = 'a' + casilla.letra - 1;
        const int numero = '0' + casilla.numero;
        return letra >= desde[0] && letra <= hasta[0] && numero >= desde[1] && numero <= hasta[1];
    }
};

// The order follows no shorter rule. It decides which of two knights a search reports.
constexpr Saltos tabla_saltos_caballo[] = {
    {"a1", "a1", {+10, +17}},
    {"b1", "b1", {+15, +17, +10}},
    {"c1", "f1", {+6, +15, +17, +10}},
    {"g1", "g1", {+6, +15, +17}},
    {"h1", "h1", {+6, +15}},
    {"a2", "a2", {-6, +10, +17}},
    {"b2", "b2", {+15, +17, +10, -6}},
    {"c2", "f2", {-10, +6, +15, +17, +10, -6}},
    {"g2", "g2", {-10, +6, +15, +17}},
    {"h2", "h2", {-10, +6, +15}},
    {"a3", "a6", {-15, -6, +10, +17}},
    {"b3", "b6", {-17, -15, -6, +10, +17, +15}},
    {"c3", "f6", {-10, -17, -15, -6, +10, +17, +15, +6}},
    {"g3", "g6", {-10, -17, -15, +17, +15, +6}},
    {"h3", "h6", {-17, -10, +6, +15}},
    {"a7", "a7", {-15, -6, +10}},
    {"b7", "b7", {-17, -15, -6, +10}},
    {"c7", "f7", {+6, -10, -17, -15, -6, +10}},
    {"g7", "g7", {-17, -15, +6, -10}},
    {"h7", "h7", {-17, -10, +6}},
    {"a8", "a8", {-15, -6}},
    {"b8", "b8", {-17, -15, -6}},
    {"c8", "f8", {-10, -17, -15, -6}},
    {"g8", "g8", {-17, -10, -15}},
    {"h8", "h8", {-17, -10}},
};

}  // namespace

std::span<const int> saltos_desde(int escaque) {
    for (const Saltos& fila : tabla_saltos_caballo) {
        if (fila.cubre(Casilla::de_escaque(escaque))) {
            // The first zero ends the row, so h1 yields two jumps; a full row has no zero and
            // yields all eight. The span points into the static table and stays valid.
            return {fila.pasos.begin(), std::ranges::find(fila.pasos, 0)};
        }
    }
    return {};
}

void BusquedaDeSaltos::operator()(Actor& actor) const {
    RegistrosBusqueda& busqueda = actor.busqueda();
    const Bando buscado = rival(bando);
    busqueda.es_jaque = false;

    // `posicion` must already hold the square's number. From e4 (29) the first jump is -10, which
    // leads to 19, the square c3.
    for (const int salto : saltos_desde(busqueda.posicion)) {
        const Punto centro = conversion.de(actor, busqueda.posicion + salto);
        if (!actor.ocupado(centro)) continue;

        actor.centro() = centro;
        libre_u_ocupado[buscado](actor);
        if (actor.libre && busqueda.pieza_que_ataca == clase_de(buscado, Figura::caballo)) {
            al_encontrar(actor, buscado);
            if (busqueda.es_jaque) return;
        }
    }
}

}  // namespace nocteval
