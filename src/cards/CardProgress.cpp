/*
 * Answers what a card needs for its next class or awakening, and whether it is in the current
 * team. The functions change nothing: they compare the card with the growth and awakening tables
 * and with the player's profile. HasCopiesToUpgrade builds on UpgradePriceOf, and AwakeningRefusal
 * expects the step that NextAwakeningOf finds, once the caller has ruled out null.
 */
#include "cards/CardProgress.h"

#include <algorithm>

#include "core/DataMgr.h"

namespace Vask {

bool IsAtTopClass(const CardDeckInfo& card) { return card.classLevel >= DataMgr::MAX_CLASS_LEVEL; }

std::optional<UpgradePrice> UpgradePriceOf(const CardDeckInfo& card) {
  const CardGrowthInfo* growth = DataMgr::Instance().GetCardGrowthInfo(card.classLevel);
  const int grade = card.generalInfo_->rank;
  // The grade indexes both price arrays below, so it is checked against their range first.
  if (IsAtTopClass(card) || growth == nullptr || grade < 0 || grade >= CardGrade::MAX) return std::nullopt;
  return UpgradePrice{growth->nextLevelNeedCnt[grade], growth->nextLevelNeedMoney[grade]};
}

bool HasCopiesToUpgrade(const CardDeckInfo& card) {
  const std::optional<UpgradePrice> price = UpgradePriceOf(card);
  // Looks at copies alone; silver is not compared here.
  return price && card.haveCnt >= price->copies;
}

const GeneralAwakenInfo* NextAwakeningOf(const CardDeckInfo& card) {
  // Capping before adding 1 keeps the result within the table's top level: a card at the top gets
  // that level again and not one beyond it.
  return DataMgr::Instance().GetGeneralAwakenInfo(std::min(card.awakenLevel_, DataMgr::MAX_AWAKEN_LEVEL - 1) + 1);
}

int NationTokensFor(const CardDeckInfo& card) {
  const int nation = card.generalInfo_->nation;
  return nation >= 0 && nation < NationType::MAX ? DataMgr::Instance().myInfo_g.myToken_[nation] : 0;
}

// The first failed check decides the text. The top level must be tested first, since
// NextAwakeningOf still returns a step there.
std::optional<int> AwakeningRefusal(const CardDeckInfo& card, const GeneralAwakenInfo& step) {
  const MyInfo& me = DataMgr::Instance().myInfo_g;
  if (card.awakenLevel_ >= DataMgr::MAX_AWAKEN_LEVEL) return DataMgr::TEXT_MAX_AWAKEN_LEVEL;
  if (card.classLevel < step.needLevel) return DataMgr::TEXT_NOT_ENOUGH_AWAKEN_LEVEL;
  if (me.moneySilver_ < step.needSilver) return DataMgr::TEXT_NOT_ENOUGH_SILVER;
  if (NationTokensFor(card) < step.needNationToken || me.myToken_[TokenType::SuppressToken] < step.needSuppressToken ||
      me.myToken_[TokenType::PopularToken] < step.needPopularToken) {
    return DataMgr::TEXT_NOT_ENOUGH_AWAKEN_MATERIAL;
  }
  return std::nullopt;
}

bool IsInCurrentTeam(int generalId) {
  const Deck& team = DataMgr::Instance().myInfo_g.CurrentDeck();
  return std::find(team.begin(), team.end(), generalId) != team.end();
}

}  // namespace Vask
