#pragma once

#include "core/Prelude.h"
#include "events/claims/Claims.h"

struct CashEventEntity;

namespace Vask {

class PrizeControl;

/// One gold milestone of the event screen.
class CashEventSlotItemControl : public Component {
 public:
  void Bind(Binder& layout) override;

  void SetSeasonPassSlot(int slotIndex, ClaimState freePassState, const CashEventEntity& cashEventInfo);
  void OnFreeSlotButton();
  void SendCashEventRewardGain(int cashEventRewardID);

 private:
  void OnCashEventRewardGain(const Reply& reply);

  Ref<PrizeControl> prize_;
  int slotIndex_ = 1;  ///< the milestone's number, which is also the id of its row
  ClaimState freePassState_ = ClaimState::Locked;
  bool isNetworkProcess_ = false;
};

}  // namespace Vask
