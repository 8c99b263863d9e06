/*
 * Works on the state that scenes share: server addresses, total critical damage, battle modes, the
 * growth of general stages, shop picks and colours. `SetSystemInfo` has to run before `ApiUrl`,
 * which joins a base address from `dns_g` to a path of the stored record. The colour getters share
 * `nationColor_`, so the answer of one can depend on an earlier call to another.
 */
#include "core/DataMgr.h"

#include <algorithm>

#include "core/tables/TextLists.h"
#include "core/util/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace Vask {
namespace {

/// What one play adds to a general stage's difficulty, and what a tenth, hundredth or thousandth play adds instead.
struct GrowthPerPlay {
  int plain;
  int tenth;
  int hundredth;
  int thousandth;

  // Counts each play once, under the rarest kind it belongs to. If the limit allows 1234 plays,
  // they split into 1111 plain, 111 tenth, 11 hundredth and 1 thousandth; at 500, 1000, 2000 and
  // 10000 that makes 698500.
  int After(int playCnt) const {
    const int plays = std::clamp(playCnt, 0, DataMgr::MAX_GENERAL_PLAY_CNT);
    return plain * (plays - plays / 10) + tenth * (plays / 10 - plays / 100) +
           hundredth * (plays / 100 - plays / 1000) + thousandth * (plays / 1000);
  }
};

// Draws a row with a chance in proportion to its weight: the first pass adds the weights up, the
// second takes them off the draw until it falls below 0. With weights 3, 0 and 2, a draw of 2
// picks the first row and a draw of 3 the third.
template <class Filter>
const ShopInfo* PickByDisplayRate(const Table<ShopInfo>& shop, Filter isCandidate) {
  // A weight of 0 can never push the draw below 0, so rows that are no candidates or have a
  // negative rate are not picked.
  const auto weightOf = [&](const ShopInfo& row) { return isCandidate(row) ? std::max(row.displayRate, 0) : 0; };
  int total = 0;
  for (const ShopInfo& row : shop) total = SaturatingAdd(total, weightOf(row));
  // Leaving before the draw means that a pick without candidates uses up no random number.
  if (total == 0) return nullptr;

  int draw = Engine::Random::Game().Range(0, total);
  for (const ShopInfo& row : shop) {
    draw -= weightOf(row);
    if (draw < 0) return &row;
  }
  return nullptr;
}

/// Stores the colour of that index in `last`, if there is one, and answers `last`.
Engine::Color PickColor(std::initializer_list<std::uint32_t> colors, std::int64_t index, Engine::Color& last) {
  if (index >= 0 && index < std::ssize(colors)) last = Engine::Color::FromHex(colors.begin()[index]);
  return last;
}

int CriticalDamageOf(const CardDeckInfo& card, const GameTables& tables) {
  const CardGrowthInfo* growth = tables.GetCardGrowthInfo(card.classLevel);
  const GeneralEntity* general = tables.GetGeneral(card.id);
  // A card that lacks either row adds nothing to the total, not even its awakening bonus.
  if (growth == nullptr || general == nullptr) return 0;
  const GeneralAwakenInfo* awaken = card.awakenLevel_ > 0 ? tables.GetGeneralAwakenInfo(card.awakenLevel_) : nullptr;
  return growth->criticalDamage[general->rank] + (awaken != nullptr ? awaken->AddCriticalDamagePercent : 0);
}

}  // namespace

DataMgr::DataMgr() = default;
DataMgr::~DataMgr() = default;

const std::string& LocalText(int textId) { return DataMgr::Instance().GetLocalExcelText(textId); }

std::vector<int> DataMgr::GetIntList(std::string_view intList) {
  std::vector<int> numbers;
  for (const std::string_view item : SplitList(intList)) {
    if (const std::optional<int> number = ParseNumber<int>(item)) {
      numbers.push_back(*number);
    } else {
      Engine::Log::Warning("\"{}\" in the list \"{}\" is not a number", item, intList);
    }
  }
  return numbers;
}

void DataMgr::SetSystemInfo(MorvixSystemInfo systemInfo) {
  // The order has to match the values of `ServerType`, which index this array here and in
  // `ApiUrl`.
  dns_g = {systemInfo.DnsDev1, systemInfo.DnsDev2, systemInfo.DnsQA, systemInfo.DnsLive, systemInfo.DnsReview};
  if (!serverOverride_.empty()) dns_g.at(static_cast<int>(systemInfo.ServerType)) = serverOverride_;
  // The move comes last because the lines above still read the parameter.
  systemInfo_g = std::move(systemInfo);
}

std::string DataMgr::ApiUrl(std::string MorvixSystemInfo::*path) const {
  // An address from the command line may or may not end in the slash.
  std::string_view base = dns_g.at(static_cast<int>(systemInfo_g.ServerType));
  std::string_view operation = systemInfo_g.*path;
  // At most one slash goes from each side, so "base/" and "/login" join as "base/login", and so do
  // "base" and "login".
  if (base.ends_with('/')) base.remove_suffix(1);
  if (operation.starts_with('/')) operation.remove_prefix(1);
  return fmt::format("{}/{}", base, operation);
}

void DataMgr::ResetCriticalDamage() {
  // Account level 1 adds nothing to the default. The sum starts afresh on each call and runs in 64
  // bits, so it is cut to the range of an int only once, at the end.
  std::int64_t total = DefaultCriticalDamage + AccountLevelCriticalDamage * (std::int64_t{myInfo_g.accountLevel_} - 1);
  for (const CardPtr& card : myInfo_g.myHaveCardDeckList) total += CriticalDamageOf(*card, *this);
  totalCriticalDamage_g = SaturatingCast<int>(total);
}

void DataMgr::ClearModeFlags() {
  bReplayMode_g = bPvpMode_g = bCooperationMode_g = bPvpBotMode_g = false;
  bStageGeneralMode_g = bStageHistoryMode_g = bNationOccupyMode_g = bNationSuppressMode_g = false;
}

bool DataMgr::IsTwoLaneMode() const {
  return bStageGeneralMode_g || bStageHistoryMode_g || bNationOccupyMode_g || bNationSuppressMode_g;
}

const GeneralEntity* DataMgr::GetCoopEnemy() const {
  // An empty list also leaves the random sequence untouched.
  if (g_coopEnemyList.empty()) return nullptr;
  return g_coopEnemyList[Engine::Random::Game().Range(0, static_cast<int>(g_coopEnemyList.size()))];
}

int DataMgr::GetInGameUnitLevelUpCost(int currentLevel) {
  switch (currentLevel) {
    case 2: return Unit_Level_Up_Cost_2;
    case 3: return Unit_Level_Up_Cost_3;
    case 4: return Unit_Level_Up_Cost_4;
    // Level 1 ends up here, and so does any level outside 2 to 4.
    default: return Unit_Level_Up_Cost_1;
  }
}

int DataMgr::GetGeneralStageEnemyHp(int playCnt) { return GrowthPerPlay{500, 1000, 2000, 10000}.After(playCnt); }
// Only a thousandth play counts: 999 plays add 0, and 1000 add 10 if the limit allows them.
int DataMgr::GetGeneralStageEnemyMoveSpeedUpRate(int playCnt) { return GrowthPerPlay{0, 0, 0, 10}.After(playCnt); }
int DataMgr::GetGeneralStageEnemyCriticalRateDown(int playCnt) { return GrowthPerPlay{0, 0, 1, 0}.After(playCnt); }
int DataMgr::GetGeneralStageEnemyCriticalDamageDown(int playCnt) {
  return GrowthPerPlay{1, 10, 100, 1000}.After(playCnt);
}

const ShopInfo* DataMgr::GetShopCategory1() const {
  for (const ShopInfo& row : g_ShopTable) {
    if (row.category == ShopCategory::Featured) return &row;
  }
  return nullptr;
}

const ShopInfo* DataMgr::GetShopCategory2() const {
  return PickByDisplayRate(g_ShopTable, [](const ShopInfo& row) { return row.category == ShopCategory::Special; });
}

const ShopInfo* DataMgr::GetShopCategory3(int slotIndex) const {
  // The slot is matched against the row's `condition`, so each slot draws from its own rows.
  return PickByDisplayRate(g_ShopTable, [=](const ShopInfo& row) {
    return row.category == ShopCategory::Day && row.condition == slotIndex;
  });
}

Engine::Color DataMgr::GetNationColor(int nation) {
  return PickColor({0x1D62FE, 0x59C644, 0xDB1E2F, 0xAEB0B4, 0x3B2D44}, nation, nationColor_);
}

Engine::Color DataMgr::GetBulletColor(int nation) {
  return PickColor({0x14B7FF, 0x35C500, 0xD9000E, 0xDDDDDD, 0xB831FF}, nation, nationColor_);
}

Engine::Color DataMgr::GetNationRankColor(int nation) {
  return PickColor({0x0056FF, 0x28B006, 0xD70C0C, 0xADB6CA, 0x292233}, nation, nationColor_);
}

Engine::Color DataMgr::GetShopDayColor(int rank) {
  // Ranks count from `ShopDayRank::Normal`, which takes the first colour. The subtraction is in 64
  // bits so that an extreme rank cannot overflow.
  return PickColor({0xA0623B, 0x6AD5FF, 0xD26AFF, 0xFFB804}, std::int64_t{rank} - ShopDayRank::Normal, nationColor_);
}

Engine::Color DataMgr::GetGradeColor(int rank) const {
  switch (rank) {
    case CardGrade::Normal: return Engine::Color::FromBytes(168, 119, 71);
    case CardGrade::Rare: return Engine::Color::FromBytes(171, 171, 171);
    case CardGrade::Hero: return Engine::Color::FromBytes(261, 138, 255);
    case CardGrade::Legend: return Engine::Color::FromBytes(255, 177, 0);
    default: return nationColor_;
  }
}

}  // namespace Vask
