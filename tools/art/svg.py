"""A small SVG writer, limited to what the game's rasteriser understands.

A drawing is an Element or any nesting of lists of them, painted in order. Keyword arguments become
attributes, with underscores turned into hyphens.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Element:
    tag: str
    attributes: tuple
    children: tuple


def _flatten(drawing):
    if isinstance(drawing, Element):
        yield drawing
    else:
        for item in drawing:
            yield from _flatten(item)


def _format(value):
    return value if isinstance(value, str) else f"{round(value, 3) + 0:g}"


def element(tag, *children, **attributes):
    return Element(tag, tuple(attributes.items()), tuple(_flatten(children)))


# Path data

def data(*tokens):
    """Path data from commands and numbers."""
    return " ".join(map(_format, tokens)) + " "


def box_data(left, top, right, bottom):
    return data("M", left, top, "H", right, "V", bottom, "H", left, "Z")


def polygon_data(points):
    return data("M", *(value for point in points for value in point), "Z")


def symmetric_data(start, *segments):
    """An outline symmetric about x = 0, given its right half from top to bottom.

    A segment is (x, y) for a line or (x1, y1, x2, y2, x, y) for a cubic curve.
    """
    right, left, here = [], [], start
    for segment in segments:
        command = "L" if len(segment) == 2 else "C"
        points = [here, *zip(segment[::2], segment[1::2])]
        here = points.pop()
        right.append(data(command, *segment))
        left.append(data(command, *(value for x, y in reversed(points) for value in (-x, y))))
    across = data("L", -here[0], here[1])
    return "".join([data("M", *start), *right, across, *reversed(left), "Z"])


# Shapes

def path(outline, fill="none", **style):
    return element("path", d=outline.strip(), fill=fill, **style)


def line(outline, colour, width, fill="none", **style):
    """A path stroked with round ends and corners."""
    return path(outline, fill, stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **style)


def box(edges, fill="none", radius=0, **style):
    """A rectangle given by its (left, top, right, bottom) edges."""
    left, top, right, bottom = edges
    return element("rect", x=left, y=top, width=right - left, height=bottom - top,
                   rx=max(radius, 0), fill=fill, **style)


def grown(edges, margin, down=0):
    """The edges of a rectangle pushed outwards by `margin` and then moved `down`."""
    left, top, right, bottom = edges
    return left - margin, top - margin + down, right + margin, bottom + margin + down


def circle(x, y, radius, fill="none", **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, x_radius, y_radius, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=x_radius, ry=y_radius, fill=fill, **style)


def place(drawing, x=0, y=0, scale=1, turn=0):
    """The drawing scaled and turned about its origin, which then goes to (x, y)."""
    transform = f"translate({_format(x)} {_format(y)}) rotate({turn}) scale({_format(scale)})"
    return element("g", drawing, transform=transform)


# Gradients, usable as any fill or stroke. A stop is (offset, colour) or (offset, colour, opacity).

def _gradient(tag, stops, **geometry):
    def stop(offset, colour, opacity=1):
        return element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)

    return element(tag, [stop(*each) for each in stops], gradientUnits="userSpaceOnUse", **geometry)


def linear(x1, y1, x2, y2, *stops):
    return _gradient("linearGradient", stops, x1=x1, y1=y1, x2=x2, y2=y2)


def radial(x, y, radius, *stops):
    return _gradient("radialGradient", stops, cx=x, cy=y, r=radius)


def vertical(top, bottom, *colours):
    """Evenly spaced colours from `top` down to `bottom`."""
    last = len(colours) - 1
    return linear(0, top, 0, bottom, *((i / last, colour) for i, colour in enumerate(colours)))


def document(width, height, *drawing):
    """The text of an SVG file."""
    gradient_ids = {}

    def value_text(value):
        if isinstance(value, Element):
            return f"url(#{gradient_ids.setdefault(value, f'g{len(gradient_ids)}')})"
        return _format(value)

    def markup(node, *extra):
        attributes = "".join(f' {name.replace("_", "-")}="{value_text(value)}"'
                             for name, value in (*extra, *node.attributes))
        if not node.children:
            return f"<{node.tag}{attributes}/>\n"
        return f"<{node.tag}{attributes}>\n{''.join(map(markup, node.children))}</{node.tag}>\n"

    body = "".join(map(markup, _flatten(drawing)))
    gradients = "".join(markup(node, ("id", name)) for node, name in gradient_ids.items())
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>\n{gradients}</defs>\n{body}</svg>\n')
