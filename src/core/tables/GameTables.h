#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/tables/GameConstants.h"
#include "core/tables/GeneralRows.h"
#include "core/tables/PresentationRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/ShopRows.h"
#include "core/tables/SkillRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/Table.h"

namespace Vask {

/// Every table of the game with its lookups; `LoadGameTables` reads them. A lookup gives the first row that matches,
/// or null. Copying is cheap, as copies share their rows.
struct GameTables : GameConstants {
  // Out of line, so that those who include this do not each compile them.
  GameTables();
  GameTables(const GameTables&);
  GameTables& operator=(const GameTables&);
  ~GameTables();

  /// "none" for an id without a row and for an unknown language.
  const std::string& GetText(int textId, LanguageType language) const;

  // Generals and cards
  const GeneralEntity* GetGeneral(int id) const;
  const GeneralAwakenInfo* GetGeneralAwakenInfo(int awakenLevel) const;
  const GeneralCoupleInfo* GetGeneralCoupleInfo(int id) const;
  /// The last couple of the table whose members are all in the deck.
  const GeneralCoupleInfo* GetGeneralCoupleInfo(std::span<const int> generalIds) const;
  const SpecialGeneralEntity* GetSpecialGeneral(int category) const;
  const CardGrowthInfo* GetCardGrowthInfo(int classLevel) const;
  /// The class level at which a card of this grade starts.
  static int GetGeneralDefaultClassLevel(int rank);

  // Battles
  const BossEntity* GetBoss(int id) const;
  const StageGeneralEntity* GetStageGeneral(int id) const;
  const StageStoryEntity* GetStageStory(int id) const;
  const StageStoryEntity* GetStageStory(int nation, int year, int actIndex, int stageIndex) const;
  const StageWaveInfo* GetStageWaveInfo(int id) const;
  const WaveEnemyInfo* GetWaveEnemyInfo(int id) const;
  const SkillInfo* GetSkillInfo(int id) const;
  const SkillObjectInfo* GetSkillObjectInfo(int id) const;
  const CutInEntity* GetCutInInfo(int id) const;
  const CutInEntity* GetCutInInfoByCondition(int type, int condition1, int condition2) const;

  // Progress and rewards
  const RewardEntity* GetReward(int id) const;
  const MissionEntity* GetMission(int id) const;
  const AchieveEntity* GetAchieve(int id) const;
  const GeneralStageRewardEntity* GetGeneralStageReward(int id) const;
  const PvpTierEntity* GetPvpTier(int tier) const;
  /// The tier that these points reach, climbing from `fromTier`. A missing row ends the climb.
  int GetTierOfPoints(int rankPoint, int fromTier = 0) const;
  const PvpTierRewardEntity* GetPvpTierReward(int id) const;
  const AccountEntity* GetAccountInfo(int level) const;
  const CoopModeRewardEntity* GetCoopModeRewardInfo(int wave) const;
  const AttendanceEntity* GetAttendance(int id) const;
  const SeasonPassEntity* GetSeasonPass(int id) const;
  const LevelUpPassEntity* GetLevelUpPass(int id) const;
  const CashEventEntity* GetCashEvent(int id) const;
  const BuffEventEntity* GetBuffEvent(int id) const;
  const NationOccupyRewardEntity* GetNationOccupyReward(int ranking) const;
  const NationSuppressRewardEntity* GetNationSuppressReward(int ranking) const;

  // Shop and draws
  const ShopInfo* GetShopInfo(int id) const;
  const ShopInfo* GetShopCategory(ShopCategory category, int slotIndex) const;
  const PackageProductEntity* GetPackageProduct(int id) const;
  const CardTicketBoxEntity* GetCardTicketBoxInfo(int tier) const;
  const CardTicketBoxEntity* GetCardTicketBoxInfoById(int id) const;
  const GachaDropBoxInfo* GetGachaDropBoxInfo(int id) const;

  // The spreadsheets
  Table<LocalizeTextEntity> g_localTextExcel;
  Table<GeneralEntity> g_generalExcel;
  Table<BossEntity> g_bossExcel;
  Table<StageGeneralEntity> g_stageGeneralExcel;
  Table<StageStoryEntity> g_stageStoryExcel;
  Table<RewardEntity> g_rewardExcel;
  Table<MissionEntity> g_missionExcel;
  Table<AchieveEntity> g_achieveExcel;
  Table<GeneralStageRewardEntity> g_generalStageRewardExcel;
  Table<PvpTierEntity> g_pvpTierExcel_;
  Table<AccountEntity> g_accountExpExcel_;
  Table<CoopModeRewardEntity> g_coopModeRewardExcel_;
  Table<CardTicketBoxEntity> g_cardTicketBox_;
  Table<SeasonPassEntity> g_seasonPassExcel_;
  Table<CutInEntity> g_cutInExcel_;
  Table<AttendanceEntity> g_attendanceExcel_;
  Table<GeneralCoupleInfo> g_generalCoupleExcel_;
  Table<GeneralAwakenInfo> g_generalAwakenExcel_;
  Table<PackageProductEntity> g_packageProductExcel_;
  Table<PvpTierRewardEntity> g_pvpTierRwardExcel_;
  Table<LevelUpPassEntity> g_levelUpPassExcel_;
  Table<CashEventEntity> g_cashEventExcel_;
  Table<SpecialGeneralEntity> g_specialGeneralExcel_;
  Table<BuffEventEntity> g_buffEventExcel_;
  Table<WaveEnemyEntity> g_waveEnemyExcel_;
  Table<SkillEntity> g_skillExcel_;
  Table<SkillObjectEntity> g_skillObjectExcel_;
  Table<NationOccupyRewardEntity> g_nationOccupyRewardExcel_;
  Table<NationSuppressRewardEntity> g_nationSuppressRewardExcel_;

  // Built from the spreadsheets
  std::vector<const GeneralEntity*> g_coopEnemyList;  ///< the generals that co-operative waves are drawn from
  Table<WaveEnemyInfo> g_waveEnemyTable;
  Table<SkillInfo> g_skillTable;
  Table<SkillObjectInfo> g_skillObjectTable;

  // The XML tables
  Table<CardGrowthInfo> g_cardGrowthTable;
  Table<StageWaveInfo> g_stageWaveTable;
  Table<EffectInfo> g_effectTable;
  Table<SoundInfo> g_soundTable;
  Table<ShopInfo> g_ShopTable;
  Table<TutorialInfo> g_tutorialTable;
  Table<GachaDropBoxInfo> g_GachaDropInfoTable;
};

}  // namespace Vask
