/*
 * Runs the two tabs of the event screen. ShowUI sends both list requests: the milestone reply
 * opens the screen and redraws the strip, while the buff reply redraws only its own tab. The
 * drawing methods read the shared data in DataMgr and not the reply, so a reply has to be applied
 * before they run. Between replies, the fixed step keeps the remaining time current.
 */
#include "events/EventUI.h"

#include <algorithm>

#include "cards/shop/ShopUI.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/util/TextFormat.h"
#include "core/views/BattleCardSlotControl.h"
#include "engine/controls/Button.h"
#include "engine/controls/ProgressBar.h"
#include "engine/controls/ScrollView.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "events/milestones/CashEventSlotItemControl.h"
#include "events/milestones/EventLists.h"
#include "lobby/LobbyUI.h"

namespace Vask {
namespace {

// The strip of milestones, in pixels.
constexpr float kBarLength = 4800;
constexpr float kBarStart = -2520;  // from the strip's centre
constexpr float kScrollLength = 5000;

constexpr float kScrollDelay = 0.1f;
constexpr float kShopScrollPosition = 4800;

struct BuffLook {
  int nameId;
  const char* icon;
};
// Indexed by the buff type of the event's row, so the order of the entries matters; ShowBuffs
// checks the range before it looks here.
constexpr std::array<BuffLook, 3> kLookByBuffType{{
    {DataMgr::TEXT_AWAKEN_BUFF_1, "Icon/BuffAttack"},
    {DataMgr::TEXT_CARD_DECK_INFO_ATTACK_SPEED, "Icon/BuffSpeed"},
    {DataMgr::TEXT_AWAKEN_BUFF_CRITICAL_DAMAGE, "Icon/BuffCritical"},
}};

const MyInfo& Me() { return DataMgr::Instance().myInfo_g; }

/// The share of the way from a milestone, or from 0, to the next. Nothing after the last.
float ShareBeyond(int milestone) {
  // Milestone 0 stands for none reached yet. If it has no row, the way to the first milestone is
  // measured from 0 gold.
  const CashEventEntity* reached = DataMgr::Instance().GetCashEvent(milestone);
  const CashEventEntity* next = DataMgr::Instance().GetCashEvent(milestone + 1);
  // The second test stops at the last milestone even if the table has a further row.
  if (next == nullptr || milestone == DataMgr::MAX_CASH_EVENT_LEVEL) return 0;
  const int64_t from = reached != nullptr ? reached->BuyGold : 0;
  // With milestones at 1000 and 3000 gold, a total of 1500 gives 500 / 2000 = 0.25.
  return Clamp01(ShareOf(Me().eventTotalCashGold_ - from, next->BuyGold - from));
}

}  // namespace

void EventUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("tabImgs_", tabImgs_);
  layout.Field("eventSlots_", eventSlots_);
  layout.Field("goalTexts_", goalTexts_);
  layout.Field("cashEventSlotControls_", cashEventSlotControls_);
  layout.Field("cashEventProgressBar_", cashEventProgressBar_);
  layout.Field("currentBar_", currentBar_);
  layout.Field("currentBarText_", currentBarText_);
  layout.Field("scrollContent_", scrollContent_);
  layout.Field("remainText_", remainText_);
  layout.Field("progressText_", progressText_);
  layout.Field("buffEventNameText_", buffEventNameText_);
  layout.Field("buffEventDescText_", buffEventDescText_);
  layout.Field("buffSlot_", buffSlot_);
  layout.Field("noBuff_", noBuff_);
  layout.Field("buffRows_", buffRows_);
  layout.Field("buffNameTexts_", buffNameTexts_);
  layout.Field("buffValueTexts_", buffValueTexts_);
  layout.Field("buffIcons_", buffIcons_);
  layout.Field("buffCardControls_", buffCardControls_);
  layout.Tap("OnEvent1Tab", &EventUI::OnEvent1Tab);
  layout.Tap("OnEvent2Tab", &EventUI::OnEvent2Tab);
  layout.Tap("GotoShopUI", &EventUI::GotoShopUI);
}

void EventUI::OnFixedStep() {
  if (timer_.Step()) UpdateRemainTime();
}

void EventUI::ShowUI() {
  // The tab and the time are set before the replies come, so the screen already has them when
  // OnCashEventList opens it.
  timer_.Reset();
  SelectTab(kMilestoneTab);
  UpdateRemainTime();
  SendCashEventList();
  SendBuffEventList();
}

void EventUI::SelectTab(Tab tab) {
  for (size_t i = 0; i < kTabCount; ++i) {
    tabImgs_[i]->SetSelected(i == tab);
    eventSlots_[i]->SetActive(i == tab);
  }
}

void EventUI::OnEvent1Tab() {
  PlaySound(Sounds::kButton);
  SelectTab(kMilestoneTab);
}

void EventUI::OnEvent2Tab() {
  PlaySound(Sounds::kButton);
  SelectTab(kBuffTab);
  // Redraws from the data of the last reply; switching tabs sends no new request.
  UpdateBuffUI();
}

void EventUI::GotoShopUI() {
  // Leaves by the same path as a tap on the close button, before the lobby turns its page.
  OnCloseButton();
  LobbyUI& lobby = *LobbyUI::Instance();
  lobby.GoToPage(LobbyPage::Shop);
  lobby.shopUI_->SetScrollPosition(kShopScrollPosition);
}

void EventUI::UpdateRemainTime() { remainText_->SetText(FormatRemainingTime(Me().seasonPassRemainTime_)); }

void EventUI::SendCashEventList() {
  Request request(&Api::cashEventListApi);
  HeedingRefusal(request).Send(this, &EventUI::OnCashEventList);
}

void EventUI::OnCashEventList(const Reply& reply) {
  // A failed reply ends here, so the screen is not opened by it and the stored list stays as it
  // was.
  if (!Accept(reply)) return;
  ApplyCashEventList(reply);
  SetOpen(true);
  UpdateUI();
}

void EventUI::UpdateUI() {
  // Ends as the highest id whose gold is met. This relies on the gold rising with the id, since a
  // later match overwrites an earlier one.
  int reachedMilestone = 0;
  for (int id = 1; id <= DataMgr::MAX_CASH_EVENT_LEVEL; ++id) {
    const CashEventEntity* milestone = DataMgr::Instance().GetCashEvent(id);
    // A gap in the table leaves that slot as it was and does not stop the rest.
    if (milestone == nullptr) continue;
    const bool isReached = Me().eventTotalCashGold_ >= milestone->BuyGold;
    if (isReached) reachedMilestone = id;
    goalTexts_[id - 1]->SetText(std::to_string(milestone->BuyGold));
    // Reaching comes first: a milestone short of its gold is locked whatever its claim flag says.
    const ClaimState state = ClaimStateOf(isReached, Me().bReceiveCashEvent_[id - 1]);
    cashEventSlotControls_[id - 1]->SetSeasonPassSlot(id, state, *milestone);
  }
  UpdateProgress(reachedMilestone);
  LobbyUI::Instance()->UpdateCashEventNotice();
  // The scroll is put off until after this redraw; SetScrollPos reads the claim flags only when it
  // runs.
  CallLater(kScrollDelay, &EventUI::SetScrollPos);
}

void EventUI::UpdateProgress(int reachedMilestone) {
  const int gold = Me().eventTotalCashGold_;
  // Milestones share the bar equally, however far apart their gold lies. If there were 10, with 3
  // reached and half the way to the fourth covered, the fill would be 0.3 + 0.05 = 0.35.
  const float fill = static_cast<float>(reachedMilestone) / kMilestones + ShareBeyond(reachedMilestone) / kMilestones;
  cashEventProgressBar_->SetValue(fill);
  // The marker travels from -2520 to 2280, so a fill of 0.5 puts it at 2400 - 2520 = -120.
  currentBar_->SetPosition({fill * kBarLength + kBarStart, 0});
  // A total exactly at the limit is still written as a number.
  currentBarText_->SetText(gold > DataMgr::MAX_CASH_EVENT_GOLD ? "MAX" : std::to_string(gold));
  progressText_->SetText(LocalText(DataMgr::TEXT_EVENT_PROGRESS) + " : " + FormatAmount(gold) +
                         LocalText(DataMgr::TEXT_GOLD));
}

void EventUI::SetScrollPos() {
  const auto& claimed = Me().bReceiveCashEvent_;
  // A gap counts: with the first and third claimed, this is index 1. With all claimed it is the
  // number of flags, which scrolls past the last slot's start.
  const auto firstUnclaimed = std::find(claimed.begin(), claimed.end(), false) - claimed.begin();
  // Slots are spread evenly over the scroll length, so a quarter of the milestones claimed in
  // order gives an offset of 1250.
  scrollContent_->SetOffset(static_cast<float>(firstUnclaimed) * kScrollLength / kMilestones);
}

void EventUI::SendBuffEventList() {
  Request::WithoutToken(&Api::buffEventListApi)
      .Handling({kRefused, Reply::kLoggedInElsewhere, Reply::kSanctioned, Reply::kMaintenance})
      .IgnoringOtherCodes()
      .Send(this, &EventUI::OnBuffEventList);
}

void EventUI::OnBuffEventList(const Reply& reply) {
  // Accept reports only the refusal to the player. Any other failing code handled by the request
  // ends here, without a redraw.
  if (!Accept(reply)) return;
  ApplyBuffEventList(reply);
  UpdateBuffUI();
}

void EventUI::UpdateBuffUI() {
  const DataMgr& data = DataMgr::Instance();
  // An event whose time has run out counts as none, even if its id is still stored. A running one
  // without a row does too.
  const BuffEventEntity* event = data.buffEventRemainTime_g > 0 ? data.GetBuffEvent(data.buffEventId_g) : nullptr;
  buffSlot_->SetActive(event != nullptr);
  noBuff_->SetActive(event == nullptr);
  buffEventNameText_->SetTextId(event != nullptr ? event->DescLocalID : DataMgr::TEXT_EVENT_BUFF);
  buffEventDescText_->SetTextId(event != nullptr ? event->NameLocalID : DataMgr::TEXT_NONE_EVENT);
  // The rows and cards need no clearing without an event, as their parent slot has just been
  // hidden.
  if (event == nullptr) return;
  ShowBuffGenerals(*event);
  ShowBuffs(*event);
}

void EventUI::ShowBuffGenerals(const BuffEventEntity& event) {
  for (size_t i = 0; i < kGeneralsShown; ++i) {
    // An event with fewer generals hides the spare cards, and generals beyond the third are not
    // shown.
    const bool exists = i < event.GeneralIds.size();
    buffCardControls_[i]->SetActive(exists);
    if (exists) buffCardControls_[i]->SetEventCardDeckInfo(DataMgr::Instance().GetGeneral(event.GeneralIds[i]));
  }
}

void EventUI::ShowBuffs(const BuffEventEntity& event) {
  for (size_t i = 0; i < kBuffsShown; ++i) {
    // A row needs both a type and a value, so the shorter list decides. The cast turns a negative
    // type into a huge number, which the same comparison rejects along with types that have no
    // look.
    const bool exists = i < std::min(event.BuffTypes.size(), event.BuffValues.size()) &&
                        static_cast<size_t>(event.BuffTypes[i]) < kLookByBuffType.size();
    buffRows_[i]->SetActive(exists);
    if (!exists) continue;
    const BuffLook& look = kLookByBuffType[event.BuffTypes[i]];
    buffNameTexts_[i]->SetTextId(look.nameId);
    buffIcons_[i]->SetPicture(look.icon);
    buffValueTexts_[i]->SetText(fmt::format("+{}%", event.BuffValues[i]));
  }
}

}  // namespace Vask
