// Plays the real game without a window. It reads one command a line and answers each with one line:
//
//   new <FEN>    starts a game in that position
//   move e7e8q   pick-up, drop, promotion choice and clock press
//
// The answer is the result ("-", "MATE" or "DRAWN") and every move that the board now accepts; or
// "refused <board message code>"; or "refused promotion" when the drop is accepted but both extras
// of the kind chosen are on the board already, so that the choice does nothing; or "error <why>".
// An internal error message ends the run.

#include <cstdlib>
#include <iostream>
#include <optional>

#include "support/mano.h"

namespace {

using namespace nocteval;

class Replay {
public:
    std::string responder(const std::string& linea) try {
        const fakes::Lines orden = palabras(linea);
        if (orden.size() >= 2 && orden[0] == "new") {
            banco_.empezar(Posicion(linea.substr(linea.find("new") + 3)));
            mano_.emplace(banco_);
            return estado();
        }
        if (orden.size() != 2 || orden[0] != "move") return "error unknown command";
        return mano_ ? mover(orden[1]) : "error no game";
    } catch (const std::invalid_argument& queja) {
        return std::string("error ") + queja.what();
    }

private:
    std::string mover(const std::string& jugada) {
        // The drops that were tried for the last answer have left their own message.
        banco_.partida().mensajes_tablero.numero_de_error = MensajeError::ninguno;
        if (mano_->mover(jugada)) {
            mano_->pulsar_reloj();
            return estado();
        }
        if (mano_->eleccion_agotada()) return "refused promotion";
        return "refused " + std::to_string(static_cast<int>(banco_.mensaje()));
    }

    std::string estado() {
        std::string respuesta(banco_.resultado());
        for (const std::string& jugada : mano_->jugadas_aceptadas()) respuesta += ' ' + jugada;
        return respuesta;
    }

    Banco banco_;
    std::optional<Mano> mano_;
};

}  // namespace

int main() {
    try {
        Replay replay;
        for (std::string linea; std::getline(std::cin, linea);) {
            std::cout << replay.responder(linea) << '\n';
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& fallo) {
        std::cerr << "replay: " << fallo.what() << '\n';
        return EXIT_FAILURE;
    }
}
