"""How cards and the account grow: class levels, awakenings and account levels."""

from .content import GRADES, START_CLASS, element, rounded
from .generals import GRADE_NAMES

MAX_CLASS = 20
MAX_AWAKENING = 6
MAX_ACCOUNT_LEVEL = 20

# By grade. A step is a class level above the grade's first.
FIRST_CARDS = (2, 2, 2, 1)
CARDS_PER_STEP = (2.2, 1.2, 0.5, 0.12)
CARDS_CURVE = 1.7
SILVER_PER_CLASS = (100, 100, 120, 150)
SILVER_CURVE = 1.8
CRITICAL_DAMAGE_PER_STEP = (1, 1, 2, 3)
EXP_PER_CLASS = 5

FIRST_LEVEL_EXP = 20
LEVEL_EXP_CURVE = 1.5


def class_row(level):
    row = dict(classLevel=level, gainExp=EXP_PER_CLASS * (level + 1))
    for grade in GRADES:
        name, step = GRADE_NAMES[grade], max(0, level - START_CLASS[grade])
        row[f"{name}NeedCnt"] = rounded(FIRST_CARDS[grade] + round(CARDS_PER_STEP[grade] * step**CARDS_CURVE))
        row[f"{name}NeedMoney"] = rounded(SILVER_PER_CLASS[grade] * level**SILVER_CURVE)
        row[f"{name}CriticalDamage"] = CRITICAL_DAMAGE_PER_STEP[grade] * step
    return element("CardGrowth", row)


def awakening_row(level):
    effort = level * (level + 1) // 2
    return dict(id=level, needLevel=6 + 2 * level, needNationToken=20 * effort, needSuppressToken=10 * effort,
                needPopularToken=5 * effort, needSilver=3000 * effort, AddAttackPowerPercent=5 * level,
                AddBuffPercent=4 * level, AddCriticalDamagePercent=5 * level, AddAttackPower=5 * level)


def account_row(level):
    return dict(Level=level, NeedExp=rounded(FIRST_LEVEL_EXP * level**LEVEL_EXP_CURVE))


def add_tables(content):
    content.add_document("ZVOL_CardGrowthTable", "CardGrowthList", "CardGrowths",
                         map(class_row, range(1, MAX_CLASS + 1)))
    content.add_sheet("ZVOL_GeneralAwakenExcel", map(awakening_row, range(1, MAX_AWAKENING + 1)))
    content.add_sheet("ZVOL_AccountExpExcel", map(account_row, range(1, MAX_ACCOUNT_LEVEL + 1)))
