#pragma once

#include "events/rankings/MatchListCell.h"

namespace Vask {

/// A player in the ranking of duels.
class PvpRankListItemSlotControl : public MatchListCell {
 public:
  void Bind(Binder& layout) override;
  void ScrollCellIndex(int index) override;

 private:
  Ref<Text> rankingText_;
  Ref<Text> rankPointText_;
};

/// A pair in the co-operative ranking, whose place is its position in the list.
class CoopRankListItemSlotControl : public MatchListCell {
 public:
  void Bind(Binder& layout) override;
  void ScrollCellIndex(int index) override;

 private:
  Ref<Text> rankingText_;
  Ref<Text> waveText_;
};

}  // namespace Vask
