"""The wave lists and enemy sets of every mode that runs from a table, and with them the difficulty curves."""

from .content import NATIONS, WARLORDS, element, rounded

SPAWNS_PER_WAVE = 10
SP_PER_KILL = 10
WAVE_DELAY = 3.0
SPAWN_INTERVAL = 1.2
GROWING_HP = 1
STAGE_MODE, COOP_MODE, OCCUPY_MODE, SUPPRESS_MODE = range(4)

# History and general stages. Every HP figure is that of stage 1 and is multiplied by strength().
LAST_STAGE = 500
LAST_STAGE_STRENGTH = 10
STRENGTH_CURVE = 0.75
STAGE_START_HP, STAGE_HP_STEP = 40, 4
STAGE_MIDDLE_BOSS_HP, STAGE_BOSS_HP = 800, 5000
BOSS_HP_PER_EXTRA_WAVE = 0.15
FEWEST_WAVES, MOST_WAVES, STAGES_PER_EXTRA_WAVE = 6, 10, 25
STAGE_MIDDLE_BOSS_EVERY = 3

COOP_ID = 20000
COOP_WAVES = 100
COOP_HP_POLYNOMIAL = (40, 20, 1.6, 0.03)
COOP_BOSS_HP_FACTOR = 15
COOP_MIDDLE_BOSS_EVERY, COOP_BOSS_EVERY = 5, 10
COOP_BACKGROUND = 4
BOSS_KINDS = 5
NO_BOSS, MIDDLE_BOSS, BOSS = range(3)
NEXT_WAVE, VICTORY = 0, 2

OCCUPY_ID, REGIONS = 200000, 14
SUPPRESS_ID, REVOLTS = 100000, 5
NATION_WAVES = 51
NATION_START_HP, NATION_HP_STEP = 50, 3
NATION_MIDDLE_BOSS_EVERY = 5
NATION_SPEED_UP = 0.05
BACKGROUNDS = 5
# Here a unit cannot hit its own nation, so all five march. In region 11 it hits no other: a mixed column there would
# stop any deck in the second wave, whereas one nation asks for a deck of that nation.
MIXED_REGION = 10


def strength(stage):
    return 1 + (LAST_STAGE_STRENGTH - 1) * ((stage - 1) / (LAST_STAGE - 1))**STRENGTH_CURVE


def wave_count(stage):
    return min(MOST_WAVES, FEWEST_WAVES + (stage - 1) // STAGES_PER_EXTRA_WAVE)


def middle_boss_hp(stage, hp_factor):
    return rounded(STAGE_MIDDLE_BOSS_HP * strength(stage) / hp_factor)


def boss_hp(stage):
    return rounded(STAGE_BOSS_HP * strength(stage) * (1 + BOSS_HP_PER_EXTRA_WAVE * (wave_count(stage) - FEWEST_WAVES)))


def coop_hp(waves_done):
    return round(sum(factor * waves_done**power for power, factor in enumerate(COOP_HP_POLYNOMIAL)))


def wave(enemy_set, start_hp, hp_step, boss=NO_BOSS, speed_up=0, end=NEXT_WAVE, middle_boss_every=1, count=1):
    return element("Wave", dict(bossType=boss, enemyId=enemy_set, startHp=start_hp, increaseHp=hp_step,
                                moveSpeedUpValue=speed_up, waveEndType=end, middleBossSpawnCnt=middle_boss_every,
                                waveCnt=count, ruleType=GROWING_HP))


class Waves:
    def __init__(self, content):
        self.content = content
        self.lists = []
        self.enemy_sets = []

    def add_stage(self, wave_id, stage, deck, hp_factor=1):
        """`hp_factor` is what the battle multiplies the HP by; it is divided out so that the curve stays smooth."""
        scale = strength(stage) / hp_factor
        self._add_enemy_set(wave_id, deck[1:], deck[0].id)
        self._add_list(wave_id, STAGE_MODE, 1, [
            wave(wave_id, round(STAGE_START_HP * scale), round(STAGE_HP_STEP * scale),
                 middle_boss_every=STAGE_MIDDLE_BOSS_EVERY, count=wave_count(stage))])

    def add_coop(self):
        rebels = self._soldiers(WARLORDS)
        for block in range(COOP_WAVES // COOP_BOSS_EVERY):
            hp = rounded(COOP_BOSS_HP_FACTOR * coop_hp((block + 1) * COOP_BOSS_EVERY - 1))
            self._add_enemy_set(COOP_ID + block, rebels, block % BOSS_KINDS + 1, hp)
        self._add_list(COOP_ID, COOP_MODE, COOP_BACKGROUND, map(self._coop_wave, range(COOP_WAVES)))

    def add_nation_modes(self):
        mixed = [self._soldiers(nation)[k] for k in range(2) for nation in NATIONS]
        for region in range(REGIONS):
            enemies = mixed if region == MIXED_REGION else self._soldiers(region % len(NATIONS))
            self._add_survival(OCCUPY_ID + region, OCCUPY_MODE, enemies)
        for revolt in range(REVOLTS):
            self._add_survival(SUPPRESS_ID + revolt, SUPPRESS_MODE, self._soldiers(WARLORDS)[4 * revolt:])

    def add_tables(self):
        self.content.add_document("ZVOL_WaveTable", "WaveList", "Stages", self.lists)
        self.content.add_sheet("ZVOL_WaveEnemyExcel", self.enemy_sets)

    @staticmethod
    def _coop_wave(done):
        number = done + 1
        boss = NO_BOSS if number % COOP_MIDDLE_BOSS_EVERY else MIDDLE_BOSS if number % COOP_BOSS_EVERY else BOSS
        hp_step = (coop_hp(number) - coop_hp(done)) // SPAWNS_PER_WAVE
        return wave(COOP_ID + done // COOP_BOSS_EVERY, coop_hp(done), hp_step, boss=boss,
                    end=VICTORY if number == COOP_WAVES else NEXT_WAVE)

    def _soldiers(self, nation):
        return sorted(self.content.of_nation(nation), key=lambda general: general.rank)

    def _add_survival(self, wave_id, mode, enemies):
        self._add_enemy_set(wave_id, enemies, enemies[0].id)
        self._add_list(wave_id, mode, wave_id % BACKGROUNDS + 1, [
            wave(wave_id, NATION_START_HP, NATION_HP_STEP, speed_up=NATION_SPEED_UP,
                 middle_boss_every=NATION_MIDDLE_BOSS_EVERY, count=NATION_WAVES)])

    def _add_list(self, wave_id, mode, background, waves):
        attributes = dict(id=wave_id, modeType=mode, waveDelayTime=WAVE_DELAY, waveIntervalTime=SPAWN_INTERVAL,
                          backgoundIndex=background)
        self.lists.append(element("Stage", attributes, "Waves", list(waves)))

    def _add_enemy_set(self, set_id, enemies, boss_id, hp=0):
        row = dict(id=set_id, gainSp=SP_PER_KILL, bossGeneralId=boss_id, bossGeneralHp=hp, useBossSkillId=0)
        for step in range(SPAWNS_PER_WAVE):
            row |= {f"generalId{step + 1}": enemies[step % len(enemies)].id, f"generalClass{step + 1}": 1}
        self.enemy_sets.append(row)
