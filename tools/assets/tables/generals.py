"""The general table and the tables that group generals: couples, special generals, buff events; and the cut-ins."""

from . import skills
from .content import GRADES, HERO, NATIONS, START_CLASS

# Damage a second of a one-star unit at its starting class, by grade; a skill's `power` is a percentage of it.
DAMAGE_PER_SECOND = (40, 48, 57, 68)
ATTACK_PER_CLASS = 0.11
ATTACK_PER_LEVEL = 0.35
INTERVAL_PER_CLASS = 0.012
# Generals that share a skill differ in rhythm: heavy and slow or light and quick, for the same damage a second.
INTERVAL_BY_ROLE = {"warrior": 1.1, "bandit": 1.05, "rider": 0.95, "archer": 0.9}
INTERVAL_QUIRKS = (0.94, 0.97, 1.0, 1.03, 1.06)
# What GeneralDataMgr::MakeAttackPoint adds to originAttack.
FLAT_ATTACK, FLAT_ATTACK_PER_CLASS = 15, 2

ATTACKER, SUPPORTER, CONTROLLER, TRICKSTER = range(4)
PLAY_TYPES = {"Support": SUPPORTER, "Supply": SUPPORTER, "Control": CONTROLLER, "Trap": CONTROLLER,
              "Merge": TRICKSTER, "Growth": TRICKSTER}
BLUE, GRAY, GREEN, RED, YELLOW = range(5)
IMPACT_COLOURS = (BLUE, GREEN, RED, YELLOW, GRAY)

CATEGORIES = range(1, 6)
SUPPRESS_BONUS = (25, 50, 75, 100)
SPECIAL_SLOTS = 10
GRADE_NAMES = ("normal", "rare", "hero", "legend")
BUFF_COLUMNS = ("attack", "speed", "critical")
DECK_SIZE = 5
SEVEN_STAR_CUT_IN, TOP_LEVEL_CUT_IN = 0, 1


def description(texts, general):
    own = f"about.{general.name}"
    if texts.has(own):
        return texts.id(own)
    return texts.id(f"role.{general.role}.{int(general.rank >= HERO)}", nation=texts.nation(general.nation))


def attack_columns(general, design):
    rhythm = INTERVAL_BY_ROLE.get(general.role, 1) * INTERVAL_QUIRKS[general.id % len(INTERVAL_QUIRKS)]
    interval = round(float(design["interval"]) * rhythm, 2)
    attack = DAMAGE_PER_SECOND[general.rank] * int(design["power"]) / 100 * interval
    flat = FLAT_ATTACK + FLAT_ATTACK_PER_CLASS * START_CLASS[general.rank]
    return dict(originAttack=max(0, round(attack - flat)), attackUpByRank=max(1, round(attack * ATTACK_PER_CLASS)),
                attackUpByLevel=round(attack * ATTACK_PER_LEVEL), defaultAttackSpeed=interval,
                attackSpeedUpByRank=round(interval * INTERVAL_PER_CLASS, 4))


def general_row(texts, general, design):
    return dict(
        id=general.id, nameDesc=general.name, nation=general.nation, nameLocalId=texts.id_of(general.names),
        descLocalId=description(texts, general), rank=general.rank, category=general.category,
        playType=PLAY_TYPES.get(design["family"], ATTACKER), **attack_columns(general, design),
        moveSpeed=0, DP=0, originHP=0, HPUpByGrade=0, HPUpByLevel=0, unitClass=1, combineType=0, combineUp=0,
        defenseSkillID=0, attackSkillID=skills.skill_id(design, general.rank), destroyGainSP=0, buildSP=0,
        resourceId=general.id, allUser=1, useUser=1, attackColor=IMPACT_COLOURS[general.nation],
        generalStatus=general.role, openTier=0)


def couple_rows(content):
    # A deck gets the last couple that it matches, so the larger ones come last.
    couples = sorted(content.read("Couples"), key=lambda couple: couple["generals"].count(";"))
    for couple_id, couple in enumerate(couples, 1):
        ids = [general.id for general in content.members(couple["generals"])]
        slots = ids + [0] * (DECK_SIZE - len(ids))
        yield dict(id=couple_id, nameLocalId=content.texts.id(f"couple.{couple['key']}"), coupleCnt=len(ids),
                   Nation=couple["nation"], **{f"GeneralID{k}": member for k, member in enumerate(slots, 1)},
                   AddCriticalRate=couple["critical"], AddAttackPower=couple["attack"])


def special_rows(content):
    """Row c lists generals that suppression type c - 1 strengthens; row 0 shows some of every category."""
    def listed(categories, grade):
        share = SPECIAL_SLOTS // len(categories)
        return [general_id for category in categories for general_id in
                [each.id for each in content.generals if (each.category, each.rank) == (category, grade)][:share]]

    for category in (0, *CATEGORIES):
        categories = [category] if category else CATEGORIES
        yield dict(id=category + 1, category=category,
                   **{f"{GRADE_NAMES[grade]}GeneralIds": listed(categories, grade) for grade in GRADES},
                   **{f"ap{GRADE_NAMES[grade].title()}Buff": SUPPRESS_BONUS[grade] for grade in GRADES})


def buff_event_row(content, event):
    texts, whole_nation = content.texts, event["nation"] != ""
    if whole_nation:
        members = sorted(content.of_nation(int(event["nation"])), key=lambda general: -general.rank)
    else:
        members = content.members(event["generals"])
    fields = dict(nation=texts.nation(members[0].nation), name=members[0].names)
    buffs = {kind: event[column] for kind, column in enumerate(BUFF_COLUMNS) if event[column]}
    # The event screen shows DescLocalID as its heading and NameLocalID as the line below it.
    return dict(Id=event["id"], NameLocalID=texts.id("event.nation" if whole_nation else "event.generals", **fields),
                DescLocalID=texts.id(f"event.{event['key']}", **fields), EventType=int(whole_nation),
                GeneralIds=[general.id for general in members], NationIds=event["nation"],
                BuffTypes=list(buffs), BuffValues=list(buffs.values()))


def cut_in_rows(texts):
    lines = [(SEVEN_STAR_CUT_IN, nation, count, texts.id(f"cutIn.star.{count}", nation=texts.nation(nation)))
             for nation in NATIONS for count in range(1, 6)]
    lines += [(TOP_LEVEL_CUT_IN, nation, slot, texts.id(f"cutIn.level.{nation}"))
              for nation in NATIONS for slot in range(DECK_SIZE)]
    for row_id, (kind, nation, condition, text) in enumerate(lines, 1):
        yield dict(id=row_id, mentLocalId=text, type=kind, condition1=nation, condition2=condition)


def add_tables(content):
    designs = skills.designs(content)
    content.add_sheet("ZVOL_GeneralExcel",
                      (general_row(content.texts, general, designs[general.skill]) for general in content.generals))
    content.add_sheet("ZVOL_GeneralCoupleExcel", couple_rows(content))
    content.add_sheet("ZVOL_SpecialGeneralExcel", special_rows(content))
    content.add_sheet("ZVOL_BuffEventExcel", (buff_event_row(content, event) for event in content.read("BuffEvents")))
    content.add_sheet("ZVOL_CutInExcel", cut_in_rows(content.texts))
