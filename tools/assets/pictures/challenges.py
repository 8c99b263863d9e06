"""The framed landscapes of the challenge modes and of the five uprisings."""

from .buildings import gatehouse, storey, wall
from .fields import pine, rock, tent, tree
from .motifs import banner, cloud
from .palette import AMBER, GOLD, GOLD_LIGHT, INK, IVORY, JADE, LACQUER_DARK, VERMILION, WOOD, dark, light, mix
from .scenes import army, mountains
from .svg import across, at, box, down, fill, flat, glow, in_corners, inset, line, mirrored, oval, picture, rod, shaded
from .things import flame, swords

WIDE, MODE_HEIGHT, UPRISING_HEIGHT = 1016, 420, 268
NARROW, NARROW_HEIGHT = 322, 580
SLATE = "#35586A"


def landscape(width, height, sky, haze, sun, seed):
    """Two ranges of mountains under a sky that brightens towards the sun."""
    return [fill(box(0, 0, width, height), down(sky, mix(sky, haze, 0.6), haze)), glow(*sun, height, light(haze), 0.6),
            fill(oval(*sun, min(width, height) / 5), down(light(haze, 0.9), light(haze, 0.4))),
            at(width * 0.2, height * 0.2, cloud(haze, light(haze), 0.25), scale=0.8),
            mountains(seed, height * 0.82, height * 0.5, mix(sky, haze, 0.3), haze),
            mountains(seed + 1, height * 0.98, height * 0.36, dark(sky, 0.2), mix(sky, haze, 0.45))]


def framed(width, height, veil, *scene):
    """`veil` is the gradient, `across` or `down`, that darkens the side where the words go."""
    edge = inset(width, height, 7)
    shade = ((0, 0.85), (0.36, 0.6), (0.62, 0)) if veil is across else ((0.5, 0), (0.68, 0.8), (1, 0.92))
    return picture(width, height, scene,
                   fill(box(0, 0, width, height), veil(*((offset, LACQUER_DARK, dim) for offset, dim in shade))),
                   line(edge, INK, 16), line(edge, down(GOLD_LIGHT, GOLD, dark(GOLD)), 6),
                   in_corners(width, height, flat("M5 5H40L30 15H15V30L5 40Z", shaded(GOLD), 2)))


def pennant(colour):
    return [rod("M0 0V-190", WOOD, 6, 3),
            flat("M4-186Q50-196 104-168L78-156 92-136 60-132 66-110Q34-104 4-110Z", shaded(colour), 3)]


def occupy():
    banners = [at(520 + 105 * nation, 235 + 9 * (nation - 2) ** 2, banner(nation, 360), scale=0.5)
               for nation in range(5)]
    return [landscape(WIDE, MODE_HEIGHT, "#2E4A86", "#F4C484", (730, 130), 11),
            at(730, 340, wall(210, 44), gatehouse(SLATE), scale=1.45), banners, army(1, 410, LACQUER_DARK, 0.6)]


def suppress():
    return [landscape(WIDE, MODE_HEIGHT, "#4A1428", "#F2803A", (760, 170), 21),
            [at(x, y, glow(0, 0, 130, AMBER, 0.7), flame(), scale=size)
             for x, y, size in ((600, 290, 1.2), (930, 270, 1.5))],
            [at(x, 345, tent(AMBER), scale=size) for x, size in ((630, 1.2), (900, 1.35))],
            at(755, 350, pennant(AMBER), scale=1.55, turn=-4), army(2, 345, "#5A1E26", 0.7),
            army(3, 405, LACQUER_DARK, 1)]


def tower():
    floors = [at(0, -58 * floor, storey(60 - 6 * floor, 30, SLATE)) for floor in reversed(range(6))]
    return [landscape(NARROW, NARROW_HEIGHT, "#1E1C4A", "#8A78C4", (240, 110), 31), at(161, 410, floors, scale=1.05),
            [at(x, y, cloud(IVORY, "#8A78C4", 0.85), scale=0.7, flip=x < 161) for x, y in ((60, 250), (270, 350))]]


def siege():
    ladder = rod("M-14 0V-120M14 0V-120" + "".join(f"M-14 {y}h28" for y in range(-105, 0, 22)), WOOD, 5, 2)
    return [landscape(NARROW, NARROW_HEIGHT, "#3A2430", "#D8743C", (90, 120), 41),
            [at(x, 245, flame(), scale=0.8) for x in (45, 280)],
            at(161, 370, wall(140, 56), gatehouse(SLATE), scale=1.35), mirrored(at(40, 400, ladder, turn=14), axis=161),
            army(4, 410, LACQUER_DARK, 0.6)]


def tournament():
    return [landscape(NARROW, NARROW_HEIGHT, "#1C4A48", "#B8D49A", (161, 200), 51),
            mirrored(at(70, 350, pennant(VERMILION), scale=0.6, flip=True), axis=161),
            at(161, 390, wall(130, 40)), at(161, 205, swords(), scale=1.6)]


# Sky, haze, the rebels' colour, and what stands on their land.
UPRISINGS = (("#6A4420", "#F2CA6A", AMBER, tent(AMBER)), ("#2C5A8E", "#D2E6E0", "#3F94E8", tent("#3F94E8")),
             ("#24505A", "#A6D4BC", JADE, pine("#2E6A62")), ("#2E4A1E", "#D8C45A", VERMILION, tree("#3E8A48")),
             ("#5A2E4E", "#F0A878", IVORY, rock("#C8905A")))


def uprising(seed, sky, haze, colour, growth):
    return [landscape(WIDE, UPRISING_HEIGHT, sky, haze, (640, 90), seed),
            [at(x, 240, growth, scale=size) for x, size in ((520, 0.9), (690, 1.1), (980, 1.2))],
            at(590, 250, pennant(colour), scale=0.95), army(seed, 250, dark(sky, 0.7), 0.6)]


def pictures():
    for name, scene in (("Occupy", occupy), ("Suppress", suppress)):
        yield f"Challenge/{name}", framed(WIDE, MODE_HEIGHT, across, scene())
    for name, scene in (("Tower", tower), ("Siege", siege), ("Tournament", tournament)):
        yield f"Challenge/{name}", framed(NARROW, NARROW_HEIGHT, down, scene())
    for index, look in enumerate(UPRISINGS):
        yield f"Challenge/Uprising{index}", framed(WIDE, UPRISING_HEIGHT, across, uprising(60 + 2 * index, *look))
