/*
 * Answers, for the stalemate search, whether a single piece has a move. The square comes in
 * donde_buscamos and the kind in pieza_que_ataca; the dispatcher picks the tester for that kind
 * and side, which tries one step or jump at a time until one fits. A hit sets the count to 1 and
 * final_bucle_do, which ends the caller's loop over the board, while a piece without a move leaves
 * both untouched.
 */
#include "game/movilidad.h"

#include <algorithm>

#include "attacks/saltos_caballo.h"
#include "pins/clavada.h"
#include "pins/tras_la_jugada.h"

namespace nocteval {
namespace {

constexpr std::array detectores{
    detectar_movimiento_torre_blanca,   detectar_movimiento_alfil_blanco,
    detectar_movimiento_dama_blanca,    detectar_movimiento_peon_blanco,
    detectar_movimiento_caballo_blanco, detectar_movimiento_torre_negra,
    detectar_movimiento_alfil_negro,    detectar_movimiento_dama_negra,
    detectar_movimiento_peon_negro,     detectar_movimiento_caballo_negro};

constexpr std::array rectas{arriba, abajo, derecha, izquierda};
constexpr std::array diagonales{arriba_izquierda, arriba_derecha, abajo_izquierda, abajo_derecha};

/// The piece under test. One that can move along a line at all can move to its first square, so no
/// line is ever walked.
class PiezaAPrueba {
public:
    // The square is taken from the registers before the pin test runs on the same actor.
    PiezaAPrueba(Actor& actor, Bando bando)
        : actor_(actor),
          bando_(bando),
          casilla_(Casilla::de_escaque(actor.busqueda().donde_buscamos)),
          clavada_(pieza_clavada(actor, bando)) {}

    bool da_un_paso(const std::array<Direccion, 4>& direcciones) const {
        return std::ranges::any_of(direcciones, [this](Direccion paso) { return llega(paso); });
    }

    bool salta() const {
        // A pinned knight has no move at all, since no jump stays on the line of the pin.
        return !clavada_ && std::ranges::any_of(
                                saltos_desde(casilla_.escaque()),
                                [this](int salto) { return cabe_en(casilla_.escaque() + salto); });
    }

    bool mueve_como_peon() const {
        // The straight step comes first, then the two diagonals: from e4 a white pawn tries e5, d5
        // and f5. The double step needs no test, as it requires the first square to be empty
        // anyway.
        for (const int letras : {0, -1, +1}) {
            const Direccion paso{letras, avance(bando_)};
            // It pushes onto an empty square only, and goes diagonally onto an occupied one only.
            if (llega(paso) && actor_.ocupado((casilla_ + paso).centro()) == paso.diagonal()) {
                return true;
            }
        }
        // En passant lands on an empty square, which the loop rejects for a diagonal step, so it
        // is asked for separately.
        return puede_comer_al_paso(actor_, actor_.pieza_en(casilla_.centro()), casilla_);
    }

private:
    bool cabe_en(int escaque) const {
        return admite_a(actor_, bando_, calcular_coordenadas.de(actor_, escaque));
    }

    /// A pinned piece may still move along the line of its pin.
    bool llega(Direccion paso) const {
        const Direccion linea = Direccion::entre(actor_.rey(bando_).coordenada, casilla_.centro());
        // Both ways along the line are allowed, towards the king and away from it. With the king
        // on e1 and a pinned rook on e4, up and down pass but left and right fail.
        if (clavada_ && paso != linea && paso != linea * -1) return false;
        // The edge is tested first, because a step off the board has no square to ask about.
        return (casilla_ + paso).en_tablero() && cabe_en((casilla_ + paso).escaque());
    }

    Actor& actor_;
    Bando bando_;
    Casilla casilla_;
    bool clavada_;
};

bool tiene_jugada(const PiezaAPrueba& pieza, Figura figura) {
    switch (figura) {
        case Figura::torre:
            return pieza.da_un_paso(rectas);
        case Figura::alfil:
            return pieza.da_un_paso(diagonales);
        case Figura::dama:
            return pieza.da_un_paso(diagonales) || pieza.da_un_paso(rectas);
        case Figura::caballo:
            return pieza.salta();
        case Figura::peon:
            return pieza.mueve_como_peon();
        // The king's moves are counted before this search begins.
        case Figura::rey:
            break;
    }
    return false;
}

}  // namespace

void DetectorDeMovimiento::operator()(Actor& actor) const {
    // The conversion has the message for a number that is no square.
    if (!es_escaque(actor.busqueda().donde_buscamos)) return calcular_coordenadas(actor);
    if (!tiene_jugada(PiezaAPrueba(actor, bando), figura)) return;
    actor.busqueda().numero_jugadas_posibles = 1;
    actor.final_bucle_do = true;
}

void regla::detectar_que_pieza_es_de(Actor& actor, Bando bando) {
    // Side and kind must both match, so the order of the table does not matter, and a kind without
    // a tester changes nothing.
    for (const DetectorDeMovimiento& detector : detectores) {
        if (detector.bando == bando &&
            actor.busqueda().pieza_que_ataca == clase_de(bando, detector.figura)) {
            return detector(actor);
        }
    }
}

}  // namespace nocteval
