"""Frames of cards, units and enemies, and the nations' emblems."""

from .icons import icon
from .motifs import banner, nation_sign
from .palette import AMBER, GOLD_LIGHT, GRADES, INK, IRON, IVORY, NATIONS, WHITE, dark, light
from .svg import (at, down, fill, flat, glow, in_corners, inset, line, mirrored, oval, picture, polar, polygon, regular,
                  solid, star)
from .things import RUBY, disc, skull

CARD = (200, 240)
UNIT = (160, 160)
JEWELS = (None, "#BFE8FF", "#FF9BEA", RUBY)


def corner(grade):
    """Each grade's corner piece is richer than the last, so that the grade is not told by colour alone."""
    colour = light(GRADES[grade], 0.25)
    shapes = ("M4 22V16Q4 4 16 4H22Z", "M4 34V16Q4 4 16 4H34L28 14H20L14 20V28Z",
              "M3 44V3H44L34 15H27L24 24 15 27V34Z", "M3 52V3H52Q46 20 33 14Q34 26 25 25Q26 34 14 33Q20 46 3 52Z")
    return [solid(shapes[grade], colour, 2), solid(oval(14, 14, 5), JEWELS[grade], 1.5) if grade > 1 else ""]


def frame(width, height, grade):
    colour, edge = GRADES[grade], inset(width, height, 7.5, 13)
    return picture(width, height, line(edge, INK, 14),
                   line(edge, down(light(colour, 0.45), colour, dark(colour, 0.2)), 8),
                   line(inset(width, height, 5, 15), WHITE, 1.5, 0.45), in_corners(width, height, corner(grade)))


def back(width, height, grade):
    colour, x, y = GRADES[grade], width / 2, min(height / 2, 108)
    beams = "".join(polygon([(x, y), polar(x, y, x - 8, a - 8), polar(x, y, x - 8, a + 8)]) for a in range(0, 360, 30))
    return picture(width, height, fill(inset(width, height, 6, 14), down(dark(colour, 0.15), dark(colour, 0.65))),
                   fill(beams, WHITE, 0.04 * grade), glow(x, y, x - 6, light(colour, 0.6), 0.8))


def crest(grade):
    colour = light(GRADES[grade], 0.2)
    reach = 20 + 12 * grade
    wing = solid(f"M0 16Q20 24 {reach} 10Q{reach - 4} 26 {reach - 14} 28Q14 38 0 34Z", colour, 2.5)
    return picture(120, 48, at(60, 0, mirrored(wing), solid(regular(0, 24, 19, 4), colour, 2.5),
                               solid(regular(0, 24, 10, 4), JEWELS[grade], 1.5)))


def hostile_ring(colour, spikes):
    """A spiked ring about the origin with an opening 104 across."""
    opening = oval(0, 0, 54)
    return [solid(star(0, 0, 75, 57, spikes) + opening, IRON, 3), solid(oval(0, 0, 63) + opening, colour, 3)]


def horns(colour):
    return mirrored(solid("M28-54C46-54 56-62 58-76C78-58 70-36 52-30Z", colour, 3))


def hostile_frames():
    rings = {
        "Enemy": hostile_ring("#B02A2A", 12),
        "MiddleBoss": [hostile_ring("#E8702A", 16), horns(IVORY)],
        "Boss": [hostile_ring("#8A2CC0", 20), horns(AMBER), at(0, 60, skull(), scale=0.32)],
    }
    for name, parts in rings.items():
        yield f"Frame/{name}", picture(160, 160, at(80, 80, parts))
    yield "Frame/EnemyBack", picture(160, 160, fill(oval(80, 80, 58), down("#6E2226", "#220C12")))


def nations():
    for nation, colour in enumerate(NATIONS):
        yield f"Nation/Emblem{nation}", icon(at(0, 0, disc(colour, at(0, 0, nation_sign(nation), scale=0.74)),
                                                scale=1.08))
        yield f"Nation/Banner{nation}", picture(180, 400, at(90, 96, banner(nation, 292)))
    yield "Nation/Mark", picture(64, 64, flat("M12 5H52V58L32 45 12 58Z", down(WHITE, "#C8C8C8"), 4),
                                 fill(regular(32, 25, 11, 4), INK, 0.35))


def pictures():
    for grade in range(len(GRADES)):
        yield f"Frame/Grade{grade}", frame(*CARD, grade)
        yield f"Frame/Back{grade}", back(*CARD, grade)
        yield f"Frame/Unit{grade}", frame(*UNIT, grade)
        yield f"Frame/UnitBack{grade}", back(*UNIT, grade)
        yield f"Frame/FullStar{grade}", full_star(grade)
        if grade:
            yield f"Frame/Deco{grade}", crest(grade)
    yield from hostile_frames()
    yield from nations()


def full_star(grade):
    """The blazing edge of a unit that has all its stars."""
    edge = inset(192, 192, 17, 18)
    halo = [line(edge, light(GRADES[grade], 0.2), width, 0.2) for width in (32, 24, 16)]
    return picture(192, 192, halo, line(edge, GOLD_LIGHT, 5),
                   in_corners(192, 192, solid(star(21, 21, 18, 6, 4), AMBER, 2)))
