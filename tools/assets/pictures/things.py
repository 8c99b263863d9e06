"""Objects that icons and badges are put together from, each about 110 across and centred on the origin."""

from .motifs import FLAME, FLAME_CORE
from .palette import AMBER, GOLD, GOLD_LIGHT, INK, IVORY, JADE, STEEL, VERMILION, WHITE, WOOD, dark, light
from .svg import at, box, fill, flat, line, mirrored, oval, polar, polygon, rod, shine, solid, star

HEART = "M0 48C-28 28-52 8-52-16C-52-48-12-54 0-26C12-54 52-48 52-16C52 8 28 28 0 48Z"
SHIELD = "M0-54C14-44 30-41 45-41C48 8 34 38 0 55C-34 38-48 8-45-41C-30-41-14-44 0-54Z"
DROP = "M0-52C12-28 36-10 36 16A36 36 0 0 1-36 16C-36-10-12-28 0-52Z"
ARROW = "M0-50L44 0H19V48H-19V0H-44Z"
RUBY = "#EE4040"


def sparkle(x, y, size):
    return fill(star(x, y, size, size * 0.26, 4), WHITE)


def faceted_star(colour, points=5, outer=56, inner=28):
    step = 360 / points
    facets = "".join(polygon([(0, 0), polar(0, 0, outer, step * i), polar(0, 0, inner, step * (i + 0.5))])
                     for i in range(points))
    return [solid(star(0, 0, outer, inner, points), colour), fill(facets, dark(colour, 0.6), 0.25)]


def gem(colour):
    return [solid("M-28-38H28L52-10 0 50-52-10Z", colour), fill("M-28-38H28L20-10H-20Z", WHITE, 0.4),
            fill("M20-10H52L0 50Z", INK, 0.22), fill("M-52-10H-20L0 50Z", WHITE, 0.15),
            line("M-50-10H50M-28-37L-20-10 0 48 20-10 28-37", light(colour, 0.7), 2), sparkle(-24, -22, 13)]


def heart(colour=RUBY):
    return [solid(HEART, colour), shine("M-41-16Q-40-32-26-33", 6)]


def flame(colour="#FF6A2A"):
    return [solid(FLAME, colour, 4), fill(FLAME_CORE, light(AMBER, 0.5))]


def sword():
    return [solid("M0-68L12-52 10 26H-10L-12-52Z", STEEL, 4), fill("M0-66L11-52 9 26H0Z", INK, 0.2),
            solid(box(-6, 30, 12, 26), VERMILION, 3.5), solid("M-25 20L0 24 25 20 20 33 0 37-20 33Z", AMBER, 3.5),
            solid(oval(0, 59, 8), AMBER, 3.5)]


def swords():
    return mirrored(at(0, 0, sword(), turn=42, scale=0.98))


def shield(colour):
    return [solid(SHIELD, AMBER), at(0, 0, solid(SHIELD, colour, 3), scale=0.76)]


def crown(colour=AMBER):
    return [solid("M-42 30L-50-22-22 2 0-36 22 2 50-22 42 30Z", colour), solid(box(-44, 28, 88, 16, 5), colour, 4),
            [solid(oval(x, y, 7), colour, 3.5) for x, y in ((-49, -26), (0, -40), (49, -26))],
            solid(star(0, 10, 12, 8, 4), RUBY, 2.5)]


def skull():
    return [solid("M-26 30C-62 14-54-50 0-50C54-50 62 14 26 30V44Q0 54-26 44Z", IVORY),
            mirrored(fill("M7 0L34-12C42 16 12 24 7 0Z", INK), line("M9 36V48", INK, 4)), fill("M0 14L7 28H-7Z", INK)]


def flag(colour):
    return [solid("M-32-42C-6-54 14-26 52-36L36-10 52 14C14 26-6-2-32 10Z", colour), rod("M-37-46V51", WOOD, 8),
            solid(oval(-37, -49, 7), AMBER, 3.5)]


def scroll(*writing):
    return [solid(box(-38, -42, 76, 84), IVORY, 4), writing,
            [[rod(f"M-49 {y}H49", WOOD, 7), solid(box(-42, y - 8, 84, 16, 6), GOLD_LIGHT, 3.5)] for y in (-44, 44)]]


def card(colour, *face):
    return [solid(box(-38, -51, 76, 102, 10), light(colour, 0.3), 4), solid(box(-29, -42, 58, 84, 5), dark(colour), 2),
            face]


def question(colour):
    return rod("M-16-16C-16-38 18-38 18-17C18-4 0-5 0 9M0 30V30.1", colour, 11, 3.5)


def disc(colour, *face):
    return [solid(oval(0, 0, 53), AMBER), solid(oval(0, 0, 44), colour, 2.5), face]


def gear(colour):
    teeth = [polar(0, 0, radius, 45 * i + turn) for i in range(8) for radius,
             turn in ((40, -15), (54, -9), (54, 9), (40, 15))]
    return [solid(polygon(teeth) + oval(0, 0, 18), colour), line(oval(0, 0, 28), dark(colour), 3, 0.6)]


def helmet():
    return [solid("M-4-36C-14-58 18-64 34-48C20-50 12-46 6-34Z", VERMILION, 3.5),
            solid("M-36 0L-50 44Q0 58 50 44L36 0Z", dark(STEEL, 0.4), 4), fill("M-22 4H22V30L12 48H-12L-22 30Z", INK),
            solid("M-38 4C-42-50 42-50 38 4Z", STEEL, 4), solid("M-41-4H41V9H10L0 22-10 9H-41Z", AMBER, 3.5),
            shine("M-26-14Q-22-27-9-30")]


def horse():
    return [solid("M-2-44C36-50 58-6 50 50H20Z", VERMILION, 4),
            solid("M-22 50C-24 28-6 22-4 4C-14 12-24 10-32 20C-44 26-56 12-50 2L-22-32-20-53-4-39C28-36 40 6 34 50Z",
                  "#DDA468", 4),
            fill(oval(-17, -18, 4.5) + oval(-44, 7, 2.5), INK), line("M-36-12L-26 12M-31 0L4-14", VERMILION, 4)]


def arrow_shaft():
    return [rod("M0-36V52", IVORY, 5, 3), solid("M0-60L12-34H-12Z", STEEL, 3),
            solid("M0 30L11 40V57L0 49-11 57V40Z", VERMILION, 3)]


def bow():
    return at(0, 0, line("M-52 14L0 32 52 14", INK, 7), line("M-52 14L0 32 52 14", IVORY, 2.5),
              rod("M-56 14C-38 16-42-22 0-20C42-22 38 16 56 14", "#D08A3E", 10), arrow_shaft(), turn=45)


def fan():
    feathers = [at(0, 26, solid("M0 0C-16-30-19-62 0-80C19-62 16-30 0 0Z", IVORY, 3), line("M0-10V-62", GOLD, 2),
                   turn=turn)
                for turn in (-42, 42, -21, 21, 0)]
    return [rod("M0 26V53", WOOD, 9), feathers, solid(oval(0, 20, 15), AMBER, 3.5), solid(oval(0, 20, 6), JADE, 2)]


def gourd(colour):
    return [solid(box(-8, -56, 16, 16, 3), WOOD, 4),
            solid("M-14-6C-36-20-22-45 0-45C22-45 36-20 14-6C52 8 44 54 0 54C-44 54-52 8-14-6Z", colour),
            rod("M-15-6H15M14-6Q34-8 38 8", VERMILION, 5, 3), shine("M-27 24Q-26 11-16 6M-14-27Q-13-34-6-37")]


def clock(colour):
    ticks = "".join(polygon([polar(0, 0, 32, a), polar(0, 0, 38, a)]) for a in range(0, 360, 45))
    return [solid(oval(0, 0, 53), colour), flat(oval(0, 0, 41), IVORY, 2.5), line(ticks, WOOD, 3),
            line("M0-26V0L18 12", INK, 7), fill(oval(0, 0, 6), VERMILION)]


def snowflake():
    arms = [at(0, 0, line("M0 0V-50M-14-42L0-28 14-42", paint, width), turn=turn)
            for paint, width in ((INK, 17), ("#A8E6FF", 9), (WHITE, 3)) for turn in range(0, 360, 60)]
    return arms


def target(colour):
    return [solid(oval(0, 0, 50), colour), fill(oval(0, 0, 36), IVORY), fill(oval(0, 0, 24), colour),
            fill(oval(0, 0, 10), IVORY)]


def sack(colour):
    return [solid("M-14-26L-28-50Q-12-44 0-52Q12-44 28-50L14-26Z", colour, 4),
            solid("M-14-28C-58 0-58 52 0 52C58 52 58 0 14-28Z", colour, 4),
            rod("M-17-27H17M12-26L28-12", VERMILION, 6, 3),
            solid(star(0, 16, 22, 9, 4), GOLD_LIGHT, 2), shine("M-35 20Q-34 4-24-7", 4, 0.4)]


def with_corner(main, corner):
    """An icon with a small second one at its lower right."""
    return [at(-6, -5, main, scale=0.9), at(30, 28, corner, scale=0.54)]
