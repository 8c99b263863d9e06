/*
 * Copies the replies about gold milestones and buff events into the shared data of DataMgr.
 */
#include "events/milestones/EventLists.h"

#include <tuple>
#include <utility>

#include "core/DataMgr.h"
#include "core/net/Reply.h"

namespace Vask {

void ApplyCashEventList(const Reply& reply) {
  MyInfo& me = DataMgr::Instance().myInfo_g;
  const int gold = reply.IntOr("payCashGold", me.eventTotalCashGold_);
  const auto milestones = reply.OptionalList("cashEvent", [](const JsonObject& milestone) {
    return std::pair(milestone.Int("cashEventRewardID"), milestone.Bool("cashEventRewardGain"));
  });

  me.eventTotalCashGold_ = gold;
  for (const auto& [id, claimed] : milestones) {
    // Ids count from 1 and flags from 0, so id 1 sets flag 0. Ids out of range are skipped, and a
    // milestone missing from the list keeps its flag.
    if (id >= 1 && id <= DataMgr::MAX_CASH_EVENT_LEVEL) me.bReceiveCashEvent_[id - 1] = claimed;
  }
}

void ApplyBuffEventList(const Reply& reply) {
  const auto events = reply.OptionalList(
      "buffEvents", [](const JsonObject& event) { return std::pair(event.Int("buffID"), event.Int("expiryTime")); });

  DataMgr& data = DataMgr::Instance();
  // An empty list sets both id and time to 0, so an earlier event does not linger.
  std::tie(data.buffEventId_g, data.buffEventRemainTime_g) = events.empty() ? std::pair(0, 0) : events.back();
}

}  // namespace Vask
