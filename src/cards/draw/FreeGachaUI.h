#pragma once

#include <array>

#include "cards/draw/GachaScreen.h"

namespace Vask {

/// Opens one to ten boxes of the player's tier for draw tickets.
class FreeGachaUI : public GachaScreen {
 public:
  static constexpr int kMostDraws = 10;

  void Bind(Binder& layout) override;
  void ShowUI(bool bShow) override;

  void OnMinusButton();
  void OnPlusButton();
  /// Draws as many as the tickets cover, at once.
  void OnMaxButton();
  void OnSliderChanged(float value);
  void OnOpenGotchaBox();
  void OnHelpButton();

  /// The draws that the tickets cover, and at least one.
  static int GetMaxCnt();

 private:
  /// Holds it to what can be chosen, and redraws.
  void SetGachaCnt(int count);
  void DrawCardDeck();
  void OnGeneralGacha(const Reply& reply, const CardTicketBoxEntity* box, int count);

  Ref<Image> boxImg_;
  Ref<Text> ticketText_;
  Ref<Text> drawCntText_;
  Ref<Text> maxButtonText_;
  Ref<Slider> drawTicketCntBar_;
  std::array<Ref<Image>, kMostDraws> drawCntIcons_;
  std::array<Ref<Node>, kMostDraws> drawCntIndicators_;

  int gachaCnt_ = 1;
};

}  // namespace Vask
