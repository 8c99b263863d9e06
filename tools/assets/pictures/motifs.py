"""Ornaments that several pictures share, each drawn about the origin."""

from .palette import GOLD, GOLD_LIGHT, IVORY, NATIONS, STEEL, VERMILION, WOOD, dark, light
from .svg import across, at, fill, flat, line, mirrored, oval, polar, polygon, rod, solid, star

FLAME = ("M4-46C8-28 22-24 22-8C27-12 29-18 29-23C44-2 40 40 0 42C-36 42-44 6-27-16C-26-8-23-4-19-1"
         "C-22-20-12-38 4-46Z")
FLAME_CORE = "M1-2C5 10 17 14 15 25C13 38-14 38-15 25C-16 15-4 12 1-2Z"
BOLT = "M6-46L-30 7H-6L-14 46L31-13H6L22-46Z"
LEAF = "M0 0C-17-14-15-42 0-62C15-42 17-14 0 0Z"
CLOUD = ("M-70 22C-96 22-96-12-70-12C-72-40-34-50-20-28C-8-58 44-52 42-16C62-24 78-8 72 6C86 10 102 8 114 0"
         "C106 22 84 24 60 22Z")
CLOUD_CURLS = "M-20-28C-30-6-8 8 6-4C14-12 4-24-4-16M-70-12C-54-12-48 4-60 8M42-16C30-10 32 6 46 6"

_MOON = "M6-41A41 41 0 1 0 40 12A32 32 0 1 1 6-41Z" + star(19, -14, 17, 6, 4)
_SUN_RAYS = "".join(polygon([polar(0, 0, 27, a - 15), polar(0, 0, 46, a), polar(0, 0, 27, a + 15)])
                    for a in range(0, 360, 45))
_SPRIG = ("M0 18C-17 2-15-26 0-46C15-26 17 2 0 18ZM-4 28C-26 30-42 12-44-14C-22-10-8 6-4 28Z"
          "M4 28C26 30 42 12 44-14C22-10 8 6 4 28ZM-4 31H4L6 45H-6Z")

# Moon for Wei, bamboo for Shu, flame for Wu, sun for Han, lightning for the warlords; about 90 across.
NATION_SIGNS = (_MOON, _SPRIG, FLAME + FLAME_CORE, oval(0, 0, 21) + _SUN_RAYS, BOLT)


def nation_sign(nation, colour=IVORY):
    return solid(NATION_SIGNS[nation], colour, 4)


def spearhead():
    return [solid("M-11 2C-20 18-14 28-18 38L-6 30 0 42 6 30 18 38C14 28 20 18 11 2Z", VERMILION, 3),
            solid("M0-54L13-18 5-2H-5L-13-18Z", STEEL, 3), fill("M0-52L12-18 5-2H0Z", dark(STEEL), 0.5),
            solid(oval(0, 1, 10, 6), GOLD, 3)]


def banner(nation, pole=330):
    """A war banner, 160 wide, that hangs from a crossbar at the origin."""
    colour = NATIONS[nation]
    cloth = "M-60 0H60C54 70 68 140 62 232L32 212 2 252-28 212-58 232C-52 140-66 70-60 0Z"
    folds = across(dark(colour), (0.25, light(colour, 0.16)), (0.55, colour), (0.75, light(colour, 0.08)),
                   dark(colour, 0.4))
    return [rod(f"M0-20V{pole}", WOOD, 11), at(0, -44, spearhead(), scale=0.85), flat(cloth, folds, 4),
            line("M-48 8C-53 70-41 140-46 210L-26 196 2 232 30 196 50 210C55 140 43 70 48 8", GOLD_LIGHT, 3.5),
            fill("M-60 0H60L59 20H-61Z", dark(colour, 0.7), 0.35), at(1, 100, nation_sign(nation), scale=0.84),
            rod("M-70 0H70", GOLD, 10),
            mirrored(rod("M72 4V40", GOLD, 3, 2), solid("M72 38L79 68H65Z", VERMILION, 2.5),
                     solid(oval(72, 0, 7), GOLD, 3))]


def cloud(colour, edge, opacity=1):
    return [fill(CLOUD, colour, opacity), line(CLOUD + CLOUD_CURLS, edge, 3.5, opacity)]
