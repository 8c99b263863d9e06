// The lobby as the host of the tutorial overlay.
#include "cards/CardManageUI.h"
#include "cards/shop/ShopUI.h"
#include "core/DataMgr.h"
#include "core/TutorialMgr.h"
#include "engine/base/Settings.h"
#include "lobby/LobbyUI.h"
#include "title/tutorial/TutorialUI.h"

namespace Vask {
namespace {

constexpr int kWelcomeTutorial = 1;
constexpr int kCardsTutorial = 3;
constexpr float kDrawBoxesScroll = 3200;

}  // namespace

void LobbyUI::ConnectTutorial() {
  tutorialUI_->rewardPaid.Subscribe(this, [this] {
    UpdateMyCash();
    UpdateMyMoney();
  });
  tutorialUI_->drawBoxesWanted.Subscribe(this, [this] { shopUI_->SetScrollPosition(kDrawBoxesScroll); });
  tutorialUI_->mostCopiesWanted.Subscribe(this, [this] {
    cardManageUI_->OnTutorialSort();
    cardManageUI_->SetScrollPosition(0);
  });
}

void LobbyUI::StartFirstTutorial() {
  const DataMgr& data = DataMgr::Instance();
  // A return action would cover what the tutorial points at, or leave the lobby at once: wait for the next visit.
  if (data.myInfo_g.tutorialStep_ >= 1 || data.battleNextType_g != BattleNextType::None) return;
  if (!StartTutorialOnce(kWelcomeTutorial)) StartTutorialOnce(kCardsTutorial);
}

bool LobbyUI::IsTutorialShown() const { return tutorialUI_->IsActiveSelf(); }

void LobbyUI::AdvanceTutorial() { tutorialUI_->OnTutorialMask(); }

bool LobbyUI::StartTutorialOnce(int tutorialId) {
  const std::string key = "tutorial" + std::to_string(tutorialId);
  if (Settings::Instance().GetInt(key) != 0) return false;
  Settings::Instance().SetInt(key, 1);
  tutorialUI_->ShowTutorial(TutorialMgr::Instance().GetTutorialInfo(tutorialId));
  return true;
}

}  // namespace Vask
