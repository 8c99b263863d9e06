#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/records/GeneralData.h"
#include "core/tables/GameConstants.h"

namespace Vask {

class BattleCardSlotControl;

/// What the cards of a deck achieved in a battle.
struct DeckScore {
  /// Of one board.
  static DeckScore Of(bool bNetPlayer);
  /// The local board's cards, with the damage and kills of both lanes.
  static DeckScore OfBothLanes();

  std::int64_t Damage() const;
  int Kills() const;
  /// The first of those that dealt the most damage.
  size_t BestSlot() const;

  std::array<GeneralData, GameConstants::MAX_CARD_DECK_SLOT> cards;
};

/// A share in whole percent, halves to even: "12%". "0%" of nothing.
std::string FormatShare(std::int64_t part, std::int64_t total);
/// "+12"
std::string FormatGain(int amount);

/// One player on a result screen: who it is, and what each card did. Layout: Battle/Results/DeckReport.
class DeckReport : public Component {
 public:
  void Bind(Binder& layout) override;

  /// A tier without a row leaves its name and icon as they are.
  void ShowPlayer(std::string_view nickName, int nation, int tier);
  void ShowScore(const DeckScore& score);
  /// Replaces the kills under each card, but not their total.
  void ShowCardKills(const DeckScore& score);
  /// Puts the outcome in place of the tier's icon.
  void ShowOutcome(bool won);
  void ShowMvp(size_t slot) { mvpIcons_.at(slot)->SetActive(true); }

 private:
  template <class T>
  using PerCard = std::array<Ref<T>, GameConstants::MAX_CARD_DECK_SLOT>;

  Ref<Text> nickNameText_;
  Ref<Text> rankNameText_;
  Ref<Text> attackTotalText_;
  Ref<Text> killTotalText_;
  Ref<Image> nationIcon_;
  Ref<Image> rankIcon_;
  Ref<Node> winIcon_;
  Ref<Node> loseIcon_;
  PerCard<BattleCardSlotControl> cardDeckSlots_;
  PerCard<Text> cardDeckMaxLevelText_;
  PerCard<Text> attackRateText_;
  PerCard<Text> killEnemyText_;
  PerCard<Node> mvpIcons_;
};

}  // namespace Vask
