"""The palette, and the materials and ornaments that all screens share."""

import math
import random

from svg import (box, box_data, circle, data, document, grown, line, linear, path, polygon_data,
                 radial, vertical)

SCREEN_SIZE = 1280, 800

BLACK = "#000000"
WHITE = "#ffffff"
TABLE = "#14161c"
WELL = "#0a0b0f"
SLATE = "#1d212b"
SLATE_LIGHT = "#343b4c"
NIGHT_SKY = "#27355c"
WALNUT = "#40281a"
WALNUT_LIGHT = "#65432b"
WALNUT_DARK = "#24150d"
LIGHT_SQUARE = "#ecd8b0"
DARK_SQUARE = "#a87850"
PARCHMENT = "#f7efdc"
PARCHMENT_SHADE = "#eee2c6"
PARCHMENT_EDGE = "#d3bf94"
IVORY = "#fffaec"
BRASS = "#c9a254"
BRASS_LIGHT = "#f3dc9c"
BRASS_DARK = "#86652a"
AMBER = "#ffc247"
OXBLOOD = "#7a1f22"


def mix(colour, other, amount):
    """`colour` moved by `amount` (0 to 1) towards `other`."""
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def border(edges, width, fill, radius=0):
    """A band just inside a rectangle, as four bars.

    The rasteriser pays for a shape's whole width, holes included, so this is far quicker than a
    large rim().
    """
    left, top, right, bottom = edges
    return [box(bar, fill, radius) for bar in (
        (left, top, right, top + width), (left, bottom - width, right, bottom),
        (left, top, left + width, bottom), (right - width, top, right, bottom))]


def screen(covered, *drawing):
    """A full-screen image: the drawing on the table, which is left out where it is `covered`."""
    left, top, right, bottom = grown(covered, -3)
    west, north, east, south = grown((0, 0, *SCREEN_SIZE), 2)
    table = [(west, north, east, top), (west, bottom, east, south),
             (west, north, left, south), (right, north, east, south)]
    return document(*SCREEN_SIZE, [box(edges, TABLE) for edges in table], drawing)


def brass(top, bottom):
    return vertical(top, bottom, BRASS_LIGHT, BRASS, BRASS_DARK)


def rim(edges, colour, width, radius=0, **style):
    """A band of the given width just outside a rectangle."""
    return box(grown(edges, width / 2), radius=radius and radius + width / 2, stroke=colour,
               stroke_width=width, **style)


def glow(x, y, radius, colour, strength):
    return circle(x, y, radius, radial(x, y, radius, (0, colour, strength),
                                       (0.5, colour, strength * 0.35), (1, colour, 0)))


def chequers(xs, ys):
    """The edges of the dark squares of a grid whose top left square is light."""
    return [(xs[column], ys[row], xs[column + 1], ys[row + 1])
            for row in range(len(ys) - 1) for column in range(len(xs) - 1) if (row + column) % 2]


def tiles(squares, fill, **style):
    """Many rectangles as one shape, which rasterises much faster than one shape for each."""
    return path("".join(box_data(*edges) for edges in squares), fill, **style)


def grain(boards, colour, opacity, spacing, upright=False):
    """Wood grain: slivers that run along each of the rectangles and stay inside it."""
    chance = random.Random(1)
    slivers = []
    for left, top, right, bottom in boards:
        start, end = (top, bottom) if upright else (left, right)
        near, far = (left, right) if upright else (top, bottom)
        for lane in range(int((far - near - 6) / spacing)):
            across = near + 3 + (lane + chance.random()) * spacing
            first = start + (end - start) * 0.3 * chance.random() ** 2
            last = end - (end - start) * 0.3 * chance.random() ** 2
            widest = first + (last - first) * chance.uniform(0.25, 0.75)
            bow, width = chance.uniform(-1.5, 0.5), chance.uniform(0.7, 2.2)
            points = [(first, across), (widest, across + bow), (last, across),
                      (widest, across + bow + width)]
            slivers.append(polygon_data(point[::-1] if upright else point for point in points))
    return path("".join(slivers), colour, opacity=opacity)


def crescent(x, y, radius, fill, **style):
    """A crescent moon whose horns point up and to the right."""
    def horn(degrees):
        angle = math.radians(degrees)
        return x + radius * math.cos(angle), y + radius * math.sin(angle)

    inner = radius * 0.86
    return path(data("M", *horn(-86), "A", radius, radius, 0, 1, 0, *horn(22),
                     "A", inner, inner, 0, 1, 1, *horn(-86), "Z"), fill, **style)


def stars(places, fill, **style):
    """Four-pointed stars, each given as (x, y, radius)."""
    return path("".join(data("M", x, y - r, "Q", x, y, x + r, y, "Q", x, y, x, y + r,
                             "Q", x, y, x - r, y, "Q", x, y, x, y - r, "Z")
                        for x, y, r in places), fill, **style)


def digit_window(edges, lit):
    """The pane behind a player's time."""
    _, top, _, bottom = edges
    pane = grown(edges, -3)
    glass = ("#fffdf0", "#fff0bd", "#ffd77e") if lit else ("#85878a", "#9b9c9a", "#929390")
    return [
        box(pane, vertical(top, bottom, *glass), 6),
        box(pane, linear(0, top + 3, 0, top + 11, (0, WALNUT_DARK, 0.3), (1, WALNUT_DARK, 0)), 6),
        rim(pane, AMBER if lit else SLATE_LIGHT, 3, 6),
        rim(grown(pane, -0.5), BRASS_DARK if lit else WELL, 1, 5.5),
    ]


def rule(start, end, y, colour):
    """A horizontal line with a star in the middle."""
    middle = (start + end) / 2
    return [line(data("M", start, y, "H", middle - 14, "M", middle + 14, y, "H", end), colour, 1.5),
            stars([(middle, y, 10)], colour)]
