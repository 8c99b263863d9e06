#pragma once

#include "core/Prelude.h"
#include "engine/controls/RecyclingList.h"

namespace Vask {

class NationStateUI;
struct OccupyRankingData;

/// One player in a nation ranking, with the reward that their rank earns when the season ends.
class NationRankListItemControl : public Component, public ListCell {
 public:
  void Bind(Binder& layout) override;
  void ScrollCellIndex(int idx) override;

 protected:
  /// An id that no reward has shows no count.
  void ShowRewardCount(int rewardId);

  Ref<Image> rewardImg_;

 private:
  virtual const NationStateUI& Popup() const = 0;
  virtual void ShowReward(const OccupyRankingData& row) = 0;

  Ref<Text> rankingText_;
  Ref<Text> nickNameText_;
  Ref<Text> rankKillText_;
  Ref<Text> rewardCntText_;
  Ref<Image> nationImg_;
};

class OccupyRankListItemControl : public NationRankListItemControl {
  const NationStateUI& Popup() const override;
  void ShowReward(const OccupyRankingData& row) override;
};

class SuppressRankListItemControl : public NationRankListItemControl {
  const NationStateUI& Popup() const override;
  void ShowReward(const OccupyRankingData& row) override;
};

}  // namespace Vask
