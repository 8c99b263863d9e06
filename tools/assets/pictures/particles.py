"""White particles for effects to tint. Those with a direction point to the right."""

from .motifs import BOLT, FLAME, FLAME_CORE, LEAF
from .palette import WHITE
from .svg import across, at, down, fill, glow, line, oval, picture, radial, star
from .things import DROP

SHADE = "#C8C8C8"


def haloed(path):
    return [line(path, WHITE, 16, 0.12), line(path, WHITE, 8, 0.25), fill(path, WHITE)]


def pictures():
    puff = "M-34 32C-62 28-62-12-38-16C-40-50 4-60 18-34C48-44 66-8 46 10C56 40 18 54 4 38C-8 52-30 48-34 32Z"
    shapes = {
        "Dot": fill(oval(0, 0, 62), radial((0, WHITE, 1), (0.45, WHITE, 0.95), (1, WHITE, 0))),
        "Spark": [glow(0, 0, 44, WHITE, 0.8), fill(star(0, 0, 62, 11, 4), WHITE)],
        "Star": haloed(star(0, 4, 54, 25)),
        "Ring": fill(oval(0, 0, 63),
                     radial((0.55, WHITE, 0), (0.84, WHITE, 0.4), (0.88, WHITE, 1), (0.94, WHITE, 1), (1, WHITE, 0))),
        "Smoke": [line(puff, WHITE, 10, 0.25), fill(puff, down(WHITE, SHADE), 0.9),
                  line("M-22-16Q-16-36 4-30", WHITE, 6)],
        "Flame": at(0, 2, fill(FLAME, down((0, SHADE, 0.7), "#E8E8E8")), fill(FLAME_CORE, WHITE), scale=1.3),
        "Shard": [fill("M60 0L-14-26-58 2-18 24Z", SHADE), fill("M60 0L-14-26-58 2Z", WHITE)],
        "Bolt": at(0, 0, haloed(BOLT), scale=1.15),
        "Slash": haloed("M-24-54C62-48 62 48-24 54C32 32 32-32-24-54Z"),
        "Drop": [fill(DROP, down(WHITE, SHADE)), line("M-22 16Q-22 32-8 38", WHITE, 6)],
        "Leaf": at(-56, 0, fill(LEAF, across(WHITE, SHADE)), line("M0 0V-50", "#A0A0A0", 1.5), turn=90, scale=1.8),
        "Arrow": [line("M-52 0H36", WHITE, 6),
                  fill("M62 0L30-14 36 0 30 14ZM-30 0L-44-13H-62L-50 0-62 13H-44Z", WHITE)],
        "Streak": fill("M-62 0L50-9C66-9 66 9 50 9Z", across((0, WHITE, 0), (1, WHITE, 1))),
    }
    return [(f"Fx/{name}", picture(128, 128, at(64, 64, shape))) for name, shape in shapes.items()]
