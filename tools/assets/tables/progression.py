"""The ladders that pay rewards: rank tiers, both passes, attendance, milestones and the nation rankings.

The pass and milestone cells can draw only gold, silver, single cards and boxes (and the level pass essence).
"""

from .boxes import BRONZE_BOX, GOLD_BOX, LEGEND_BOX, SILVER_BOX, SUPREME_BOX, TIERS
from .content import HAN, HERO, LEGEND, NATIONS, RARE, WEI, rounded
from .growth import MAX_ACCOUNT_LEVEL

TEXT_PVP_TIER_1 = 2001
FIRST_TIER_WIDTH, TIER_WIDTH_STEP = 100, 20
STEPS_PER_TIER = 4
# A ladder step at 0 points would count as claimed from the start.
FIRST_STEP_POINTS = 10

BOXES_BY_PROGRESS = ((1, SUPREME_BOX), (0.7, LEGEND_BOX), (0.3, GOLD_BOX), (0, SILVER_BOX))
SEASON_LEVELS = 35
ATTENDANCE_DAYS = 25
MILESTONE_GOLD = (100, 300, 600, 1000, 2000, 3500, 6000, 10000, 18000, 30000, 48000, 70000)

PAID_RANKS = 100
FIRST_RANK_TOKENS, FIRST_RANK_CERTIFICATES = 200, 150
RANK_FALLOFF = 0.5
REGION_PAIR_NATIONS = (*NATIONS, WEI, HAN)


def tier_floor(tier):
    return sum(FIRST_TIER_WIDTH + TIER_WIDTH_STEP * lower for lower in range(tier))


def box_for(progress):
    """A better box the further along a ladder it lies; progress runs from 0 to 1."""
    return next(box for needed, box in BOXES_BY_PROGRESS if progress >= needed)


def tier_step_rewards(rewards, tier, step):
    if step == 0:
        return [rewards.box(box_for(tier / (TIERS - 1))), rewards.gold(20 + 10 * tier)]
    if step == 1:
        return [rewards.silver(500 + 250 * tier)]
    if step == 2:
        return [rewards.tickets(40), rewards.tokens(tier % len(NATIONS), 10 + 5 * tier)]
    return [rewards.random_cards(HERO, 1 + tier // 5), rewards.certificates(5 + 3 * tier)]


def tier_row(rewards, tier):
    return dict(id=tier + 1, nameLocalId=TEXT_PVP_TIER_1 + tier, tier=tier, tierNeedPoint=tier_floor(tier + 1),
                winMaxPoint=40, winMinPoint=25, loseMaxPoint=min(30, 2 * tier), loseMinPoint=min(20, tier),
                continueWinBonus=2, continueWinMaxBouns=10, winGetSilver=200 + 30 * tier, loseGetSilver=50 + 10 * tier,
                continueWinBonusSilver=20, continueWinMaxBonusSilver=100,
                **{f"TierReward{step}": tier_step_rewards(rewards, tier, step) for step in range(1, STEPS_PER_TIER)})


def tier_reward_row(rewards, index):
    tier, step = divmod(index, STEPS_PER_TIER)
    points = tier_floor(tier) + (tier_floor(tier + 1) - tier_floor(tier)) * step // STEPS_PER_TIER
    return dict(id=index + 1, tier=tier, tierNeedPoint=max(FIRST_STEP_POINTS, points),
                TierReward1=tier_step_rewards(rewards, tier, step))


def season_row(rewards, level):
    if level % 5 == 0:
        royal, free = rewards.box(box_for(level / SEASON_LEVELS)), rewards.box(BRONZE_BOX)
    elif level % 5 in (1, 3):
        royal, free = rewards.gold(20 + 2 * level), rewards.silver(400 + 50 * level)
    else:
        royal, free = rewards.random_cards(HERO, 1 + level // 15), rewards.random_cards(RARE, 3 + level // 7)
    return dict(id=level, RoyalRewardId=royal, FreeRewardId=free)


def level_pass_row(rewards, level):
    if level % 5 == 0:
        royal, free = rewards.random_cards(LEGEND), rewards.box(box_for(level / MAX_ACCOUNT_LEVEL))
    elif level % 2:
        royal, free = rewards.gold(40 + 10 * level), rewards.silver(1000 * level)
    else:
        royal, free = rewards.essence(5 * level), rewards.random_cards(HERO, 1 + level // 6)
    return dict(Id=level, PassRewardId=royal, FreeRewardId=free)


def attendance_row(rewards, day):
    row, column = divmod(day - 1, 5)
    prizes = (lambda: rewards.silver(1000 + 500 * row), lambda: rewards.tickets(40 + 20 * row),
              lambda: rewards.gold(30 + 10 * row), lambda: rewards.essence(10 + 5 * row),
              lambda: rewards.box((SILVER_BOX, SILVER_BOX, GOLD_BOX, GOLD_BOX, LEGEND_BOX)[row]))
    return dict(Id=day, RewardId=prizes[column]())


def milestone_row(rewards, number, gold):
    reward = rewards.silver(3 * gold) if number % 2 else rewards.box(box_for(number / len(MILESTONE_GOLD)))
    return dict(Id=number, BuyGold=gold, RewardId=reward)


def ranking_rows(first_prize, columns_for):
    for rank in range(1, PAID_RANKS + 1):
        columns = columns_for(rounded(first_prize / rank**RANK_FALLOFF))
        yield dict(Ranking=rank, **{f"Day{day}RewardID": reward for day, reward in enumerate(columns, 1)})


def add_tables(content):
    rewards, add = content.rewards, content.add_sheet
    add("ZVOL_PvpTierExcel", (tier_row(rewards, tier) for tier in range(TIERS)))
    add("ZVOL_PvpTierRewardExcel", (tier_reward_row(rewards, index) for index in range(TIERS * STEPS_PER_TIER)))
    add("ZVOL_SeasonPassExcel", (season_row(rewards, level) for level in range(1, SEASON_LEVELS + 1)))
    add("ZVOL_LevelUpPassExcel", (level_pass_row(rewards, level) for level in range(1, MAX_ACCOUNT_LEVEL + 1)))
    add("ZVOL_AttendanceExcel", (attendance_row(rewards, day) for day in range(1, ATTENDANCE_DAYS + 1)))
    add("ZVOL_CashEventExcel", (milestone_row(rewards, *milestone) for milestone in enumerate(MILESTONE_GOLD, 1)))
    add("ZVOL_NationOccupyRewardExcel",
        ranking_rows(FIRST_RANK_TOKENS, lambda count: [rewards.tokens(each, count) for each in REGION_PAIR_NATIONS]))
    add("ZVOL_NationSuppressRewardExcel",
        ranking_rows(FIRST_RANK_CERTIFICATES, lambda amount: [rewards.certificates(amount)] * len(REGION_PAIR_NATIONS)))
