/*
 * Supplies PassUI with what is particular to the level-up pass: its requests and reply keys, its
 * reward table, and the level and claim flags in the profile. It also links to the season pass,
 * and the two screens hand over to or close one another.
 */
#include "events/LevelUpPassUI.h"

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/SeasonPassUI.h"

namespace Vask {
namespace {

MyInfo& Me() { return DataMgr::Instance().myInfo_g; }

}  // namespace

LevelUpPassUI::LevelUpPassUI()
    : PassUI({.list = &Api::levelUpPassListApi,
              .claim = &Api::levelUpRewardGainApi,
              .listKey = "levelUpPass",
              .levelKey = "levelUpPassRewardID",
              .claimedKey = "levelUpPassRewardGain"}) {}

void LevelUpPassUI::Bind(Binder& layout) {
  PassUI::Bind(layout);
  layout.Field("accountLevelText_", accountLevelText_);
  layout.Field("nationIcon_", nationIcon_);
  layout.Field("seasonPassUI_", seasonPassUI_);
  layout.Tap("OnSeasonPassUI", &LevelUpPassUI::OnSeasonPassUI);
}

void LevelUpPassUI::UpdateHeader() {
  accountLevelText_->SetText(std::to_string(Me().accountLevel_));
  const int nation = Me().myNation_;
  // A nation outside the range has no colour to look up, so the icon keeps its last one.
  if (nation >= 0 && nation < NationType::MAX) nationIcon_->SetColor(DataMgr::Instance().GetNationRankColor(nation));
}

void LevelUpPassUI::OnCloseButton() {
  PassUI::OnCloseButton();
  if (seasonPassUI_->IsActiveSelf()) seasonPassUI_->OnCloseButton();
}

void LevelUpPassUI::OnSeasonPassUI() {
  PlaySound(Sounds::kButton);
  // Not OnCloseButton, which would also close the season pass if that is already active.
  SetOpen(false);
  seasonPassUI_->SetEnableUI(true);
}

int LevelUpPassUI::RewardIdOf(int level, PassTrack track) const {
  const LevelUpPassEntity* row = DataMgr::Instance().GetLevelUpPass(level);
  // 0 stands for no reward at this level.
  if (row == nullptr) return 0;
  return track == PassTrack::Royal ? row->PassRewardId : row->FreeRewardId;
}

int LevelUpPassUI::ReachedLevel() const { return Me().accountLevel_; }

// The span views the profile's own flags, so writing through it changes the profile.
std::span<bool> LevelUpPassUI::ClaimedFlags(PassTrack track) const {
  return track == PassTrack::Royal ? Me().bReceiveLevelPassRoyal_ : Me().bReceiveLevelPassFree_;
}

}  // namespace Vask
