/*
 * Shows the player's tier standing above a recycling list of reward steps. UpdateTier reads the
 * profile, works out where the ladder should stand and refreshes the lobby's marker; PlaceLadder
 * moves the list once the screen is active. A tap on a step comes back through
 * SendPvpRankTierRewardGain, and its successful reply updates the profile and runs UpdateTier
 * again.
 */
#include "events/RankTierUI.h"

#include <algorithm>

#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/TextFormat.h"
#include "core/views/PicturePaths.h"
#include "engine/controls/ProgressBar.h"
#include "engine/controls/RecyclingList.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/claims/Claims.h"
#include "events/ladder/RankTierSlotUI.h"
#include "lobby/LobbyUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Vask {
namespace {

constexpr int kCloseSound = 6;
constexpr int kStepsInTier = 4;
constexpr int kEarlierRewardFirst = 3;

MyInfo& Me() { return DataMgr::Instance().myInfo_g; }

}  // namespace

void RankTierUI::Bind(Binder& layout) {
  layout.Field("rankTierTitleText_", rankTierTitleText_);
  layout.Field("rankPointText_", rankPointText_);
  layout.Field("remainTimeText_", remainTimeText_);
  layout.Field("tierGageBar_", tierGageBar_);
  layout.Field("tierIconImg_", tierIconImg_);
  layout.Field("rankTierSlots_", rankTierSlots_);
  layout.Tap("OnCloseButton", &RankTierUI::OnCloseButton);
  rankTierSlots_->SetFiller({this, &RankTierUI::FillSlot});
}

void RankTierUI::OnFixedStep() {
  if (timer_.Step()) UpdateRemainTime();
}

void RankTierUI::SetEnableUI(bool show) {
  SetOpen(show);
  // Has to follow SetOpen, as PlaceLadder does nothing on an inactive screen. A position worked
  // out while closed is applied here.
  PlaceLadder();
  UpdateRemainTime();
}

void RankTierUI::OnCloseButton() {
  PlaySound(kCloseSound);
  SetOpen(false);
}

void RankTierUI::UpdateTier() {
  const DataMgr& data = DataMgr::Instance();
  // With no row for the tier, the title, bar and ladder position keep their values while the rest
  // is still updated.
  if (const PvpTierEntity* tier = data.GetPvpTier(Me().pvpRankTier_)) ShowStanding(*tier);
  tierIconImg_->SetPicture(PicturePaths::TierPair(GetLobbyRankIconIndex(Me().pvpRankTier_)));
  UpdateRemainTime();

  const auto& steps = data.g_pvpTierRwardExcel_;
  // The count is set before placing, because FillSlot derives each step's id from it.
  rankTierSlots_->SetCount(static_cast<int>(steps.size()));
  PlaceLadder();
  // The marker follows the ladder, so that it goes out with the last reward claimed.
  LobbyUI::Instance()->lobbyBattleUI_->rankRedDot_->SetActive(
      std::any_of(steps.begin(), steps.end(), RankTierSlotUI::IsGetReady));
}

void RankTierUI::ShowStanding(const PvpTierEntity& tier) {
  // A tier's need is its upper end, so its lower end is the need of the tier below, or 0 for the
  // lowest. From 1000 to 1400, 1100 points fill 100 / 400 = 0.25 and read 1100/1400.
  const PvpTierEntity* below = DataMgr::Instance().GetPvpTier(tier.tier - 1);
  const int64_t from = below != nullptr ? below->tierNeedPoint : 0;
  const int points = Me().pvpRankTierPoint_;
  const bool isTop = tier.tier >= DataMgr::TopPvpTier;
  rankTierTitleText_->SetTextId(tier.nameLocalId);
  tierGageBar_->SetValue(isTop ? 1 : ShareOf(points - from, tier.tierNeedPoint - from));
  rankPointText_->SetText(isTop ? "MAX" : fmt::format("{}/{}", points, tier.tierNeedPoint));
  // The list counts from its top, where the highest step is, so the top tier gives 0 and lower
  // tiers come closer to 1.
  ladderPosition_ = 1 - Clamp01(ShareOf(tier.tier, DataMgr::TopPvpTier));
}

void RankTierUI::PlaceLadder() {
  if (!IsActive() || !ladderPosition_) return;
  rankTierSlots_->SetNormalized(*ladderPosition_);
  rankTierSlots_->Refresh();
  // Used once, so reopening the screen without a new UpdateTier leaves the list where it was.
  ladderPosition_.reset();
}

void RankTierUI::FillSlot(Node& cell, int index) {
  // Turns the list upside down, for ids running from 1 to the count. With 20 steps, index 0 is id
  // 20, the fourth step of its tier, and index 19 is id 1, a tier's first step.
  const int id = rankTierSlots_->Count() - index;
  cell.Get<RankTierSlotUI>()->SetRankTierSlot(DataMgr::Instance().GetPvpTierReward(id), (id - 1) % kStepsInTier);
}

void RankTierUI::UpdateRemainTime() { remainTimeText_->SetText(FormatRemainingTime(Me().seasonPassRemainTime_)); }

void RankTierUI::SendPvpRankTierRewardGain(int rewardPoint) {
  // A step's flag is created as false on first use. References into a std::map survive later
  // insertions, so the request can hold this one while other steps are claimed.
  bool& busy = isNetworkProcess_[rewardPoint];
  if (busy) return;
  PlaySound(Sounds::kButton);
  Request(&Api::tierRewardGainApi)
      .Field("rewardPoint", rewardPoint)
      .Handling({kRefused, kEarlierRewardFirst})
      .IgnoringOtherCodes()
      .Holding(busy)
      .Send(this, &RankTierUI::OnPvpRankTierRewardGain);
}

void RankTierUI::OnPvpRankTierRewardGain(const Reply& reply) {
  // Handled before Accept, which would drop this code without telling the player that an earlier
  // reward comes first.
  if (reply.Result() == kEarlierRewardFirst) return ShowToast(DataMgr::TEXT_EVENT_FIRST_PREV_GET_REWARD);
  if (!Accept(reply)) return;
  // Stored before UpdateTier, since the slots and the marker compare each step with this value.
  Me().pvpRankTierRecievedReward_ = reply.Int("rewardPoint");
  UpdateTier();
  AnnounceRewardMail();
}

}  // namespace Vask
