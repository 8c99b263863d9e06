"""Tier badges, card boxes and the shop's wares."""

from .icons import coin, ingot
from .palette import AMBER, AZURE, BRONZE, GOLD_LIGHT, INK, JADE, STEEL, VERMILION, WOOD, dark, light
from .svg import at, box, fill, flat, line, mirrored, oval, picture, regular, shine, solid, star
from .things import RUBY, SHIELD, crown, fan, gem, helmet, sack, sparkle, sword, swords

TIERS_PER_LEAGUE = 4
FIRST_CROWNED_LEAGUE = 3
# Metal, field and the device on the field, from soldier to overlord.
LEAGUES = ((BRONZE, "#5A3424", at(0, 0, sword(), scale=0.85)), (STEEL, "#2E4E8A", swords()),
           (AMBER, "#9A2A22", helmet()),
           ("#5FD8AA", "#14503E", fan()), ("#FFD45E", "#5E2A9A", gem("#FF6A8A")))
# Body and fittings.
BOXES = {"Bronze": (dark(WOOD, 0.15), "#D8925A"), "Silver": ("#2F6FC0", STEEL), "Gold": (VERMILION, AMBER),
         "Legend": ("#8440C8", "#FFD04A"), "Supreme": (JADE, "#FFD04A")}


def step_stars(step):
    return [solid(star(29 * (i - step / 2), 61, 15, 7.5), GOLD_LIGHT, 2.5) for i in range(step + 1)]


def tier(league, mark):
    """A league's badge with a mark on its ribbon. The wings grow with the league."""
    metal, field, device = LEAGUES[league]
    feathers = [at(28, 22, solid("M0 0C-15-22-13-52 0-74C17-52 17-22 0 0Z", light(metal, 0.15), 3), turn=turn,
                   scale=size)
                for turn, size in ((100, 0.7), (78, 0.82), (56, 0.98), (37, 1.16), (23, 1.3))[:league + 1]]
    return picture(192, 192, at(
        96, 101, mirrored(feathers), at(0, -68, crown(metal), scale=0.52) if league >= FIRST_CROWNED_LEAGUE else "",
        at(0, 0, solid(SHIELD, metal, 4), scale=1.16), at(0, 0, solid(SHIELD, field, 2.5), scale=0.94),
        at(0, -4, device, scale=0.6), solid("M-70 48Q0 40 70 48L61 62 70 78Q0 72-70 78L-61 62Z", dark(field, 0.1), 3.5),
                                mark))


def box_body(body, metal, is_full=False):
    hollow = "" if is_full else flat("M-92 4L-80-16H80L92 4Z", dark(body, 0.7), 4)
    return [fill(oval(0, 94, 108, 14), INK, 0.35), hollow,
            solid("M-94 0H94L86 90H-86Z", body), line("M-90 32H90M-88 60H88", dark(body, 0.5), 2.5),
            mirrored(solid("M56 0H76L72 90H54Z", metal, 3), solid("M62 96V78H78V62H92L90 96Z", metal, 3),
                     [fill(oval(65, y, 3), dark(metal, 0.55)) for y in (26, 50)]),
            solid(box(-98, -4, 196, 15, 4), metal, 3.5), solid("M-22 4H22V34L0 50-22 34Z", metal, 3.5),
            fill(oval(0, 25, 6), INK), line("M0 27V37", INK, 5)]


def box_lid(body, metal, grade):
    ridge = mirrored(solid("M0-78C20-100 34-78 54-88Q50-68 30-68H0Z", metal, 3.5)) if grade >= 2 else ""
    jewel = solid(regular(0, -18, 14, 4), (AZURE, JADE, RUBY, RUBY)[grade - 1], 2.5) if grade else ""
    return [ridge, solid("M-96-6C-98-52-82-72-56-72H56C82-72 98-52 96-6Z", light(body, 0.1)),
            line("M-90-42H90", dark(body, 0.4), 2.5), shine("M-38-61H30", 5, 0.4),
            mirrored(solid("M56-6C58-40 54-60 46-74H64C74-60 78-40 76-6Z", metal, 3)),
            solid(box(-100, -17, 200, 15, 4), metal, 3.5), solid(oval(0, -18, 23), metal, 3.5), jewel,
            [sparkle(*spot) for spot in ((-82, -62, 15), (88, -40, 11), (40, -56, 9), (-44, -34, 8))[:grade]]]


def heap(piece, rows, step, rise):
    """Rows of a piece from the top down, the last one resting on y = 0."""
    return [at(step * (i - (count - 1) / 2), rise * (row + 1 - len(rows)), piece)
            for row, count in enumerate(rows) for i in range(count)]


def wares():
    silver, shadow = at(0, 0, coin(STEEL), scale=0.56), fill(oval(0, 88, 112, 16), INK, 0.35)
    return {
        "Gold": [shadow, at(0, 58, heap(at(0, 0, ingot(), scale=0.72), (1, 2, 3), 76, 48))],
        "Silver1": [shadow, at(-8, 4, sack("#4A78C0"), scale=1.55), at(52, 62, heap(silver, (2,), 36, 0))],
        "Silver2": [shadow, at(0, 62, heap(silver, (1, 2, 3, 4), 52, 38))],
        "Silver3": [at(0, -14, heap(silver, (2, 3, 4), 42, 28)), box_body(*BOXES["Silver"], is_full=True),
                    at(84, 72, silver)],
    }


def pictures():
    for league in range(len(LEAGUES)):
        for step in range(TIERS_PER_LEAGUE):
            yield f"Tier/{league * TIERS_PER_LEAGUE + step}", tier(league, step_stars(step))
        for half, jewel in enumerate((AZURE, RUBY)):
            yield f"Tier/Pair{league * 2 + half}", tier(league, at(0, 60, gem(jewel), scale=0.4))
    for grade, (name, colours) in enumerate(BOXES.items()):
        body, lid = box_body(*colours), box_lid(*colours, grade)
        for suffix, parts in (("", [body, lid]), ("Body", body), ("Lid", lid)):
            yield f"Box/{name}{suffix}", picture(256, 256, at(128, 132, parts))
    for name, parts in wares().items():
        yield f"Shop/{name}", picture(256, 256, at(128, 132, parts))
