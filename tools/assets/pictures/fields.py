"""The battlefields' ground and scenery. The battle layout lays roads, boards and castles over them."""

import random
from typing import Callable, NamedTuple

from .palette import BLACK, INK, IVORY, STONE, WHITE, WOOD, dark, light, mix
from .svg import across, at, box, down, fill, flat, line, oval, picture, shaded

WIDTH, HEIGHT = 1080, 1920


def prop(path, colour):
    """Scenery is edged more softly than the pieces in play, so that it stays behind them."""
    return line(path, dark(colour, 0.6), 6) + fill(path, shaded(colour))


def shadow(half):
    return fill(oval(4, 2, half, half * 0.34), BLACK, 0.16)


def tree(colour):
    crown = "M-40-28C-68-32-64-74-38-74C-38-112 26-118 34-80C66-80 70-34 42-28C30-14-28-14-40-28Z"
    return [shadow(52), prop("M-11 2L-7-30H7L11 2Z", WOOD), prop(crown, colour),
            line("M-28-76Q-20-96 2-95M-50-54Q-46-64-36-64M8-58Q20-68 32-60", light(colour, 0.45), 5, 0.7)]


def pine(colour):
    boughs = [at(0, y, prop("M0-52Q20-16 46 0Q0 16-46 0Q-20-16 0-52Z", colour),
                 fill("M0-52Q12-30 26-16L10-20 0-10-10-20-26-16Q-12-30 0-52Z", WHITE, 0.85), scale=size)
              for y, size in ((-18, 1), (-48, 0.8), (-74, 0.6))]
    return [shadow(44), prop(box(-7, -16, 14, 18), WOOD), boughs]


def rock(colour):
    return [shadow(46), prop("M-42 2L-34-30-10-48 22-42 42-12 38 4Z", colour),
            fill("M-34-30L-10-48 22-42 4-26Z", WHITE, 0.22),
            fill("M4-26L22-42 42-12 38 4H10Z", INK, 0.16)]


def tent(colour):
    return [shadow(62), prop("M-54 2L-46-40Q-14-52 0-80Q14-52 46-40L54 2Z", mix(IVORY, colour, 0.3)),
            fill("M-46-40Q-14-52 0-80Q14-52 46-40Q0-26-46-40Z", colour), fill("M-16 2L0-30 16 2Z", INK, 0.75),
            line("M0-80V-108", INK, 3), flat("M1-108L26-100 1-92Z", colour, 1.5)]


class Land(NamedTuple):
    ground: str
    patch: str
    flower: str
    growth: Callable
    foliage: tuple


LANDS = (
    Land("#6C9C4C", "#86B058", "#FFF0B0", tree, ("#3E8A48", "#58A04A")),  # meadow
    Land("#A87448", "#BC8A56", "#7A5434", rock, ("#C8905A", "#8E6248")),  # loess
    Land("#A8BECE", "#CCDCE6", "#FFFFFF", pine, ("#2E6A62", "#3A7A6A")),  # northern snow
    Land("#48826A", "#5C9670", "#FFC4D4", tree, ("#E88CA8", "#2E7458")),  # peach garden
    Land("#948848", "#AC9A52", "#E8702A", tree, ("#D2602E", "#E0A232")),  # autumn
)


def ground(land, draw):
    def anywhere():
        return draw.randrange(WIDTH), draw.randrange(HEIGHT)

    blot = "M-90 0C-96-34-40-30-22-44C14-62 44-34 70-30C112-18 98 24 56 26C30 48-16 42-36 30C-60 32-86 24-90 0Z"
    patches = [at(*anywhere(), fill(blot, draw.choice((land.patch, land.patch, dark(land.ground, 0.14))), 0.4),
                  scale=draw.uniform(0.6, 1.9), flip=draw.random() < 0.5) for _ in range(48)]
    tufts = "".join("M{} {}l-6-11m12 11v-16m6 16l6-11".format(*anywhere()) for _ in range(130))
    flowers = [fill(oval(x, y, 4) + oval(x + 13, y + 6, 3), land.flower, 0.7) for x,
               y in (anywhere() for _ in range(50))]
    stones = [at(*anywhere(), rock(mix(STONE, land.ground, 0.4)), scale=draw.uniform(0.2, 0.36)) for _ in range(20)]
    return [fill(box(0, 0, WIDTH, HEIGHT), land.ground), patches, line(tufts, dark(land.ground), 3, 0.5), flowers,
            stones]


def scenery(land, draw):
    """Growth along the four edges, and a camp at either end."""
    spots = [(x + draw.randint(-14, 14), y + draw.randint(-24, 24)) for x in (-8, WIDTH + 8)
             for y in range(140, HEIGHT, 125)]
    spots += [(x + draw.randint(-20, 20), y + draw.randint(-22, 22)) for y in (60, HEIGHT + 20)
              for x in range(20, WIDTH, 95)]
    props = [(y, at(x, y, land.growth(draw.choice(land.foliage)), scale=draw.uniform(0.85, 1.2))) for x, y in spots]
    props += [(y, at(x, y, tent(colour), scale=0.85))
              for y, colour in ((190, "#B8483C"), (HEIGHT - 130, "#3C66B8")) for x in (150, WIDTH - 150)]
    return [drawn for _, drawn in sorted(props)]


def field(number):
    land, draw, whole = LANDS[number - 1], random.Random(number), box(0, 0, WIDTH, HEIGHT)
    return [ground(land, draw), scenery(land, draw),
            fill(whole, across((0, INK, 0.28), (0.14, INK, 0.04), (0.86, INK, 0.04), (1, INK, 0.28))),
            fill(whole, down((0, INK, 0.45), (0.16, INK, 0), (0.84, INK, 0), (1, INK, 0.45)))]


def pictures():
    half = HEIGHT // 2
    yield "Background/BG/Pvp", picture(WIDTH, HEIGHT, field(1))
    for number in range(1, len(LANDS) + 1):
        whole = field(number)
        yield f"Background/BG/BG0{number}Coop_up", picture(WIDTH, half, whole)
        yield f"Background/BG/BG0{number}Coop_down", picture(WIDTH, half, at(0, -half, whole))
