"""The skill table: each design of Skills.csv once for every grade that uses it, and the rows of FixedSkills.csv."""

from xml.etree import ElementTree

from .content import Index, cell

FIRST_GENERAL_SKILL = 1000
IDS_PER_DESIGN = 10
TEXT_SKILL_FUNC_TYPE = 80000

RANDOM_LINE, AT_ENEMY, AT_WAYPOINT = 1, 5, 0
TRAP_PLACES = {"Caltrops": RANDOM_LINE, "Embers": AT_ENEMY}


def designs(content):
    return Index("skill", ((row["key"], row) for row in content.read("Skills")))


def skill_id(design, grade):
    return FIRST_GENERAL_SKILL + IDS_PER_DESIGN * int(design["id"]) + grade


def number(design, column):
    return float(design.get(column, 0))


def effect_ids(source):
    effects = ElementTree.parse(source / "Table/ZVOL_EffectTable.xml").iterfind(".//Effect[@resourceName]")
    by_name = {effect.get("resourceName").removeprefix("Effect/"): int(effect.get("id")) for effect in effects}
    return Index("effect", {"": 0, **by_name})


def description(texts, design, first, second):
    text = texts.phrase(f"skill.{design['key']}.about", v1=cell(first), v2=cell(second), p1=cell(first * 100),
                        p2=cell(second * 100), cool=cell(number(design, "coolTime")))
    return texts.phrase("skill.grows", text=text) if number(design, "byLevel1") else text


def skill_row(texts, effects, design, row_id, grade):
    first, second = (number(design, f"value{k}") + grade * number(design, f"byGrade{k}") for k in (1, 2))
    icon = f"SkillIcon/{design['family']}"
    return dict(
        id=row_id, nameLocalId=texts.id(f"skill.{design['key']}.name"),
        descLocalId=texts.id_of(description(texts, design, first, second)),
        type=design["type"], defaultTarget=design["target"], skillTarget=TRAP_PLACES.get(design["key"], AT_WAYPOINT),
        effectType=design.get("range", 0),
        effectValue1=first, gradeUpFactor1=number(design, "byClass1"), levelUpFactor1=number(design, "byLevel1"),
        effectValue2=second, gradeUpFactor2=number(design, "byClass2"), levelUpFactor2=number(design, "byLevel2"),
        coolTime=number(design, "coolTime"), objectId=design["objectId"],
        functionIconName=[icon, icon], functionLocalId=[TEXT_SKILL_FUNC_TYPE, texts.id(f"family.{design['family']}")],
        functionType=design.get("functionType", 0),
        castEffectId=effects[design["castEffect"]], hitEffectId=effects[design["hitEffect"]])


def add_tables(content):
    effects, by_key = effect_ids(content.source), designs(content)
    wanted = {int(design["id"]): (design, 0) for design in content.read("FixedSkills")}
    for general in content.generals:
        design = by_key[general.skill]
        wanted[skill_id(design, general.rank)] = (design, general.rank)
    content.add_sheet("ZVOL_SkillExcel", (skill_row(content.texts, effects, design, row_id, grade)
                                          for row_id, (design, grade) in sorted(wanted.items())))
