/*
 * Brings the lobby scene up and decides what the player sees first. OnStart works through its
 * steps behind a cover: it resets state left by the last visit, fills the header and pages, sends
 * the first requests, and then carries out whatever the last battle asked for next. If that leads
 * straight into another battle, the cover stays in place; otherwise Uncover lifts it and the front
 * notices are looked at. Settings keeps the day on which each daily reset was last done.
 */
#include <utility>

#include "cards/CardManageUI.h"
#include "cards/shop/ShopUI.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/services/AppLovinMgr.h"
#include "core/ui/FadeControlUI.h"
#include "core/util/ClockSeed.h"
#include "engine/base/Settings.h"
#include "engine/device/WallClock.h"
#include "events/AchieveUI.h"
#include "events/RankTierUI.h"
#include "events/mail/MailUI.h"
#include "events/notices/TitleNoticeUI.h"
#include "lobby/ChallengeUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/nation/NationOccupyUI.h"
#include "lobby/nation/NationSuppressUI.h"
#include "match/ui/LobbyBattleUI.h"

namespace Vask {
namespace {

// Shorter than kInputDelay, so the fade has been running for 0.25 s when EnableButton is first
// called. Changing either value changes how much of the lobby can be seen when it starts to
// answer.
constexpr float kFadeOutDelay = 0.75f;
constexpr float kInputDelay = 1;

/// Stores today's day of the month under the key. True when it held another.
bool IsNewDayFor(std::string_view key) {
  const int today = static_cast<int>(static_cast<unsigned>(WallClock::Instance().Today().day()));
  // The default of -1 matches no day, so a key that was never stored counts as a new day. The day
  // is stored before true is returned, so a second call with the same key on that day gives false,
  // and the caller has to act on the true at once.
  if (Settings::Instance().GetInt(key, -1) == today) return false;
  Settings::Instance().SetInt(key, today);
  return true;
}

}  // namespace

void LobbyUI::OnStart() {
  DataMgr& data = DataMgr::Instance();
  Time::SetScale(1);
  // EnableButton compares the player's taps with this moment, so it is taken before the slower
  // work of filling the lobby.
  enteredAt_ = Time::Ticks();
  isLobbyScene_ = true;
  fadeControl_->Cover();
  Random::Game().Seed(SeedFromClock());
  if (AppLovinMgr* ads = AppLovinMgr::Instance()) ads->Init();
  ResetCriticalDamage();
  ResetDayShopOnNewDay();
  // Cleared before UpdateRankTier, and both come before ShowHeader, which looks up the tier's name
  // from this value.
  data.myInfo_g.pvpRankTier_ = 0;
  data.myInfo_g.UpdateRankTier();

  ShowHeader();
  ShowPages();
  dayChangeRemainTime_ = data.myInfo_g.resetRemainingTime_;
  SendFirstFeeds();
  data.optionInfo_g.Load();
  SoundControl::Instance().PlayBGM(Sounds::kLobbyMusic);
  ConnectTutorial();
  StartFirstTutorial();

  // True means that a start request has been sent or the battle scene is loading, so the lobby
  // stays covered. Should the server refuse the start, OnStartRefused calls Uncover instead.
  if (CarryOutReturnAction()) return;
  Uncover();
  CheckFrontNotices();
}

void LobbyUI::ResetDayShopOnNewDay() {
  // This key is separate from the one for the notices. With a shared key, whichever check ran
  // first would use up the new day for the other.
  if (!IsNewDayFor("yesterDay")) return;
  DataMgr::Instance().myInfo_g.bDayShopCompleted_.fill(false);
  shopUI_->UpdateCategory3();
}

void LobbyUI::ShowPages() {
  cardManageUI_->UpdateCardDeckList();
  lobbyBattleUI_->rankRedDot_->SetActive(false);
  lobbyBattleUI_->rankTierUI_->UpdateTier();
  // Only the starting page; CarryOutReturnAction may move on to another one before the cover is
  // lifted.
  GoToPage(LobbyPage::Battle);
  shopUI_->ShowUI(true);
  cardManageUI_->ShowUI(true);
  lobbyBattleUI_->ShowUI(true);
  achieveUI_->ShowUI(true);
  challengeUI_->ShowUI(true);
}

void LobbyUI::SendFirstFeeds() {
  shopUI_->SendShopList();
  mailUI_->SendMailList();
  // Achievements and stamina are asked for after a battle. On other entries the cash event list is
  // fetched instead, and its reply can light the marker that ShowHeader switched off.
  if (DataMgr::Instance().bFormBattle_) {
    SendAchieveList();
    SendRefreshStamina();
  } else {
    CheckCashEventNotice();
  }
  SendRegionLists();
  SendBuffEventList();
}

bool LobbyUI::CarryOutReturnAction() {
  DataMgr& data = DataMgr::Instance();
  // The exchange clears the action as it is read, so it is carried out once and not again on the
  // next entry to the lobby.
  switch (std::exchange(data.battleNextType_g, BattleNextType::None)) {
    case BattleNextType::GoToRestartHistory: return StartHistoryStageAgain(0);
    case BattleNextType::GoToNextBattleHistory: return StartHistoryStageAgain(1);
    case BattleNextType::GoToNextBattleGeneral:
      // This mode needs no start request. The stage is selected and the scene loaded at once,
      // without a fade, because the lobby is still covered.
      SelectStage(data.bStageGeneralMode_g, data.prevStageGeneralId_g);
      GoNextScene();
      return true;
    case BattleNextType::GoToRestartOccupy:
      SendNationConquestStart(data.nationOccupyInfo_g.currentBattleRegion_);
      return true;
    case BattleNextType::GoToRestartSuppress:
      SendNationSuppressionStart(data.nationSuppressInfo_g.currentBattleRegion_);
      return true;
    // From here on the cases only choose what to show and then leave the switch, so false is
    // returned and OnStart uncovers the lobby.
    case BattleNextType::GoToHistoryList: OnGoHistoryBattleUI(); break;
    case BattleNextType::GoToGeneralList: OnGoGeneralBattleUI(); break;
    case BattleNextType::GoToChallenge: GoToPage(LobbyPage::Challenge); break;
    case BattleNextType::GoToOccuppyUI:
      GoToPage(LobbyPage::Challenge);
      nationOccupyUI_->ShowUI();
      break;
    case BattleNextType::GoToSuppressUI:
      GoToPage(LobbyPage::Challenge);
      nationSuppressUI_->ShowUI();
      break;
    case BattleNextType::None: break;
  }
  return false;
}

bool LobbyUI::StartHistoryStageAgain(int stagesAhead) {
  DataMgr& data = DataMgr::Instance();
  const StageStoryEntity* last = data.stageHistoryInfo_g;
  // The next stage is found by id: after stage 12, 0 gives 12 again and 1 gives 13. With no last
  // stage, or no row for the new id, the result is false and the lobby opens as usual.
  const StageStoryEntity* stage = last != nullptr ? data.GetStageStory(last->Id + stagesAhead) : nullptr;
  if (stage == nullptr) return false;
  SendHistoryStart(data.stageHistoryDifficulty_g, stage->Id, 0);
  return true;
}

void LobbyUI::Uncover() {
  // Whoever comes first, OnStart or OnStartRefused, lifts the cover; a later refusal, with the
  // lobby already in view, changes nothing here.
  if (!std::exchange(isCovered_, false)) return;
  CallLater(kFadeOutDelay, &LobbyUI::FadeOut);
  CallLater(kInputDelay, &LobbyUI::EnableButton);
  cardManageUI_->SetScrollPosition(0);
  achieveUI_->SetScrollPosition(0);
}

void LobbyUI::CheckFrontNotices() {
  if (!std::exchange(DataMgr::Instance().bFromTitle_, false)) return;
  // Has to come before the check below: on a new day it takes back the player's wish to see no
  // more notices, and the next line reads that very setting.
  if (IsNewDayFor("NoticeYesterDay")) Settings::Instance().SetInt(TitleNoticeUI::kSilencedToday, 0);
  if (!IsTutorialShown() && Settings::Instance().GetInt(TitleNoticeUI::kSilencedToday) == 0) SendNoticeList();
}

}  // namespace Vask
