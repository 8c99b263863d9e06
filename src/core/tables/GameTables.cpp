/*
 * Answers the game's questions about its tables. Most lookups hand one key, or a composite second
 * key, to a table and return a pointer to the row, or null when nothing matches, so callers must
 * check before they read. A few do more: the text lookup picks a language column, the couple
 * search tests a whole deck, and the tier climb walks from row to row. The lookups are const and
 * leave the tables as they are.
 */
#include "core/tables/GameTables.h"

#include <algorithm>

namespace Vask {
namespace {

// Counts the deck's cards that are members and compares that with the size of the couple. With
// coupleCnt 2, members 11 and 12 and the deck 12, 40, 11, 7, 9, two cards match and the couple is
// complete. It counts cards, not distinct members, so it relies on a deck holding each general
// once.
bool IsComplete(const GeneralCoupleInfo& couple, std::span<const int> deck) {
  const auto first = couple.generalIds_.begin();
  // The clamp keeps the range inside the five-element array whatever the table says. Columns past
  // coupleCnt are not compared, so their contents cannot match a card.
  const auto last = first + std::clamp(couple.coupleCnt, 0, static_cast<int>(couple.generalIds_.size()));
  const auto isMember = [&](int generalId) { return std::find(first, last, generalId) != last; };
  return std::count_if(deck.begin(), deck.end(), isMember) == couple.coupleCnt;
}

}  // namespace

GameTables::GameTables() = default;
// Copies g_coopEnemyList as plain pointers, so the copy's list refers to the same general rows as
// the source's.
GameTables::GameTables(const GameTables&) = default;
GameTables& GameTables::operator=(const GameTables&) = default;
GameTables::~GameTables() = default;

const std::string& GameTables::GetText(int textId, LanguageType language) const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string none = "none";
  const LocalizeTextEntity* text = g_localTextExcel.Find(textId);
  if (text == nullptr) return none;
  switch (language) {
    case LanguageType::English: return text->enString;
    case LanguageType::Korean: return text->krString;
    case LanguageType::Jp: return text->jpString;
    case LanguageType::Cn: return text->cnString;
    case LanguageType::Tw: return text->twString;
  }
  // Reached only by a value outside the enumeration. Leaving out a default case lets compilers
  // warn when a new language has no case above.
  return none;
}

const GeneralCoupleInfo* GameTables::GetGeneralCoupleInfo(std::span<const int> generalIds) const {
  const GeneralCoupleInfo* last = nullptr;
  for (const GeneralCoupleInfo& couple : g_generalCoupleExcel_) {
    // Does not stop at the first match: a later row replaces an earlier one, so the row order of
    // the table decides which bonus a deck with several couples gets.
    if (IsComplete(couple, generalIds)) last = &couple;
  }
  return last;
}

int GameTables::GetGeneralDefaultClassLevel(int rank) {
  switch (rank) {
    case CardGrade::Rare: return Start_Class_Rare;
    case CardGrade::Hero: return Start_Class_Hero;
    case CardGrade::Legend: return Start_Class_Legend;
    // Takes Normal and any number that is not a grade, so the result is always a valid starting
    // level.
    default: return Start_Class_Normal;
  }
}

// Each row holds the points needed to leave its tier. If tiers 0, 1 and 2 need 100, 250 and 500,
// then 260 points from tier 0 pass the first two and stop at 2; exactly 250 also gives 2. The
// result is never below fromTier, so fewer points do not demote.
int GameTables::GetTierOfPoints(int rankPoint, int fromTier) const {
  int tier = fromTier;
  // The last row read is LastNeedPointTier, 18; passing it gives TopPvpTier, 19, which needs no
  // row of its own.
  for (; tier < TopPvpTier; ++tier) {
    const PvpTierEntity* row = GetPvpTier(tier);
    if (row == nullptr || rankPoint < row->tierNeedPoint) break;
  }
  return tier;
}

const GeneralEntity* GameTables::GetGeneral(int id) const { return g_generalExcel.Find(id); }
const GeneralAwakenInfo* GameTables::GetGeneralAwakenInfo(int awakenLevel) const {
  return g_generalAwakenExcel_.Find(awakenLevel);
}
const GeneralCoupleInfo* GameTables::GetGeneralCoupleInfo(int id) const { return g_generalCoupleExcel_.Find(id); }
// The key of these rows is their category column, not their id.
const SpecialGeneralEntity* GameTables::GetSpecialGeneral(int category) const {
  return g_specialGeneralExcel_.Find(category);
}
const CardGrowthInfo* GameTables::GetCardGrowthInfo(int classLevel) const { return g_cardGrowthTable.Find(classLevel); }
const BossEntity* GameTables::GetBoss(int id) const { return g_bossExcel.Find(id); }
const StageGeneralEntity* GameTables::GetStageGeneral(int id) const { return g_stageGeneralExcel.Find(id); }
const StageStoryEntity* GameTables::GetStageStory(int id) const { return g_stageStoryExcel.Find(id); }
const StageStoryEntity* GameTables::GetStageStory(int nation, int year, int actIndex, int stageIndex) const {
  // The four numbers form one key, so their order matters.
  return g_stageStoryExcel.FindBySecondKey({nation, year, actIndex, stageIndex});
}
const StageWaveInfo* GameTables::GetStageWaveInfo(int id) const { return g_stageWaveTable.Find(id); }
const WaveEnemyInfo* GameTables::GetWaveEnemyInfo(int id) const { return g_waveEnemyTable.Find(id); }
const SkillInfo* GameTables::GetSkillInfo(int id) const { return g_skillTable.Find(id); }
const SkillObjectInfo* GameTables::GetSkillObjectInfo(int id) const { return g_skillObjectTable.Find(id); }
const CutInEntity* GameTables::GetCutInInfo(int id) const { return g_cutInExcel_.Find(id); }
const CutInEntity* GameTables::GetCutInInfoByCondition(int type, int condition1, int condition2) const {
  return g_cutInExcel_.FindBySecondKey({type, condition1, condition2});
}
const RewardEntity* GameTables::GetReward(int id) const { return g_rewardExcel.Find(id); }
const MissionEntity* GameTables::GetMission(int id) const { return g_missionExcel.Find(id); }
const AchieveEntity* GameTables::GetAchieve(int id) const { return g_achieveExcel.Find(id); }
const GeneralStageRewardEntity* GameTables::GetGeneralStageReward(int id) const {
  return g_generalStageRewardExcel.Find(id);
}
const PvpTierEntity* GameTables::GetPvpTier(int tier) const { return g_pvpTierExcel_.Find(tier); }
const PvpTierRewardEntity* GameTables::GetPvpTierReward(int id) const { return g_pvpTierRwardExcel_.Find(id); }
const AccountEntity* GameTables::GetAccountInfo(int level) const { return g_accountExpExcel_.Find(level); }
const CoopModeRewardEntity* GameTables::GetCoopModeRewardInfo(int wave) const {
  return g_coopModeRewardExcel_.Find(wave);
}
const AttendanceEntity* GameTables::GetAttendance(int id) const { return g_attendanceExcel_.Find(id); }
const SeasonPassEntity* GameTables::GetSeasonPass(int id) const { return g_seasonPassExcel_.Find(id); }
const LevelUpPassEntity* GameTables::GetLevelUpPass(int id) const { return g_levelUpPassExcel_.Find(id); }
const CashEventEntity* GameTables::GetCashEvent(int id) const { return g_cashEventExcel_.Find(id); }
const BuffEventEntity* GameTables::GetBuffEvent(int id) const { return g_buffEventExcel_.Find(id); }
const NationOccupyRewardEntity* GameTables::GetNationOccupyReward(int ranking) const {
  return g_nationOccupyRewardExcel_.Find(ranking);
}
const NationSuppressRewardEntity* GameTables::GetNationSuppressReward(int ranking) const {
  return g_nationSuppressRewardExcel_.Find(ranking);
}
const ShopInfo* GameTables::GetShopInfo(int id) const { return g_ShopTable.Find(id); }
const ShopInfo* GameTables::GetShopCategory(ShopCategory category, int slotIndex) const {
  // A scoped enumeration does not convert to int by itself, hence the cast for the key.
  return g_ShopTable.FindBySecondKey({static_cast<int>(category), slotIndex});
}
const PackageProductEntity* GameTables::GetPackageProduct(int id) const { return g_packageProductExcel_.Find(id); }
const CardTicketBoxEntity* GameTables::GetCardTicketBoxInfo(int tier) const {
  // Searches by tier, the second key of a box; the lookup by id below uses the first. Both take an
  // int, so mixing them up still compiles.
  return g_cardTicketBox_.FindBySecondKey({tier});
}
const CardTicketBoxEntity* GameTables::GetCardTicketBoxInfoById(int id) const { return g_cardTicketBox_.Find(id); }
const GachaDropBoxInfo* GameTables::GetGachaDropBoxInfo(int id) const { return g_GachaDropInfoTable.Find(id); }

}  // namespace Vask
