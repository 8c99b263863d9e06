/*
 * Computes the limits, prices and texts for history and co-operative stamina and refills it
 * through the server. The numbers come from the shared profile in DataMgr, which is also where
 * replies are written, so a caller that asks again after a reply gets the new values. A refill by
 * advertisement passes the limit check, then the advertisement, then the same SendCharge that a
 * payment in gold uses.
 */
#include "lobby/Stamina.h"

#include <algorithm>
#include <utility>

#include "core/DataMgr.h"
#include "core/net/Request.h"
#include "core/services/AppLovinMgr.h"
#include "core/ui/TipMsgUI.h"
#include "core/util/TextFormat.h"
#include "engine/device/WallClock.h"
#include "lobby/LobbyUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Vask::Stamina {
namespace {

// The reply code that SendCharge handles itself, by showing a message instead of refilling.
constexpr int kNotEnoughGold = 2;

using ProfileField = std::pair<std::string_view, int MyInfo::*>;

// Returns a reference to the shared profile, so an assignment through it changes what every screen
// reads.
MyInfo& Me() { return DataMgr::Instance().myInfo_g; }

/// Copies the history and co-operative counters, which both replies carry, and the further fields.
void CopyToProfile(const Reply& reply, std::vector<ProfileField> fields) {
  fields.insert(fields.end(), {{"stamina", &MyInfo::stamina_},
                               {"coopStamina", &MyInfo::coopStamina_},
                               {"chargeStaminaAdCnt", &MyInfo::historyAdChargeCnt_},
                               {"chargeCoOpStaminaAdCnt", &MyInfo::coopADChargeCnt_},
                               {"chargeCoOpStaminaCnt", &MyInfo::coopCashChargeCnt_}});
  // The fields are read into a copy that replaces the profile in one step, so the profile never
  // holds half of a reply.
  MyInfo updated = Me();
  for (const auto& [key, field] : fields) updated.*field = reply.Int(key);
  Me() = std::move(updated);
}

}  // namespace

// Level 1 gives MIN_STAMINA, and each further level adds one up to MAX_STAMINA. With limits of 5
// and 20, for example, level 3 gives 3 + 4 = 7 and level 50 gives 16 + 4 = 20. Capping the level
// before the addition keeps a huge level from overflowing.
int HistoryMax() {
  constexpr int kAboveLevel = DataMgr::MIN_STAMINA - 1;
  return std::min(Me().accountLevel_, DataMgr::MAX_STAMINA - kAboveLevel) + kAboveLevel;
}

// The first purchase costs the base price and the third, with a count of 2, three times as much. A
// negative count is treated as 0.
int CoopEntryPrice() {
  constexpr int kHighestCount = 1'000'000;  // so that no count from the server overflows the price
  return (std::clamp(Me().coopCashChargeCnt_, 0, kHighestCount) + 1) * DataMgr::DefalutChargeCoopStaminaCost;
}

int Left(Kind kind) { return kind == Kind::Coop ? Me().coopStamina_ : Me().stamina_; }

std::string CountText(Kind kind) {
  return fmt::format("{}/{}", Left(kind), kind == Kind::Coop ? DataMgr::MAX_COOP_STAMINA : HistoryMax());
}

std::string RefillCountdownText() {
  return LocalText(DataMgr::TEXT_ATTENDANCE_REMAIN_TIME) + " " +
         FormatClock(WallClock::Instance().UntilMidnight().count());
}

bool HasAdChargesLeft(Kind kind) {
  return kind == Kind::Coop ? Me().coopADChargeCnt_ < DataMgr::MAX_COOP_AD_CHARGE_CNT
                            : Me().historyAdChargeCnt_ < DataMgr::MAX_HISTORY_AD_CHARGE_CNT;
}

// Without a kind the request leaves out staminaType, and a refusal speaks of missing entry tickets
// instead of gold.
void SendCharge(Payment payment, std::optional<Kind> kind, Callback<> onCharged, bool* busy) {
  Request request(&Api::chargeStaminaApi);
  request.Field("payType", static_cast<int>(payment)).Handling({kNotEnoughGold});
  if (kind) request.Field("staminaType", static_cast<int>(*kind));
  if (busy != nullptr) request.Holding(*busy);
  request.Send(onCharged.Owner(), [kind, onCharged](const Reply& reply) {
    if (!reply.Ok()) {
      return ShowToast(kind ? DataMgr::TEXT_NOT_ENOUGH_GOLD : DataMgr::TEXT_CHALLENGE_NOT_ENOUGH_ENTER_TICKET);
    }
    // The profile has to be updated first, because the header and the battle page are redrawn from
    // it; onCharged comes last and so finds everything current.
    CopyToProfile(reply, {{"cashGold", &MyInfo::cashGold_}});
    LobbyUI& lobby = *LobbyUI::Instance();
    lobby.UpdateMyCash();
    lobby.lobbyBattleUI_->UpdateCoopStamina();
    lobby.lobbyBattleUI_->UpdateHistoryStamina();
    onCharged();
  });
}

// The daily limit is checked before the stamina, so a player who has used it up gets the message
// even with stamina left. With charges and stamina both left, nothing happens.
void ChargeEmptyByAd(Kind kind, Callback<> onCharged) {
  if (!HasAdChargesLeft(kind)) return ShowToast(DataMgr::TEXT_NO_MORE_COOP_AD_CHARGE);
  if (Left(kind) > 0) return;
  WatchAd({onCharged.Owner(), [kind, onCharged] {
             DataMgr::Instance().UpdateMissionProgress(MissionType::AdWatchCnt, 1);
             SendCharge(Payment::Ad, kind, onCharged);
           }});
}

// Adds the counts of the two nation modes to the shared ones. It redraws nothing, so showing the
// new numbers is up to the caller.
void ApplyRefresh(const Reply& reply) {
  CopyToProfile(reply, {{"conquestStamina", &MyInfo::occupyStamina_},
                        {"suppressionStamina", &MyInfo::suppressStamina_},
                        {"conquestPayTicket", &MyInfo::occupyPayEnterCnt_},
                        {"suppressionPayTicket", &MyInfo::suppressPayEnterCnt_}});
}

}  // namespace Vask::Stamina
