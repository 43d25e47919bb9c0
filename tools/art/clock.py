"""The chess clock: its two plungers, its face and its running light."""

from style import (AMBER, BLACK, BRASS_DARK, IVORY, SLATE, SLATE_LIGHT, WELL, WHITE, brass,
                   digit_window, glow, mix, rim)
from svg import box, circle, document, grown, line, linear, place, radial, vertical

LAMP_COLOURS = "#ff5147", "#ff9a33", "#ffe14d", "#56e06b", "#45d9e6", "#5c93ff", "#cf7bff"


def _plunger(colour, sign, raised):
    well = 6, 6, 182, 94
    if raised:
        cap = 8, 8, 180, 84
        key = [box(grown(well, -2), mix(colour, BLACK, 0.55), 13),
               box(cap, radial(94, 42, 105, (0, mix(colour, "#fff2c0", 0.3)), (0.5, colour),
                               (1, mix(colour, BLACK, 0.25))), 13),
               box((12, 11, 176, 40), linear(0, 11, 0, 40, (0, WHITE, 0.35), (1, WHITE, 0)), 10),
               place(sign, 94, 46)]
    else:
        key = [box((11, 15, 177, 91), vertical(15, 91, mix(colour, BLACK, 0.55), colour), 11),
               place(sign, 94, 53, 0.9)]
    bezel = brass(0, 100) if raised else BRASS_DARK
    return document(188, 100, box(well, WELL, 15), rim(well, bezel, 3, 15), key)


def _dial_sign(ink):
    return [circle(0, 0, 22, stroke=ink, stroke_width=4.5), line("M 0 -13 V 0 L 9 6", ink, 4.5)]


def _tick_sign():
    tick = "M -22 1 L -7 16 L 23 -16"
    return [line(tick, "#0c5a25", 14), line(tick, WHITE, 9)]


def _face(white_to_move, lamp_lit):
    def pointer(lit):
        arrow = "M -15 -5 H 15 L 0 7 Z"
        if lit:
            return [line(arrow, AMBER, 8, opacity=0.22), line(arrow, AMBER, 3, "#ffe9a8")]
        return line(arrow, SLATE, 3, SLATE)

    return document(188, 284, box((0, 0, 188, 284), WELL, 10),
                    digit_window((1, 2, 187, 72), lit=not white_to_move),
                    digit_window((1, 212, 187, 282), lit=white_to_move),
                    place(pointer(lamp_lit and not white_to_move), 138, 86, turn=180),
                    place(pointer(lamp_lit and white_to_move), 138, 198))


def _running_light(head=None):
    """The column of lamps, brightest at `head` and fading behind it; all unlit without a head."""
    drawing = [box((2, 0, 26, 124), SLATE, 12)]
    for index, colour in enumerate(LAMP_COLOURS):
        y = 12.4 + index * 16.5
        brightness = 0 if head is None else max(0.3, 1 - (head - index) % len(LAMP_COLOURS) / 5)
        bulb = mix(mix(colour, WELL, 0.85), colour, brightness)
        drawing.append(circle(14, y, 6, bulb, stroke=SLATE_LIGHT, stroke_width=1))
        if brightness > 0.5:
            drawing.append(glow(14, y, 12.4, colour, brightness))
        drawing.append(circle(12.5, y - 1.5, 1.5 + 1.2 * brightness, IVORY,
                              opacity=0.12 + 0.8 * brightness ** 2))
    return document(28, 124, drawing)


def images():
    yield "reloj_rojo_inicial", [_plunger("#e82c26", _dial_sign(IVORY), raised=True)]
    yield "reloj_verde_inicial", [_plunger("#22bb4e", _tick_sign(), raised=True)]
    yield "reloj_rojo", [_plunger("#4f1517", _dial_sign("#692628"), raised=False)]
    for name, white_to_move in ("reloj_juegan_blancas", True), ("reloj_juegan_negras", False):
        yield name, [_face(white_to_move, lamp_lit) for lamp_lit in (False, True)]
    yield "linea_colores", [_running_light(), *map(_running_light, range(len(LAMP_COLOURS)))]
