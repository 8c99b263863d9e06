"""Makes the tables whose rows follow from a formula or from the design sheets in assets/Source/."""

from . import generals, growth, missions, progression, shop, skills, stages
from .content import Content

INPUTS = ["Source/*.csv", "Source/Phrases/*.csv", "Table/BattleInfo.json", "Table/ZVOL_EffectTable.xml"]


def build(source):
    content = Content(source)
    for topic in (skills, generals, growth, stages, shop, missions, progression):
        topic.add_tables(content)
    content.add_sheet("ZVOL_RewardExcel", content.rewards.rows())
    return content


def generate(source):
    yield from build(source).files.items()


def text_rows(source):
    """The texts that the generated rows name, as (Id, kr, en, jp, cn, tw)."""
    yield from build(source).texts.rows()
