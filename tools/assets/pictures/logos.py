"""The studio's and the game's logos, in lettering of our own."""

from .motifs import banner, cloud
from .palette import GOLD, GOLD_LIGHT, INK, IVORY, JADE, VERMILION, WHITE, dark, light
from .svg import at, down, fill, glow, line, mirrored, picture, regular, solid

# Wedge-serifed capitals 100 high: advance and outline.
LETTERS = {
    "A": (92, "M32 0H58L84 88 94 100H54L59 90 55 76H29L25 90 31 100H-2L8 88 35 10ZM33 60H51L42 28Z"),
    "B": (82, "M0 0H46C82 0 84 38 60 47C90 54 88 100 48 100H0L8 88V12ZM33 15V41H40C57 41 57 15 40 15Z"
              "M33 56V85H42C61 85 61 56 42 56Z"),
    "E": (75, "M0 0H70V29L58 17H33V41H51L58 34V64L51 57H33V83H60L74 68 71 100H0L8 88V12Z"),
    "F": (72, "M0 0H72V30L60 17H33V44H51L58 37V68L51 61H33V88L43 100H0L8 88V12Z"),
    "I": (42, "M0 0H42L34 12V88L42 100H0L8 88V12Z"),
    "M": (112, "M0 0H33L56 56 79 0H112L104 12V88L112 100H73L81 88V38L58 94H48L24 38V88L32 100H0L8 88V12Z"),
    "N": (90, "M0 0H31L65 54V12L57 0H90L82 12V100H63L25 40V88L33 100H0L8 88V12Z"),
    "O": (92, "M46-2C106-2 106 102 46 102C-14 102-14-2 46-2ZM46 15C20 15 20 85 46 85C72 85 72 15 46 15Z"),
    "R": (87, "M0 0H45C84 0 88 44 60 54L80 88 91 100H59L39 60H33V88L41 100H0L8 88V12ZM33 15V45H40C59 45 59 15 40 15Z"),
    "S": (72, "M66 1V31C54 12 28 10 28 24C28 40 72 38 72 70C72 102 32 106 3 97L1 66C16 90 46 90 46 75"
              "C46 58 3 60 3 28C3-2 38-6 66 1Z"),
    "V": (88, "M-2 0H39L33 11 48 66 63 11 57 0H90L81 12 54 100H34L7 12Z"),
    "X": (88, "M0 0H42L38 9 47 28 58 10 53 0H86L76 11 57 44 79 89 88 100H46L50 91 39 68 28 90 33 100H0"
              "L10 89 30 52 9 11Z"),
}


def word(text, paint, edge, spacing=5):
    """A word centred on the origin, raised on a thick rim."""
    placed, x = [], 0
    for letter in text:
        advance, outline = LETTERS[letter]
        placed.append((x, outline))
        x += advance + spacing
    layers = [(7, lambda o: line(o, INK, 22)), (0, lambda o: line(o, INK, 22)), (6, lambda o: line(o, dark(edge), 12)),
              (0, lambda o: line(o, edge, 12)), (0, lambda o: line(o, INK, 5)), (0, lambda o: fill(o, paint)),
              (0, lambda o: line(o, down((0, WHITE, 0.9), (1, WHITE, 0.1)), 1.2))]
    return [at(left - (x - spacing) / 2, drop - 50, draw(outline)) for drop, draw in layers for left, outline in placed]


def five_banners():
    gilt = down("#FFF8D8", (0.46, "#FFD45E"), (0.54, "#F0A629"), "#FFD977")
    fan = [at(480 + 158 * step, 96 + 24 * step * step, banner(step + 2, 300), turn=13 * step, scale=0.98)
           for step in (-2, 2, -1, 1, 0)]
    return picture(960, 640, fan, mirrored(at(190, 408, cloud(IVORY, INK), scale=1.15, flip=True), axis=480),
                   at(480, 366, word("FIVE", gilt, VERMILION), scale=1.45),
                   at(480, 528, word("BANNERS", gilt, VERMILION), scale=1.42))


def morvix():
    peaks = "M-62 42L-30-40 0 8 30-40 62 42H36L26 6 0 46-26 6-36 42Z"
    return picture(720, 480, glow(360, 165, 165, JADE, 0.5), solid(regular(360, 165, 128, 6), GOLD),
                   solid(regular(360, 165, 112, 6), dark(JADE, 0.35), 3),
                   at(360, 170, solid(peaks, IVORY, 4), solid(regular(0, -48, 13, 4), GOLD_LIGHT, 3), scale=1.15),
                   at(360, 385, word("MORVIX", down(WHITE, light(GOLD_LIGHT)), dark(JADE, 0.2), 12), scale=1.05))


def pictures():
    return [("Logo/FiveBanners", five_banners()), ("Logo/Morvix", morvix())]
