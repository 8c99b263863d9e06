"""The map of the realm and its fourteen provinces, each the land nearest to its capital."""

import math
import random

from .motifs import cloud
from .palette import GOLD_DARK, INK, PARCHMENT, PARCHMENT_DARK, WHITE, dark
from .svg import at, box, down, fill, line, picture, polygon

SIZE = 960
REGION_SIZE = 400
# In the order of the regions: You, Ji, Qing, Xu, Yan, Bing, Si, Yu, Yong, Liang, Yi, Jing, Jiao, Yang.
CAPITALS = ((740, 120), (620, 230), (780, 300), (770, 460), (620, 370), (460, 190), (460, 360), (590, 510), (300, 370),
            (160, 220), (220, 590), (440, 600), (450, 800), (680, 690))
# Points beyond the border, which give the realm its outline.
WILDS = ((560, 20), (700, -50), (900, 40), (880, 190), (950, 320), (930, 500), (880, 680), (790, 860), (620, 900),
         (450, 990), (260, 830), (60, 720), (20, 500), (90, 400), (-20, 220), (110, 30), (300, 110), (400, 10))


def nearer_part(corners, capital, rival):
    """What remains of a convex polygon on the capital's side of the line halfway to the rival."""
    def excess(point):
        return math.dist(point, capital) ** 2 - math.dist(point, rival) ** 2

    kept = []
    for start, end in zip(corners, corners[1:] + corners[:1]):
        if excess(start) <= 0:
            kept.append(start)
        if excess(start) * excess(end) < 0:
            share = excess(start) / (excess(start) - excess(end))
            kept.append(tuple(a + (b - a) * share for a, b in zip(start, end)))
    return kept


def meander(x, y):
    """Bends straight borders. It depends on the place alone, so neighbours still fit."""
    return (x + 9 * math.sin(y / 27) + 4 * math.sin((x + y) / 11),
            y + 9 * math.sin(x / 31) + 4 * math.sin((x - y) / 13))


def province(capital):
    corners = [(0, 0), (SIZE, 0), (SIZE, SIZE), (0, SIZE)]
    for rival in CAPITALS + WILDS:
        if rival != capital:
            corners = nearer_part(corners, capital, rival)
    steps = 20
    return polygon(meander(x + (to_x - x) * i / steps, y + (to_y - y) * i / steps)
                   for (x, y), (to_x, to_y) in zip(corners, corners[1:] + corners[:1]) for i in range(steps))


def land(provinces):
    draw = random.Random(1)
    sea = "M960 110Q840 130 780 220L700 700 420 860Q380 920 360 960H960Z"
    waves = "".join(f"M{x} {y}q9-10 18 0t18 0t18 0" for x,
                    y in ((880, 230), (890, 420), (870, 600), (850, 760), (740, 870), (590, 920), (860, 890)))
    hills = [at(x + draw.randint(-8, 8), y, line("M-34 12L-12-22 2-2 14-14 34 12", GOLD_DARK, 4, 0.6))
             for x, y in ((70, 60), (190, 50), (310, 110), (420, 40), (560, 50), (60, 430), (50, 760), (150, 810),
                          (240, 880))]
    return picture(SIZE, SIZE, fill(box(0, 0, SIZE, SIZE), down(PARCHMENT_DARK, dark(PARCHMENT_DARK, 0.12))),
                   fill(sea, "#5E9AA6"),
                   line(waves, WHITE, 3, 0.5), hills, at(100, 900, cloud(PARCHMENT, GOLD_DARK), scale=0.6),
                   [line(shape, PARCHMENT, 30, 0.4) for shape in provinces],
                   [line(shape, INK, 12) for shape in provinces],
                   [fill(shape, PARCHMENT) + line(shape, INK, 4) for shape in provinces])


def pictures():
    provinces = [province(capital) for capital in CAPITALS]
    yield "Map/Land", land(provinces)
    for region, ((x, y), shape) in enumerate(zip(CAPITALS, provinces)):
        drawn = at(REGION_SIZE / 2 - x, REGION_SIZE / 2 - y, fill(shape, down(WHITE, "#D4D0C8")), line(shape, INK, 4))
        yield f"Map/Region{region}", picture(REGION_SIZE, REGION_SIZE, drawn)
