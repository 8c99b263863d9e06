/*
 * Turns the card stacks and balances of a server reply into changes of the profile and a list of
 * results to show. Both card paths share one listing step, which merges repeats and diverts the
 * cards of a maxed general into a surplus count by rank. A draw lists first and credits from that
 * list, while the other path credits first and lists afterwards, so the class test sees the deck
 * at different moments. Money is handled apart, as the rise of the new balances over the old.
 */
#include "cards/draw/GotchaCardInfo.h"

#include <algorithm>

#include "core/DataMgr.h"
#include "core/net/JsonObject.h"
#include "core/util/Saturate.h"
#include "engine/base/Log.h"

namespace Vask {
namespace {

GotchaList ListAnew(const std::vector<CardStack>& stacks) {
  DataMgr::Instance().maxCardOverCnt_g = {};
  GotchaList list;
  for (const CardStack& stack : stacks) AddGotcha(list, stack.generalId, stack.count);
  return list;
}

}  // namespace

CardStack CardStack::Read(const JsonObject& general) { return {general.Int("id"), general.Count("count")}; }

void AddGotcha(GotchaList& list, int generalId, int cardCnt) {
  DataMgr& data = DataMgr::Instance();
  const GeneralEntity* general = data.GetGeneral(generalId);
  if (general == nullptr) return Engine::Log::Warning("Cards of the unknown general {} are not listed", generalId);

  const auto listed = std::find_if(list.begin(), list.end(),
                                   [&](const GotchaCardInfo& entry) { return entry.generalId_ == generalId; });
  const CardPtr owned = data.myInfo_g.GetMyCardDeck(generalId);
  // The list is searched before the class is looked at, so stacks of 3 and 4 cards of one general
  // make one entry of 7.
  if (listed != list.end()) {
    listed->count_ += cardCnt;
  } else if (owned && owned->classLevel >= DataMgr::MAX_CLASS_LEVEL) {
    int& surplus = data.maxCardOverCnt_g.at(general->rank);
    surplus = SaturatingAdd(surplus, cardCnt);
  } else {
    list.push_back({.generalId_ = generalId, .count_ = cardCnt});
  }
}

GotchaList ReceiveDrawnCards(const std::vector<CardStack>& stacks) {
  // Only listed entries are credited below, so cards that went into the surplus do not enter the
  // deck here.
  GotchaList list = ListAnew(stacks);
  for (GotchaCardInfo& entry : list) {
    entry.bNew_ = DataMgr::Instance().myInfo_g.AddCardDeck(entry.generalId_, SaturatingCast<int>(entry.count_));
  }
  return list;
}

GotchaList ReceiveCards(const std::vector<CardStack>& stacks) {
  for (const CardStack& stack : stacks) DataMgr::Instance().myInfo_g.AddCardDeck(stack.generalId, stack.count);
  return ListAnew(stacks);
}

MoneyGain ReceiveBalances(int cashGold, std::int64_t moneySilver) {
  DataMgr& data = DataMgr::Instance();
  MyInfo& me = data.myInfo_g;
  // The gain has to be worked out before the old balances are overwritten. With 100 gold held, a
  // reply of 150 gains 50, and one of 80 gives -20, which is raised to 0.
  const MoneyGain gain{std::max(SaturatingSub(cashGold, me.cashGold_), 0),
                       std::max<std::int64_t>(SaturatingSub(moneySilver, me.moneySilver_), 0)};
  me.cashGold_ = cashGold;
  me.moneySilver_ = moneySilver;
  if (gain.gold > 0) data.UpdateMissionProgress(MissionType::GoldGetCnt, gain.gold);
  if (gain.silver > 0) data.UpdateMissionProgress(MissionType::SilverGetCnt, SaturatingCast<int>(gain.silver));
  return gain;
}

void AddMoneyEntries(GotchaList& list, MoneyGain gain) {
  if (gain.gold > 0) list.push_back({.count_ = gain.gold, .bGold_ = true});
  if (gain.silver > 0) list.push_back({.count_ = gain.silver, .bSilver_ = true});
}

}  // namespace Vask
