/*
 * Builds the menu and keeps its controls in agreement with one AjustesRitmo, which the caller
 * owns. Releasing a radio button runs the selector's aplicar(), which writes the option into the
 * settings, refreshes both clock read-outs and then re-derives the markers that the choice can
 * affect. The descriptive text reads the same settings whenever it is drawn. The remaining buttons
 * start the game, open the manual or end the program.
 */
#include "screens/menu.h"

#include "game/botones.h"
#include "game/esfera.h"
#include "game/rotulo.h"
#include "resources/recursos.h"
#include "screens/ritmos.h"
#include "screens/textos_menu.h"

namespace nocteval {
namespace {

using runtime::Runtime;

constexpr JuegoDeCifras cifras{imagen::numeros_cero_vacio, imagen::numeros_sin_ceros_menu,
                               imagen::numeros_con_ceros_reloj};
constexpr PorBando<FichaDeEsfera> esferas{
    {{"horas_blancas_menu", "minutos_blancas_menu", "segundos_blancas_menu"}, {520, 176}},
    {{"horas_negras_menu", "minutos_negras_menu", "segundos_negras_menu"}, {820, 176}}};

/// The frames of a radio button's marker.
namespace marca {
constexpr int apagada = 0;
constexpr int pulsada = 1;
constexpr int encendiendose = 2;
constexpr int encendida = 18;
}  // namespace marca

class BotonDeRadio final : public runtime::SpriteObject {
public:
    // The marker is placed from the caption's point: for 5 minutes, {470, 256} gives {453, 267}.
    BotonDeRadio(Runtime& runtime, const OpcionDeRitmo& opcion, Accion al_elegir)
        : SpriteObject(runtime, opcion.nombre, imagen::marcador_piezas,
                       opcion.punto_del_texto + Punto{-17, 11}),
          al_elegir_(std::move(al_elegir)) {}

    /// The marker and its caption.
    bool contains(Punto punto) const override {
        // The rectangle is relative to the marker, so the point is made relative too before the
        // test.
        return runtime::Rect{-18, -20, 150, 40}.contains(punto - sprite.position);
    }

    void on_press() override {
        runtime().audio().play(sonido::coge_pieza);
        sprite.show(marca::pulsada);
    }

    void on_release() override {
        // The action goes first, because it reaches this same marker through poner_al_dia(), whose
        // show() stops any animation. The other way round, the lighting-up would be cut off at
        // once.
        al_elegir_();
        sprite.animate(marca::encendiendose, 1);
    }

    // Running past the last frame leaves a sprite on frame 0, which is the unlit marker, so the
    // lit frame has to be set here.
    void on_animation_end() override { sprite.show(marca::encendida); }

private:
    Accion al_elegir_;
};

/// Keeps the radio buttons and the two read-outs in step with the time control.
class SelectorDeRitmo final : public runtime::Object {
public:
    SelectorDeRitmo(Runtime& runtime, AjustesRitmo& ritmo)
        : Object(runtime, "selector_de_ritmo"),
          ritmo_(ritmo),
          esferas_{Esfera(runtime, esferas[blancas], cifras),
                   Esfera(runtime, esferas[negras], cifras)} {
        for (const OpcionDeRitmo& opcion : opciones_de_ritmo) {
            // The lambda keeps `this` and a reference into the static option table, so the
            // selector must live as long as its buttons can be released.
            auto& boton =
                runtime.create<BotonDeRadio>(opcion, [this, &opcion] { aplicar(opcion); });
            marcadores_.push_back({opcion, boton.sprite});
            poner_al_dia(marcadores_.back());
        }
        mostrar_tiempos();
    }

private:
    // Both members are references: the option stays in its table, and the sprite belongs to the
    // button, which must outlive this entry.
    struct Marcador {
        const OpcionDeRitmo& opcion;
        runtime::Sprite& sprite;
    };

    // The settings change first, since the read-outs and the markers are both derived from them.
    // Going from the 45-second gong to 5 minutes refreshes the starting times and the special
    // systems. The increment row can be left alone, as it showed 0 seconds under the gong and
    // still does.
    void aplicar(const OpcionDeRitmo& opcion) {
        elegir(ritmo_, opcion);
        mostrar_tiempos();
        for (const Marcador& otro : marcadores_) {
            // Starting times and increments are chosen independently of each other.
            if (otro.opcion.fila == opcion.fila || otro.opcion.especial() || opcion.especial()) {
                poner_al_dia(otro);
            }
        }
    }

    void poner_al_dia(const Marcador& marcador) {
        // show() also sets the period to 0, so a marker that was still lighting up stops doing so
        // when another option replaces it.
        marcador.sprite.show(elegida(ritmo_, marcador.opcion) ? marca::encendida : marca::apagada);
    }

    void mostrar_tiempos() {
        for (const Bando bando : bandos) {
            esferas_[bando].mostrar(ritmo_.inicial(bando).valor());
        }
    }

    AjustesRitmo& ritmo_;
    PorBando<Esfera> esferas_;
    std::vector<Marcador> marcadores_;
};

class EmpezarPartida final : public BotonSencillo {
public:
    explicit EmpezarPartida(Runtime& runtime)
        : BotonSencillo(runtime, "empezar_partida", imagen::empezar_partida, {1120, 700},
                        [&runtime] { runtime.go_to_next_screen(); }) {}

    // The button is added to the list before its caption. On frame 0 the caption is 2 above the
    // sprite's position and on other frames 2 below, a drop of 4.
    void draw(runtime::DrawList& lista) const override {
        BotonSencillo::draw(lista);
        // The caption sinks with the button.
        lista.text({.text = "Start",
                    .at = sprite.position + Punto{22, sprite.frame == 0 ? -2 : 2},
                    .font = fuente::boton,
                    .color = color::marfil,
                    .anchor = runtime::Anchor::centre});
    }
};

/// A button that acts on the press, without waiting for the release.
class BotonInmediato final : public runtime::SpriteObject {
public:
    BotonInmediato(Runtime& runtime, std::string_view nombre, const runtime::Image& imagen,
                   Punto centro, Accion accion)
        : SpriteObject(runtime, nombre, imagen, centro), accion_(std::move(accion)) {}

    void on_press() override {
        runtime().audio().play(sonido::coge_pieza);
        sprite.show(1);
        // Runs last, since it may leave the screen or end the program.
        accion_();
    }

private:
    Accion accion_;
};

}  // namespace

// The lambdas made here are kept after the call returns. They hold references to `runtime`,
// `ritmo` and `estado`, which must therefore last as long as the screen.
void construir_menu(Runtime& runtime, AjustesRitmo& ritmo, EstadoPantallas& estado) {
    runtime.set_background(imagen::fondo_menu);
    runtime.create<Rotulo>("textos_menu", textos_menu);
    runtime.create<SelectorDeRitmo>(ritmo);
    runtime.create<Rotulo>("textos_ritmos",
                           [&ritmo](runtime::DrawList& lista) { textos_ritmos(lista, ritmo); });
    runtime.create<EmpezarPartida>();
    runtime.create<BotonInmediato>("llama_manual", imagen::instrucciones, Punto{1120, 70}, [&] {
        // The manual opens at whatever page the state holds, so without this it would reopen where
        // the reader left it.
        estado.numero_pagina = 0;
        runtime.go_to(pantalla::manual);
    });
    runtime.create<BotonInmediato>("fin", imagen::fin_juego, Punto{1220, 70},
                                   [&] { runtime.end_program(); });
    runtime.create<FinPartida>();
}

}  // namespace nocteval
