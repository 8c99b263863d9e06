"""The card boxes. One description gives both a box's row and its drop rates, so the two cannot disagree."""

from dataclasses import dataclass

from .content import GRADES, LEGEND, element

TIERS = 20
BRONZE_BOX, SILVER_BOX, GOLD_BOX, LEGEND_BOX, SUPREME_BOX, DAILY_BOX = range(1, 7)
TICKET_BOX = 1000
RANDOM_CARD_BOX = 5001
# A ticket draw takes the first box of the player's tier, so no other box may name one.
NO_TIER = -1
PICTURES = ("Box/Bronze", "Box/Silver", "Box/Gold", "Box/Legend", "Box/Supreme")
# The cards of a grade come in stacks of about this many of one general.
STACK_SIZES = (6, 4, 2, 1)


@dataclass(frozen=True)
class Box:
    id: int
    grade: int
    cards: tuple
    legend_rate: int
    silver: int = 0
    gold: int = 0
    tier: int = NO_TIER
    stack_sizes: tuple = STACK_SIZES


def ticket_box(tier):
    return Box(TICKET_BOX + tier, tier * len(PICTURES) // TIERS, (12 + tier, 3 + tier // 2, (tier + 2) // 4, 1),
               legend_rate=2 + tier // 2, silver=300 + 50 * tier, gold=3 + tier // 2, tier=tier)


def random_card_box(grade):
    return Box(RANDOM_CARD_BOX + grade, grade, tuple(int(each == grade) for each in GRADES), 100 * (grade == LEGEND))


# The bronze box is a newcomer's first: its normal cards come two of a general, so that its stack of three rare
# cards is the largest, and the tutorial can point at it in a list sorted by copies.
FIRST_BOX_STACK_SIZES = (2, *STACK_SIZES[1:])

BOXES = [
    Box(BRONZE_BOX, 0, (12, 3, 0, 1), legend_rate=1, stack_sizes=FIRST_BOX_STACK_SIZES),
    Box(SILVER_BOX, 1, (24, 8, 1, 1), legend_rate=5, silver=500),
    Box(GOLD_BOX, 2, (48, 20, 4, 1), legend_rate=20, silver=1500),
    Box(LEGEND_BOX, 3, (60, 28, 8, 1), legend_rate=100, silver=4000),
    Box(SUPREME_BOX, 4, (120, 60, 20, 3), legend_rate=100, silver=10000),
    Box(DAILY_BOX, 0, (6, 2, 0, 1), legend_rate=1, silver=200),
    *map(ticket_box, range(TIERS)),
    *map(random_card_box, GRADES),
]


def picture(box_id):
    return next(PICTURES[box.grade] for box in BOXES if box.id == box_id)


def box_row(box):
    normal, rare, hero, legend = box.cards
    return dict(id=box.id, grade=box.grade, tier=box.tier, gold=box.gold, silver=box.silver, addSilver=0,
                normalGradeCardCnt=normal, rareGradeCardCnt=rare, heroGradeCardCnt=hero, legendGradeCardCnt=legend,
                legnedGradeDropRate=box.legend_rate, pickGeneralCard=0, ResourceIcon=PICTURES[box.grade])


def drop_rates(box):
    def line(grade, count):
        rate = box.legend_rate if grade == LEGEND else 100 * (count > 0)
        return element("GachaRate", dict(cnt=count, typeCnt=-(-count // box.stack_sizes[grade]), rate=rate))

    return element("GachaBox", dict(id=box.id, silver=box.silver), "GachaRates", list(map(line, GRADES, box.cards)))


def add_tables(content):
    content.add_sheet("ZVOL_CardTicketBox", map(box_row, BOXES))
    content.add_document("GachaDropRateTable", "GachaDropRateList", "GachaDropRates", map(drop_rates, BOXES))
