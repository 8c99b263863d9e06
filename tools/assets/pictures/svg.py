"""SVG as strings: outlines, paints, and the shaded, ink-edged shapes that all pictures share."""

import math
import re
import zlib

from .palette import INK, WHITE, dark, light

OUTLINE = 5
_gradients = {}


def picture(width, height, *parts, border=None):
    """A whole file. `border` is the nine-slice border: one number, or left, top, right and bottom."""
    body = _join(parts)
    used = "".join(_gradients[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body))))
    sides = (border,) * 4 if isinstance(border, int) else border
    sliced = f' data-slice="{" ".join(map(str, sides))}"' if sides else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"{sliced}>\n<defs>{used}</defs>\n{body}</svg>\n')


def _join(parts):
    return "".join(part if isinstance(part, str) else _join(part) for part in parts)


# Paints. A stop is a colour, (offset, colour) or (offset, colour, opacity).

def _gradient(tag, geometry, stops):
    body = ""
    for index, stop in enumerate(stops):
        offset, colour, opacity = (index / (len(stops) - 1), stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        body += f'<stop offset="{offset:.3g}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    name = f"g{zlib.crc32((geometry + body).encode()):08x}"
    _gradients[name] = f'<{tag} id="{name}" {geometry}>{body}</{tag}>'
    return f"url(#{name})"


# The game's rasteriser takes gradient coordinates as shares of a shape only when they are percentages.
def down(*stops):
    return _gradient("linearGradient", 'x1="0%" y1="0%" x2="0%" y2="100%"', stops)


def across(*stops):
    return _gradient("linearGradient", 'x1="0%" y1="0%" x2="100%" y2="0%"', stops)


def radial(*stops):
    return _gradient("radialGradient", 'cx="50%" cy="50%" r="50%"', stops)


def shaded(colour):
    return down(light(colour), (0.45, colour), dark(colour, 0.25))


# Outlines, as path data.

def box(x, y, width, height, radius=0):
    if not radius:
        return f"M{x:g} {y:g}h{width:g}v{height:g}h{-width:g}Z"
    r, w, h = radius, width - 2 * radius, height - 2 * radius
    arc = f"a{r:g} {r:g} 0 0 1"
    return (f"M{x + r:g} {y:g}h{w:g}{arc} {r:g} {r:g}v{h:g}{arc} {-r:g} {r:g}"
            f"h{-w:g}{arc} {-r:g} {-r:g}v{-h:g}{arc} {r:g} {-r:g}Z")


def inset(width, height, margin, radius=0):
    """The box that leaves `margin` free all round a picture."""
    return box(margin, margin, width - 2 * margin, height - 2 * margin, radius)


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:g} {y:g}A{rx:g} {ry:g} 0 0 1 {x + rx:g} {y:g}A{rx:g} {ry:g} 0 0 1 {x - rx:g} {y:g}Z"


def polygon(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def polar(x, y, radius, degrees):
    """The point at a clockwise angle from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def regular(x, y, radius, corners, turn=0):
    return polygon(polar(x, y, radius, turn + 360 * i / corners) for i in range(corners))


def star(x, y, outer, inner, points=5):
    return polygon(polar(x, y, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))


# Elements.

def fill(path, paint, opacity=1):
    return f'<path d="{path}" fill="{paint}" fill-rule="evenodd" fill-opacity="{opacity:g}"/>\n'


def line(path, paint=INK, width=4, opacity=1, cap="round"):
    return (f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{width:g}" stroke-opacity="{opacity:g}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"/>\n')


def flat(path, paint, outline=OUTLINE):
    """A shape with an ink edge outside it."""
    return line(path, INK, 2 * outline) + fill(path, paint)


def solid(path, colour, outline=OUTLINE):
    """The house style: ink edge, soft gradient and a bevel that catches light from above."""
    return flat(path, shaded(colour), outline) + line(path, down(light(colour, 0.7), dark(colour, 0.3)), outline / 2.5)


def rod(path, colour, width, outline=4):
    """A thick ink-edged stroke with a highlight along it."""
    return (line(path, INK, width + 2 * outline) + line(path, dark(colour, 0.18), width)
            + at(0, -width * 0.14, line(path, light(colour, 0.18), width * 0.62)))


def shine(path, width=4, opacity=0.65):
    return line(path, WHITE, width, opacity)


def glow(x, y, radius, colour, opacity=1):
    return fill(oval(x, y, radius), radial((0, colour, opacity), (0.45, colour, opacity * 0.42), (1, colour, 0)))


def at(x, y, *parts, scale=1, turn=0, flip=False):
    """Parts drawn about the origin, put in their place."""
    transform = f"translate({x:g} {y:g}) rotate({turn:g}) scale({-scale if flip else scale:g} {scale:g})"
    return f'<g transform="{transform}">\n{_join(parts)}</g>\n'


def mirrored(*parts, axis=0):
    """The parts and their reflection in a vertical line."""
    body = _join(parts)
    return body + at(2 * axis, 0, body, flip=True)


def in_corners(width, height, *parts):
    """Parts drawn for the top left corner, reflected into all four."""
    top = mirrored(parts, axis=width / 2)
    return top + at(width, height, top, turn=180)
