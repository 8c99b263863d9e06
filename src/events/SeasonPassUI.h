#pragma once

#include "events/passes/PassUI.h"

namespace Vask {

class LevelUpPassUI;

/// The season pass, which is climbed with season points and starts over with every season.
class SeasonPassUI : public PassUI {
 public:
  SeasonPassUI();
  void Bind(Binder& layout) override;

  void UpdateRemainTime();
  /// Opens the other pass over this one.
  void OnLevelUpPassUI();

  int RewardIdOf(int level, PassTrack track) const override;

 private:
  int ReachedLevel() const override;
  std::span<bool> ClaimedFlags(PassTrack track) const override;
  void UpdateHeader() override;
  void ApplyClaimReply(const Reply& reply) override;

  Ref<Text> seasonPassIndexText_;
  Ref<Text> seasonPassNameText_;
  Ref<Text> currentPassLevelText_;
  Ref<Text> passPointText_;
  Ref<Text> remainTimeNameText_;
  Ref<ProgressBar> seasonPassPointBar_;
  Ref<LevelUpPassUI> levelUpPassUI_;
};

}  // namespace Vask
