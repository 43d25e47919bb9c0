/*
 * Holds the game's fixed resources as compile-time constants, which the drawing and audio code
 * receives by reference or pointer. Each constant is inline, so the whole program shares one
 * object per resource and its address can serve as its identity; two image commands, for instance,
 * compare equal only if they point at the same image. The file-backed sounds and images are also
 * gathered into pointer arrays, so code can walk through them without naming them. The clock
 * digits take another path: a function turns a frame number into text, a lettering adds font,
 * colour and anchor, and an image points at that lettering, which makes DrawList::image emit text
 * instead of a picture.
 */
#pragma once

#include <array>
#include <string>

#include "runtime/resources.h"

/// Every colour, font, sound and image of the game, each under the name of its file in `assets/`
/// if it has one.
namespace nocteval {

namespace color {

// Channels are 8-bit and brace-initialised, so a constant above 255 is rejected when compiling
// instead of wrapping.
inline constexpr runtime::Color negro{0, 0, 0};
inline constexpr runtime::Color blanco{255, 255, 255};
inline constexpr runtime::Color rojo{255, 0, 0};
inline constexpr runtime::Color rojo_oscuro{128, 0, 0};
inline constexpr runtime::Color amarillo{255, 255, 0};
inline constexpr runtime::Color marfil{244, 234, 210};
inline constexpr runtime::Color tinta{22, 18, 14};

}  // namespace color

namespace fuente {

using runtime::Font;
using enum runtime::Typeface;

// A font carries no colour; whoever draws the text supplies it.
inline constexpr Font nombre_juego{serif_bold, 72};
inline constexpr Font titulos_manual{sans_bold, 21};
inline constexpr Font lineas_manual{sans, 18};
inline constexpr Font errores{sans, 23};
inline constexpr Font final_partida{sans_bold, 27};
inline constexpr Font sistema_tiempos{sans_bold, 14};
inline constexpr Font valores_tiempos{sans, 14};
// The clock digits below are drawn with this font. Their image box positions the text but does not
// resize it, so a larger size here has to be checked against the 54 by 48 box set in cifras.
inline constexpr Font digitos{sans_bold, 38};
inline constexpr Font etiquetas{sans_bold, 15};
inline constexpr Font boton{sans_bold, 32};

}  // namespace fuente

namespace sonido {

using runtime::Sound;

// A sound is nothing but its name, so the string is what ties the constant to its asset and must
// change together with the file.
inline constexpr Sound coge_pieza{"coge_pieza"};
inline constexpr Sound soltar_pieza{"soltar_pieza"};
inline constexpr Sound error{"error"};
inline constexpr Sound botonera_reloj{"botonera_reloj"};
inline constexpr Sound latido_corazon{"latido_corazon"};
inline constexpr Sound alarma{"alarma"};
inline constexpr Sound gong{"gong"};

// The list is kept by hand: a sound added above is missing from it until its address is added
// here. The pointers stay valid for the whole run because they refer to namespace-scope constants.
inline constexpr std::array todos{&coge_pieza,     &soltar_pieza, &error, &botonera_reloj,
                                  &latido_corazon, &alarma,       &gong};

}  // namespace sonido

namespace imagen {

using runtime::Image;
using runtime::Size;

/// The origin of an image that is placed by its top-left corner rather than its centre.
inline constexpr runtime::Point esquina{0, 0};

// The corner origin matters here, because Runtime::draw puts the background at (0, 0). With the
// default centre origin, a 1280 by 800 image would start at (-640, -400) and show only its lower
// right quarter.
inline constexpr Image fondo_menu{"fondo_menu", runtime::display_size, 1, esquina};
inline constexpr Image fondo_tablero{"fondo_tablero", runtime::display_size, 1, esquina};
inline constexpr Image fondo_manual{"fondo_manual", runtime::display_size, 1, esquina};

// These are also placed by their top-left corner. The left and right pieces differ by one pixel in
// width, 35 against 36, so their positions are not interchangeable.
inline constexpr Image marco_derecho{"marco_derecho", {36, 719}, 1, esquina};
inline constexpr Image marco_superior{"marco_superior", {722, 29}, 1, esquina};
inline constexpr Image marco_inferior{"marco_inferior", {722, 29}, 1, esquina};
inline constexpr Image marco_izquierdo{"marco_izquierdo", {35, 719}, 1, esquina};

// With no origin given, an image is centred on its position. For 76 by 76 the origin is (38, 38),
// so a piece at (100, 100) covers pixels 62 to 137 both ways, and that same area answers the
// pointer in a SpriteObject.
inline constexpr Size de_pieza{76, 76};
inline constexpr Image peon_blanco_cl{"peon_blanco_cl", de_pieza};
inline constexpr Image torre_blanca_cl{"torre_blanca_cl", de_pieza};
inline constexpr Image caballo_blanco_cl{"caballo_blanco_cl", de_pieza};
inline constexpr Image alfil_blanco_cl{"alfil_blanco_cl", de_pieza};
inline constexpr Image dama_blanca_cl{"dama_blanca_cl", de_pieza};
inline constexpr Image rey_blanco_cl{"rey_blanco_cl", de_pieza};
inline constexpr Image peon_negro_cl_inv{"peon_negro_cl_inv", de_pieza};
inline constexpr Image torre_negra_cl_inv{"torre_negra_cl_inv", de_pieza};
inline constexpr Image caballo_negro_cl_inv{"caballo_negro_cl_inv", de_pieza};
inline constexpr Image alfil_negro_cl_inv{"alfil_negro_cl_inv", de_pieza};
inline constexpr Image dama_negra_cl_inv{"dama_negra_cl_inv", de_pieza};
inline constexpr Image rey_negro_cl_inv{"rey_negro_cl_inv", de_pieza};
// Larger than a resting piece but also centred, so showing it at the same position keeps the
// centre and adds (132 - 76) / 2 = 28 pixels on each side.
inline constexpr Image pieza_moviendose{"pieza_moviendose", {132, 132}};

// Shared by the eight images below, so they can replace one another at a position without
// shifting; the origin works out at (48, 48).
inline constexpr Size de_eleccion{96, 96};
inline constexpr Image elegir_dama_blanca_cl{"elegir_dama_blanca_cl", de_eleccion};
inline constexpr Image elegir_torre_blanca_cl{"elegir_torre_blanca_cl", de_eleccion};
inline constexpr Image elegir_caballo_blanco_cl{"elegir_caballo_blanco_cl", de_eleccion};
inline constexpr Image elegir_alfil_blanco_cl{"elegir_alfil_blanco_cl", de_eleccion};
inline constexpr Image elegir_dama_negra_cl{"elegir_dama_negra_cl", de_eleccion};
inline constexpr Image elegir_torre_negra_cl{"elegir_torre_negra_cl", de_eleccion};
inline constexpr Image elegir_caballo_negro_cl{"elegir_caballo_negro_cl", de_eleccion};
inline constexpr Image elegir_alfil_negro_cl{"elegir_alfil_negro_cl", de_eleccion};

// These three have the same size and a single frame, so one can stand in for another without
// moving or changing the area it covers.
inline constexpr Image reloj_rojo_inicial{"reloj_rojo_inicial", {188, 100}};
inline constexpr Image reloj_verde_inicial{"reloj_verde_inicial", {188, 100}};
inline constexpr Image reloj_rojo{"reloj_rojo", {188, 100}};
// Two frames, numbered 0 and 1. The origin is (94, 142), half of this taller size, so the position
// means the middle of the whole 284 pixel height.
inline constexpr Image reloj_juegan_blancas{"reloj_juegan_blancas", {188, 284}, 2};
inline constexpr Image reloj_juegan_negras{"reloj_juegan_negras", {188, 284}, 2};
// Valid frames are 0 to 7; drawing frame 8 shows frame 0 again.
inline constexpr Image linea_colores{"linea_colores", {28, 124}, 8};

// One size serves these buttons, while the frame count differs. The count has to agree with the
// artwork and with the pressed frame a button passes to push_down, because a number that is too
// high wraps round: frame 2 of a two-frame image is frame 0.
inline constexpr Size de_boton{88, 88};
inline constexpr Image pausa_marcha{"pausa_marcha", de_boton, 4};
inline constexpr Image retroceder_jugada{"retroceder_jugada", de_boton, 2};
inline constexpr Image menu_inicial{"menu_inicial", de_boton, 2};
inline constexpr Image partida_nueva{"partida_nueva", de_boton, 2};
inline constexpr Image ver_ocultar_piezas{"ver_ocultar_piezas", de_boton, 4};
inline constexpr Image mas{"mas", de_boton, 3};
inline constexpr Image menos{"menos", de_boton, 3};
inline constexpr Image puerta{"puerta", de_boton, 2};

// Twenty frames, 0 to 19, so the frame number can carry a value; 20 would show frame 0.
inline constexpr Image marcador_piezas{"marcador_piezas", {28, 28}, 20};
inline constexpr Image empezar_partida{"empezar_partida", {220, 88}, 2};
inline constexpr Image instrucciones{"instrucciones", {80, 80}, 2};
inline constexpr Image fin_juego{"fin_juego", {80, 80}, 2};

/// Screenshots, for the manual.
inline constexpr Image menu_peque_o{"menu_peque_o", {560, 350}, 1, esquina};
inline constexpr Image tablero_peque_o{"tablero_peque_o", {560, 350}, 1, esquina};

/// The images that are files: all of the above.
inline constexpr std::array todas{&fondo_menu,
                                  &fondo_tablero,
                                  &fondo_manual,
                                  &marco_derecho,
                                  &marco_superior,
                                  &marco_inferior,
                                  &marco_izquierdo,
                                  &peon_blanco_cl,
                                  &torre_blanca_cl,
                                  &caballo_blanco_cl,
                                  &alfil_blanco_cl,
                                  &dama_blanca_cl,
                                  &rey_blanco_cl,
                                  &peon_negro_cl_inv,
                                  &torre_negra_cl_inv,
                                  &caballo_negro_cl_inv,
                                  &alfil_negro_cl_inv,
                                  &dama_negra_cl_inv,
                                  &rey_negro_cl_inv,
                                  &pieza_moviendose,
                                  &elegir_dama_blanca_cl,
                                  &elegir_torre_blanca_cl,
                                  &elegir_caballo_blanco_cl,
                                  &elegir_alfil_blanco_cl,
                                  &elegir_dama_negra_cl,
                                  &elegir_torre_negra_cl,
                                  &elegir_caballo_negro_cl,
                                  &elegir_alfil_negro_cl,
                                  &reloj_rojo_inicial,
                                  &reloj_verde_inicial,
                                  &reloj_rojo,
                                  &reloj_juegan_blancas,
                                  &reloj_juegan_negras,
                                  &linea_colores,
                                  &pausa_marcha,
                                  &retroceder_jugada,
                                  &menu_inicial,
                                  &partida_nueva,
                                  &ver_ocultar_piezas,
                                  &mas,
                                  &menos,
                                  &puerta,
                                  &marcador_piezas,
                                  &empezar_partida,
                                  &instrucciones,
                                  &fin_juego,
                                  &menu_peque_o,
                                  &tablero_peque_o};

// Digits: frame n shows the number n. The hours carry their colon, since they can be blank.

inline std::string dos_cifras(int n) {
    // Gives exactly two digits: 7 becomes "07" and 42 becomes "42". It needs n from 0 to 99, which
    // the 100 frames set in cifras ensure for frame numbers that are not negative. The casts are
    // needed because the sums are ints and a braced list of characters does not accept narrowing.
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

// Anchoring at the right edge keeps the last character in place when a number grows from one digit
// to two. The parameter is a plain function pointer, so a lambda passed here cannot capture
// anything.
constexpr runtime::Lettering letra_de_reloj(std::string (*texto)(int)) {
    return {fuente::digitos, color::tinta, runtime::Anchor::middle_right, texto};
}

// Hour 0 gives an empty string, which DrawList::text drops, so nothing is drawn; 5 gives "5:" and
// 12 gives "12:".
inline constexpr auto letra_horas =
    letra_de_reloj([](int n) { return n == 0 ? std::string() : std::to_string(n) + ':'; });
// No padding: 0 gives "0" and 5 gives "5".
inline constexpr auto letra_sin_ceros = letra_de_reloj([](int n) { return std::to_string(n); });
// Padded to two places, so 5 gives "05".
inline constexpr auto letra_con_ceros = letra_de_reloj(dos_cifras);
// Ignores the frame number, so the colon stays the same whatever frame is shown.
inline constexpr auto letra_dos_puntos = letra_de_reloj([](int) { return std::string(":"); });

// Keeps the address of `letra`, so the argument must be a constant that outlives the image, as the
// ones above do; a temporary would leave a dangling pointer. The origin follows from the size as
// (27, 24): at (100, 100) the box spans x from 73 to 127, and the text ends at 127.
constexpr Image cifras(std::string_view nombre, const runtime::Lettering& letra) {
    return {.name = nombre, .size = {54, 48}, .frames = 100, .lettering = &letra};
}

inline constexpr Image dos_puntos = cifras("dos_puntos", letra_dos_puntos);
// Shares its lettering with numeros_cero_vacio, so both look alike and are blank at frame 0, yet
// they remain separate images with their own names and addresses.
inline constexpr Image no_ceros_vacio = cifras("no_ceros_vacio", letra_horas);
inline constexpr Image numeros_no_ceros = cifras("numeros_no_ceros", letra_sin_ceros);
// Draws the same as numeros_con_ceros_reloj; a change to letra_con_ceros affects both.
inline constexpr Image numeros = cifras("numeros", letra_con_ceros);
inline constexpr Image numeros_cero_vacio = cifras("numeros_cero_vacio", letra_horas);
inline constexpr Image numeros_sin_ceros_menu = cifras("numeros_sin_ceros_menu", letra_sin_ceros);
inline constexpr Image numeros_con_ceros_reloj = cifras("numeros_con_ceros_reloj", letra_con_ceros);

}  // namespace imagen

}  // namespace nocteval
