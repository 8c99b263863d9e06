#pragma once

#include "events/passes/PassUI.h"

namespace Vask {

class SeasonPassUI;

/// The level-up pass, which has a level for each account level.
class LevelUpPassUI : public PassUI {
 public:
  LevelUpPassUI();
  void Bind(Binder& layout) override;

  /// Closes the season pass too, if that lies beneath.
  void OnCloseButton() override;
  /// Gives way to the season pass.
  void OnSeasonPassUI();

  int RewardIdOf(int level, PassTrack track) const override;

 private:
  int ReachedLevel() const override;
  std::span<bool> ClaimedFlags(PassTrack track) const override;
  void UpdateHeader() override;

  Ref<Text> accountLevelText_;
  Ref<Image> nationIcon_;
  Ref<SeasonPassUI> seasonPassUI_;
};

}  // namespace Vask
