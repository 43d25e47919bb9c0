#pragma once

#include "attacks/direccion.h"
#include "board/conversiones.h"
#include "board/ocupacion.h"

namespace nocteval {

struct BusquedaEnLinea;

/// The first piece on a line, when it belongs to the side that is looked for.
struct Encuentro {
    Bando bando;
    Figura figura;
    Casilla casilla;
    Direccion direccion;  ///< From the scan's start square to the piece.
    int distancia;
};

/// A queen, a rook on a file or rank, a bishop on a diagonal.
bool se_desliza(const Encuentro& pieza);
/// Those, and a pawn that captures onto the start square.
bool ataca(const Encuentro& pieza);
/// Those, and the king when it stands next to the start square.
bool ataca_o_es_rey_vecino(const Encuentro& pieza);

/// Where a scan starts, and the flag in which it answers.
struct Arranque {
    int posicion;
    Casilla casilla;
    bool& resultado;
};

/// All that tells one family of line scans from another.
struct Familia {
    /// Which pieces are a hit.
    bool (*acepta)(const Encuentro&);
    ConversionACentro conversion = calcular_coordenadas;
    /// The query that identifies an occupant, by the side that is looked for.
    PorBando<RutinaDeBando> clasificador = libre_u_ocupado;
    /// Whether the occupant just identified lets the scan of that side go on.
    bool (*atraviesa)(Actor&, Bando, int distancia) = nullptr;
    /// A last test that a hit must pass.
    bool (*confirma)(Actor&, const BusquedaEnLinea&) = nullptr;
    Arranque (*arranque)(Partida&) = [](Partida& partida) {
        RegistrosBusqueda& busqueda = partida.registros_busqueda;
        return Arranque{busqueda.posicion, busqueda.casilla(), busqueda.es_jaque};
    };
};

/// `busqueda_en_linea`: looks from a square of `bando` along one direction, for a piece of the
/// other side that its family accepts. The first piece that the family does not look through ends
/// it. The start square is never examined, and the start registers are never written.
struct BusquedaEnLinea {
    const Familia& familia;
    Bando bando;
    Direccion direccion;

    void operator()(Actor& actor) const;
};

}  // namespace nocteval
