#pragma once

#include <ostream>

#include "board/actor.h"
#include "screens/programa.h"
#include "support/fakes.h"
#include "support/fen.h"

namespace runtime {
inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
inline void PrintTo(const TextCommand& text, std::ostream* out) {
    *out << '"' << text.text << "\" at ";
    PrintTo(text.at, out);
    *out << " size " << text.font.size << " colour " << int{text.color.red} << ','
         << int{text.color.green} << ',' << int{text.color.blue} << " turned "
         << static_cast<int>(text.rotation);
}
}  // namespace runtime

namespace nocteval {

inline constexpr PorBando<std::string_view> boton_de_reloj{"reloj_blancas", "reloj_negras"};
inline constexpr PorBando<std::string_view> boton_de_retroceso{"retroceder_blancas",
                                                               "retroceder_negras"};

/// The choice button for the promotion piece of a move such as "e7e8q".
std::string_view boton_de_eleccion(Bando bando, char letra);

/// The test bench: the whole program without a window, driven by touches a frame at a time.
class Banco : public fakes::Machine {
public:
    /// On the menu.
    explicit Banco(Configuracion configuracion = {})
        : programa_(services(), std::move(configuracion)) {}
    /// In a started game.
    explicit Banco(std::string_view fen) : Banco() { empezar(Posicion(fen)); }

    runtime::Runtime& runtime() { return programa_.runtime(); }
    Partida& partida() { return programa_.partida(); }

    /// Starts a game in that position, judged as if the other side had just pressed its clock after
    /// a pawn move.
    void empezar(const Posicion& posicion);
    /// Only puts the pieces there, and returns an actor that finds them all.
    Actor colocar(std::string_view fen);

    void pulsar(Punto punto) { entrada({runtime::InputEvent::Kind::press, punto}); }
    void llevar(Punto punto) { entrada({runtime::InputEvent::Kind::move, punto}); }
    void soltar(Punto punto) { entrada({runtime::InputEvent::Kind::release, punto}); }
    void entrada(runtime::InputEvent evento);
    void tocar(Punto punto);
    /// Taps the controls named, one after another: "5_minutos empezar_partida".
    void tocar(std::string_view nombres);
    /// Drags "e2e4"; with "e7e8q" makes the choice too. Returns the board's message.
    MensajeError arrastrar(std::string_view jugada);
    /// Drags each of "e2e4 e7e5" and presses the mover's clock. Throws on a refusal.
    void jugar(std::string_view jugadas);
    void esperar_fotogramas(int fotogramas);
    void esperar_segundos(int segundos) { esperar_fotogramas(30 * segundos); }

    runtime::Object& objeto(std::string_view nombre);
    const runtime::Sprite& sprite(std::string_view nombre);
    runtime::DrawList dibujo();
    /// The draw commands of that kind, such as `runtime::TextCommand`, in the order drawn.
    template <class Orden>
    std::vector<Orden> dibujados() {
        const runtime::DrawList lista = dibujo();
        std::vector<Orden> ordenes;
        for (const runtime::DrawCommand& orden : lista.commands()) {
            if (const auto* de_esa_clase = std::get_if<Orden>(&orden))
                ordenes.push_back(*de_esa_clase);
        }
        return ordenes;
    }
    fakes::Lines textos();
    /// The texts drawn with their anchor in that area and turned that way, joined in the order in
    /// which their reader reads them: from right to left when they are upside down.
    std::string lectura(runtime::Rect zona, runtime::Rotation giro = runtime::Rotation::none);
    /// The name of the piece on that square, or nothing.
    std::string_view pieza_en(std::string_view nombre);
    /// The position key.
    std::string clave();
    int turno() { return static_cast<int>(partida().turno()); }
    MensajeError mensaje() { return partida().mensajes_tablero.numero_de_error; }
    /// "-", "MATE", "DRAWN" or "TIME".
    std::string_view resultado();
    /// "blancas", "negras", both or nothing.
    std::string relojes_en_marcha();

private:
    void abrir_tablero();

    Programa programa_;
};

/// The words of a text.
fakes::Lines palabras(std::string_view texto);

}  // namespace nocteval
