"""Icons of skill families, play types, target rules, buffs and enemy classes."""

from . import things
from .icons import GREEN, VIOLET, icon
from .motifs import BOLT
from .palette import AMBER, AZURE, GOLD, GOLD_LIGHT, INK, IRON, IVORY, JADE, STEEL, VERMILION, WOOD, dark
from .svg import at, box, fill, flat, mirrored, oval, rod, solid, star
from .things import ARROW, RUBY, with_corner

SWORD = at(0, 0, things.sword(), turn=45, scale=1.08)


def burst():
    return [solid(star(0, 0, 57, 32, 9), "#FF7A2A"), fill(star(0, 0, 36, 19, 9), GOLD_LIGHT)]


def drum():
    studs = [fill(oval(x, y, 3), GOLD_LIGHT) for x, y in ((-34, 8), (-18, 13), (0, 15), (18, 13), (34, 8))]
    return [solid("M-44-12C-54 8-52 26-42 40Q0 62 42 40C52 26 54 8 44-12Z", VERMILION), studs,
            solid(oval(0, -12, 44, 17), IVORY, 3.5),
            mirrored(rod("M48-50L16-24", WOOD, 6, 3), solid(oval(14, -23, 8), AMBER, 3))]


def chain():
    return at(0, 0, [rod(box(x, -17, 52, 34, 17), STEEL, 10) for x in (-60, 8)], rod("M-24 0H24", AMBER, 12), turn=-45)


def spike_trap():
    spikes = [at(x, y, solid("M-13 0L0-58 13 0Q0 7-13 0Z", STEEL, 4), fill("M0 3V-56L12 0Z", INK, 0.22), turn=x / 3,
                 scale=size)
              for x, y, size in ((-32, 26, 0.95), (32, 26, 0.95), (0, 36, 1.45))]
    return [solid(oval(0, 31, 54, 21), GOLD), fill(oval(0, 29, 45, 14), INK), spikes]


def halberd():
    return at(0, 0, rod("M0-30V68", VERMILION, 8), rod("M-12-22H12", AMBER, 8, 3),
              mirrored(solid("M34-50C2-40 2-4 34 6C22-10 22-34 34-50Z", STEEL, 3.5)),
              solid("M0-74L12-44 5-30H-5L-12-44Z", STEEL, 3.5),
              turn=35)


def demon_mask():
    return [mirrored(solid("M14-30C30-34 38-42 38-56C56-38 48-20 36-12Z", IVORY, 4)),
            solid("M0-36C56-36 50 28 0 54C-50 28-56-36 0-36Z", RUBY),
            mirrored(flat("M7 2L30-12Q28 10 7 2Z", GOLD_LIGHT, 2.5)), fill("M-20 22H20L0 42Z", INK),
            mirrored(fill("M6 22H18L11 34Z", IVORY))]


def converging():
    return [mirrored(at(31, 0, solid(ARROW, GREEN, 7), turn=-90, scale=0.56)),
            solid(star(0, -36, 20, 8, 4), AMBER, 3.5),
            solid(star(0, 36, 20, 8, 4), AMBER, 3.5)]


def tile(colour, sign):
    return [solid(box(-57, -57, 114, 114, 22), AMBER, 4), solid(box(-51, -51, 102, 102, 17), dark(colour, 0.35), 2),
            at(0, 0, sign, scale=0.78)]


def families():
    return {
        "Strike": tile(VERMILION, SWORD), "Area": tile("#A8452A", burst()), "Support": tile(JADE, drum()),
        "Supply": tile(AZURE, things.sack("#D8AE6A")),
            "Poison": tile(VIOLET, [things.gourd("#8ADC3C"), at(0, 25, things.skull(), scale=0.34)]),
        "Control": tile(AZURE, chain()), "Trap": tile(WOOD, spike_trap()), "Merge": tile(VIOLET, converging()),
        "Growth": tile(JADE, with_corner(things.faceted_star(AMBER), solid(ARROW, GREEN, 8))),
        "Melee": tile(IRON, halberd()), "Boss": tile("#5E2A9A", demon_mask()),
    }


def target_rules():
    """The mark beside the target tells whom a unit aims at."""
    marks = {"Near": things.helmet(), "Weak": at(0, 0, solid(ARROW, AZURE, 8), turn=180), "Strong": things.crown(),
             "Front": things.flag(JADE), "Random": at(0, 0, things.question(GOLD_LIGHT), scale=1.5)}
    return {f"Target{name}": with_corner(things.target(VERMILION), mark) for name, mark in marks.items()}


def stats():
    bubble = "M-34-44H34Q52-44 52-26V12Q52 30 34 30H-4L-32 52-26 30H-34Q-52 30-52 12V-26Q-52-44-34-44Z"
    rising = solid(ARROW, GREEN, 8)
    haste = at(0, 0, solid(BOLT, "#6AD8FF", 4), scale=1.2)
    return {"Target": things.target(VERMILION), "Critical": burst(), "Fire": at(0, 0, things.flame(), scale=1.2),
            "Ice": things.snowflake(), "Poison": [solid(things.DROP, "#8ADC3C"), at(0, 16, things.skull(), scale=0.42)],
            "Silence": [solid(bubble, IVORY),
                        rod("M-18-25L18 11M18-25L-18 11", RUBY, 11, 3)],
            "BuffAttack": with_corner(SWORD, rising), "BuffSpeed": with_corner(haste, rising),
            "BuffCritical": with_corner(burst(), rising)}


def badges(name, first, signs):
    return {f"{name}{number}": things.disc(dark(colour, 0.2), at(0, 0, sign, scale=0.7))
            for number, (colour, sign) in enumerate(signs, first)}


def pictures():
    for name, parts in families().items():
        yield f"SkillIcon/{name}", icon(parts)
    play_types = badges("PlayType", 0, ((VERMILION, SWORD), (JADE, drum()), (AZURE, chain()), (VIOLET, converging())))
    classes = badges("EnemyClass", 1, ((IRON, SWORD), (JADE, things.horse()), (VERMILION, things.shield(IRON))))
    for name, parts in {**play_types, **classes, **target_rules(), **stats()}.items():
        yield f"Icon/{name}", icon(parts)
