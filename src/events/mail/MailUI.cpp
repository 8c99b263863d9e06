/*
 * Loads the mail list from the server, claims mails singly or all at once, and spreads the results
 * over the player's data and the lobby. The list lives in DataMgr, where the cells read it by
 * position, so ResetScroll follows when its length changes. A single claim applies its reply,
 * shows cards or boxes and removes the mail locally; a claim of all updates the balances and
 * fetches the list again.
 */
#include "events/mail/MailUI.h"

#include <algorithm>

#include "cards/CardManageUI.h"
#include "cards/draw/CardDrawConfirmUI.h"
#include "cards/draw/CardDrawResultUI.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/net/Request.h"
#include "core/net/Tokens.h"
#include "core/ui/PopupControlUI.h"
#include "core/util/TextFormat.h"
#include "engine/controls/Button.h"
#include "engine/controls/RecyclingList.h"
#include "engine/layout/Binder.h"
#include "lobby/LobbyUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Vask {
namespace {

/// The code of a list that is empty, and that leaves the markers as they are.
constexpr int kNoMail = 1;

std::vector<MailData>& Mails() { return DataMgr::Instance().myMailList_g; }
LobbyUI& Lobby() { return *LobbyUI::Instance(); }

// A reward of type TableRow takes its details from the reward table by id; others are built from
// the line itself, with the count as value. An id the table lacks leaves `rewardInfo_` empty,
// which FirstRewardOf reports as null.
RewardData ReadReward(const JsonObject& line) {
  RewardData reward{std::nullopt, static_cast<RewardType>(line.Int("rewardType")), line.Int("rewardCount"),
                    line.IntOr("rewardGain", 0)};
  if (reward.rewardType_ != RewardType::TableRow) {
    reward.rewardInfo_ = {.rewardType = reward.rewardType_, .rewardValue = reward.rewardCnt_, .rewardValueEx = 1};
  } else if (const RewardEntity* row = DataMgr::Instance().GetReward(line.Int("rewardId"))) {
    reward.rewardInfo_ = *row;
  }
  return reward;
}

MailData ReadMail(const JsonObject& mail) {
  return {mail.Int("mailID"), mail.Int("type"), mail.String("content"), mail.Int64("date"),
          mail.OptionalList("rewards", ReadReward)};
}

// Reads the whole reply before the player's data changes, so a read that throws would leave that
// data untouched. What it returns is what Present puts on screen.
GotchaList ReceiveClaim(const Reply& reply) {
  const int stamina = reply.Int("stamina");
  const int gold = reply.Int("cashGold");
  const int64_t silver = reply.Int64("moneySilver");
  const int tickets = reply.Int("gotchaTicket");
  const Tokens tokens = ReadTokens(reply);
  const auto stacks = reply.OptionalList("generals", CardStack::Read);

  MyInfo& me = DataMgr::Instance().myInfo_g;
  me.stamina_ = stamina;
  me.gotchaTicketCnt_ = tickets;
  me.myToken_ = tokens;
  const MoneyGain gain = ReceiveBalances(gold, silver);
  GotchaList received = ReceiveCards(stacks);
  AddMoneyEntries(received, gain);
  return received;
}

/// A line for each currency that rose.
std::string Describe(MoneyGain gain) {
  std::string text;
  if (gain.gold > 0) text = FormatAmount(gain.gold) + LocalText(DataMgr::TEXT_MAIL_GET_GOLD);
  // The break belongs between two lines: gold 5 with silver 0 gives one line and no trailing
  // break.
  if (gain.gold > 0 && gain.silver > 0) text += '\n';
  if (gain.silver > 0) text += FormatAmount(gain.silver) + LocalText(DataMgr::TEXT_MAIL_GET_SILVER);
  return text;
}

void ShowBalances() {
  Lobby().UpdateMyCash();
  Lobby().UpdateMyMoney();
}

}  // namespace

const RewardEntity* FirstRewardOf(const MailData& mail) {
  if (mail.rewardList_.empty() || !mail.rewardList_.front().rewardInfo_) return nullptr;
  return &*mail.rewardList_.front().rewardInfo_;
}

void MailUI::Bind(Binder& layout) {
  ClosableScreen::Bind(layout);
  layout.Field("mailScrollControl_", mailScrollControl_);
  layout.Field("allGetButton_", allGetButton_);
  layout.Field("cardDrawConfirmUI_", cardDrawConfirmUI_);
  layout.Field("drawResultUI_", drawResultUI_);
  layout.Tap("OnAllGetButton", &MailUI::OnAllGetButton);
}

void MailUI::ShowUI() {
  SetOpen(true);
  isNetworkProcess_ = false;
  SendMailList();
}

void MailUI::SendMailList() { Request(&Api::mailListApi).Handling({kNoMail}).Send(this, &MailUI::OnMailList); }

void MailUI::OnMailList(const Reply& reply) {
  Mails() = reply.Ok() ? reply.OptionalList("mails", ReadMail) : std::vector<MailData>();
  ResetScroll();
  if (reply.Ok()) Lobby().ShowMailMarkers(!Mails().empty());
}

void MailUI::ResetScroll() {
  mailScrollControl_->Refill(static_cast<int>(Mails().size()));
  // An empty box has nothing to claim, and its button says so by being out of reach.
  allGetButton_->SetInteractable(!Mails().empty());
}

void MailUI::CountSecond() {
  // Stops at zero: 5 becomes 4, 1 becomes 0, and 0 is raised to 1 first and so stays 0.
  for (MailData& mail : Mails()) mail.date_ = std::max<int64_t>(mail.date_, 1) - 1;
  mailScrollControl_->Refresh();
}

void MailUI::SendMailGain(const MailData& mail) {
  // `insert` reports false when the id is already in the set, which drops a second tap. OnFailure
  // and OnGetMail both take the id out; without the former, a failed request would block that mail
  // for good.
  if (!claimsUnderWay_.insert(mail.mailId_).second) return;
  Request(&Api::mailGainApi)
      .Field("mailID", mail.mailId_)
      .OnFailure([this, id = mail.mailId_] { claimsUnderWay_.erase(id); })
      .Send(this, &MailUI::OnGetMail, mail);
}

void MailUI::OnGetMail(const Reply& reply, const MailData& mail) {
  Present(mail, ReceiveClaim(reply));
  claimsUnderWay_.erase(mail.mailId_);
  // Matches by id, not by position, because the list may have been loaded anew while the request
  // was under way. It comes before ResetScroll and the markers, which go by what is left.
  std::erase_if(Mails(), [&](const MailData& stored) { return stored.mailId_ == mail.mailId_; });

  ShowBalances();
  Lobby().cardManageUI_->UpdateCardDeckList();
  Lobby().lobbyBattleUI_->UpdateGotchaTicketInfo();
  Lobby().lobbyBattleUI_->UpdateHistoryStamina();
  ResetScroll();
  Lobby().ShowMailMarkers(!Mails().empty());
}

// Shows `received` for card boxes, cards and the types from normalRandomCard to legendRandomCard,
// both included. For other types, or a mail without a known reward, no screen opens.
void MailUI::Present(const MailData& mail, GotchaList received) {
  using enum RewardType;
  const RewardEntity* reward = FirstRewardOf(mail);
  if (reward == nullptr) return;
  const RewardType type = reward->rewardType;
  if (type == GotchaCardBox) {
    const CardTicketBoxEntity* box = DataMgr::Instance().GetCardTicketBoxInfoById(reward->rewardValue);
    cardDrawConfirmUI_->ShowDrawItem(std::move(received), box, mail.content_);
  } else if (type == Card || (type >= normalRandomCard && type <= legendRandomCard)) {
    drawResultUI_->ShowResultDrawItem(std::move(received));
  }
}

void MailUI::OnAllGetButton() {
  PlaySound(Sounds::kButton);
  if (Mails().empty() || isNetworkProcess_) return;
  Request(&Api::mailAllGainApi).Holding(isNetworkProcess_).Send(this, &MailUI::OnAllGetMail);
}

void MailUI::OnAllGetMail(const Reply& reply) {
  const int gold = reply.Int("cashGold");
  const int64_t silver = reply.Int64("moneySilver");

  DataMgr::Instance().maxCardOverCnt_g = {};
  const std::string gains = Describe(ReceiveBalances(gold, silver));
  if (!gains.empty()) Lobby().poupUI_->ShowNotice(gains);
  ShowBalances();
  // This reply is read for the balances alone, so the list, the button and the markers are brought
  // up to date by a new request.
  SendMailList();
}

}  // namespace Vask
