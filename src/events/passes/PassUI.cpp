/*
 * Runs a two-track reward ladder against the server. SetEnableUI requests the claimed steps;
 * OnList copies them into the flags behind ClaimedFlags, opens the screen, redraws it and scrolls.
 * StateOf and LevelOfInterest read those same flags, so OnRewardGain must set one before it
 * redraws. Levels count from 1, while flags and list cells count from 0.
 */
#include "events/passes/PassUI.h"

#include "core/SoundControl.h"
#include "engine/controls/RecyclingList.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

constexpr int kCloseSound = 4;

/// One reward as the server knows it.
struct Step {
  int level;
  PassTrack track;
  bool claimed;
};

}  // namespace

void PassUI::Bind(Binder& layout) {
  layout.Field("passSlotItemControls_", passSlotItemControls_);
  layout.Tap("OnCloseButton", &PassUI::OnCloseButton);
}

void PassUI::SetEnableUI(bool) {
  Request request(protocol_.list);
  HeedingRefusal(request).Send(this, &PassUI::OnList);
}

void PassUI::OnList(const Reply& reply) {
  if (!Accept(reply)) return;
  const auto steps = reply.OptionalList(protocol_.listKey, [this](const JsonObject& step) {
    return Step{step.Int(protocol_.levelKey), PassTrack{step.Int("rewardType")}, step.Bool(protocol_.claimedKey)};
  });

  for (const auto& [level, track, claimed] : steps) {
    const bool isKnownTrack = track == PassTrack::Free || track == PassTrack::Royal;
    // Both values come from the server, and the span is indexed without a check. With 30 levels,
    // level 30 writes flag 29 and level 31 is dropped.
    if (isKnownTrack && level >= 1 && level <= LevelCount()) ClaimedFlags(track)[level - 1] = claimed;
  }
  SetOpen(true);
  UpdateSeasonPass();
  passSlotItemControls_->ScrollTo(LevelOfInterest() - 1);
}

void PassUI::UpdateSeasonPass() {
  UpdateHeader();
  passSlotItemControls_->SetCount(LevelCount());
}

void PassUI::OnCloseButton() {
  PlaySound(kCloseSound);
  SetOpen(false);
}

ClaimState PassUI::StateOf(int level, PassTrack track) const {
  return ClaimStateOf(level <= ReachedLevel(), ClaimedFlags(track)[level - 1]);
}

int PassUI::LevelOfInterest() const {
  const auto isClaimed = [this](int level) {
    return ClaimedFlags(PassTrack::Free)[level - 1] && ClaimedFlags(PassTrack::Royal)[level - 1];
  };
  // With level 5 reached and levels 1 and 2 claimed on both tracks, this yields 3. With level 0
  // reached it stays at 1.
  int level = 1;
  while (level < std::min(ReachedLevel(), LevelCount()) && isClaimed(level)) ++level;
  return level;
}

void PassUI::SendRewardGain(int level, PassTrack track) {
  // A level not seen before starts as false. Both tracks of a level share the flag, and a map
  // reference stays valid while other levels are added.
  bool& busy = isNetworkProcess_[level];
  if (busy || StateOf(level, track) != ClaimState::Claimable) return;
  Request request(protocol_.claim);
  request.Field(protocol_.levelKey, level).Field("rewardType", static_cast<int>(track));
  HeedingRefusal(request).Holding(busy).Send(this, &PassUI::OnRewardGain, level, track);
}

void PassUI::OnRewardGain(const Reply& reply, int level, PassTrack track) {
  if (!Accept(reply)) return;
  ApplyClaimReply(reply);
  ClaimedFlags(track)[level - 1] = true;
  UpdateSeasonPass();
  AnnounceRewardMail();
}

}  // namespace Vask
