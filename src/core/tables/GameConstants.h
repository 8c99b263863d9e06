#pragma once

#include <cstddef>
#include <utility>

namespace Vask {

/// The fixed numbers of the game. They are members of `DataMgr` too, which derives from this.
struct GameConstants {
  // Cards and decks
  static constexpr int MAX_CLASS_LEVEL = 20;
  static constexpr int MAX_UNIT_STAR_LEVEL = 7;
  static constexpr int MAX_UNIT_LEVEL = 5;  ///< in-battle level
  static constexpr int MAX_AWAKEN_LEVEL = 6;
  static constexpr int MAX_CARD_DECK_SLOT = 5;  ///< cards in a deck
  static constexpr int MAX_CARD_DECK_TEAM = 5;  ///< decks
  static constexpr int MAX_UNIT_SPOT = 15;      ///< slots of a board
  static constexpr int MAX_DRAW_SLOT_IN_PAGE = 20;

  // Starting class level by grade
  static constexpr int Start_Class_Normal = 1;
  static constexpr int Start_Class_Rare = 3;
  static constexpr int Start_Class_Hero = 5;
  static constexpr int Start_Class_Legend = 7;

  // In-battle level-up prices
  static constexpr int Unit_Level_Up_Cost_1 = 100;
  static constexpr int Unit_Level_Up_Cost_2 = 200;
  static constexpr int Unit_Level_Up_Cost_3 = 400;
  static constexpr int Unit_Level_Up_Cost_4 = 700;
  static constexpr int Start_SP_COST = 10;
  static constexpr int Add_SP_COST = 10;

  // Account and passes
  static constexpr int MAX_ACCOUNT_LEVEL = 20;
  /// A name's length in characters, which the server and the name field count alike (`CharacterCount`).
  static constexpr int MIN_NICKNAME_LENGTH = 2;
  static constexpr int MAX_NICKNAME_LENGTH = 12;
  /// Whether a name of so many characters is neither too short nor too long.
  static constexpr bool IsNameLength(std::size_t characters) {
    return std::cmp_greater_equal(characters, MIN_NICKNAME_LENGTH) &&
           std::cmp_less_equal(characters, MAX_NICKNAME_LENGTH);
  }
  /// The computer players' names: so many texts from the first on. They are here, not among the text ids, because the
  /// server names its computer players too.
  static constexpr int BOT_NAME_CNT = 20;
  static constexpr int TEXT_BOT_NAME_1 = 13001;
  static constexpr int MAX_SEASON_PASS_LEVEL = 35;
  static constexpr int MAX_SEASON_PASS_POINT_IN_LEVEL = 10;
  static constexpr int MAX_LEVEL_PASS_LEVEL = 20;
  static constexpr int MAX_CASH_EVENT_LEVEL = 12;
  static constexpr int MAX_CASH_EVENT_GOLD = 70000;
  static constexpr int MAX_ATTENDANCE = 25;
  static constexpr int MAX_DAY_SHOP_SLOT = 6;
  static constexpr int MAX_DAY_QUEST = 3;
  static constexpr int MAX_MISSION_TYPE = 40;
  static constexpr int LastNeedPointTier = 18;
  static constexpr int TopPvpTier = LastNeedPointTier + 1;

  // Stamina and entries
  static constexpr int MIN_STAMINA = 10;
  static constexpr int MAX_STAMINA = 999;
  static constexpr int MAX_COOP_STAMINA = 5;
  static constexpr int DefalutChargeStaminaCost = 10;
  static constexpr int DefalutChargeCoopStaminaCost = 10;
  static constexpr int MaxChargeCoopStaminaCost = 200;
  static constexpr int OccupyCashCost = 50;
  static constexpr int SuppressCashCost = 50;
  static constexpr int MaxOccupyPayEnterCnt = 5;
  static constexpr int MaxSuppressPayEnterCnt = 5;
  static constexpr int MAX_COOP_AD_CHARGE_CNT = 5;
  static constexpr int MAX_HISTORY_AD_CHARGE_CNT = 20;
  static constexpr int MAX_DAY_SHOP_SILVER_RESET_CNT = 3;
  static constexpr int MAX_DAY_SHOP_AD_RESET_CNT = 2;
  static constexpr int Need_Gotcha_Ticket = 40;

  // Stages and modes
  static constexpr int MAX_MAIN_MENU = 7;  ///< lobby pages
  static constexpr int MAX_ACT_INDEX = 5;
  static constexpr int MAX_STAGE_INDEX = 5;
  static constexpr int MAX_HISTORY_STAGE = 500;
  static constexpr int MAX_HISTORY_DIFFICULTY = 4;  ///< easy, normal, hard and very hard
  static constexpr int HistoryStageDifficulty = 5;
  static constexpr int MAX_GENERAL_PLAY_CNT = 9999;
  static constexpr int MAX_REGION_STATE = 14;
  static constexpr int Start_Year = 184;
  static constexpr int GeneralStageExp = 10;
  static constexpr int GeneralStageTicket = 1;
  static constexpr int HistoryStageExp = 10;

  // Battle
  static constexpr int MAX_CASTLE_HP = 3;
  static constexpr int ENEMY_TO_CASTLE_DAMAGE = 1;
  static constexpr int MIDDLE_BOSS_TO_CASTLE_DAMAGE = 2;
  static constexpr int BOSS_TO_CASTLE_DAMAGE = 2;
  static constexpr int SPAWN_HP_BOSS_DEFALUT = 50000;
  static constexpr int SPAWN_HP_ADD_BY_COUNT = 10;
  static constexpr int SPAWN_HP_ADD_BY_WAVE = 50;
  static constexpr int SPAWN_HP_FACTOR_MIDDLE_BOSS = 5;
  static constexpr float Boss_First_Skill_Active_Time = 2.0f;  ///< seconds
  static constexpr int MAX_SLOW_MOVE_DEBUFF = 3;
  static constexpr int MAX_COMBO_SKILL_CNT = 999;
  static constexpr int MAX_TARGET = 10;
  static constexpr int SkillDontMoveRate = 5;
  static constexpr float DefaultCriticalPercentage = 5.0f;
  static constexpr int DefaultCriticalDamage = 150;      ///< percent
  static constexpr int AccountLevelCriticalDamage = 10;  ///< percent for each account level above 1
  static constexpr int MAX_EFFECT_CNT = 400;

  // Timing and network
  static constexpr float Msg_short_Show_time = 1.5f;  ///< seconds
  static constexpr int Network_Laytancy_Frame = 5;
  static constexpr int Network_Unit_Laytancy_Frame = 10;
  static constexpr int Network_Enemy_Laytancy_Frame = 10;
  static constexpr float Network_Searching_Time = 5.0f;  ///< seconds until the computer steps in
};

}  // namespace Vask
