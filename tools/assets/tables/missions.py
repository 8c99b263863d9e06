"""The daily missions and the achievement chains, from Missions.csv."""

DAILY, ACHIEVEMENT = 1, 2
SLOT_TYPES = {"pvp": 1, "coop": 2, "history": 3, "general": 3}
# The server and the progress file keep these ids: a daily mission's is its condition type.
FIRST_ACHIEVEMENT_ID, IDS_PER_CHAIN = 1000, 10

DAILY_GOLD, DAILY_SILVER, DAILY_TICKETS, DAILY_ESSENCE = 30, 1000, 40, 5
ACHIEVEMENT_GOLD = (10, 25, 50, 100, 200)
ACHIEVE_COLUMNS = ("id", "nameLocalId", "descLocalId", "conditionType", "conditionValue1", "conditionValue2",
                   "rewardId")


def mission_row(texts, design, mission_id, category, goal, reward, next_id=0):
    mode = texts.phrase(f"mode.{design['mode']}") if design["mode"] else ""
    return dict(id=mission_id, nameLocalId=texts.id("mission.daily" if category == DAILY else "mission.achievement"),
                descLocalId=texts.id(f"mission.{design['action']}", mode=mode, count=f"{goal:,}"),
                slotType=SLOT_TYPES.get(design["mode"], 0), category=category, nextMissionId=next_id,
                conditionType=design["conditionType"], conditionValue1=goal, conditionValue2=0, rewardId=reward,
                gainExp=0)


def daily_rows(content, designs):
    rewards = content.rewards
    prizes = (rewards.silver(DAILY_SILVER), rewards.gold(DAILY_GOLD), rewards.tickets(DAILY_TICKETS),
              rewards.essence(DAILY_ESSENCE))
    for index, design in enumerate(design for design in designs if design["dailyGoal"]):
        yield mission_row(content.texts, design, design["conditionType"], DAILY, int(design["dailyGoal"]),
                          prizes[index % len(prizes)])


def chain_rows(content, design):
    goals = [int(goal) for goal in design["achievementGoals"].split(";")]
    first_id = FIRST_ACHIEVEMENT_ID + IDS_PER_CHAIN * int(design["conditionType"])
    for step, goal in enumerate(goals):
        yield mission_row(content.texts, design, first_id + step, ACHIEVEMENT, goal,
                          content.rewards.gold(ACHIEVEMENT_GOLD[step]), first_id + step + 1 if goal != goals[-1] else 0)


def add_tables(content):
    designs = content.read("Missions")
    achievements = [row for design in designs for row in chain_rows(content, design)]
    content.add_sheet("ZVOL_MissionExcel", [*daily_rows(content, designs), *achievements])
    content.add_sheet("ZVOL_AchieveExcel",
                      ({column: row[column] for column in ACHIEVE_COLUMNS} for row in achievements))
