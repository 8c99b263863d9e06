"""The full-screen landscapes behind the title and the lobby."""

import random

from .buildings import gatehouse, storey, wall
from .motifs import banner, cloud
from .palette import GOLD_LIGHT, INK, LACQUER_DARK, VERMILION, mix
from .svg import at, box, down, fill, glow, line, mirrored, oval, picture, polygon

WIDTH, HEIGHT = 1080, 1920


def mountains(seed, base, height, colour, mist):
    """A range of steep, rounded peaks whose feet fade into mist."""
    def spot(across, up):
        return f"{half * across:.0f} {-tall * up:.0f}"

    draw, peaks = random.Random(seed), []
    for x in range(-40, WIDTH + 120, 135):
        half = draw.uniform(110, 170)
        tall = height * draw.uniform(0.6, 1) * (0.45 + abs(x - WIDTH / 2) / WIDTH * 1.2)
        left = (f"M{-half:.0f} 0Q{spot(-0.6, 0.25)} {spot(-0.5, 0.55)}Q{spot(-0.3, 0.6)} {spot(-0.24, 0.85)}"
                f"Q{spot(-0.07, 1.04)} {spot(0.06, 1)}")
        right = f"Q{spot(0.3, 0.95)} {spot(0.38, 0.6)}Q{spot(0.55, 0.2)} {spot(1, 0)}Z"
        lit = f"Q{spot(-0.1, 0.6)} {spot(-0.3, 0)}Z"
        peaks.append(at(x, base, fill(left + right, down(colour, (0.4, colour), mist)),
                        fill(left + lit, down((0, mist, 0.3), (1, mist, 0))), flip=x < WIDTH / 2))
    return [peaks, fill(box(0, base - 1, WIDTH, HEIGHT - base), mist)]


def army(seed, y, colour, size):
    """A rank of spearmen in silhouette."""
    draw = random.Random(seed)
    soldier = [fill("M-24 60V4Q-22-10-9-13C-18-24-14-40-3-43L0-56 3-43C14-40 18-24 9-13Q22-10 24 4V60Z", colour),
               line("M22 30L28-110", colour, 4), fill("M29-140L35-112 28-102 22-113Z", colour)]
    rank = [at(x, y + draw.uniform(-8, 8), soldier, scale=size, turn=draw.uniform(-5, 5), flip=x > WIDTH / 2)
            for x in range(10, WIDTH + 20, round(50 * size))]
    return [rank, fill(box(0, y + 40 * size, WIDTH, HEIGHT - y), colour)]


def clouds(places, colour, edge, opacity):
    return [at(x, y, cloud(colour, edge, opacity), scale=size, flip=x < WIDTH / 2) for x, y, size in places]


def title():
    geese = [at(x, y, line("M-20-6Q-8-12 0 0Q8-12 20-6", "#4A1E2C", 4), scale=size)
             for x, y, size in ((700, 850, 1), (760, 815, 0.8), (655, 812, 0.7), (815, 850, 0.6))]
    banners = [at(540 + 205 * step, 1085 + 16 * step * step, banner(step + 2, 420), turn=3 * step, scale=1.05)
               for step in (-2, 2, -1, 1, 0)]
    return picture(WIDTH, HEIGHT, fill(box(0, 0, WIDTH, 1300), down("#1F1230", "#5E2140", "#C4482F", "#FFB454")),
                   glow(540, 1020, 700, "#FFC46A", 0.75), fill(oval(540, 1020, 250), down("#FFF3C2", "#FFB84E")),
                   clouds(((130, 190, 1.9), (960, 330, 1.6), (150, 720, 1.5), (930, 700, 1.2)), "#B5484A", "#F59A62",
                          0.4),
                   geese, mountains(1, 1260, 560, "#9C3F46", "#F0904E"), mountains(2, 1400, 470, "#5C2438", "#BE5438"),
                   army(3, 1470, "#6A2830", 0.7), banners, army(4, 1540, "#3A1A24", 1),
                   army(5, 1640, LACQUER_DARK, 1.4))


def lantern():
    return [glow(0, 0, 120, "#FFA53E", 0.5), line("M0-44V-420M0 40V78", INK, 5), line("M0 56V84", GOLD_LIGHT, 8),
            fill(box(-18, -44, 36, 88, 4), "#D9A441"), fill(oval(0, 0, 44, 36), down("#FF8A48", VERMILION)),
            line(oval(0, 0, 24, 36) + "M0-36V36", "#8A2018", 2, 0.6), line(oval(0, 0, 44, 36), INK, 4)]


def lobby():
    draw, slate, ground = random.Random(6), "#35586A", 1130
    stars = [fill(oval(draw.randrange(WIDTH), draw.randrange(620), draw.uniform(1.5, 3.2)), GOLD_LIGHT, 0.55)
             for _ in range(60)]
    paving = "".join(f"M{540 + 70 * i} {ground}L{540 + 260 * i} {HEIGHT}" for i in range(-8, 9))
    paving += "".join(f"M0 {ground + 11 * i * i + 20 * i}H{WIDTH}" for i in range(1, 8))
    banners = [at(x, 800, banner(nation, 490), scale=0.72) for nation, x in ((0, 85), (1, 235), (3, 845), (4, 995))]
    return picture(WIDTH, HEIGHT, fill(box(0, 0, WIDTH, 1100), down("#15142E", "#3A2650", "#93434E", "#E88A52")), stars,
                   glow(540, 800, 520, "#FFC070", 0.55),
                   clouds(((170, 470, 1.4), (900, 400, 1.6)), "#6E4068", "#B87078", 0.4),
                   mountains(7, 1020, 520, "#4E3358", "#B5625A"), mountains(8, 1120, 400, "#33243F", "#6E3C4C"),
                   at(540, 500, banner(2, 430), scale=0.6),
                   at(540, ground, mirrored(at(165, -48, storey(26, 24, slate))),
                      wall(240, 48, mix("#A39C8E", "#4A3048", 0.4)), gatehouse(slate), scale=2.35),
                   fill(box(0, ground, WIDTH, HEIGHT - ground), down("#6A4A48", "#38242C", LACQUER_DARK)),
                   line(paving, INK, 3, 0.25),
                   fill(polygon([(488, ground), (592, ground), (780, HEIGHT), (300, HEIGHT)]),
                        down((0, VERMILION, 0.85), (1, "#5A1C20", 0.3))),
                   banners, mirrored(at(90, 330, lantern(), scale=0.85), axis=540),
                   fill(box(0, 0, WIDTH, HEIGHT), down((0, LACQUER_DARK, 0.35), (0.45, LACQUER_DARK, 0.15),
                                                       (1, LACQUER_DARK, 0.55))))


def pictures():
    return [("Background/Title", title()), ("Background/Lobby", lobby())]
