/*
 * Runs a timed banner. ShowCutInUI fills it and starts the countdown, OnFixedStep counts down, and
 * DisableUI starts the leaving animation, after which ResetUI hides the node. bShow is true only
 * until leaving begins, so the node stays visible for a while after it turns false.
 */
#include "battle/ui/CutInUI.h"

#include "core/tables/StageRows.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Animator.h"

namespace Vask {
namespace {

constexpr float kShowSeconds = 3;
constexpr float kLeaveSeconds = 1;

enum CutInType : int { kSevenStars, kHighestLevel };

}  // namespace

void CutInUI::Bind(Binder& layout) {
  layout.Field("ui_", ui_);
  layout.Field("msgText_", msgText_);
  layout.Field("charImg_", charImg_);
  layout.Field("chatImgAni_", chatImgAni_);
  layout.Field("chatBoxAni_", chatBoxAni_);
  layout.Property("nationCharSprites_", nationCharSprites_);
  layout.Tap("OnCloseButton", &CutInUI::OnCloseButton);
}

void CutInUI::OnFixedStep() {
  if (!bShow) return;
  if (timer_ <= 0) return DisableUI();
  timer_ -= kTickSeconds;
}

void CutInUI::ShowCutInUI(const CutInEntity* cutIn) {
  if (cutIn == nullptr) return;
  // A banner that is still leaving has a ResetUI pending, which would hide the new one too early.
  CancelCall(&CutInUI::ResetUI);
  SetCutIn(*cutIn);
}

void CutInUI::SetCutIn(const CutInEntity& cutIn) {
  bShow = true;
  timer_ = kShowSeconds;
  // A negative condition1 turns into a huge size_t, so the single bound check below rejects it as
  // well, and the previous picture stays.
  const auto nation = static_cast<size_t>(cutIn.condition1);
  if ((cutIn.type == kSevenStars || cutIn.type == kHighestLevel) && nation < nationCharSprites_.size()) {
    charImg_->SetPicture(nationCharSprites_[nation]);
  }
  msgText_->SetTextId(cutIn.mentLocalId);
  ui_->SetActive(true);
  ui_->SetTouchable(true);
  chatImgAni_->Reset();
  chatBoxAni_->Reset();
}

void CutInUI::DisableUI() {
  // The timer and a tap can both end the banner; only the first call gets through, so the
  // animation and ResetUI start once.
  if (!std::exchange(bShow, false)) return;
  ui_->SetTouchable(false);
  chatImgAni_->SetFlag("End", true);
  chatBoxAni_->SetTrigger("EndAni");
  CallLater(kLeaveSeconds, &CutInUI::ResetUI);
}

void CutInUI::ResetUI() { ui_->SetActive(false); }

}  // namespace Vask
