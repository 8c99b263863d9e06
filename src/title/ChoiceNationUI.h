#pragma once

#include <array>

#include "core/tables/GameConstants.h"
#include "core/tables/GameTypes.h"
#include "core/ui/UIBase.h"

namespace Vask {

class BattleCardSlotControl;
class NicknameUI;

/// A new account's choice of nation, with a preview of each one's starter deck. Layout: Title/ChoiceNationUI.
class ChoiceNationUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  void ShowChoiceNationUI();

  Ref<NicknameUI> nickNameUI_;

 private:
  void OnNationButton(int index);
  void OnSelectNationButton();
  void SetNationSlot();
  void ShowStarterDeck();
  void HighlightBanner();

  Ref<Text> nationDescText_;
  Ref<Text> leaderDescText_;
  Ref<Image> leaderImg_;
  std::array<Ref<Node>, NationType::MAX> selectedNationIcons;
  std::array<Ref<Node>, NationType::MAX> nationIcons;
  std::array<Ref<BattleCardSlotControl>, GameConstants::MAX_CARD_DECK_SLOT> cardDeckSlots_;

  Vec2 selectedScale_{1.3f, 1.3f};
  /// The highlight pops from the one to the other.
  Vec2 startScale{2, 2};
  Vec2 originScale{0.8f, 0.8f};
  int selectedIndex_ = 0;
};

}  // namespace Vask
