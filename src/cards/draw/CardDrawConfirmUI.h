#pragma once

#include <string_view>

#include "cards/draw/GotchaCardInfo.h"
#include "core/ui/UIBase.h"

struct CardTicketBoxEntity;

namespace Vask {

class CardDrawResultUI;
struct CardDeckInfo;

/// The reveal: a box that gives up one entry at each tap. However it ends, the result grid follows.
class CardDrawConfirmUI : public UIBase {
 public:
  void Bind(Binder& layout) override;

  /// The list holds no tokens, and its cards are owned already. Without a row the box looks as it did last.
  void ShowDrawItem(GotchaList drawItemInfoList, const CardTicketBoxEntity* gotchaBoxInfo, std::string_view gotchaName);

  void OnConfirmDraw();
  void OnSkipButton();
  void OnBackButton() override { OnSkipButton(); }

  Ref<CardDrawResultUI> drawResultUI_;

 private:
  void EnableButton() { bEnableButton_ = true; }
  void showDrawItemSlot();
  void SetConfirmCnt(int count);
  void Reveal(const GotchaCardInfo& entry);
  void ShowMoney(const GotchaCardInfo& entry);
  void ShowCard(const CardDeckInfo& card);
  void ShowGrid();

  Ref<Text> titleText_;
  Ref<Text> confirmCntText_;
  Ref<Animator> gotchaAni_;
  Ref<Node> flight_;  ///< the card on its way out of the box, face down
  Ref<Node> drawItemSlot_;
  Ref<Node> newIcon_;
  Ref<Node> legendEffect_;
  Ref<Image> faceIcon_;
  Ref<Node> goldIcon_;
  Ref<Node> silverIcon_;
  Ref<Text> nameText_;

  Ref<Node> cardInfoSlot_;
  Ref<Text> gradeText_;
  Ref<Text> classText_;
  Ref<Text> haveCardCntText_;
  Ref<ProgressBar> haveCardCntBar_;
  Ref<Node> levelUpIcon_;

  Ref<Node> moneyInfoSlot_;
  Ref<Image> moneyIcon_;
  Ref<Text> moneyCntText_;

  GotchaList drawItemInfoList_;
  int confirmCnt_ = 0;  ///< entries still in the box
  bool bEnableButton_ = false;
};

}  // namespace Vask
