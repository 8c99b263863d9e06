"""What skills put on the battlefield, and the weapons of the melee units."""

from .palette import AMBER, BLACK, INK, IRON, IVORY, JADE, STEEL, VERMILION, WHITE, WOOD, dark, light
from .svg import across, at, box, fill, glow, line, mirrored, oval, picture, radial, rod, shine, solid
from .things import faceted_star, flame

LEAF = "#4E9A42"
EMBER = "#FF6A2A"


def shadow(y, width):
    return fill(oval(0, y, width, width / 3.4), BLACK, 0.28)


def barricade():
    stake = [solid("M-7 48V-34L0-58 7-34V48Z", "#C08A50", 3.5), fill("M-6-34L0-55 6-34Z", IVORY)]
    cross = mirrored(at(0, 0, stake, turn=30))
    lashing = line("M-6-7L6 7M6-7L-6 7", VERMILION, 4)
    return picture(160, 128, at(80, 64, shadow(44, 66), [at(x, 0, cross, scale=0.92) for x in (-42, 42, 0)],
                                rod("M-68 2H68", WOOD, 13), [at(x, 2, lashing) for x in (-42, 0, 42)]))


def caltrops():
    spikes = [at(0, 0, solid("M-5 0L0-22 5 0Z", STEEL, 2.5), turn=turn) for turn in (0, 120, 240)]
    caltrop = [shadow(13, 18), spikes, solid(oval(0, 0, 5), IRON, 2)]
    places = ((-30, -22, 10), (14, -32, -25), (40, 0, 35), (-4, 4, 0), (-38, 24, -30), (14, 34, 20))
    return picture(144, 144, [at(72 + x, 72 + y, caltrop, turn=turn) for x, y, turn in places])


def spear(length):
    """Its tip is at the origin, pointing up."""
    return [rod(f"M0 40V{length}", WOOD, 7, 3), solid("M0 34L14 58 4 52 0 62-4 52-14 58Z", VERMILION, 2.5),
            solid("M0 0L11 26 3 38H-3L-11 26Z", STEEL, 3), fill("M0 2L10 26 3 37H0Z", INK, 0.2)]


def ambush():
    bush = "M-54 36C-74 26-66-4-46-2C-46-26-18-30-10-18C0-36 32-30 34-10C60-18 76 22 54 36Q0 48-54 36Z"
    eyes = mirrored(fill("M4 12L19 6C20 17 9 19 4 12Z", AMBER))
    spears = [at(0, 60, at(0, -138, spear(110)), turn=turn) for turn in (-22, 22, 0)]
    return picture(160, 160, at(80, 92, shadow(42, 68), at(0, 0, spears, scale=0.92), solid(bush, LEAF, 4),
                                fill(oval(0, 12, 28, 13), dark(LEAF, 0.8)), eyes,
                                line("M-52 14q4-8 12-6M-34-8q6-9 14-4M8-16q10-6 16 4M42 4q10-2 12 10", light(LEAF), 3)))


def embers():
    planks = [at(0, 22, rod("M-46 0H46", "#4A3028", 13, 3.5), line("M-20 0h14M16 1h16", EMBER, 3), turn=turn)
              for turn in (-18, 20)]
    flames = [at(x, y, flame(), scale=scale) for x, y, scale in ((-32, 6, 0.42), (32, 4, 0.48), (0, -10, 0.72))]
    return picture(160, 160, at(80, 80, glow(0, 10, 70, EMBER, 0.7), shadow(30, 56), planks, flames))


def bubble():
    jade = "#5CF0B4"
    skin = radial((0, jade, 0.02), (0.7, jade, 0.14), (1, jade, 0.7))
    return picture(176, 176, fill(oval(88, 88, 82), skin), line(oval(88, 88, 82), dark(JADE), 7),
                   line(oval(88, 88, 82), light(jade), 3.5), shine("M26 66A66 66 0 0 1 66 26", 7, 0.8))


def letter():
    return picture(128, 128, at(64, 64, glow(0, 0, 64, "#C88CFF", 0.9),
                                at(0, 0, solid(box(-42, -28, 84, 56, 5), IVORY, 4), line("M-40-25L0 6 40-25", WOOD, 3),
                                   solid(oval(0, 5, 19), VERMILION, 3), at(0, 6, faceted_star(AMBER), scale=0.26),
                                   turn=-10)))


def meteor():
    def tail(colour, size):
        path = "M0-46C-40-50-70-34-118-34L-84-18-140 0-84 16-114 34C-70 34-40 50 0 46A46 46 0 0 0 0-46Z"
        return at(0, 0, fill(path, across((0, colour, 0.2), (0.5, colour), (1, colour))), scale=size)

    rock = [solid("M-30-14L-12-33 16-31 34-8 29 20 4 34-24 25Z", "#6A4A42", 4),
            line("M-14-14L0-2-6 18M0-2L22-8", AMBER, 4)]
    return picture(288, 128, at(144, 64, glow(0, 0, 64, EMBER), tail(EMBER, 1), tail(light(AMBER), 0.78), rock))


def glaive():
    """Held from the left; it cuts downwards, which is clockwise about its butt."""
    blade = "M140 54H196Q226 52 246 36C246 78 208 96 150 84L140 70Z"
    return picture(256, 128, rod("M10 62H144", VERMILION, 8, 3), solid(blade, STEEL, 3.5),
                   line("M156 78C200 86 230 74 239 50", WHITE, 4, 0.9), solid(box(132, 50, 14, 26, 5), AMBER, 3))


def pictures():
    pieces = {"Stakes": barricade(), "Spikes": caltrops(), "Bush": ambush(), "Wreck": embers(), "Bubble": bubble(),
              "Letter": letter(), "Rock": meteor(), "Glaive": glaive(), "Spear": picture(48, 192, at(24, 6, spear(178)))}
    return [(f"SkillObject/{name}", piece) for name, piece in pieces.items()]
