#pragma once

#include "events/rankings/MatchListCell.h"

namespace Vask {

/// A match of the records, which can be reported.
class RecodeListCell : public MatchListCell {
 public:
  void Bind(Binder& layout) override;
  void OnReportButton();

 protected:
  Ref<Text> rankPointText_;
  int slotIndex_ = 0;
};

/// A duel: its outcome and the opponent.
class PvpRecodeListSlotControl : public RecodeListCell {
 public:
  void Bind(Binder& layout) override;
  void ScrollCellIndex(int index) override;

 private:
  Ref<Text> winLoseText_;
};

/// A co-operative match: the pair and the wave they reached.
class CoopRecodeListSlotControl : public RecodeListCell {
 public:
  void Bind(Binder& layout) override;
  void ScrollCellIndex(int index) override;

 private:
  Ref<Text> waveText_;
};

}  // namespace Vask
