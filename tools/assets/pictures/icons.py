"""The icons of goods, marks, controls and lobby tabs."""

from . import things
from .buildings import gatehouse, roof, storey
from .digits import digit
from .motifs import BOLT, nation_sign
from .palette import (AMBER, AZURE, GOLD, GOLD_LIGHT, GRADES, INK, IVORY, JADE, NATIONS, STEEL, VERMILION, WHITE,
                      WOOD, dark, light)
from .svg import at, box, fill, flat, glow, line, mirrored, oval, picture, regular, rod, shine, solid, star
from .things import RUBY, sparkle

EMPTY = "#4E3A3E"
GREEN = "#52D078"
VIOLET = "#B468F0"


def icon(*parts):
    return picture(128, 128, at(64, 64, parts))


def ingot():
    return [solid("M-40-8C-20-22 20-22 40-8V10H-40Z", dark(AMBER, 0.2), 4), solid(oval(0, -10, 27, 28), AMBER, 4),
            solid("M-56-20C-30 10 30 10 56-20C56 10 44 40 24 40H-24C-44 40-56 10-56-20Z", AMBER),
            shine("M-16-18Q-13-28-3-30M-44 2Q-40 20-30 29"), sparkle(38, -36, 15)]


def coin(colour):
    return [solid(oval(0, 0, 52) + box(-12, -12, 24, 24), colour), line(oval(0, 0, 41), dark(colour, 0.4), 3),
            line("M-6-28H6M-6 28H6M-28-6V6M28-6V6", dark(colour, 0.45), 6), shine("M-44-16Q-36-38-14-45"),
            sparkle(36, -34, 14)]


def ticket():
    shape = "M-52-30H52V-10A10 10 0 0 0 52 10V30H-52V10A10 10 0 0 0-52-10Z"
    return at(0, 0, solid(shape, VERMILION), line(box(-35, -21, 70, 42, 4), GOLD_LIGHT, 3),
              solid(star(0, 1, 16, 8), AMBER, 2), turn=-20)


def token(nation):
    return [rod(oval(0, -48, 8), VERMILION, 4, 3), solid("M0-46L40-28V40L28 55H-28L-40 40V-28Z", AMBER, 4),
            solid("M0-36L31-22V37L24 46H-24L-31 37V-22Z", NATIONS[nation], 2),
            at(0, 8, nation_sign(nation), scale=0.58)]


def gift():
    return [solid(box(-42, -6, 84, 58, 5), VERMILION), mirrored(solid("M0-26C14-62 52-48 32-28Z", AMBER, 4)),
            solid(box(-50, -26, 100, 26, 5), light(VERMILION, 0.12), 4), solid(box(-10, -28, 20, 80), AMBER, 3)]


def goods():
    lines = line("M-24-20H24M-24-6H24M-24 8H0", WOOD, 5)
    return {
        "Gold": ingot(), "Silver": coin(STEEL), "Ticket": ticket(), "Gift": gift(),
        "Exp": [solid(regular(0, 0, 56, 6), AZURE), rod("M-21-3L0-22 21-3M-21 23L0 4 21 23", IVORY, 10, 3)],
        "Stamina": at(0, 0, solid(BOLT, AMBER, 4), scale=1.2),
        "CoopStamina": [at(x, 0, solid(BOLT, colour, 4.5), scale=1.05) for x, colour in ((-19, AZURE), (19, GREEN))],
        "Sp": [solid(oval(0, 0, 50), "#2FB8E8"), glow(0, 8, 44, WHITE, 0.8), fill(star(0, 0, 36, 11, 4), WHITE),
               shine("M-39-12Q-33-33-13-39", 5)],
        "Certificate": things.scroll(lines, solid(box(8, 8, 22, 22, 3), VERMILION, 1.5)),
        "Essence": [things.gourd(VIOLET), sparkle(4, 26, 17), sparkle(-42, -34, 12)],
        **{f"Token{nation}": token(nation) for nation in range(len(NATIONS))},
        **{f"RandomCard{grade}": at(0, 0, things.card(colour, things.question(IVORY)), turn=7)
           for grade, colour in enumerate(GRADES)},
    }


def trophy():
    return [mirrored(rod("M30-36H49Q51-4 22 2", AMBER, 7)), solid(box(-8, 10, 16, 28), AMBER, 4),
            solid("M-35-50H35C37-4 20 18 0 18C-20 18-37-4-35-50Z", AMBER), solid(box(-30, 36, 60, 17, 4), WOOD, 4),
            fill(star(0, -18, 17, 8), dark(AMBER, 0.4)), shine("M-26-40Q-26-18-20-6")]


def marks():
    return {
        "Star": at(0, 5, things.faceted_star(AMBER)), "StarEmpty": at(0, 5, things.faceted_star(EMPTY)),
        "Awaken": [things.faceted_star(VIOLET, 6, 56, 30), solid(oval(0, 0, 14), GOLD_LIGHT, 3)],
        "Heart": things.heart(), "HeartEmpty": solid(things.HEART, EMPTY), "Trophy": trophy(), "Crown": things.crown(),
        "Skull": things.skull(), "Sword": at(0, 0, things.sword(), turn=45, scale=1.08), "Swords": things.swords(),
        "Shield": [things.shield(AZURE), solid(star(0, -2, 22, 9, 4), IVORY, 2.5)], "Flag": things.flag(VERMILION),
        "WhiteFlag": things.flag("#F4F4F4"),
        "Couple": [at(-17, -12, things.heart(), scale=0.74, turn=-14),
                   at(19, 17, things.heart("#FF8FB4"), scale=0.68, turn=14)],
        **{f"Couple{nation}": [solid(things.HEART, colour), at(0, 2, nation_sign(nation), scale=0.55)]
           for nation, colour in enumerate(NATIONS)},
        **{f"Medal{place}": [solid("M-34-56H-8L0-36 8-56H34L14-12H-14Z", VERMILION, 4), solid(oval(0, 14, 41), colour),
                             solid(oval(0, 14, 31), dark(colour, 0.25), 1.5), at(-22, -15, digit(place), scale=0.9)]
           for place, colour in enumerate((AMBER, STEEL, "#D0854A"), 1)},
    }


def lock(shackle):
    return [rod(shackle, STEEL, 11), solid(box(-41, -10, 82, 62, 11), AMBER), fill(oval(0, 14, 10), INK),
            line("M0 16V34", INK, 8)]


def calendar():
    days = [fill(box(x, y, 16, 13, 3), VERMILION if (x, y) == (16, 22) else GOLD) for x in (-32, -8, 16)
            for y in (0, 22)]
    return [solid(box(-47, -42, 94, 92, 10), IVORY),
            solid("M-47-14V-32Q-47-42-37-42H37Q47-42 47-32V-14Z", VERMILION, 3),
            days, mirrored(rod("M24-52V-34", STEEL, 8, 3.5))]


def hand():
    shape = ("M-21 6V-46C-21-60 0-60 0-46V-18C4-26 17-24 18-13C24-20 34-17 35-6C42-12 51-7 50 4C50 22 46 32 40 42H-14"
             "C-24 32-38 20-46 6C-52-6-36-14-21 6Z")
    return [solid(shape, "#FFE9CF", 4.5), line("M0-18V0M18-13V2M35-6V6", INK, 3),
            solid(box(-18, 41, 62, 15, 4), VERMILION, 4)]


def controls():
    play = "M-50-36L-2 0-50 36Z"
    return {
        "Close": rod("M-33-33L33 33M33-33L-33 33", IVORY, 22, 5), "Back": rod("M18-40L-22 0 18 40", IVORY, 22, 5),
        "Next": rod("M-18-40L22 0-18 40", IVORY, 22, 5), "Plus": rod("M0-39V39M-39 0H39", IVORY, 24, 5),
        "Minus": rod("M-39 0H39", IVORY, 24, 5),
        "Check": rod("M-40 4L-13 32 41-32", GREEN, 22, 5), "Menu": rod("M-39-33H39M-39 0H39M-39 33H39", IVORY, 15, 5),
        "Up": solid(things.ARROW, GREEN), "Down": at(0, 0, solid(things.ARROW, RUBY), turn=180),
        "Lock": lock("M-24-8V-24A24 24 0 0 1 24-24V-8"), "Unlock": lock("M-24-8V-30A23 21 0 0 1 22-32"),
        "Help": things.disc(JADE, at(0, 0, things.question(IVORY), scale=0.92)),
        "Info": things.disc(AZURE, rod("M0-25V-24.9M0-2V26", IVORY, 13, 3.5)),
        "Mail": [solid(box(-53, -37, 106, 76, 8), IVORY), line("M-50 35L-14 0M50 35L14 0", GOLD, 3),
                 solid("M-50-36H50L0 10Z", light(IVORY), 2.5), solid(oval(0, 7, 13), VERMILION, 3)],
        "Notice": [rod(oval(0, -47, 7), GOLD, 5, 3), solid(oval(0, 42, 12), VERMILION, 4),
                   solid("M-47 36C-28 14-44-42 0-42C44-42 28 14 47 36Z", AMBER), line("M-35 20H35", dark(AMBER), 4),
                   shine("M-22-6Q-22-26-9-31")],
        "Rank": [solid(box(-53, 8, 36, 42), STEEL, 4), solid(box(17, 20, 36, 30), "#D0854A", 4),
                 solid(box(-19, -10, 38, 60), AMBER, 4), solid(star(0, -36, 21, 10), AMBER, 4)],
        "Calendar": calendar(), "Settings": things.gear(STEEL), "Clock": things.clock(AMBER), "Hand": hand(),
        "Record": [solid(box(-38, -46, 80, 98, 7), IVORY, 4), solid(box(-42, -52, 80, 94, 7), "#3A62B0", 4),
                   line("M-28-50V40M-41-30H-28M-41-5H-28M-41 20H-28", IVORY, 3), flat(box(2, -40, 24, 54), IVORY, 2),
                   line("M9-29H19M9-14H19M9 1H19", INK, 4)],
        "Ad": [solid(box(-53, -40, 106, 80, 14), AMBER), solid(box(-44, -31, 88, 62, 7), "#6A48B8", 2.5),
               solid("M-13-19L22 0-13 19Z", IVORY, 3)],
        "Refresh": [at(0, 0, rod("M-39-6A40 40 0 0 1 24-31", IVORY, 15, 5), solid("M48-6L10-13 42-48Z", IVORY, 4.5),
                       turn=turn)
                    for turn in (0, 180)],
        "Speed": [solid(play, AMBER), at(54, 0, solid(play, AMBER))],
        "Merge": [mirrored(at(31, 29, solid(things.ARROW, GREEN, 8), turn=-42, scale=0.52)),
                  at(0, -20, things.faceted_star(AMBER), scale=0.68)],
        "Music": [rod("M-16 32V-32L42-44V22", IVORY, 8), solid("M-19-38L45-51V-29L-19-16Z", IVORY, 4),
                  solid(oval(-31, 35, 19, 15) + oval(27, 25, 19, 15), IVORY, 4)],
        "Sound": [solid("M-52-18H-30L2-44V44L-30 18H-52Z", IVORY), rod("M20-17Q31 0 20 17M36-34Q61 0 36 34", AMBER, 8)],
        "Copy": [solid(box(-46, -50, 64, 76, 8), GOLD), solid(box(-18, -26, 64, 76, 8), IVORY)],
        "Edit": at(0, 0, rod("M0-58V12", WOOD, 13), solid("M-8 18C-24 38-6 48 0 66C6 48 24 38 8 18Z", IVORY, 4),
                   solid(box(-10, 8, 20, 11), AMBER, 3), fill("M-11 44L0 66 11 44Z", INK), turn=40),
    }


def tabs():
    stall = [solid(box(-40, -14, 80, 64), WOOD, 4), fill(box(-31, -10, 62, 40), INK, 0.75),
             at(0, 12, ingot(), scale=0.46),
             solid(box(-48, 30, 96, 21, 3), GOLD, 4), at(0, -12, roof(58, 36, VERMILION))]
    cards = [at(-18, 2, things.card(AZURE), turn=-16, scale=0.8), at(18, 2, things.card(VIOLET), turn=16, scale=0.8),
             at(0, 0, things.card(AMBER, solid(star(0, 0, 24, 11), IVORY, 3)), scale=0.92)]
    return {
        "TabShop": stall, "TabDeck": cards, "TabMission": things.scroll(rod("M-19 0L-5 15 21-17", GREEN, 10, 3)),
        "TabBattle": [at(0, 0, things.shield(VERMILION), scale=0.9), things.swords()],
        "TabChallenge": at(0, 52, gatehouse(JADE, 84), scale=0.6),
        "TabGuild": [at(-20, 0, things.flag(AZURE), flip=True, scale=0.72, turn=-10),
                     at(20, 0, things.flag(VERMILION), scale=0.72, turn=10),
                     at(0, 20, things.shield(JADE), scale=0.62)],
        "TabDomain": [solid("M-54 50Q-40 30 0 30T54 50Z", GREEN, 4),
                      at(0, 38, at(0, -46, storey(22, 22, AZURE)), storey(35, 27, AZURE))],
    }


def categories():
    signs = (things.helmet(), things.horse(), things.bow(), things.fan(), things.crown())
    return {f"Category{number}": sign for number, sign in enumerate(signs, 1)}


def pictures():
    for group in (goods, marks, controls, tabs, categories):
        for name, parts in group().items():
            yield f"Icon/{name}", icon(parts)
