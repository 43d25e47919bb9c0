"""Push buttons and the radio marker. Signs are drawn about the origin, in a given ink."""

import math

from style import (AMBER, BLACK, BRASS, BRASS_DARK, IVORY, OXBLOOD, PARCHMENT_EDGE, WALNUT,
                   WALNUT_DARK, WELL, WHITE, brass, chequers, mix, rim, stars, tiles)
from svg import box, circle, document, grown, line, path, place, radial, vertical

BLUE = "#2c3550"
GREEN = "#1f8a45"
DEEP_GREEN = "#1b5c3a"
GREY = "#2a2d35"


def play(ink):
    return line("M -10 -16 L 17 0 L -10 16 Z", ink, 4, ink)


def pause(ink):
    return [box((left, -17, left + 10, 17), ink, 2.5) for left in (-14, 4)]


def right_arrow(ink):
    return line("M 21 0 L 2 -17 V -6 H -19 V 6 H 2 V 17 Z", ink, 3, ink)


def left_arrow(ink):
    return place(right_arrow(ink), turn=180)


def house(ink):
    return [line("M -22 -1 L 0 -21 L 22 -1", ink, 4.5),
            path("M 0 -13.5 L 16 1 V 21 H 5 V 7 H -5 V 21 H -16 V 1 Z", ink),
            path("M 10 -20 H 16 V -7 L 10 -12 Z", ink)]


def new_board(ink):
    grid = range(-21, 16, 9)
    return [rim((-21, -21, 15, 15), ink, 2.5, 0.5), tiles(chequers(grid, grid), ink),
            circle(14, 14, 12.5, AMBER, stroke=mix(BLUE, BLACK, 0.3), stroke_width=3),
            line("M 8 14 H 20 M 14 8 V 20", WALNUT_DARK, 3.5)]


def eye(ink):
    return [line("M -25 0 C -13 -19 13 -19 25 0 C 13 19 -13 19 -25 0 Z", ink, 4),
            circle(0, 0, 6, stroke=ink, stroke_width=6)]


def crossed_eye(ink):
    return [eye(ink), line("M -15 16 L 16 -15", AMBER, 9), line("M -19 19 L 19 -19", ink, 4.5)]


def question_mark(ink):
    return [line("M -11 -10 C -11 -24 12 -24 12 -10 C 12 -2 0 -2 0 7", ink, 6),
            circle(0, 18, 3.8, ink)]


def power(ink):
    return line("M -11 -12 A 17.5 17.5 0 1 0 11 -12 M 0 -20 V 0", ink, 5)


def door(ink):
    return [line("M -15 20 V -21 H 15 V 20 M -22 20 H -15 M 15 20 H 22", ink, 3.5),
            path("M -13 -19 H 13 V 21 H -13 Z", AMBER),
            line("M -15 -21 L 5 -15 V 25 L -15 20 Z", ink, 2, ink),
            line("M 6.5 -15 V 21", BLUE, 1.5), circle(0, 4, 2.3, BLUE)]


def button(sign, colour, pressed=False, size=(88, 88), ink=IVORY, enabled=True):
    """An enamelled key in a brass bezel, with its sign in the leftmost square."""
    width, height = size
    outer = 4, 4, width - 4, height - 4
    well = grown(outer, -3.5)
    left, top, right, bottom = well
    if pressed:
        face = left + 2, top + 5, right - 2, bottom - 1
        enamel = vertical(top, bottom, mix(colour, BLACK, 0.55), mix(colour, BLACK, 0.2))
        key = box(face, enamel, 12)
        sign_drawing = place(sign(mix(ink, colour, 0.2)), height / 2, height / 2 + 2.5, 0.9)
    else:
        face = left + 1, top + 1, right - 1, bottom - 5
        enamel = vertical(top, bottom, mix(colour, WHITE, 0.14), colour, mix(colour, BLACK, 0.22))
        sheen = vertical(top, top + 30, mix(colour, WHITE, 0.4), colour)
        key = [box(grown(well, -1), mix(colour, BLACK, 0.55), 13), box(face, enamel, 13),
               rim(grown(face, -1), sheen, 1, 12)]
        sign_drawing = place(sign(ink), height / 2, height / 2 - 2)
    bezel = brass(height * 1.2, -height * 0.3) if pressed else brass(0, height)
    return document(width, height,
                    box(outer, mix(BRASS_DARK, BLACK, 0.4) if enabled else GREY, 17.5),
                    box(grown(outer, -0.8), bezel if enabled else "#555963", 16.7),
                    box(well, WELL, 14), key, sign_drawing)


def _idle_and_pressed(sign, colour, **options):
    return [button(sign, colour, pressed, **options) for pressed in (False, True)]


def _radio_marker(dot=0, flourish=None, pressed=False):
    """`dot` is the radius of the mark; `flourish` runs from 0 to 1 while the mark settles."""
    drawing = [circle(0, 0, 11, PARCHMENT_EDGE if pressed else IVORY, stroke=WALNUT,
                      stroke_width=3.2 if pressed else 2)]
    if dot:
        drawing += [circle(0, 0, 9.4, stroke=BRASS, stroke_width=1.2),
                    circle(0, 0, dot, radial(-2, -2.5, 9, (0, "#c9413a"), (1, OXBLOOD)))]
    if flourish is not None:
        sparkle = stars([(0, -10.3, 3.6 * math.sin(math.pi * flourish))], AMBER)
        drawing += [place(sparkle, turn=round(start + 150 * flourish)) for start in (0, 120, 240)]
    return document(28, 28, place(drawing, 14, 14))


def _radio_frames():
    steps = [step / 17 for step in range(1, 17)]
    growing = [_radio_marker(4.5 + 2.5 * t + 2.2 * math.sin(math.pi * t), t) for t in steps]
    return [_radio_marker(), _radio_marker(pressed=True), *growing, *[_radio_marker(7)] * 2]


def images():
    yield "pausa_marcha", _idle_and_pressed(play, BLUE) + _idle_and_pressed(pause, BLUE)
    yield "retroceder_jugada", _idle_and_pressed(left_arrow, GREEN)
    yield "menu_inicial", _idle_and_pressed(house, BLUE)
    yield "partida_nueva", _idle_and_pressed(new_board, BLUE)
    yield "ver_ocultar_piezas", (_idle_and_pressed(eye, BLUE)
                                 + _idle_and_pressed(crossed_eye, AMBER, ink=WALNUT_DARK))
    yield "empezar_partida", _idle_and_pressed(play, DEEP_GREEN, size=(220, 88))
    yield "instrucciones", _idle_and_pressed(question_mark, BLUE, size=(80, 80))
    yield "fin_juego", _idle_and_pressed(power, OXBLOOD, size=(80, 80))
    yield "puerta", _idle_and_pressed(door, BLUE)
    for name, arrow in ("mas", right_arrow), ("menos", left_arrow):
        greyed = button(arrow, GREY, ink="#666a74", enabled=False)
        yield name, [*_idle_and_pressed(arrow, BLUE), greyed]
    yield "marcador_piezas", _radio_frames()
