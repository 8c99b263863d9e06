/*
 * Changes the profile in memory: cards, tier, level and currencies. Tables come from `DataMgr`,
 * which is also told to reset its critical damage when cards are added.
 */
#include "core/records/MyInfo.h"

#include <algorithm>

#include "core/DataMgr.h"
#include "core/util/Saturate.h"
#include "engine/base/Log.h"

namespace Vask {

CardPtr MyInfo::GetMyCardDeck(int id) const { return FindCard(myHaveCardDeckList, id); }

bool MyInfo::AddCardDeck(int id, int addCnt) {
  if (const CardPtr owned = GetMyCardDeck(id)) {
    // `GetMyCardDeck` shares the card with the list, so the new count shows wherever that card is
    // held.
    owned->haveCnt = SaturatingAdd(owned->haveCnt, addCnt);
    return false;
  }
  CardPtr card = MakeCard(id, addCnt);
  if (!card) {
    Engine::Log::Warning("No card is added for the unknown general {}", id);
    return false;
  }
  myHaveCardDeckList.push_back(std::move(card));
  DataMgr::Instance().ResetCriticalDamage();
  return true;
}

void MyInfo::AddCardDeck(int id) {
  // A new card starts with 0 copies, since the card itself is the first one. The other overload
  // resets the critical damage for a new card, so the next line does it in the remaining cases.
  const bool isNew = AddCardDeck(id, IsMyCardDeck(id) ? 1 : 0);
  if (!isNew) DataMgr::Instance().ResetCriticalDamage();
}

// The present tier goes in with the points, whereas `GetEnemyRankTier` judges by the points alone.
void MyInfo::UpdateRankTier() { pvpRankTier_ = DataMgr::Instance().GetTierOfPoints(pvpRankTierPoint_, pvpRankTier_); }

int MyInfo::GetEnemyRankTier(int rankPoint) { return DataMgr::Instance().GetTierOfPoints(rankPoint); }

bool MyInfo::UpdateAccountLevel() {
  const int levelBefore = accountLevel_;
  // One call can gain several levels. If levels 1 and 2 needed 100 and 200, 250 experience at
  // level 1 would end as level 2 with 150 left. At the top level, or where a row is missing, the
  // rest is kept.
  for (; accountLevel_ < DataMgr::MAX_ACCOUNT_LEVEL; ++accountLevel_) {
    const AccountEntity* level = DataMgr::Instance().GetAccountInfo(accountLevel_);
    if (level == nullptr || accountCurrentExp_ < level->NeedExp) break;
    accountCurrentExp_ -= level->NeedExp;
  }
  return accountLevel_ > levelBefore;
}

void MyInfo::SpendCash(int cash) {
  if (cashGold_ >= cash) cashGold_ = SaturatingSub(cashGold_, cash);
}

void MyInfo::SpendMoney(int money) {
  if (moneySilver_ >= money) moneySilver_ = SaturatingSub(moneySilver_, money);
}

bool MyInfo::IsHaveAchieve(MissionType conditionType) {
  const std::vector<MyQuestData>& quests = DataMgr::Instance().myAchieve_g.myAchieveQuestList_;
  return std::any_of(quests.begin(), quests.end(),
                     [&](const MyQuestData& quest) { return quest.questConditionType_ == conditionType; });
}

void MyInfo::ResetMyInfo() {
  myNation_ = 0;
  accountLevel_ = 1;
  accountCurrentExp_ = 0;
  cashGold_ = 0;
  moneySilver_ = 0;
  gotchaTicketCnt_ = 0;
  seasonPassLevel_ = 1;
  seasonPassPoint_ = 0;
  seasonPassRemainTime_ = 0;
  bReceiveSeasonPassRoyal_ = {};
  bReceiveSeasonPassFree_ = {};
  bReceiveLevelPassRoyal_ = {};
  bReceiveLevelPassFree_ = {};
  bDayShopCompleted_ = {};
  // Team 0 exists, so `CurrentDeck` stays in range after the reset.
  currentCardDeckTeamIndex_ = 0;
  myCardDeckSettings = {};
  // This drops the list's share of each card; a view that holds a `CardPtr` keeps its card.
  myHaveCardDeckList.clear();
  myStageHistoryHighStageIndex_ = {};
}

}  // namespace Vask
