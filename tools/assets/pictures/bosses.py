"""The five bosses, as war masks in a spiked ring."""

from .frames import hostile_ring
from .motifs import BOLT
from .palette import AMBER, GOLD_LIGHT, INK, IRON, IVORY, STEEL, VERMILION, WHITE, dark
from .svg import at, box, down, fill, flat, glow, line, mirrored, oval, picture, regular, rod, solid
from .things import RUBY, flame

FACE = "M0-66C44-66 62-40 62-4C62 44 34 78 0 78C-34 78-62 44-62-4C-62-40-44-66 0-66Z"


def glare(colour, brow):
    return mirrored(flat("M10 2L48-16C52 10 26 16 10 2Z", colour, 3), fill(oval(29, 0, 5, 6), INK),
                    solid("M4-4L10-18 60-40 54-18Z", brow, 2.5))


def nose(colour):
    return solid("M-6 6H6L15 25Q0 33-15 25Z", colour, 2.5)


def snarl():
    return [flat("M-36 38Q0 30 36 38Q34 66 0 66Q-34 66-36 38Z", "#5A0F18", 3),
            flat("M-30 38Q0 32 30 38L28 46H-28Z", WHITE, 1),
            mirrored(solid("M18 62L34 54Q42 40 38 24Q28 44 18 62Z", IVORY, 2.5))]


def sorcerer():
    skin = "#8FB89A"
    return [mirrored(solid("M40-50C92-30 70 30 96 66C70 76 50 66 40 50Z", "#D8DCE4", 4)), solid(FACE, skin),
            glare(GOLD_LIGHT, WHITE), nose(skin), solid("M-22 52Q-20 90 0 112Q20 90 22 52Z", "#E8EAF0", 3),
            flat(oval(0, 47, 16, 8), "#5A0F18", 2),
            mirrored(solid("M0 32C30 26 46 50 46 86C32 62 22 42 0 42Z", WHITE, 2.5)),
            solid("M-66-28C-76-100 76-100 66-28Q0-56-66-28Z", "#F2C230"), line("M-56-52Q0-84 56-52", dark(AMBER), 3),
            solid(oval(0, -84, 22, 17), "#F2C230", 4), at(0, -54, solid(BOLT, VERMILION, 5), scale=0.42)]


def tyrant():
    skin = "#D8503A"
    beads = [rod(f"M{x}-78V-46", RUBY if x % 24 else AMBER, 5, 2) for x in (-72, -60, 60, 72)]
    return [solid("M-62-10L-88 30-72 38-80 68-54 68-46 96-20 88 0 110 20 88 46 96 54 68 80 68 72 38 88 30 62-10Z",
                  "#38282E"),
            solid(FACE, skin), glare(AMBER, "#38282E"), nose(skin), snarl(),
            solid("M-54-38L-46-82H46L54-38Q0-52-54-38Z", "#38282E"),
            beads, solid("M-82-80L-66-100H66L82-80Z", AMBER, 4), solid(regular(0, -60, 15, 4), AMBER, 3)]


def warlord():
    plume = rod("M8-70C16-122 84-128 108-66", VERMILION, 11)
    return [mirrored(plume, solid("M50-30L88 10 84 64 44 66Z", dark(STEEL, 0.5), 4)), solid(FACE, IRON),
            glare("#FF6A50", AMBER), nose(IRON), solid("M-46 30L0 20 46 30 30 70 0 84-30 70Z", STEEL, 3),
            line("M-24 40V58M-8 38V66M8 38V66M24 40V58", INK, 6),
            solid("M-66-26C-70-94 70-94 66-26L40-42 0-22-40-42Z", dark(STEEL, 0.25)),
            solid("M0-104L14-66 40-76 24-46 0-28-24-46-40-76-14-66Z", AMBER, 3.5), solid(oval(0, -52, 9), RUBY, 2.5)]


def schemer():
    skin, hair = "#E4DCEC", "#2E2848"
    raven = [at(0, 40, solid("M0 0C-22-50-20-108 0-138C20-108 22-50 0 0Z", "#463C78", 3.5), turn=turn, scale=size)
             for turn, size in ((95, 0.78), (70, 0.88), (46, 1))]
    return [mirrored(raven),
            solid("M0-66C44-66 58-40 58-4C58 40 24 84 0 84C-24 84-58 40-58-4C-58-40-44-66 0-66Z", skin),
            mirrored(fill("M8 4L54-22 46 12 30 32 26 14Z", "#8A4CD0", 0.75)), glare("#E8B0FF", hair), nose(skin),
            line("M-20 50Q6 60 26 42", INK, 5), mirrored(solid("M3 33Q36 30 42 74Q28 42 3 40Z", hair, 1.5)),
            solid("M-9 66H9L0 108Z", hair, 2.5), solid("M-58-34L-40-100Q0-116 40-100L58-34 0-46Z", hair),
            line("M-20-102L-26-56M0-106V-60M20-102L26-56", AMBER, 3), rod("M-56-40L0-52 56-40", AMBER, 9, 3),
            solid(regular(0, -52, 14, 4), "#B468F0", 3)]


def hermit():
    skin = "#4A7EDC"
    mane = [at(0, 0, at(0, -74, flame(), scale=0.85), turn=turn) for turn in (-110, 110, -74, 74, -37, 37, 0)]
    return [mane, solid(FACE, skin), solid("M-58 20Q0 44 58 20C56 70 20 84 0 114C-20 84-56 70-58 20Z", "#E8EAF0", 3.5),
            glare(GOLD_LIGHT, WHITE), mirrored(solid("M52-38C78-34 80-4 78 18C70-2 66-16 50-20Z", WHITE, 2.5)),
            nose(skin), snarl(),
            flat("M0-60Q18-42 0-22Q-18-42 0-60Z", RUBY, 2.5), fill(box(-2, -51, 4, 20, 2), INK)]


def pictures():
    bosses = ((sorcerer, "#C8962A"), (schemer, "#8A2CC0"), (tyrant, "#2E8A58"), (hermit, "#34409A"),
              (warlord, "#B02A2A"))
    for number, (mask, colour) in enumerate(bosses, 1):
        ground = [fill(oval(0, 0, 96), down(dark(colour, 0.4), dark(colour, 0.8))), glow(0, 0, 96, colour)]
        yield f"Boss/{number}", picture(256, 256,
                                        at(128, 128, ground, at(0, 0, hostile_ring(colour, 20), scale=1.62), mask()))
