/*
 * Walks from the king in check to its checker and has the blocking search run on each square
 * between.
 */
#include "check_response/interposicion.h"

#include "attacks/recorrido_en_linea.h"
#include "check_response/bloqueo.h"

namespace nocteval {
namespace {

constexpr PorBando tapar{
    std::array{tapar_arriba_blancas, tapar_abajo_blancas, tapar_derecha_blancas,
               tapar_izquierda_blancas, tapar_diagonal_arriba_derecha_blancas,
               tapar_diagonal_arriba_izquierda_blancas, tapar_diagonal_abajo_derecha_blancas,
               tapar_diagonal_abajo_izquierda_blancas},
    std::array{tapar_arriba_negras, tapar_abajo_negras, tapar_derecha_negras,
               tapar_izquierda_negras, tapar_diagonal_arriba_derecha_negras,
               tapar_diagonal_arriba_izquierda_negras, tapar_diagonal_abajo_derecha_negras,
               tapar_diagonal_abajo_izquierda_negras}};

}  // namespace

void RecorridoParaTapar::operator()(Actor& actor) const {
    recorrido_en_linea(actor, actor.rey(bando).posicion_1_64, direccion, [&](Punto centro) {
        // Ends the walk before the checker's own square, which belongs to the capture search.
        if (actor.atacante_para_tapar() == centro) return false;
        // `bando` is the king's colour, but the searches are indexed by the checker's.
        ver_cuantas_piezas_tapan_escaque[rival(bando)](actor);
        return true;
    });
}

void regla::ver_direccion_para_tapar_de(Actor& actor, Bando bando) {
    // The direction goes from king to checker; the reverse would lead the walk away from it.
    hacia(tapar[bando],
          Direccion::entre(actor.rey(bando).coordenada, actor.atacante_para_tapar()))(actor);
}

}  // namespace nocteval
