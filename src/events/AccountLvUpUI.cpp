/*
 * Shows the player's account level and plays the "Start" animation in the skin of their nation,
 * moving on to "Idle" when an animation completes.
 */
#include "events/AccountLvUpUI.h"

#include <array>

#include "core/DataMgr.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Animator.h"

namespace Vask {
namespace {

// Indexed by nation number, so the order must follow NationType.
constexpr std::array<std::string_view, NationType::MAX> kSkinByNation{"Blue", "Green", "Red", "White", "Dark"};

}  // namespace

void AccountLvUpUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("levelText_", levelText_);
  layout.Field("levelUpAni_", levelUpAni_);
}

void AccountLvUpUI::OnCreate() {
  levelUpAni_->completed.Subscribe(this, [this](const std::string&) { OnEndAni(); });
}

void AccountLvUpUI::SetEnableUI(bool bShow) {
  SetOpen(bShow);
  if (!bShow) return;
  const MyInfo& me = DataMgr::Instance().myInfo_g;
  levelText_->SetText(std::to_string(me.accountLevel_));
  // The cast turns a negative nation into a huge number, so one comparison covers both ends;
  // outside the table the animator keeps its present skin.
  if (static_cast<size_t>(me.myNation_) < kSkinByNation.size()) levelUpAni_->SetSkin(kSkinByNation[me.myNation_]);
  levelUpAni_->Play("Start", false);
}

void AccountLvUpUI::OnEndAni() { levelUpAni_->Play("Idle", true); }

}  // namespace Vask
