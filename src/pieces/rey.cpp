/*
 * Judges king moves, either as castling or as a step of one square. Both end in the same
 * destination test, which refuses attacked squares and otherwise makes the capture. Castling first
 * checks its own conditions and moves the rook only after that last test, so a refusal leaves the
 * rook where it was.
 */
#include <cstdlib>

#include "attacks/ataques.h"
#include "attacks/enroque.h"
#include "pieces/pasos.h"
#include "pins/movida_rey.h"

namespace nocteval {
namespace {

/// Neither piece has moved, the corner's own rook still stands there, and nothing stands between.
bool enroque_disponible(Actor& actor, const Enroque& enroque) {
    DerechosEspeciales& derechos = actor.partida.derechos_especiales;
    if (*derechos.movidas_de(actor.pieza) != 0 || *derechos.movidas_de(enroque.torre) != 0) {
        return false;
    }
    const Casilla rey = enroque.salida_del_rey();
    const Casilla esquina = enroque.salida_de_la_torre();
    const Direccion direccion = Direccion::entre(rey.centro(), esquina.centro());
    // The walk leaves out both ends: from file e to a corner on file a it looks at d, c and b.
    for (Casilla casilla = rey + direccion; casilla != esquina; casilla = casilla + direccion) {
        if (actor.ocupado(casilla.centro())) return false;
    }
    // An unmoved rook may have been captured and another piece may stand in its corner, so a count
    // of 0 is not enough.
    return actor.pieza_en(esquina.centro()) == enroque.torre;
}

MensajeError juzgar_destino(Actor& actor) {
    const Bando bando = actor.bando();
    const Punto destino = actor.jugada().posicion_final();
    if (!admite_a(actor, bando, destino)) return MensajeError::jugada_ilegal;
    // Despite its name, a true answer means that the king would be attacked on that square.
    if (!ver_si_rey_puede_mover[bando].en(actor, destino)) return ocupar_destino(actor);
    if (actor.ocupado(destino)) return MensajeError::jugada_ilegal;
    // The two kings are refused an attacked empty square in different words.
    return segun(bando, MensajeError::jugada_ilegal, MensajeError::deja_al_rey_en_jaque);
}

MensajeError juzgar_enroque(Actor& actor, const Enroque& enroque) {
    const Bando bando = actor.bando();
    if (!enroque_disponible(actor, enroque)) return MensajeError::jugada_ilegal;
    // The king has already been dropped on his destination, so the square he left is tested
    // explicitly.
    if (ver_si_rey_puede_mover[bando].en(actor, enroque.salida_del_rey().centro())) {
        return MensajeError::enroque_en_jaque;
    }
    // The rook's arrival square is the one that the king crosses.
    for (const Casilla casilla : {enroque.llegada_de_la_torre(), enroque.llegada_del_rey()}) {
        if (ver_si_escaque_atacado[bando].en(actor, casilla.centro())) {
            return MensajeError::enroque_por_escaque_atacado;
        }
    }
    // That test does not count the other king; the destination's does.
    const MensajeError veredicto = juzgar_destino(actor);
    if (veredicto == aceptada) enroque(actor);
    return veredicto;
}

}  // namespace

MensajeError juzgar_rey(Actor& actor) {
    const RegistroJugada& jugada = actor.jugada();
    // Castling has to be recognised before the one-square limit, which would refuse its two files.
    if (const Enroque* enroque = enroque_de(jugada, actor.bando())) {
        return juzgar_enroque(actor, *enroque);
    }
    if (std::abs(jugada.destino().letra - jugada.origen().letra) > 1 ||
        std::abs(jugada.destino().numero - jugada.origen().numero) > 1) {
        return MensajeError::jugada_ilegal;
    }
    return juzgar_destino(actor);
}

}  // namespace nocteval
