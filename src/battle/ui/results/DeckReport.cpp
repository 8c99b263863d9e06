/*
 * Adds up what a deck's cards did and writes it to one player's panel. A DeckScore copies the
 * cards of a board, so later sums work on that snapshot and leave the board alone. The result
 * screens call ShowPlayer for the identity and ShowScore for the numbers, and may then overwrite
 * parts with ShowCardKills, ShowOutcome or ShowMvp. The formatting helpers are shared with those
 * screens.
 */
#include "battle/ui/results/DeckReport.h"

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "core/DataMgr.h"
#include "core/util/Saturate.h"
#include "core/util/TextFormat.h"
#include "core/views/BattleCardSlotControl.h"
#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"

namespace Vask {

DeckScore DeckScore::Of(bool bNetPlayer) { return {Board::Of(bNetPlayer).myGeneralDeck}; }

DeckScore DeckScore::OfBothLanes() {
  DeckScore sum = Of(false);
  const DeckScore second = Of(true);
  // Cards are paired by slot. Only damage and kills are summed; the level and everything else stay
  // those of the local board's card.
  for (size_t i = 0; i < sum.cards.size(); ++i) {
    sum.cards[i].attackDamage_ = SaturatingAdd(sum.cards[i].attackDamage_, second.cards[i].attackDamage_);
    sum.cards[i].killEnemy_ = SaturatingAdd(sum.cards[i].killEnemy_, second.cards[i].killEnemy_);
  }
  return sum;
}

std::int64_t DeckScore::Damage() const {
  std::int64_t sum = 0;
  for (const GeneralData& card : cards) sum = SaturatingAdd(sum, card.attackDamage_);
  return sum;
}

int DeckScore::Kills() const {
  int sum = 0;
  for (const GeneralData& card : cards) sum = SaturatingAdd(sum, card.killEnemy_);
  return sum;
}

size_t DeckScore::BestSlot() const {
  // max_element returns the first of equal maxima, so a deck that dealt no damage at all gives
  // slot 0, which is still a valid index.
  const auto dealtLess = [](const GeneralData& a, const GeneralData& b) { return a.attackDamage_ < b.attackDamage_; };
  return std::max_element(cards.begin(), cards.end(), dealtLess) - cards.begin();
}

std::string FormatShare(std::int64_t part, std::int64_t total) {
  // This also keeps a total of zero out of the division below.
  if (part <= 0 || total <= 0) return "0%";
  // In the default rounding mode 1 of 8 is 12.5 and gives "12%", while 3 of 8 is 37.5 and gives
  // "38%". Each share is rounded by itself, so a column need not add up to 100: three equal parts
  // show 33% each.
  return fmt::format("{:.0f}%", std::nearbyint(static_cast<float>(part) / static_cast<float>(total) * 100));
}

std::string FormatGain(int amount) { return fmt::format("+{}", amount); }

void DeckReport::Bind(Binder& layout) {
  layout.Field("nickNameText_", nickNameText_);
  layout.Field("rankNameText_", rankNameText_);
  layout.Field("attackTotalText_", attackTotalText_);
  layout.Field("killTotalText_", killTotalText_);
  layout.Field("nationIcon_", nationIcon_);
  layout.Field("rankIcon_", rankIcon_);
  layout.Field("winIcon_", winIcon_);
  layout.Field("loseIcon_", loseIcon_);
  layout.Field("cardDeckSlots_", cardDeckSlots_);
  layout.Field("cardDeckMaxLevelText_", cardDeckMaxLevelText_);
  layout.Field("attackRateText_", attackRateText_);
  layout.Field("killEnemyText_", killEnemyText_);
  layout.Field("mvpIcons_", mvpIcons_);
}

void DeckReport::ShowPlayer(std::string_view nickName, int nation, int tier) {
  nickNameText_->SetText(nickName);
  nationIcon_->SetPicture(PicturePaths::NationEmblem(nation));
  const PvpTierEntity* row = DataMgr::Instance().GetPvpTier(tier);
  if (row == nullptr) return;
  rankNameText_->SetTextId(DataMgr::TEXT_PVP_TIER_1 + row->tier);
  rankIcon_->SetPicture(PicturePaths::TierPair(GetRankIconIndex(row->tier)));
}

void DeckReport::ShowScore(const DeckScore& score) {
  // The deck's own total is also the base of each card's share below, so the rates compare cards
  // within one deck, not between players.
  const std::int64_t damage = score.Damage();
  attackTotalText_->SetText(fmt::format("{} {}", LocalText(DataMgr::TEXT_DAMAGE), FormatAmount(damage)));
  killTotalText_->SetText(fmt::format("{} {}", LocalText(DataMgr::TEXT_KILL), score.Kills()));
  for (size_t i = 0; i < score.cards.size(); ++i) {
    const GeneralData& card = score.cards[i];
    const int level = card.unitInGameLevel;
    cardDeckSlots_[i]->SetCardeckInfo(card, false, true);
    // The text counts levels gained above the first: level 1 shows "+0" and level 4 shows "+3".
    cardDeckMaxLevelText_[i]->SetText(level == GameConstants::MAX_UNIT_LEVEL ? "MAX" : FormatGain(level - 1));
    attackRateText_[i]->SetText(FormatShare(card.attackDamage_, damage));
  }
  ShowCardKills(score);
}

void DeckReport::ShowCardKills(const DeckScore& score) {
  for (size_t i = 0; i < score.cards.size(); ++i) killEnemyText_[i]->SetText(std::to_string(score.cards[i].killEnemy_));
}

void DeckReport::ShowOutcome(bool won) {
  // ShowPlayer changes this icon's picture but not whether it is active, so it stays hidden even
  // when ShowPlayer runs afterwards.
  rankIcon_->SetActive(false);
  winIcon_->SetActive(won);
  loseIcon_->SetActive(!won);
}

}  // namespace Vask
