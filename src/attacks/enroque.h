#pragma once

#include "board/actor.h"

namespace nocteval {

/// One of the four castlings. Calling it does the rook's part, once the king's drop has passed
/// every test, and marks the move record.
struct Enroque {
    NumeroPieza torre;
    int letra_del_rey;  ///< The file that the king lands on.

    constexpr Casilla salida_del_rey() const {
        return ficha(rey_de[ficha(torre).bando]).casilla_inicial();
    }
    constexpr Casilla llegada_del_rey() const { return {letra_del_rey, salida_del_rey().numero}; }
    constexpr Casilla salida_de_la_torre() const { return ficha(torre).casilla_inicial(); }
    /// The rook lands on the square that the king crosses.
    constexpr Casilla llegada_de_la_torre() const {
        return {(salida_del_rey().letra + letra_del_rey) / 2, salida_del_rey().numero};
    }

    void operator()(Actor& actor) const;
};

inline constexpr Enroque enroque_corto_blancas{numero_de("torre_blanca_h"), 7};
inline constexpr Enroque enroque_largo_blancas{numero_de("torre_blanca_a"), 3};
inline constexpr Enroque enroque_corto_negras{numero_de("torre_negra_h"), 7};
inline constexpr Enroque enroque_largo_negras{numero_de("torre_negra_a"), 3};

inline constexpr std::array enroques{enroque_corto_blancas, enroque_largo_blancas,
                                     enroque_corto_negras, enroque_largo_negras};

/// The castling of that side in which the king makes the recorded move, or null.
const Enroque* enroque_de(const RegistroJugada& jugada, Bando bando);

}  // namespace nocteval
