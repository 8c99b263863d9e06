/*
 * Supplies PassUI with what is particular to the season pass: its requests and reply keys, its
 * reward table, and the level and claim flags in the profile. The header adds the season's name,
 * the points within the level and the time left. Unlike the level-up pass, a claim here also
 * brings back a level and points, which ApplyClaimReply writes to the profile for the header to
 * read.
 */
#include "events/SeasonPassUI.h"

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/util/SeasonName.h"
#include "core/util/TextFormat.h"
#include "engine/controls/ProgressBar.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/LevelUpPassUI.h"

namespace Vask {
namespace {

MyInfo& Me() { return DataMgr::Instance().myInfo_g; }

}  // namespace

SeasonPassUI::SeasonPassUI()
    : PassUI({.list = &Api::seasonPassListApi,
              .claim = &Api::seasonPassRewardGainApi,
              .listKey = "seasonPass",
              .levelKey = "seasonPassRewardID",
              .claimedKey = "seasonPassGain"}) {}

void SeasonPassUI::Bind(Binder& layout) {
  PassUI::Bind(layout);
  layout.Field("seasonPassIndexText_", seasonPassIndexText_);
  layout.Field("seasonPassNameText_", seasonPassNameText_);
  layout.Field("currentPassLevelText_", currentPassLevelText_);
  layout.Field("passPointText_", passPointText_);
  layout.Field("remainTimeNameText_", remainTimeNameText_);
  layout.Field("seasonPassPointBar_", seasonPassPointBar_);
  layout.Field("levelUpPassUI_", levelUpPassUI_);
  layout.Tap("OnLevelUpPassUI", &SeasonPassUI::OnLevelUpPassUI);
}

void SeasonPassUI::UpdateHeader() {
  constexpr int kPointsInLevel = DataMgr::MAX_SEASON_PASS_POINT_IN_LEVEL;
  seasonPassNameText_->SetTextId(SeasonNameId(Me().seasonIndex_));
  seasonPassIndexText_->SetText(LocalText(DataMgr::TEXT_SEASON_PASS) + std::to_string(Me().seasonIndex_));
  currentPassLevelText_->SetText(std::to_string(Me().seasonPassLevel_));
  passPointText_->SetText(fmt::format("{}/{}", Me().seasonPassPoint_, kPointsInLevel));
  // The points are those within the current level, not a season total, so half of a level's points
  // fill the bar to 0.5.
  seasonPassPointBar_->SetValue(ShareOf(Me().seasonPassPoint_, kPointsInLevel));
  UpdateRemainTime();
}

void SeasonPassUI::UpdateRemainTime() {
  // Skips the formatting while the screen is off. The text may therefore be stale until
  // UpdateHeader or another call runs with the screen on.
  if (!IsActiveSelf()) return;
  remainTimeNameText_->SetText(LocalText(DataMgr::TEXT_SEASON_PASS_REMAIN) + " " +
                               FormatDaysAndHours(Me().seasonPassRemainTime_));
}

void SeasonPassUI::OnLevelUpPassUI() {
  PlaySound(Sounds::kButton);
  // This screen stays open beneath, which is why closing the level-up pass checks whether this one
  // is active.
  levelUpPassUI_->SetEnableUI(true);
}

int SeasonPassUI::RewardIdOf(int level, PassTrack track) const {
  const SeasonPassEntity* row = DataMgr::Instance().GetSeasonPass(level);
  // A level without a row yields 0, meaning no reward on either track.
  if (row == nullptr) return 0;
  return track == PassTrack::Royal ? row->RoyalRewardId : row->FreeRewardId;
}

int SeasonPassUI::ReachedLevel() const { return Me().seasonPassLevel_; }

// Returns a view of the profile's flags, not a copy, so a change made through the span is seen
// wherever the profile is read.
std::span<bool> SeasonPassUI::ClaimedFlags(PassTrack track) const {
  return track == PassTrack::Royal ? Me().bReceiveSeasonPassRoyal_ : Me().bReceiveSeasonPassFree_;
}

void SeasonPassUI::ApplyClaimReply(const Reply& reply) {
  // The reply gives the standing itself, not a gain, so both values replace the old ones instead
  // of being added.
  const int level = reply.Int("seasonLevel");
  const int points = reply.Int("seasonStar");
  Me().seasonPassLevel_ = level;
  Me().seasonPassPoint_ = points;
}

}  // namespace Vask
