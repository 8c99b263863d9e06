#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/controls/RecyclingList.h"

struct RewardEntity;

namespace Vask {

class PassUI;
class PrizeControl;
enum class PassTrack;

/// One level of a pass, with the rewards of both tracks. Layout: Events/PassCell.
class PassSlotItemControl : public Component, public ListCell {
 public:
  void Bind(Binder& layout) override;
  void ScrollCellIndex(int index) override { SetSeasonPassSlot(index + 1); }

  void SetSeasonPassSlot(int slotIndex);
  void OnPassSlotButton();
  void OnFreeSlotButton();

 protected:
  virtual std::string CountOf(const RewardEntity& reward) const;

 private:
  PassUI& Pass() const;
  void ShowTrack(PrizeControl& prize, PassTrack track);
  void Claim(PassTrack track);

  Ref<Text> passLevelText_;
  Ref<PrizeControl> royalPrize_;
  Ref<PrizeControl> freePrize_;
  Ref<Node> seasonPassGageSlot_;  ///< the link to the level before
  Ref<Node> seasonPassGageBar_;
  Ref<Image> levelBadge_;
  int slotIndex_ = 1;  ///< the level
};

/// The same for the level-up pass, whose boxes may come several at a time.
class LevelUpPassSlotItemControl : public PassSlotItemControl {
 protected:
  std::string CountOf(const RewardEntity& reward) const override;
};

}  // namespace Vask
