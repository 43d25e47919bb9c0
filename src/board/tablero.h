#pragma once

#include "board/codigos.h"
#include "board/tabla_de_piezas.h"
#include "runtime/sprite.h"

namespace nocteval {

/// `pieza_en_reposo`. Its position is its square's centre or its tray cell.
struct PiezaEnReposo : runtime::Sprite {
    /// False for a promotion extra that no choice has made.
    bool existe = false;
};

/// The board is its pieces: there is no table of squares that could fall out of step with them.
class Tablero {
public:
    /// The 32 pieces of the starting position on their squares, and no extras.
    void colocar_piezas(EstiloPiezas estilo);
    void crear(NumeroPieza numero, Punto donde, EstiloPiezas estilo);
    void destruir(NumeroPieza numero) { piezas_[numero] = {}; }

    PiezaEnReposo& operator[](NumeroPieza numero) { return piezas_[numero]; }
    const PiezaEnReposo& operator[](NumeroPieza numero) const { return piezas_[numero]; }

    Punto rey(Bando bando) const { return piezas_[rey_de[bando]].position; }

    /// The piece other than `salvo` that stands exactly at the point, shown or hidden.
    NumeroPieza pieza_en(Punto punto, NumeroPieza salvo = sin_pieza) const {
        NumeroPieza numero = 0;
        for (const PiezaEnReposo& pieza : piezas_.valores) {
            ++numero;
            if (pieza.position == punto && pieza.existe && numero != salvo) return numero;
        }
        return sin_pieza;
    }

    /// The first of the two extras of that kind that does not exist yet, if any.
    NumeroPieza extra_libre(Bando bando, Figura figura) const;

private:
    PorPieza<PiezaEnReposo> piezas_;
};

}  // namespace nocteval
