"""The three backgrounds and the frame of the board, all in screen coordinates.

To keep the backgrounds quick to rasterise, large areas are flat and are painted only once.
"""

from pieces import BOXWOOD, EBONY, KING, KNIGHT, emblem, piece, silhouette
from style import (BLACK, BRASS, BRASS_DARK, DARK_SQUARE, IVORY, LIGHT_SQUARE, OXBLOOD, PARCHMENT,
                   PARCHMENT_EDGE, PARCHMENT_SHADE, SLATE, SLATE_LIGHT, TABLE, WALNUT, WALNUT_DARK,
                   WALNUT_LIGHT, WELL, border, brass, chequers, crescent, digit_window, grain, mix,
                   rim, rule, screen, stars, tiles)
from svg import box, document, grown, line, linear, path, place

FILE_EDGES = 317, 399, 481, 565, 647, 731, 813, 895, 977
RANK_EDGES = 73, 155, 239, 321, 405, 487, 571, 655, 737
SQUARES = FILE_EDGES[0], RANK_EDGES[0], FILE_EDGES[-1], RANK_EDGES[-1]
FRAME_WIDTH = 26
FRAME = grown(SQUARES, FRAME_WIDTH)

# Left, top, width and height of the images into which the frame is cut.
FRAME_STRIPS = {
    "marco_superior": (281, 44, 722, 29),
    "marco_inferior": (281, 734, 722, 29),
    "marco_izquierdo": (282, 44, 35, 719),
    "marco_derecho": (967, 44, 36, 719),
}


def _frame():
    left, top, right, bottom = FRAME
    rails = [(left, y, right, y + FRAME_WIDTH) for y in (top, bottom - FRAME_WIDTH)]
    stiles = [(x, top, x + FRAME_WIDTH, bottom) for x in (left, right - FRAME_WIDTH)]
    corners = [(x, y, 7) for x in (left + 13, right - 13) for y in (top + 13, bottom - 13)]
    return [rim(SQUARES, WALNUT, FRAME_WIDTH),
            grain(rails, WALNUT_DARK, 0.4, 4), grain(stiles, WALNUT_DARK, 0.4, 4, upright=True),
            rim(grown(FRAME, -2), WALNUT_LIGHT, 2), rim(SQUARES, BRASS, 2), stars(corners, BRASS)]


def _squares():
    dark = chequers(FILE_EDGES, RANK_EDGES)
    return [border(grown(FRAME, 4), 8, WELL, 4), border(FRAME, FRAME_WIDTH + 3, WALNUT),
            box(SQUARES, LIGHT_SQUARE), tiles(dark, DARK_SQUARE),
            grain(dark, WALNUT, 0.1, 11, upright=True)]


def _tray(top):
    ground = 12, top, 252, top + 60
    return [box(grown(ground, 5), WALNUT, 6), box(grown(ground, 1.5), BRASS_DARK, 2),
            box(ground, "#c4ab82")]


def _clock_casing():
    casing = 6, 149, 203, 656
    return [box(casing, WALNUT, 14), grain([grown(casing, -6)], WALNUT_DARK, 0.4, 6, upright=True),
            rim(grown(casing, -1.5), WALNUT_LIGHT, 1.5, 12.5),
            box((204, 149, 274, 656), WELL, 10), rim((205, 150, 273, 655), SLATE, 1, 9)]


def _side_ornament():
    ink = mix(TABLE, SLATE_LIGHT, 0.5)
    return [crescent(1120, 402, 56, ink), place(silhouette(KNIGHT, ink, 0.68), 1130, 390),
            stars([(1166, 358, 8), (1120, 318, 7), (1120, 486, 7)], ink),
            line("M 1120 140 V 302 M 1120 502 V 664", ink, 1.5)]


def board():
    rail = 1216, 100, 1244, 706
    return screen(FRAME, _squares(), _clock_casing(), _tray(80), _tray(665),
                  box(rail, SLATE, 14), line("M 1230 112 V 694", BRASS_DARK, 2), _side_ornament())


def _panel(edges, fill):
    return box(edges, fill, 8, stroke=PARCHMENT_EDGE, stroke_width=1.2)


def _time_display(centre, finish):
    window = centre - 94, 141, centre + 94, 211
    return [box(grown(window, 3), WALNUT, 12), digit_window(window, lit=True),
            piece(KING, finish, centre - 134, 176, 72)]


def menu():
    card = 12, 12, 1268, 788
    band = 24, 752, 1256, 780
    return screen(grown(card, -2), box(card, PARCHMENT, 10), border(grown(card, -5), 1.5, BRASS),
                  emblem(170, 126, 96), _time_display(520, BOXWOOD), _time_display(820, EBONY),
                  _panel((24, 236, 1256, 332), PARCHMENT_SHADE),
                  _panel((24, 350, 716, 512), PARCHMENT_SHADE), box((730, 350, 1230, 512), IVORY),
                  box(band, LIGHT_SQUARE),
                  tiles(chequers(range(24, 1257, 14), (752, 766, 780)), WALNUT_LIGHT),
                  rim(grown(band, -1), WALNUT, 1))


def _book_cover(cover):
    return [border(cover, 30, mix(OXBLOOD, BLACK, 0.3), 10),
            border(grown(cover, -5), 1, BRASS_DARK),
            [box((549, y, 581, y + 20), BLACK, opacity=0.3) for y in (cover[1], cover[3] - 20)]]


def _leaf_edges():
    """The leaves under the open pages, showing at both sides and at the foot."""
    drawing = []
    for depth in 10, 8, 6, 4, 2:
        colour = PARCHMENT_EDGE if depth % 4 else PARCHMENT_SHADE
        left, top, right, bottom = 155 - depth, 58 + depth / 2, 980 + depth, 742 + depth / 2
        drawing += [box(edges, colour) for edges in (
            (left, top, 158, bottom), (977, top, right, bottom), (left, 739, right, bottom))]
    return drawing


def manual():
    cover = 130, 40, 1005, 760
    gutter = linear(541, 0, 589, 0, (0, WALNUT, 0), (0.36, WALNUT, 0.12), (0.5, WALNUT, 0.5),
                    (0.64, WALNUT, 0.12), (1, WALNUT, 0))
    ribbon = path("M 572 742 H 592 V 786 L 582 777 L 572 786 Z", brass(742, 800))
    return screen(grown(cover, -4), _book_cover(cover), ribbon, _leaf_edges(),
                  box((155, 58, 980, 742), PARCHMENT), box((541, 58, 589, 747), gutter),
                  rule(272, 468, 78, PARCHMENT_EDGE), rule(674, 870, 78, PARCHMENT_EDGE),
                  emblem(1140, 170, 80))


def images():
    yield "fondo_tablero", [board()]
    yield "fondo_menu", [menu()]
    yield "fondo_manual", [manual()]
    for name, (left, top, width, height) in FRAME_STRIPS.items():
        yield name, [document(width, height, place(_frame(), -left, -top))]
