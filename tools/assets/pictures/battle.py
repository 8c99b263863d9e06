"""The pieces that the battle layout places on a field."""

from .buildings import arch, gatehouse, roof
from .motifs import nation_sign
from .palette import AMBER, AZURE, BLACK, GOLD, INK, IRON, NATIONS, STONE, VERMILION, WHITE, WOOD, dark, light
from .svg import (at, box, down, fill, flat, glow, in_corners, inset, line, mirrored, oval, picture, radial, rod,
                  shaded,
                  solid)
from .things import flame, skull

DIRT = "#D8BC86"
# Width and colour of the road's bands, from its verge inwards.
ROAD_BANDS = ((128, "#7A6038"), (120, dark(DIRT, 0.14)), (104, DIRT), (58, dark(DIRT, 0.05)), (44, light(DIRT, 0.14)))
BULLETS = ("#4AA8FF", "#C0C6CE", "#52DC6E", "#FF5038", "#FFD23A")


def road(path):
    return [line(path, colour, width) for width, colour in ROAD_BANDS]


def river():
    def bank(y, sway):
        return f"M0 {y}q67.5 {sway} 135 0" + "t135 0" * 7

    def water(top):
        return bank(top, 12) + f"V{160 - top}q-67.5 12-135 0" + "t-135 0" * 7 + "Z"

    ripples = "".join(f"M{20 + 97 * i} {56 + i * 37 % 54}q12-8 24 0t24 0" for i in range(11))
    return picture(1080, 160, fill(water(10), "#6A5A38"), fill(water(16), "#C8B07A"), fill(water(26), "#BCE6EA"),
                   fill(water(30), down("#2C7498", "#46A2BE")), line(ripples, WHITE, 3, 0.45))


def board():
    stone = "#8E8678"
    stud = [solid("M7 42V20Q7 7 20 7H42V18H18V42Z", GOLD, 2.5)]
    return picture(256, 256, fill(inset(256, 256, 0, 24), INK), fill(inset(256, 256, 4, 20), dark(stone, 0.45)),
                   fill(box(4, 4, 248, 240, 20), down(light(stone), stone)),
                   flat(box(18, 18, 220, 212, 10), "#554C48", 2),
                   fill(box(18, 18, 220, 8, 4), BLACK, 0.2), in_corners(256, 248, stud), border=52)


def slot():
    fret = line("M22 38V22H38", "#A89A84", 3, 0.5)
    return picture(144, 144, fill(inset(144, 144, 4, 18), "#857A6C"), fill(box(4, 4, 136, 132, 18), "#2E2726"),
                   fill(box(7, 10, 130, 126, 15), down("#463E3B", "#5E554F")), in_corners(144, 146, fret),
                   line(oval(72, 73, 24) + box(64, 65, 16, 16), "#A89A84", 3, 0.25))


def castle(colour, *crest):
    pennant = [flat("M0-152L24-141 0-128Z", shaded(colour), 2.5), rod("M0-154V-70", WOOD, 4, 2.5)]
    return picture(256, 256, at(128, 232, fill(oval(0, 2, 118, 18), BLACK, 0.28), mirrored(at(88, 0, pennant)),
                                gatehouse(colour, 96), crest, scale=1.08))


def nation_castle(nation):
    plaque = [solid(oval(0, 0, 52), NATIONS[nation], 9), at(0, 0, nation_sign(nation), scale=0.85)]
    return castle(NATIONS[nation], [at(x, -32, plaque, scale=0.36) for x in (-62, 62)])


def gate():
    return picture(192, 192, at(
        96, 172, fill(oval(0, 2, 88, 14), BLACK, 0.28), solid(box(-62, -104, 124, 104), dark(STONE), 4),
        flat(arch(42, 90), down("#12060E", (0.55, "#4A1240"), "#C8402E"), 3), glow(0, -22, 36, "#FF8A3A", 0.6),
        at(0, -102, roof(86, 44, IRON)), at(0, -104, skull(), scale=0.38),
        mirrored(rod("M72-36V0", WOOD, 7, 3), at(72, -58, flame(), scale=0.38),
                 solid("M58-44H86L80-32H64Z", AMBER, 2.5))))


def bullet(colour):
    return picture(48, 48, glow(24, 24, 24, colour), line(oval(24, 24, 12), dark(colour, 0.65), 4),
                   fill(oval(24, 24, 12), radial(WHITE, (0.45, light(colour, 0.6)), colour)))


def pictures():
    pieces = {
        "Road": picture(256, 128, road("M64 64H192"), border=(64, 0, 64, 0)),
        "RoadLanes": picture(1030, 1242, road("M64 64V1178M966 64V1178M64 621H966")),
        "RoadLoop": picture(384, 256, road("M64 192V96Q64 64 96 64H288Q320 64 320 96V192"), border=(164, 164, 164, 68)),
        "River": river(), "Board": board(), "Slot": slot(), "Gate": gate(),
        "Castle": castle(AZURE), "CastleEnemy": castle(VERMILION),
        "Shadow": picture(128, 48, fill(oval(64, 24, 62, 22), BLACK, 0.16), fill(oval(64, 24, 50, 16), BLACK, 0.2)),
        **{f"Castle{nation}": nation_castle(nation) for nation in range(len(NATIONS))},
        **{f"Bullet{number}": bullet(colour) for number, colour in enumerate(BULLETS)},
    }
    return [(f"Battle/{name}", piece) for name, piece in pieces.items()]
