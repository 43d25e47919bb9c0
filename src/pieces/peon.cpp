/*
 * Judges pawn moves by sorting them into advance, en passant and ordinary capture, each with its
 * own tests. Once a move is accepted, a final step records a double advance for the rival's en
 * passant or starts a promotion.
 */
#include <cstdlib>

#include "attacks/escudo.h"
#include "board/capturas.h"
#include "board/conversiones.h"
#include "pieces/pasos.h"
#include "pins/tras_la_jugada.h"

namespace nocteval {
namespace {

/// Negative for a move backward.
int filas_avanzadas(const Actor& actor) {
    // Black going from rank 7 to 5 gives -2 * -1 = 2, so both sides count forward as positive.
    return (actor.jugada().destino().numero - actor.jugada().origen().numero) *
           avance(actor.bando());
}

MensajeError juzgar_avance(Actor& actor) {
    const Bando bando = actor.bando();
    const Casilla origen = actor.jugada().origen();
    const int filas = filas_avanzadas(actor);
    if (filas < 1 || filas > alcance_del_peon(bando, origen.numero))
        return MensajeError::jugada_ilegal;
    // The destination is included, so a pawn neither jumps nor captures straight ahead, and no
    // capture step is needed afterwards.
    for (int paso = 1; paso <= filas; ++paso) {
        const Casilla delante = origen + arriba * (paso * avance(bando));
        if (actor.ocupado(calcular_coordenadas.de(actor, delante.escaque()))) {
            return MensajeError::jugada_ilegal;
        }
    }
    return deja_al_rey_a_salvo(actor, ver_movida_corta_vertical_horizontal)
               ? aceptada
               : MensajeError::deja_al_rey_en_jaque;
}

MensajeError juzgar_captura_al_paso(Actor& actor) {
    const Bando bando = actor.bando();
    RegistroJugada& jugada = actor.jugada();
    // The shared king test only takes a piece off the destination, while here the captured pawn
    // stands elsewhere, so this capture has a test of its own.
    if (!puede_comer_al_paso(actor, actor.pieza, jugada.origen())) {
        return MensajeError::deja_al_rey_en_jaque;
    }
    jugada.complemento(bando) = complemento_jugada(bando, TipoDeJugada::al_paso);
    // The capture has to be aimed at the passed pawn's square before it runs.
    actor.centro() = jugada.posicion_al_paso();
    comer_pieza[rival(bando)](actor);
    return aceptada;
}

MensajeError juzgar_captura(Actor& actor) {
    // The king test comes before the shape test, so a drop that fails both reports the king.
    if (!deja_al_rey_a_salvo(actor, sin_escudo)) return MensajeError::deja_al_rey_en_jaque;
    RegistroJugada& jugada = actor.jugada();
    if (!actor.ocupado(jugada.posicion_final()) || filas_avanzadas(actor) != 1 ||
        std::abs(jugada.destino().letra - jugada.origen().letra) != 1) {
        return MensajeError::jugada_ilegal;
    }
    return ocupar_destino(actor);
}

}  // namespace

MensajeError juzgar_peon(Actor& actor) {
    const Casilla origen = actor.jugada().origen();
    const Casilla destino = actor.jugada().destino();
    if (destino.letra == origen.letra) return juzgar_avance(actor);
    // This must precede the ordinary capture, which would refuse the empty destination.
    if (destino == destino_al_paso(actor.partida, actor.bando(), origen)) {
        return juzgar_captura_al_paso(actor);
    }
    return juzgar_captura(actor);
}

void rematar_jugada_de_peon(Actor& actor, Mandos& mandos) {
    Partida& partida = actor.partida;
    // Acceptance has just cleared the old candidate, so this one has to be set afterwards.
    if (filas_avanzadas(actor) == 2) partida.derechos_especiales.avanzado_dos_pasos = actor.pieza;
    if (!actor.jugada().corona()) return;

    partida.registro_coronacion.escaque_coronacion() = actor.jugada().posicion_final();
    aparcar_peon(partida, actor.pieza);
    // Replaces the state set by the acceptance until a piece has been chosen.
    partida.turno() = EstadoTurno::congelado;
    mandos.abrir_eleccion(actor.bando());
}

}  // namespace nocteval
