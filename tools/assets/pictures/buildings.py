"""Roofs, halls and walls, each standing on the origin."""

from .palette import GOLD, GOLD_LIGHT, INK, STONE, VERMILION, dark, light
from .svg import at, box, fill, flat, line, mirrored, oval, shaded, solid


def roof(half, height, colour):
    """A tiled roof with upturned eaves."""
    ridge = half * 0.55
    shape = (f"M{-ridge} {-height}H{ridge}Q{half * 0.7} {-height * 0.3} {half} {-height * 0.42}"
             f"Q{half * 0.95} 0 {half * 0.72} 0H{-half * 0.72}Q{-half * 0.95} 0 {-half} {-height * 0.42}"
             f"Q{-half * 0.7} {-height * 0.3} {-ridge} {-height}Z")
    tiles = "".join(f"M{ridge * i / 4.5:g} {2 - height}L{half * i / 5.6:g} -3" for i in range(-4, 5))
    crest = f"M{-ridge - 5} {-height - 7}Q{-ridge} {-height} {8 - ridge} {-height}H{ridge - 8}" \
            f"Q{ridge} {-height} {ridge + 5} {-height - 7}"
    return [solid(shape, colour, 3.5), line(tiles, dark(colour, 0.45), 2), line(crest, INK, 9), line(crest, GOLD, 4),
            line(f"M{-half * 0.72} -1H{half * 0.72}", GOLD, 2.5)]


def storey(half, height, colour):
    """A pillared floor with lit windows, under its roof."""
    bay = half * 2 / 5
    windows = [flat(box(-half + bay * (i + 0.22), -height * 0.8, bay * 0.56, height * 0.58), shaded(GOLD_LIGHT), 1.2)
               for i in range(5)]
    return [flat(box(-half, -height, 2 * half, height), shaded(VERMILION), 3), windows,
            fill(box(-half, -height, 2 * half, height * 0.3), INK, 0.35),
            at(0, -height, roof(half * 1.5, height * 1.05, colour))]


def wall(half, height, colour=STONE):
    merlons = round(half / 13)
    step = (2 * half - 16) / (merlons - 1)
    top = "".join(box(-half + i * step, -height - 11, 16, 12) for i in range(merlons))
    courses = range(16, height, 16)
    joints = "".join(f"M{-half} {-y}H{half}" for y in courses)
    joints += "".join(f"M{x} {-y}v16" for y in courses for x in range(-half + 12 + y % 32, half - 4, 32))
    return [flat(top, light(colour, 0.3), 3), solid(box(-half, -height, 2 * half, height), colour, 3.5),
            line(joints, dark(colour, 0.5), 1.6, 0.5)]


def arch(half, height):
    return f"M{-half} 0V{half - height}A{half} {half} 0 0 1 {half} {half - height}V0Z"


def door():
    studs = [fill(oval(x, y, 1.8), GOLD_LIGHT) for x in (7, 15) for y in (-9, -19, -29)]
    return [solid(arch(29, 55), light(STONE, 0.3), 2), flat(arch(22, 48), shaded(dark(VERMILION, 0.2)), 2),
            line("M0 0V-48", INK, 2), mirrored(studs)]


def gatehouse(colour, half=92):
    """A city gate about 190 high with roofs of the given colour."""
    return [at(0, -118, storey(36, 26, colour)), at(0, -68, storey(56, 32, colour)), wall(half, 64), door()]
