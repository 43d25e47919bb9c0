/*
 * Fills the board from the piece table and hands out promotion extras. `colocar_piezas` clears all
 * slots and creates the non-extras through `crear`, which picks the image by style and class;
 * `extra_libre` finds a number that `crear` can then use.
 */
#include "board/tablero.h"

#include "resources/recursos.h"

namespace nocteval {
namespace {

/// In the order of `ClasePieza`.
using JuegoDeImagenes = std::array<const runtime::Image*, 12>;

constexpr std::pair<EstiloPiezas, JuegoDeImagenes> juegos_de_imagenes[] = {
    {EstiloPiezas::clasico,
     {&imagen::peon_blanco_cl, &imagen::rey_blanco_cl, &imagen::dama_blanca_cl,
      &imagen::alfil_blanco_cl, &imagen::caballo_blanco_cl, &imagen::torre_blanca_cl,
      &imagen::peon_negro_cl_inv, &imagen::rey_negro_cl_inv, &imagen::dama_negra_cl_inv,
      &imagen::alfil_negro_cl_inv, &imagen::caballo_negro_cl_inv, &imagen::torre_negra_cl_inv}},
};

}  // namespace

void Tablero::colocar_piezas(EstiloPiezas estilo) {
    // Drops extras made earlier, which the loop would not overwrite.
    piezas_ = {};
    for (const NumeroPieza numero : todas_las_piezas) {
        if (!ficha(numero).es_extra())
            crear(numero, ficha(numero).casilla_inicial().centro(), estilo);
    }
}

void Tablero::crear(NumeroPieza numero, Punto donde, EstiloPiezas estilo) {
    for (const auto& [su_estilo, imagenes] : juegos_de_imagenes) {
        if (su_estilo != estilo) continue;
        // Class codes start at 1 and the images at 0: `torre_negra` is 12, image 11.
        piezas_[numero] = {{imagenes[static_cast<int>(ficha(numero).clase()) - 1], donde}, true};
    }
}

NumeroPieza Tablero::extra_libre(Bando bando, Figura figura) const {
    for (const NumeroPieza numero : piezas_de(bando)) {
        if (ficha(numero).es_extra() && ficha(numero).figura == figura && !piezas_[numero].existe)
            return numero;
    }
    // Also the result for a pawn or a king, kinds without extras.
    return sin_pieza;
}

}  // namespace nocteval
