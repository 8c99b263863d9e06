/*
 * Keeps the stack of open screens, answers the back key and runs the lobby's countdowns.
 * AddPopupUI and RemovePopupUI maintain the stack, whose top OnBackKey closes or, if there is
 * none, offers to quit. OnFixedStep feeds a timer that calls CountSecond, which starts the
 * refreshes that fall due.
 */
#include "lobby/LobbyUI.h"

#include <algorithm>

#include "core/DataMgr.h"
#include "core/ui/NestedScrollManager.h"
#include "core/ui/PopupControlUI.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "events/SeasonPassUI.h"
#include "events/mail/MailUI.h"
#include "match/ui/LobbyBattleUI.h"
#include "title/tutorial/TutorialUI.h"

namespace Vask {
namespace {

// Depth orders; Scenes/SceneLobby.xml gives those of the layers between them.
constexpr int kFirstScreenOrder = 11000;
constexpr int kMessageBoxOrder = 16000;
constexpr int kOrderStep = 10;

/// Keeps the day from changing again before the shop's list has told when it will.
constexpr int kDayChangeUnknown = 9999999;

}  // namespace

void LobbyUI::AddPopupUI(UIBase* screen) {
  // Keeps a screen in the stack once, moves a reopened one to the top and clears out null entries
  // before the top is read.
  RemovePopupUI(screen);
  int order = screen == poupUI_ ? kMessageBoxOrder : kFirstScreenOrder;
  // The first screen gets 11000; one opened over a screen at 11000 gets 11010, and one over the
  // message box at 16000 gets 16010.
  if (const UIBase* below = TopPopupUI()) order = std::max(order, below->GetNode().EffectiveOrder() + kOrderStep);
  screen->GetNode().SetOrder(order);
  popupUIList_.emplace_back(screen);
}

void LobbyUI::RemovePopupUI(UIBase* screen) {
  std::erase_if(popupUIList_, [screen](const Ref<UIBase>& entry) { return !entry || entry == screen; });
}

UIBase* LobbyUI::TopPopupUI() const { return popupUIList_.empty() ? nullptr : popupUIList_.back().Get(); }

void LobbyUI::GoToPage(LobbyPage page) { mainMenuScroll_->MenuClick(static_cast<int>(page)); }

void LobbyUI::OnFrame() {
  if (Input::BackPressed()) OnBackKey();
}

void LobbyUI::OnBackKey() {
  UIBase* top = TopPopupUI();
  // During a tutorial the back key can only advance it; open screens stay open.
  if (DataMgr::Instance().isTutorialMode_g) {
    if (tutorialUI_->IsNextButtonShown()) tutorialUI_->OnNextButton();
  } else if (top != nullptr) {
    top->OnBackButton();
  } else {
    poupUI_->ShowNotice(LocalText(DataMgr::TEXT_EXIT_MSG), PopupState::ConfirmCancel);
    poupUI_->OnConfirmCallBack.Subscribe(this, &LobbyUI::OnExitConfirm);
  }
}

void LobbyUI::OnExitConfirm(int) { Runtime::Instance().Quit(); }

void LobbyUI::OnFixedStep() {
  if (remainTimer_.Step()) CountSecond();
}

void LobbyUI::CountSecond() {
  int& seasonTime = DataMgr::Instance().myInfo_g.seasonPassRemainTime_;
  // Raising to 1 first keeps the result from going below 0: 5 gives 4, and 0 stays 0.
  seasonTime = std::max(seasonTime, 1) - 1;
  lobbyBattleUI_->seasonPassUI_->UpdateRemainTime();
  mailUI_->CountSecond();

  // Going from 1 to 0 does not refresh yet; the next second does.
  if (dayChangeRemainTime_ > 0) {
    --dayChangeRemainTime_;
  } else {
    dayChangeRemainTime_ = kDayChangeUnknown;
    RefreshForNewDay();
  }

  // From 2 the count passes 1 and 0, and the third second sends the requests. Setting the flag
  // stops the count.
  if (!isChallengeOpen_ && --challengeOpenCheckTime_ < 0) {
    isChallengeOpen_ = true;
    challengeOpenCheckTime_ = 0;
    SendRegionLists();
  }
}

}  // namespace Vask
