#pragma once

#include <array>

#include "cards/draw/GotchaCardInfo.h"
#include "core/tables/GameConstants.h"
#include "core/tables/GameTypes.h"
#include "core/ui/UIBase.h"

namespace Vask {

class DrawItemSlotControl;

/// All that a draw, purchase or claim has brought, in pages, with the surplus cards that were turned into silver.
class CardDrawResultUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  void ShowResultDrawItem(GotchaList drawItemInfoList);

  void OnLeftButton() { TurnTo(currentPage_ - 1); }
  void OnRightButton() { TurnTo(currentPage_ + 1); }
  void OnConfirmButton();
  void OnBackButton() override { OnConfirmButton(); }

 private:
  static constexpr int kPageSize = GameConstants::MAX_DRAW_SLOT_IN_PAGE;

  void TurnTo(int page);
  void OnEnableButton() { bEnableButton_ = true; }
  /// Draws the page.
  void SetDrawItemSlot();
  void DealIn(Node& cell, int position);
  void ShowSurplus();

  std::array<Ref<DrawItemSlotControl>, kPageSize> drawItemSlotControls_;
  Ref<Text> pageText_;
  Ref<Button> leftButton_;
  Ref<Button> rightButton_;
  Ref<Node> maxCardOverSlot_;
  std::array<Ref<Text>, CardGrade::MAX> cardOverCntTexts_;
  Ref<Text> silverCntText_;

  GotchaList drawItemInfoList_;
  int currentPage_ = 0;
  int maxPage_ = 0;
  bool bEnableButton_ = false;
};

}  // namespace Vask
