"""Panels, buttons and the other parts of the interface."""

from .motifs import cloud
from .palette import (AMBER, BLACK, GOLD, GOLD_DARK, GOLD_LIGHT, INK, JADE, LACQUER, LACQUER_DARK, LACQUER_LIGHT,
                      PARCHMENT, PARCHMENT_DARK, VERMILION, WHITE, dark, light, mix)
from .svg import (at, box, down, fill, flat, glow, in_corners, inset, line, mirrored, oval, picture, polar, polygon,
                  radial, regular, rod, shaded, shine, solid)

TRIM = down(GOLD_LIGHT, (0.3, GOLD), mix(GOLD, GOLD_DARK, 0.55))
BUTTONS = {"Gold": "#E39A1F", "Jade": JADE, "Red": VERMILION, "Blue": "#3678D2", "Dark": "#5C3A3F"}


def panel():
    bracket = solid("M7 54V24Q7 7 24 7H54L46 18H32Q34 34 18 32V46Z", GOLD, 2.5)
    return picture(256, 256, fill(inset(256, 256, 3, 24), INK), fill(inset(256, 256, 7, 20), TRIM),
                   fill(inset(256, 256, 13, 15), INK), fill(inset(256, 256, 16, 12), down("#47252A", LACQUER)),
                   line(inset(256, 256, 24, 6), GOLD, 1.5, 0.3),
                   in_corners(256, 256, bracket, flat(oval(20, 20, 4), VERMILION, 1.5)), border=64)


def parchment():
    fret = line("M18 44V30H38V18H30V38H18M44 18H38", "#A9803F", 2.5, 0.75, "square")
    return picture(192, 192, fill(inset(192, 192, 0, 18), INK), fill(inset(192, 192, 4, 14), "#B8955A"),
                   fill(inset(192, 192, 7, 11), down(light(PARCHMENT), (0.2, PARCHMENT), (0.8, PARCHMENT),
                                                     mix(PARCHMENT, PARCHMENT_DARK, 0.7))),
                   line("M46 18H146M46 174H146M18 46V146M174 46V146", "#A9803F", 2.5, 0.75),
                   in_corners(192, 192, fret), border=52)


def well(width, height, radius, rim, border):
    return picture(width, height, fill(inset(width, height, 0, radius), rim),
                   fill(inset(width, height, 3, radius - 3), down("#0C0709", (0.2, "#170D11"), LACQUER_DARK)),
                   border=border)


def row(colour, rim):
    return picture(128, 128, fill(inset(128, 128, 0, 22), INK), fill(box(3, 3, 122, 119, 19), rim),
                   fill(box(6, 6, 116, 113, 16), down(light(colour, 0.07), dark(colour, 0.25))),
                   shine("M24 9H104", 2, 0.12), border=32)


def ribbon():
    tail = [flat("M84 34H8L30 70 8 108H84Z", shaded(dark(VERMILION, 0.3)), 4), fill("M56 94H86V110Z", INK, 0.7),
            line("M24 43H56M24 99H68", GOLD, 2.5)]
    return picture(480, 120, mirrored(tail, axis=240),
                   flat(box(56, 8, 368, 88, 10), down(light(VERMILION, 0.16), VERMILION, dark(VERMILION)), 4),
                   line(box(62, 14, 356, 76, 6), TRIM, 4), fill(box(66, 18, 348, 28, 3), WHITE, 0.08),
                   mirrored(solid(regular(62, 52, 13, 4), GOLD, 3), axis=240), border=(104, 0, 104, 0))


def button(colour):
    return picture(192, 112, fill(inset(192, 112, 0, 28), INK), fill(inset(192, 112, 4, 24), dark(colour, 0.45)),
                   fill(box(4, 4, 184, 94, 24), down(light(colour, 0.65), light(colour, 0.1))),
                   fill(box(7, 8, 178, 87, 21), down(light(colour, 0.26), (0.5, colour), dark(colour, 0.12))),
                   fill(box(13, 12, 166, 36, 16), down((0, WHITE, 0.2), (1, WHITE, 0.03))),
                   shine("M16 28Q17 18 28 16", 5), border=(36, 34, 36, 38))


def tab(colour, rim):
    def shape(margin):
        return f"M{margin} 112V28Q{margin} {margin} 28 {margin}H132Q{160 - margin} {margin} {160 - margin} 28V112Z"

    return picture(160, 112, fill(shape(0), INK), fill(shape(4), rim),
                   fill(shape(8), down(light(colour, 0.14), (0.4, colour), dark(colour, 0.4))),
                   shine("M30 13H130", 3, 0.16), border=(36, 36, 36, 12))


def plate(width, height, radius, rim, opacity):
    return picture(width, height, fill(inset(width, height, 2, radius - 2), "#140B0F", opacity),
                   line(inset(width, height, 2, radius - 2), rim, 3), border=radius)


def check_box(*mark):
    return picture(80, 80, flat(inset(80, 80, 8, 14), TRIM, 4), flat(inset(80, 80, 15, 8), LACQUER_DARK, 2), mark)


def rays():
    fade = radial((0, WHITE, 1), (0.35, WHITE, 0.6), (1, WHITE, 0))
    beams = "".join(polygon([(256, 256), polar(256, 256, 256, a - 7), polar(256, 256, 256, a + 7)])
                    for a in range(0, 360, 30))
    return picture(512, 512, fill(beams, fade), glow(256, 256, 150, WHITE, 0.7))


def spinner():
    dots = [fill(oval(*polar(64, 64, 46, 36 * i), 6 + 0.7 * i), GOLD_LIGHT, 0.15 + 0.094 * i) for i in range(10)]
    return picture(128, 128, dots)


def backdrop():
    pattern = cloud("#38202A", "#5A3530", 0.3)
    clouds = [at(360 * column + 180 * (rank % 2), 90 + 220 * rank, pattern, flip=rank % 2)
              for rank in range(9) for column in range(4)]
    return picture(1080, 1920, fill(box(0, 0, 1080, 1920), down("#371C22", LACQUER, LACQUER_DARK)), clouds,
                   fill(box(0, 1400, 1080, 520), down((0, BLACK, 0), (1, BLACK, 0.3))))


def pictures():
    parts = {
        "Panel": panel(),
        "Parchment": parchment(),
        "Inset": well(96, 96, 20, down("#0A0507", "#553238"), 28),
        "Row": row("#4A292E", down("#7C5142", "#3A2024")),
        "RowLit": row("#7A4A26", TRIM),
        "Ribbon": ribbon(),
        "TabOn": tab("#B5362A", TRIM),
        "TabOff": tab(LACQUER_LIGHT, down("#74493F", LACQUER_LIGHT)),
        "BarBack": well(96, 40, 16, down(GOLD_DARK, "#6B4824"), 16),
        "BarFill": picture(96, 32, fill(inset(96, 32, 0, 12), down(WHITE, (0.45, "#E4E4E4"), "#A8A8A8")),
                           shine("M12 7H84", 4, 0.9), border=12),
        "Field": well(128, 96, 18, TRIM, 24),
        "Pill": plate(128, 64, 30, GOLD_DARK, 0.85),
        "Toast": plate(192, 96, 32, TRIM, 0.94),
        "CheckOff": check_box(),
        "CheckOn": check_box(rod("M23 40L36 54 66 16", "#52DC8E", 11)),
        "Knob": picture(80, 80, solid(oval(40, 40, 33), AMBER, 4), solid(oval(40, 40, 16), JADE, 2.5),
                        shine("M16 33Q21 18 35 15")),
        "Badge": picture(48, 48, flat(oval(24, 24, 20), light(PARCHMENT), 3), fill(oval(24, 24, 17), shaded("#F0352B")),
                         fill(oval(19, 16, 6, 4), WHITE, 0.6)),
        "Rays": rays(),
        "Spinner": spinner(),
        "Backdrop": backdrop(),
    }
    parts.update({f"Button{name}": button(colour) for name, colour in BUTTONS.items()})
    return [(f"Ui/{name}", part) for name, part in parts.items()]
