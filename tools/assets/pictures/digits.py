"""White digits with an ink edge, for hit points and damage."""

from .palette import INK, WHITE
from .svg import at, line, picture

STROKES = (
    "M24 12C9 12 9 51 24 51C39 51 39 12 24 12Z",
    "M16 20L27 12V51",
    "M13 21C14 8 36 9 35 23C34 33 20 38 13 51H36",
    "M14 16C24 6 42 17 30 27L23 30C44 30 37 59 13 48",
    "M31 51V12L11 40H37",
    "M34 12H17L15 29C42 20 42 60 13 49",
    "M32 13C8 8 7 51 24 51C40 51 40 22 14 33",
    "M12 12H36Q24 30 21 51",
    "M24 30C10 27 12 12 24 12C36 12 38 27 24 30C7 33 10 51 24 51C38 51 41 33 24 30Z",
    "M16 50C40 55 41 12 24 12C8 12 8 41 34 30",
)


def digit(value):
    stroke = STROKES[value]
    return [at(0, 2, line(stroke, INK, 18)), line(stroke, INK, 18), line(stroke, WHITE, 9)]


def pictures():
    for value in range(len(STROKES)):
        for folder in ("GuiSmall/Battle", "CommonUI"):
            yield f"{folder}/{value}", picture(48, 64, digit(value))
