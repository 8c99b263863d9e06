#pragma once

#include <map>
#include <optional>

#include "core/ui/UIBase.h"
#include "lobby/SecondTimer.h"

struct PvpTierEntity;

namespace Vask {

class Reply;

/// The player's tier and rank points, over the ladder of tier rewards, whose first step is at the bottom.
class RankTierUI : public UIBase {
 public:
  void Bind(Binder& layout) override;
  void OnFixedStep() override;

  void SetEnableUI(bool show);
  /// Redraws it from the profile, and lights the battle tab's marker if a step can be claimed.
  void UpdateTier();
  void OnCloseButton() override;
  void OnBackButton() override { OnCloseButton(); }

  /// Asks for the rewards of the step at those points, unless that is being done already.
  void SendPvpRankTierRewardGain(int rewardPoint);

 private:
  void ShowStanding(const PvpTierEntity& tier);
  void PlaceLadder();
  void FillSlot(Node& cell, int index);
  void UpdateRemainTime();
  void OnPvpRankTierRewardGain(const Reply& reply);

  Ref<Text> rankTierTitleText_;
  Ref<Text> rankPointText_;
  Ref<Text> remainTimeText_;
  Ref<ProgressBar> tierGageBar_;
  Ref<Image> tierIconImg_;
  Ref<RecyclingList> rankTierSlots_;

  /// Where the ladder is to stand, from 0 at its top to 1, once it is shown and has a length.
  std::optional<float> ladderPosition_;
  /// By the step's points, as a cell may come to show another while its claim is under way.
  std::map<int, bool> isNetworkProcess_;
  SecondTimer timer_;
};

}  // namespace Vask
