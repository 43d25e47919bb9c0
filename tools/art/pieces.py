"""The chessmen. Each is designed in a 100-unit square: x from -50 to 50, y from 0 down to 100."""

from dataclasses import dataclass

from style import (AMBER, BLACK, BRASS, BRASS_DARK, BRASS_LIGHT, IVORY, NIGHT_SKY, TABLE, WELL,
                   brass, crescent, rim, stars)
from svg import (box, circle, data, document, ellipse, grown, line, linear, path, place, radial,
                 symmetric_data, vertical)


@dataclass(frozen=True)
class Finish:
    """The colours of a material."""
    light: str
    body: str
    shade: str
    outline: str
    seam: str
    carving: str


BOXWOOD = Finish("#ffffff", "#fbf2da", "#cfb684", "#2b1c10", "#6b5233", "#2b1c10")
EBONY = Finish("#686d7d", "#2c2e37", "#131419", "#060608", "#060608", "#d5d2c8")
GILT = Finish("#fff3c9", "#e8c776", "#a57d33", "#1a1408", "#6d501c", "#33250b")


@dataclass(frozen=True)
class Part:
    """One rounded solid of a piece, shaded across `reach` to either side of `centre`."""
    outline: str
    reach: float
    centre: float = 0


@dataclass(frozen=True)
class Shape:
    """Parts from back to front, with the fine lines and the solid marks carved on them."""
    parts: list
    lines: str = ""
    marks: str = ""


def _turned(start, *segments):
    reach = max(x for segment in (start, *segments) for x in segment[::2])
    return Part(symmetric_data(start, *segments), reach)


def _ball(x, y, radius):
    half = "A", radius, radius, 0, 0, 1, x
    return Part(data("M", x, y - radius, *half, y + radius, *half, y - radius, "Z"), radius, x)


def _ring(top, bottom, reach):
    bulge = (bottom - top) * 0.66
    inner = reach - bulge * 0.75
    return _turned((inner, top), (inner + bulge, top, inner + bulge, bottom, inner, bottom))


def _stem(top, neck, foot):
    return _turned((neck, top), (neck, top + (78 - top) * 0.55, neck + 2, 72, foot, 78))


def _base(reach):
    return [
        _turned((reach - 9, 78), (reach - 8, 82, reach - 1.5, 81, reach - 1.5, 87)),
        _ring(75.5, 79.5, reach - 7),
        _turned((reach - 2, 86.5), (reach, 86.5, reach, 88, reach, 89), (reach, 92.5)),
    ]


PAWN = Shape([_stem(50, 6, 15), _ball(0, 34, 12.5), _ring(45, 51, 14.5), *_base(24)])

ROOK = Shape([
    _turned((14, 38), (14, 55, 15, 68, 19.5, 77)),
    _turned((4.8, 16), (4.8, 24), (12, 24), (12, 16), (21.5, 16), (21, 31),
            (21, 34, 18, 36, 15, 37)),
    _ring(35.5, 40.5, 18.5), *_base(29),
])

BISHOP = Shape([
    _stem(58, 6.5, 16),
    _turned((0, 13), (7, 19, 16.5, 27, 16.5, 38), (16.5, 44, 13, 49, 8, 51)),
    _ball(0, 11, 4.2), _ring(49.5, 54, 12), _ring(54, 59.5, 17), *_base(26),
], marks="M 8 20.5 L 11.4 24.5 L 0.5 38.5 Q -2.5 39.5 -2.2 36.5 Z")

QUEEN = Shape([
    _stem(54, 8, 18),
    _turned((0, 11), (1, 18, 2.5, 26, 5.5, 29.5), (9, 27, 12, 20, 14, 14),
            (14, 21, 13.5, 28, 15, 32), (19, 30, 23.5, 25.5, 26.5, 21), (23, 31, 15, 39, 13, 47)),
    _ball(0, 9.5, 3.9), *(_ball(side * x, y, 3.5) for x, y in ((14.2, 13), (27, 20.5))
                          for side in (-1, 1)),
    _ring(45, 50, 15), _ring(50, 55.5, 19), *_base(29),
])

KING = Shape([
    _stem(56, 9, 19),
    _turned((3.8, 3.5), (2.6, 9.8), (9.5, 8.4), (9.5, 16), (2.6, 14.6), (3.8, 23)),
    _turned((0, 21.5), (7, 21.5, 12, 24, 14, 28)),
    _turned((0, 26.5), (8, 26.5, 15, 26.5, 20, 28), (23, 29, 23, 31.5, 21.5, 34),
            (18, 39, 14, 43, 13, 49)),
    _ring(47, 52, 15.5), _ring(52, 57.5, 20), *_base(30),
], marks="M 0 32 L 3.8 37.3 L 0 42.6 L -3.8 37.3 Z")

KNIGHT = Shape([
    Part("M -3 15 C 8 12 17 16 22 23 C 31 35 31 50 27.5 62 C 26 68 24 72 21 77 L 0 77 Z", 22, 12),
    Part("M -6 20 C -5 15 -3 11 0.5 8 C 3 12 3.5 16 2.5 21 Z", 5, -1),
    Part("M -19 77 C -22 66 -11 59 -4.5 51.5 C -3 49.5 -2.5 48 -2.5 46 "
         "C -6.5 49.5 -11.5 50 -15.5 50 C -19 51 -20.5 54.5 -23.5 56.5 "
         "C -25.5 58 -28 57.5 -29.5 55.5 C -34 55 -37.5 51 -35.5 46 "
         "C -32 40.5 -26.5 35 -23 28.5 C -21 24.5 -17.5 21 -13 19 "
         "C -13.5 15 -12.5 11 -10.5 7.5 C -6.5 10.5 -4 14.5 -3 19 "
         "C 12 19 21.5 32 21.5 48 C 21.5 60 17 68 17 77 Z", 29, -6),
    *_base(28),
], lines="M -29.5 55 L -23.5 49.5 M -2.5 46 C 1.5 42.5 2.5 37 0.5 33 "
         "M 8 20.5 L 10.5 17 M 14.5 25.5 L 18.5 22 M 19 32.5 L 24 30 M 21.5 40.5 L 27 39.5 "
         "M 22.2 49 L 27.8 49 M 21.5 57.5 L 26.6 58.5 M 19.7 65.5 L 24.2 67",
   marks="M -19.5 32.5 Q -17.5 26.5 -11 27.5 Q -12.5 33.5 -19.5 32.5 Z "
         "M -32 48.5 Q -32 44.5 -28.3 44.3 Q -28 48 -32 48.5 Z")


def silhouette(shape, colour, scale=1):
    """A flat piece centred on the origin."""
    return place([line(part.outline, colour, 1, colour) for part in shape.parts],
                 0, -50 * scale, scale)


def piece(shape, finish, x, y, size, turn=0):
    """A piece in a square of the given size centred on (x, y)."""
    def shading(part):
        return linear(part.centre - part.reach, 0, part.centre + part.reach, 0, (0, finish.body),
                      (0.27, finish.light), (0.55, finish.body), (1, finish.shade))

    drawing = [
        ellipse(0, 93, shape.parts[-1].reach + 5, 4.5, BLACK, opacity=0.2),
        [line(part.outline, finish.outline, 4.4) for part in shape.parts],
        [line(part.outline, finish.seam, 1.1, shading(part)) for part in shape.parts],
        line(shape.lines, finish.carving, 1.3, opacity=0.7) if shape.lines else [],
        path(shape.marks, finish.carving) if shape.marks else [],
    ]
    return place(place(drawing, 0, -50), x, y, size / 100, turn)


def emblem(x, y, radius):
    """The game's medallion: a knight under the crescent moon."""
    return place([
        circle(0, 0, 100, brass(-100, 100)),
        circle(0, 0, 95, radial(0, -25, 125, (0, NIGHT_SKY), (1, TABLE))),
        circle(0, 0, 90, stroke=BRASS, stroke_width=1),
        crescent(0, 0, 80, vertical(-80, 80, BRASS_LIGHT, BRASS, BRASS_DARK)),
        stars([(52, -50, 10), (70, -18, 6), (27, -68, 5)], BRASS_LIGHT),
        piece(KNIGHT, BOXWOOD, 8, -4, 122),
    ], x, y, radius / 100)


def _promotion_card(man):
    face = 7, 6, 89, 87
    return document(96, 96,
                    box((1, 3, 95, 96), BLACK, 14, opacity=0.45),
                    box(grown(face, 5), WELL, 13),
                    box(face, radial(48, 40, 62, (0, IVORY), (1, "#dccba2")), 8),
                    rim(face, brass(0, 96), 3.5, 8),
                    rim(grown(face, -0.5), BRASS_DARK, 1, 7.5), man)


def _drag_marker():
    ticks = [place(line("M 0 -38 L -7 -53 H 7 Z", WELL, 2.5, IVORY), turn=turn)
             for turn in range(0, 360, 90)]
    return document(132, 132, place([
        circle(0, 0, 54, radial(0, 0, 54, (0.45, AMBER, 0.05), (1, AMBER, 0.45))),
        circle(0, 0, 56, stroke=WELL, stroke_width=14),
        circle(0, 0, 56, stroke=vertical(-60, 60, BRASS_LIGHT, AMBER, "#e09a22"), stroke_width=8),
        ticks,
        circle(0, 0, 4, IVORY, stroke=WELL, stroke_width=2),
    ], 66, 66))


def images():
    men = [(PAWN, "peon_blanco", "peon_negro"), (ROOK, "torre_blanca", "torre_negra"),
           (KNIGHT, "caballo_blanco", "caballo_negro"), (BISHOP, "alfil_blanco", "alfil_negro"),
           (QUEEN, "dama_blanca", "dama_negra"), (KING, "rey_blanco", "rey_negro")]
    for shape, white, black in men:
        # Black's men are upside down, so that they face the player on the far side.
        for name, suffix, finish, turn in (white, "cl", BOXWOOD, 0), (black, "cl_inv", EBONY, 180):
            yield f"{name}_{suffix}", [document(76, 76, piece(shape, finish, 38, 38, 76, turn))]
            if shape not in (PAWN, KING):
                yield f"elegir_{name}_cl", [_promotion_card(piece(shape, finish, 48, 46, 74, turn))]
    yield "pieza_moviendose", [_drag_marker()]
