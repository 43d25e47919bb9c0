#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>

#include "support/juez.h"
#include "support/mano.h"

namespace nocteval {
namespace {

long ajuste(const char* variable, long por_defecto) {
    const char* valor = std::getenv(variable);
    return valor ? std::stol(valor) : por_defecto;
}

class Azar {
public:
    explicit Azar(unsigned semilla) : motor_(semilla) {}

    int entre(int desde, int hasta) {
        return desde + static_cast<int>(motor_() % (hasta - desde + 1));
    }
    bool una_de(int veces) { return entre(1, veces) == 1; }

private:
    std::mt19937 motor_;
};

/// Legal positions with few men, where one piece often decides: the side to move is often in check,
/// its king on an edge, its pieces on the lines of its king and pinned there; and some have en
/// passant, castling rights or a promotion with extras made already.
class Generador {
public:
    explicit Generador(Azar& azar) : azar_(azar) {}

    std::string posicion() {
        for (;;) {
            if (const auto fen = intentar()) return *fen;
        }
    }

private:
    /// Marks the squares that the en passant pawn has just left and crossed, which stay empty.
    static constexpr char reservada = '*';

    std::optional<std::string> intentar() {
        escaques_.fill('.');
        blancas_ = azar_.una_de(2);
        derechos_.clear();
        propio_ = -1;
        al_paso_ = -1;

        bool ajeno = false;  // Whether the other king stands already.
        if (azar_.una_de(4)) ajeno = enrocar();
        if (azar_.una_de(5)) preparar_al_paso();
        if (propio_ < 0) {
            propio_ = lugar_del_rey();
            if (!poner(de_bando('k', blancas_), propio_)) return std::nullopt;
        }
        if (!ajeno && !poner(de_bando('k', !blancas_), cualquiera())) return std::nullopt;
        if (azar_.una_de(3)) {
            const int septima = blancas_ ? 6 : 1;
            for (int n = azar_.entre(1, 2); n > 0; --n)
                poner(de_bando('p', blancas_), lugar_en_fila(septima));
            if (azar_.una_de(4)) poner(de_bando('p', !blancas_), lugar_en_fila(7 - septima));
        }
        if (azar_.una_de(5)) {
            // Extras, so that a kind may no longer be chosen.
            const char figura = "qqqrbn"[azar_.entre(0, 5)];
            const int cuantas = (figura == 'q' ? 1 : 2) + azar_.entre(1, 2);
            for (int n = 0; n < cuantas; ++n) poner(de_bando(figura, blancas_), cualquiera());
        }
        const int forma = azar_.entre(1, 3);
        if (forma == 1) hacia_el_ahogado();
        if (forma == 2) hacia_el_mate();
        if (forma == 3) mezclar();

        const std::string resto = std::string(blancas_ ? " w " : " b ") +
                                  (derechos_.empty() ? "-" : derechos_) + ' ' +
                                  (al_paso_ < 0 ? "-" : nombre_de_escaque(al_paso_));
        if (!legal(resto)) return std::nullopt;
        if (forma < 3 || azar_.una_de(2)) quitar_huidas(resto);

        const std::string fen = Juez(colocacion()).colocacion() + resto;
        const Juez juez(fen);
        const int jaques = juez.jaques(blancas_);
        // Keep most of those where few moves decide, and few of the others.
        const std::size_t jugadas = juez.jugadas_legales().size();
        const bool guardar = juez.resultado() == "DRAWN" && jugadas > 0 ? azar_.una_de(5)
                             : jugadas <= 2                             ? true
                             : jugadas <= 5 ? jaques > 0 || azar_.una_de(2)
                             : jaques > 0   ? azar_.una_de(4)
                                            : azar_.una_de(12);
        return guardar ? std::optional(fen) : std::nullopt;
    }

    /// Kings on their squares with rooks in their corners, the side to move's always. Returns
    /// whether the other side's king stands there too.
    bool enrocar() {
        bool ajeno = false;
        for (const bool bando : {blancas_, !blancas_}) {
            if (bando != blancas_ && !azar_.una_de(3)) continue;
            const int fila = bando ? 0 : 7;
            poner(de_bando('k', bando), fila * 8 + 4);
            if (bando == blancas_) propio_ = fila * 8 + 4;
            ajeno = ajeno || bando != blancas_;
            if (!azar_.una_de(3) && poner(de_bando('r', bando), fila * 8 + 7))
                derechos_ += de_bando('k', bando);
            if (!azar_.una_de(3) && poner(de_bando('r', bando), fila * 8))
                derechos_ += de_bando('q', bando);
        }
        return ajeno;
    }

    /// The other side's pawn has just stepped past a pawn of the side to move.
    void preparar_al_paso() {
        const int letra = azar_.entre(0, 7);
        const int peon = quinta() * 8 + letra;
        if (!libre(peon + avance()) || !libre(peon + 2 * avance()) ||
            !poner(de_bando('p', !blancas_), peon))
            return;
        al_paso_ = peon + avance();
        escaques_[peon + avance()] = escaques_[peon + 2 * avance()] = reservada;
        if (letra > 0 && (letra == 7 || azar_.una_de(2))) poner(de_bando('p', blancas_), peon - 1);
        if (letra < 7) poner(de_bando('p', blancas_), peon + 1);
    }

    /// Often on an edge or in a corner; beside an en passant pawn, on its rank or in its reach.
    int lugar_del_rey() {
        const int dado = azar_.entre(1, 10);
        if (al_paso_ >= 0 && dado <= 3)
            return lugar_en_fila(quinta() - (dado == 1 ? avance() / 8 : 0));
        if (dado <= 5) return esquina();
        if (dado <= 8) return borde();
        return cualquiera();
    }

    /// Little of the king's side can move, and the rest covers its flight.
    void hacia_el_ahogado() {
        for (int n = azar_.entre(1, 2); n > 0; --n) clavar(propio_, blancas_);
        if (azar_.una_de(2)) {
            // A pawn that something stops.
            const int peon = cualquiera();
            if (poner(de_bando('p', blancas_), peon))
                poner(de_bando(alguna("pnbrq"), !blancas_), peon + avance());
        }
        for (int n = azar_.entre(2, 5); n > 0; --n) apuntar(vecina(propio_), !blancas_);
    }

    /// A check along a line, and pieces of the king's side near the squares between, which may or
    /// may not reach them.
    void hacia_el_mate() {
        const int dl = azar_.entre(-1, 1), df = azar_.entre(-1, 1);
        const int lejos = azar_.entre(2, 7);
        const char corredor = azar_.una_de(3) ? 'q' : dl == 0 || df == 0 ? 'r' : 'b';
        if (poner(de_bando(corredor, !blancas_), paso(propio_, dl, df, lejos))) {
            for (int n = azar_.entre(1, 3); n > 0; --n) {
                const int entre = paso(propio_, dl, df, azar_.entre(1, lejos - 1));
                if (azar_.una_de(3)) {
                    // One or two pushes short of the line, from any rank: only a pawn on its own
                    // second rank may push twice.
                    poner(de_bando('p', blancas_),
                          paso(entre, 0, blancas_ ? -1 : 1, azar_.entre(1, 2)));
                    continue;
                }
                poner(de_bando(alguna("ppnbrq"), blancas_),
                      paso(entre, azar_.entre(-2, 2), azar_.entre(-2, 2), 1));
            }
        }
        for (int n = azar_.entre(1, 4); n > 0; --n) apuntar(vecina(propio_), !blancas_);
    }

    void mezclar() {
        if (azar_.una_de(3)) clavar(propio_, blancas_);
        for (int n = azar_.entre(1, 5); n > 0; --n) {
            const int dado = azar_.entre(1, 8);
            if (dado <= 4) {
                // Aimed at the king, or at a square it might flee to.
                apuntar(azar_.una_de(3) ? propio_ : vecina(propio_), !blancas_);
            } else if (dado <= 6) {
                // Beside its own king: a wall, or a piece that may block or capture.
                poner(de_bando(alguna("ppnbrq"), blancas_), vecina(propio_));
            } else if (dado == 7) {
                poner(de_bando(alguna("pnbrq"), azar_.una_de(2)), en_linea(propio_));
            } else {
                poner(de_bando(alguna("ppnbrq"), azar_.una_de(2)), cualquiera());
            }
        }
    }

    /// Covers squares that the king could flee to, which leads to mates and stalemates.
    void quitar_huidas(const std::string& resto) {
        for (int vuelta = azar_.entre(1, 6); vuelta > 0; --vuelta) {
            std::vector<std::string> huidas;
            for (const std::string& jugada : Juez(colocacion() + resto).jugadas_legales()) {
                if (jugada.starts_with(nombre_de_escaque(propio_))) huidas.push_back(jugada);
            }
            if (huidas.empty()) return;
            const std::string& huida = huidas[azar_.entre(0, static_cast<int>(huidas.size()) - 1)];
            const auto antes = escaques_;
            apuntar((huida[3] - '1') * 8 + huida[2] - 'a', !blancas_);
            if (!legal(resto)) escaques_ = antes;
        }
    }

    /// Up the board for the side to move's pawns.
    int avance() const { return blancas_ ? 8 : -8; }
    /// The rank on which the side to move takes en passant.
    int quinta() const { return blancas_ ? 4 : 3; }

    /// Whether play could reach the position, near enough: the board can set it up, the side
    /// that has moved is not in check, and of two checks one is discovered along a line.
    bool legal(const std::string& resto) const {
        try {
            Posicion(colocacion() + resto);
        } catch (const std::invalid_argument&) {
            return false;  // Such as a third extra of a kind.
        }
        const Juez juez(colocacion() + resto);
        const std::string jaques = juez.dan_jaque(juez.juegan_blancas());
        return juez.jaques(!juez.juegan_blancas()) == 0 &&
               (jaques.size() < 2 ||
                (jaques.size() == 2 && jaques.find_first_of("bBrRqQ") != std::string::npos));
    }

    char alguna(std::string_view figuras) {
        return figuras[azar_.entre(0, static_cast<int>(figuras.size()) - 1)];
    }

    bool libre(int escaque) const {
        return escaque >= 0 && escaque < 64 && escaques_[escaque] == '.';
    }

    bool poner(char pieza, int escaque) {
        if (!libre(escaque)) return false;
        if ((pieza == 'p' || pieza == 'P') && (escaque < 8 || escaque >= 56)) return false;
        escaques_[escaque] = pieza;
        return true;
    }

    /// `veces` steps of (dl, df) from a square, or -1 off the board.
    static int paso(int desde, int dl, int df, int veces) {
        const int letra = desde % 8 + dl * veces, fila = desde / 8 + df * veces;
        const bool dentro = letra >= 0 && letra < 8 && fila >= 0 && fila < 8 && (dl || df);
        return dentro ? fila * 8 + letra : -1;
    }

    /// A piece of the king's side on one of its lines, and beyond it a piece of the other side
    /// that pins it, or one that does not.
    void clavar(int rey, bool bando) {
        const int dl = azar_.entre(-1, 1), df = azar_.entre(-1, 1);
        const int cerca = azar_.una_de(2) ? 1 : azar_.entre(2, 4);
        const char corredor = azar_.una_de(4)      ? alguna("pnbrq")
                              : azar_.una_de(3)    ? 'q'
                              : dl == 0 || df == 0 ? 'r'
                                                   : 'b';
        poner(de_bando(alguna("pnbrq"), bando), paso(rey, dl, df, cerca));
        poner(de_bando(corredor, !bando), paso(rey, dl, df, cerca + azar_.entre(1, 3)));
    }

    int vecina(int escaque) { return paso(escaque, azar_.entre(-1, 1), azar_.entre(-1, 1), 1); }

    /// A piece of that side that attacks the square if nothing stands between.
    void apuntar(int blanco, bool bando) {
        if (blanco < 0) return;
        const int dado = azar_.entre(1, 10);
        if (dado <= 2) {
            poner(de_bando('n', bando), salto(blanco));
        } else if (dado == 3) {
            // A pawn takes forward, so it stands one rank behind the square.
            poner(de_bando('p', bando), paso(blanco, signo(), bando ? -1 : 1, 1));
        } else {
            const int dl = azar_.entre(-1, 1), df = azar_.entre(-1, 1);
            const char corredor = azar_.una_de(3) ? 'q' : dl == 0 || df == 0 ? 'r' : 'b';
            poner(de_bando(corredor, bando), paso(blanco, dl, df, azar_.entre(1, 7)));
        }
    }

    int signo() { return azar_.una_de(2) ? 1 : -1; }

    int salto(int desde) {
        const int largo = azar_.entre(1, 2);
        return paso(desde, signo() * largo, signo() * (3 - largo), 1);
    }

    /// On a line from the square, or a knight's jump away.
    int en_linea(int desde) {
        if (azar_.una_de(5)) return salto(desde);
        return paso(desde, azar_.entre(-1, 1), azar_.entre(-1, 1), azar_.entre(1, 7));
    }

    int cualquiera() { return azar_.entre(0, 63); }
    int esquina() {
        constexpr int esquinas[] = {0, 7, 56, 63};
        return esquinas[azar_.entre(0, 3)];
    }
    int lugar_en_fila(int fila) { return fila * 8 + azar_.entre(0, 7); }
    int borde() {
        const int a = azar_.entre(0, 7), b = azar_.una_de(2) ? 0 : 7;
        return azar_.una_de(2) ? a * 8 + b : b * 8 + a;
    }

    std::string colocacion() const {
        std::string texto;
        for (int fila = 7; fila >= 0; --fila) {
            for (int letra = 0; letra < 8; ++letra) {
                const char pieza = escaques_[fila * 8 + letra];
                texto += pieza == '.' || pieza == reservada ? '1' : pieza;
            }
            if (fila > 0) texto += '/';
        }
        return texto;
    }

    Azar& azar_;
    std::array<char, 64> escaques_{};
    bool blancas_ = true;  ///< The side to move.
    int propio_ = -1;      ///< Its king.
    std::string derechos_;
    int al_paso_ = -1;
};

/// What stands on the board's squares, as a FEN's first field.
std::string colocacion_del_tablero(const Partida& partida) {
    std::string texto;
    for (int numero = 8; numero >= 1; --numero) {
        for (int letra = 1; letra <= 8; ++letra) {
            const NumeroPieza pieza = partida.tablero.pieza_en(Casilla{letra, numero}.centro());
            if (pieza == sin_pieza) {
                texto += '1';
                continue;
            }
            for (const char figura : std::string_view("pnbrqk")) {
                if (figura_de_letra(figura) == ficha(pieza).figura)
                    texto += de_bando(figura, ficha(pieza).bando == blancas);
            }
        }
        if (numero > 1) texto += '/';
    }
    return Juez(texto).colocacion();
}

std::string unas_menos_otras(const fakes::Lines& unas, const fakes::Lines& otras) {
    fakes::Lines resto;
    std::ranges::set_difference(unas, otras, std::back_inserter(resto));
    std::string texto;
    for (const std::string& jugada : resto) texto += ' ' + jugada;
    return texto.empty() ? " none" : texto;
}

/// Sets a position up on the board, compares it with the judge's, and plays on a few moves through
/// the real drops and clock presses. Six plies at most, so no side presses more than three times:
/// a repetition needs five of its presses, and the fifty-move count fifty-one.
class Sala {
public:
    explicit Sala(Azar& azar) : azar_(azar) {}

    std::map<std::string, long> vistos;

    void juzgar(const std::string& fen) {
        partida_ = "new " + fen;
        ++vistos["set up"];
        // Each game asks for its banner, and the calls would add up in a long run.
        banco_.ads.take_calls();
        try {
            Juez juez(fen);
            banco_.empezar(Posicion(fen));
            Mano mano(banco_);
            for (int plies = azar_.una_de(4) ? azar_.entre(3, 6) : azar_.entre(1, 2);; --plies) {
                const fakes::Lines aceptadas = mano.jugadas_aceptadas();
                if (!comparar(juez, aceptadas) || plies == 0 || aceptadas.empty()) return;

                const std::string jugada = elegir(juez, aceptadas);
                partida_ += "\nmove " + jugada;
                const bool blancas = juez.juegan_blancas();
                juez.jugar(jugada);
                ASSERT_TRUE(mano.mover(jugada)) << repeticion();
                const std::string colocacion = colocacion_del_tablero(banco_.partida());
                ASSERT_EQ(Juez(colocacion).jaques(blancas), 0)
                    << "the mover's king is attacked after the drop" << repeticion();
                ASSERT_EQ(colocacion, juez.colocacion()) << repeticion();
                mano.pulsar_reloj();
            }
        } catch (const std::exception& fallo) {
            ADD_FAILURE() << fallo.what() << repeticion();
        }
    }

private:
    bool comparar(const Juez& juez, const fakes::Lines& aceptadas) {
        const std::string resultado = juez.resultado();
        const std::vector<std::string> legales = juez.jugadas_legales();
        const fakes::Lines esperadas = resultado == "-" ? legales : fakes::Lines{};
        contar(juez, resultado, legales);
        if (banco_.resultado() == resultado && aceptadas == esperadas) return true;
        ADD_FAILURE() << "the board says " << banco_.resultado() << ", the judge " << resultado
                      << "\naccepted but not legal:" << unas_menos_otras(aceptadas, esperadas)
                      << "\nlegal but not accepted:" << unas_menos_otras(esperadas, aceptadas)
                      << "\nthe judge's position: " << juez.fen() << repeticion();
        return false;
    }

    void contar(const Juez& juez, const std::string& resultado,
                const std::vector<std::string>& legales) {
        ++vistos["judged"];
        const int jaques = juez.jaques(juez.juegan_blancas());
        if (jaques > 0) ++vistos[jaques == 1 ? "check" : "double check"];
        if (resultado != "-")
            ++vistos[legales.empty() && jaques > 0 ? "MATE"
                     : legales.empty()             ? "stalemate"
                                                   : "too little material"];
        if (resultado == "-" && legales.size() <= 2) ++vistos["one or two moves"];
        std::map<std::string, int> coronaciones;  // By origin and destination.
        for (const std::string& jugada : legales) {
            const char pieza = juez.pieza_en(jugada.substr(0, 2));
            const std::string destino = jugada.substr(2, 2);
            if (jugada.size() == 5) ++coronaciones[jugada.substr(0, 4)];
            if ((pieza == 'k' || pieza == 'K') && std::abs(jugada[2] - jugada[0]) == 2)
                ++vistos["castling"];
            if ((pieza == 'p' || pieza == 'P') && juez.pieza_en(destino) == '.' &&
                jugada[0] != jugada[2])
                ++vistos["en passant"];
        }
        if (!coronaciones.empty())
            ++vistos[coronaciones.begin()->second < 4 ? "promotion, a kind used up" : "promotion"];
    }

    /// Often a move that gives check, so that play goes on where the rulings are hard.
    std::string elegir(const Juez& juez, const fakes::Lines& jugadas) {
        fakes::Lines con_jaque;
        for (const std::string& jugada : jugadas) {
            Juez despues = juez;
            despues.jugar(jugada);
            if (despues.jaques(despues.juegan_blancas()) > 0) con_jaque.push_back(jugada);
        }
        const fakes::Lines& entre = con_jaque.empty() || azar_.una_de(2) ? jugadas : con_jaque;
        return entre[azar_.entre(0, static_cast<int>(entre.size()) - 1)];
    }

    std::string repeticion() const { return "\nreplay with:\n" + partida_; }

    Azar& azar_;
    Banco banco_;
    std::string partida_;
};

long hojas(const Juez& juez, int profundidad) {
    if (profundidad == 0) return 1;
    long cuantas = 0;
    for (const std::string& jugada : juez.jugadas_legales()) {
        Juez despues = juez;
        despues.jugar(jugada);
        cuantas += hojas(despues, profundidad - 1);
    }
    return cuantas;
}

TEST(Judge, CountsTheKnownMoveTrees) {
    const std::pair<std::string_view, std::vector<long>> casos[] = {
        {posicion_de_salida, {20, 400, 8902}},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", {48, 2039, 97862}},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", {14, 191, 2812, 43238}},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", {6, 264, 9467}},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", {44, 1486}},
    };
    for (const auto& [fen, cuentas] : casos) {
        for (std::size_t profundidad = 1; profundidad <= cuentas.size(); ++profundidad)
            EXPECT_EQ(hojas(Juez(fen), static_cast<int>(profundidad)), cuentas[profundidad - 1])
                << fen << " at depth " << profundidad;
    }
}

TEST(JudgedPositions, TheBoardRulesAsTheJudge) {
#ifdef NDEBUG
    constexpr long por_defecto = 20'000;
#else
    constexpr long por_defecto = 1'000;  // Under the sanitizers, where everything is slower.
#endif
    const long posiciones = ajuste("NOCTEVAL_JUDGED_POSITIONS", por_defecto);
    Azar azar(ajuste("NOCTEVAL_RANDOM_SEED", 1));
    Generador generador(azar);
    Sala sala(azar);
    for (long n = 0; n < posiciones && !testing::Test::HasFailure(); ++n)
        sala.juzgar(generador.posicion());

    for (const auto& [que, cuantas] : sala.vistos) std::cout << que << ": " << cuantas << '\n';
    for (const char* que :
         {"check", "double check", "MATE", "stalemate", "too little material", "one or two moves",
          "castling", "en passant", "promotion", "promotion, a kind used up"}) {
        EXPECT_GT(sala.vistos[que], 0) << "no position had " << que;
    }
}

}  // namespace
}  // namespace nocteval
