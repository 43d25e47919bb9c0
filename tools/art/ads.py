"""Sample advertisements for a chess club night."""

import random

from pieces import BISHOP, BOXWOOD, EBONY, GILT, KING, KNIGHT, PAWN, QUEEN, ROOK, piece
from style import (BRASS, BRASS_LIGHT, DARK_SQUARE, IVORY, LIGHT_SQUARE, NIGHT_SKY, SCREEN_SIZE,
                   TABLE, WALNUT, WELL, chequers, crescent, glow, rim, rule, stars, tiles)
from svg import box, circle, document, line, linear, path, place, polygon_data, vertical

# Single-stroke capitals 20 units high: width and path data.
CAPITALS = {
    "A": (16, "M 0 20 L 8 0 L 16 20 M 3 13.5 H 13"),
    "B": (13, "M 0 9.5 H 6 C 13 9.5 13 0 6 0 H 0 V 20 H 7 C 15 20 15 9.5 6 9.5"),
    "C": (16, "M 16 2.5 C 10 -2.5 0 0.5 0 10 C 0 19.5 10 22.5 16 17.5"),
    "D": (15, "M 0 0 V 20 H 5 C 18.5 20 18.5 0 5 0 Z"),
    "E": (12, "M 12 0 H 0 V 20 H 12 M 0 9.7 H 10"),
    "G": (17, "M 16 2.5 C 10 -2.5 0 0.5 0 10 C 0 20 11 22 17 17.5 V 11 H 10"),
    "H": (14, "M 0 0 V 20 M 14 0 V 20 M 0 9.7 H 14"),
    "I": (0, "M 0 0 V 20"),
    "L": (11, "M 0 0 V 20 H 11"),
    "N": (15, "M 0 20 V 0 L 15 20 V 0"),
    "O": (19, "M 0 10 C 0 -3.3 19 -3.3 19 10 C 19 23.3 0 23.3 0 10 Z"),
    "P": (12, "M 0 20 V 0 H 6 C 14.5 0 14.5 11.5 6 11.5 H 0"),
    "S": (13, "M 12 2 C 8 -1.5 0.5 0 0.5 5 C 0.5 11 13 8.5 13 15 C 13 20.5 4 21.5 0 17.5"),
    "T": (14, "M 0 0 H 14 M 7 0 V 20"),
    "U": (14, "M 0 0 V 12.5 C 0 22.5 14 22.5 14 12.5 V 0"),
    " ": (5, ""),
}
LETTER_GAP = 6.5


def _lettering(words, x, y, height, colour, weight=2.4):
    """A line of capitals centred on (x, y)."""
    letters, pen = [], 0
    for character in words:
        width, strokes = CAPITALS[character]
        if strokes:
            letters.append(place(line(strokes, colour, weight), pen))
        pen += width + LETTER_GAP
    scale = height / 20
    return place(letters, x - (pen - LETTER_GAP) * scale / 2, y - height / 2, scale)


def _badge(x, y, scale):
    return place([box((-17, -10, 17, 10), BRASS, 4), _lettering("AD", 0, 0, 10, WELL, 3.4)],
                 x, y, scale)


def _starry_sky(areas, count):
    chance = random.Random(4)
    return stars([(chance.uniform(left, right), chance.uniform(top, bottom), chance.uniform(2, 7))
                  for left, top, right, bottom in areas for _ in range(count)],
                 BRASS_LIGHT, opacity=0.65)


def _moon(x, y, radius):
    return [glow(x, y, radius * 1.7, BRASS_LIGHT, 0.16),
            crescent(x, y, radius, vertical(y - radius, y + radius, IVORY, BRASS_LIGHT, BRASS))]


def _receding_board(horizon):
    """A chequered floor in perspective, four ranks deep from the foot of the screen."""
    width, height = SCREEN_SIZE

    def project(across, back):
        nearness = 1 / (1 + 0.22 * back)
        return width / 2 + across * 250 * nearness, horizon + (height - horizon) * nearness

    dark = "".join(polygon_data([project(a, b), project(c, b), project(c, d), project(a, d)])
                   for a, b, c, d in chequers(range(-6, 7), range(5)))
    floor = 0, project(0, 4)[1], width + 2, height + 2
    dusk = linear(0, floor[1], 0, height, (0, TABLE, 0.85), (1, TABLE, 0.2))
    return [box(floor, LIGHT_SQUARE), path(dark, DARK_SQUARE), box(floor, dusk)]


def banner():
    edges = 0, 0, 120, 600
    return document(120, 600, box(edges, vertical(0, 520, WELL, NIGHT_SKY)),
                    _starry_sky([(10, 36, 110, 150), (10, 320, 110, 400)], 6), _moon(60, 98, 34),
                    _lettering("CHESS", 60, 190, 18.5, IVORY, 2.8),
                    _lettering("CLUB", 60, 226, 23.5, IVORY, 2.8), rule(16, 104, 264, BRASS),
                    _lettering("NIGHT", 60, 296, 19, BRASS_LIGHT),
                    box((0, 520, 120, 600), LIGHT_SQUARE),
                    tiles(chequers(range(0, 121, 20), range(520, 601, 20)), WALNUT),
                    piece(QUEEN, GILT, 60, 457, 142), _badge(25, 18, 1),
                    rim((2, 2, 118, 598), BRASS, 2))


def interstitial():
    line_up = [(ROOK, EBONY, 100, 180), (BISHOP, EBONY, 245, 220), (QUEEN, EBONY, 420, 260),
               (KNIGHT, GILT, 645, 310), (KING, BOXWOOD, 860, 270), (BISHOP, BOXWOOD, 1035, 220),
               (PAWN, BOXWOOD, 1180, 180)]
    clear_sky = (20, 330, 400, 440), (1030, 110, 1260, 430), (140, 20, 1140, 90)
    return document(*SCREEN_SIZE,
                    box((0, 0, 1282, 620), vertical(0, 620, WELL, NIGHT_SKY, "#55648f")),
                    _starry_sky(clear_sky, 11), _moon(140, 210, 70), _receding_board(380),
                    _lettering("CHESS CLUB", 640, 165, 78, IVORY, 2), rule(400, 880, 250, BRASS),
                    _lettering("NIGHT", 640, 312, 52, BRASS_LIGHT, 2),
                    [piece(shape, finish, x, 590 - size * 0.05, size)
                     for shape, finish, x, size in line_up],
                    box((510, 736, 770, 780), WELL, 22, opacity=0.85),
                    _lettering("TAP TO CLOSE", 640, 758, 17, IVORY), _badge(56, 44, 1.8),
                    circle(1224, 56, 30, WELL, stroke=BRASS, stroke_width=3),
                    line("M 1212 44 L 1236 68 M 1236 44 L 1212 68", IVORY, 4.5))


def images():
    yield "banner", [banner()]
    yield "interstitial", [interstitial()]
