"""The history stages, the general stages and what they and the co-operative waves pay."""

import json

from . import waves
from .content import HAN, HERO, NORMAL, RARE, SHU, START_CLASS, WARLORDS, WEI, WU, rounded

FIRST_YEAR = 184
ACT_NATIONS = (WARLORDS, HAN, WU, SHU, WEI)
PLACES_PER_ACT, STAGES_PER_PLACE = 5, 5
STAGES_PER_ACT = PLACES_PER_ACT * STAGES_PER_PLACE
STAGES_PER_DIFFICULTY = STAGES_PER_ACT * len(ACT_NATIONS)
DIFFICULTIES = 4
BOSS_CASTLE_DAMAGE = (2, 4, 6, 8)
STAGE_EXP = 10
TROOPS = 4

FIRST_STAGE_SILVER, SILVER_PER_STAGE = 300, 10
STAGE_TICKETS = 40
STAGE_GOLD = (20, 30, 40, 50)
STAGE_TOKENS = 15
# Cards of the lead general for the last stage of a place, by its grade.
LEADER_CARDS = (10, 5, 2, 1)

GENERAL_WAVE_ID = 10000
GENERAL_STAGE_PLAYS = 10


def hp_factors(source):
    balance = json.loads((source / "Table/BattleInfo.json").read_text(encoding="utf-8"))
    return [1] + [1 + balance[f"historyStageUpgradeEnemyBy{name}HpX"] for name in ("Normal", "Hard", "Hell")]


def deck_of(content, leader, turn):
    troops = [general for general in content.of_nation(leader.nation) if general.rank <= RARE and general != leader]
    return [leader] + [troops[(turn * TROOPS + k) % len(troops)] for k in range(TROOPS)]


def deck_columns(deck):
    return dict(LeadGeneralId=deck[0].id, EnemyCardDecks=[general.id for general in deck],
                EnemyCardDeckClassLevels=[START_CLASS[general.rank] for general in deck])


def leader_of(content, nation, difficulty, place, step):
    """A place is held by normal and rare generals and closed by a hero; a legend closes the act."""
    closes_place = step == STAGES_PER_PLACE - 1
    closes_act = closes_place and place == PLACES_PER_ACT - 1
    grade = HERO + closes_act if closes_place else (NORMAL, RARE)[step // 2]
    candidates = [general for general in content.of_nation(nation) if general.rank == grade]
    visit = difficulty * PLACES_PER_ACT + place
    turn = difficulty if closes_act else visit if closes_place else visit * 2 + step % 2
    return candidates[turn % len(candidates)]


def history_reward(rewards, stage, difficulty, step, leader):
    if step == STAGES_PER_PLACE - 1:
        return rewards.cards(leader, LEADER_CARDS[leader.rank])
    if step == 1:
        return rewards.tickets(STAGE_TICKETS)
    if step == 3:
        return rewards.gold(STAGE_GOLD[difficulty])
    if step == 2 and difficulty > 0:
        return rewards.tokens(leader.nation, STAGE_TOKENS * difficulty)
    return rewards.silver(rounded(FIRST_STAGE_SILVER + SILVER_PER_STAGE * (stage - 1)))


def history_row(content, wave_tables, stage, factors):
    difficulty, rest = divmod(stage - 1, STAGES_PER_DIFFICULTY)
    act, position = divmod(rest, STAGES_PER_ACT)
    place, step = divmod(position, STAGES_PER_PLACE)
    leader = leader_of(content, ACT_NATIONS[act], difficulty, place, step)
    deck = deck_of(content, leader, stage - 1)
    wave_tables.add_stage(stage, stage, deck, factors[difficulty])

    texts = content.texts
    place_name = texts.phrase(f"place.{act * PLACES_PER_ACT + place + 1}")
    return dict(
        Id=stage, NameLocalId=texts.id(f"stage.{step + 1}.name", place=place_name),
        DescLocalId=texts.id(f"stage.{step + 1}.about", name=leader.names), ActDescLocalId=texts.id(f"act.{act + 1}"),
        **deck_columns(deck), Year=FIRST_YEAR + act, Nation=leader.nation, ActIndex=act + 1, StageIndex=position + 1,
        WaveId=stage, GetExp=STAGE_EXP,
        RewardId=[history_reward(content.rewards, stage, difficulty, step, leader)] * DIFFICULTIES,
        MiddleBossHp=waves.middle_boss_hp(stage, factors[difficulty]), BossHp=waves.boss_hp(stage),
        BossAp=BOSS_CASTLE_DAMAGE[difficulty])


def general_row(content, wave_tables, general):
    # The battle takes the bosses' HP from the history stage of the same id, so the waves follow that stage too.
    deck = deck_of(content, general, general.id)
    wave_tables.add_stage(GENERAL_WAVE_ID + general.id, general.id, deck)
    return dict(
        Id=general.id, NameLocalId=content.texts.id("trial.name", name=general.names),
        DescLocalId=content.texts.id("trial.about", name=general.names), **deck_columns(deck), Year=general.year,
        Level=general.rank + 1, WaveId=GENERAL_WAVE_ID + general.id, RewardId=content.rewards.cards(general),
        GetExp=STAGE_EXP)


def coop_reward_row(waves_done):
    return dict(Wave=waves_done, GotchaTicket=2 * waves_done + waves_done**2 // 50, Exp=waves_done)


def add_tables(content):
    wave_tables, factors = waves.Waves(content), hp_factors(content.source)
    content.add_sheet("ZVOL_StageStoryExcel",
                      (history_row(content, wave_tables, stage, factors) for stage in range(1, waves.LAST_STAGE + 1)))
    content.add_sheet("ZVOL_StageGeneralExcel", (general_row(content, wave_tables, each) for each in content.generals))
    content.add_sheet("ZVOL_GeneralStageRewardExcel",
                      (dict(id=each.id, playCnt=GENERAL_STAGE_PLAYS, rewardId=content.rewards.cards(each))
                       for each in content.generals))
    content.add_sheet("ZVOL_CoopModeRewardExcel", map(coop_reward_row, range(waves.COOP_WAVES + 1)))
    wave_tables.add_coop()
    wave_tables.add_nation_modes()
    wave_tables.add_tables()
