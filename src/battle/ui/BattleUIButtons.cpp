// The buttons of the battle screen, and the ways back to the lobby.
#include "battle/BattleMainMgr.h"
#include "battle/ui/BattleKind.h"
#include "battle/ui/BattleUI.h"
#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "board/enemies/EnemyBase.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/boot/LoadingScene.h"
#include "core/ui/FadeControlUI.h"
#include "core/ui/PopupControlUI.h"
#include "engine/base/Settings.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "match/PvpNetworkManager.h"
#include "match/SocketNetworkManager.h"
#include "title/tutorial/TutorialUI.h"

namespace Vask {
namespace {

// Holds the step from GameSpeed, 0 to 2, and not the factor that the button shows.
constexpr std::string_view kGameSpeedKey = "GameSpeed";
constexpr float kSummonLockSeconds = 0.5f;
constexpr float kAutoMixLockSeconds = 0.2f;

/// A replay has no result of its own, and what its result screen offers to start would be a new attempt, paid for: it
/// leads to the list that the battle was chosen from instead.
BattleNextType WithoutStart(BattleNextType next) {
  switch (next) {
    case BattleNextType::GoToRestartHistory:
    // Restarting a history stage and going on to the next one both lead to the same list.
    case BattleNextType::GoToNextBattleHistory: return BattleNextType::GoToHistoryList;
    case BattleNextType::GoToNextBattleGeneral: return BattleNextType::GoToGeneralList;
    case BattleNextType::GoToRestartOccupy: return BattleNextType::GoToOccuppyUI;
    case BattleNextType::GoToRestartSuppress: return BattleNextType::GoToSuppressUI;
    // The remaining values pass unchanged, None among them, which is what the plain way to the
    // lobby uses.
    default: return next;
  }
}

}  // namespace

void BattleUI::OnFrame() {
  // The back key acts as the tutorial's next button, and only while that button is on screen.
  // Outside the tutorial this method ignores the key.
  if (Input::BackPressed() && DataMgr::Instance().isTutorialMode_g && tutorialUI_->IsNextButtonShown()) {
    tutorialUI_->OnNextButton();
  }
}

void BattleUI::AdvanceTutorial() { tutorialUI_->OnTutorialMask(); }

void BattleUI::CloseTutorial() {
  // Callers need not know whether a tutorial is open; with none showing, nothing happens.
  if (tutorialUI_->IsActive()) tutorialUI_->OnExitButton();
}

void BattleUI::SetUpSpeedButton() {
  const BattleKind kind = CurrentBattleKind();
  const DataMgr& data = DataMgr::Instance();
  speed1Button_->SetActive(data.IsTwoLaneMode() || (kind == BattleKind::CoopWaves && data.bPvpBotMode_g));
  // Only a stage starts at the stored speed. Elsewhere gameSpeedState_ keeps its initial
  // kNormalSpeed, so the first tap leads to 2x.
  if (kind != BattleKind::Stage) return;
  const int stored = Settings::Instance().GetInt(kGameSpeedKey);
  // The stored number is checked before the cast, since a value outside 0 to 2 would become a
  // wrong shift in ApplyGameSpeed. Anything else counts as normal speed.
  ApplyGameSpeed(stored >= kNormalSpeed && stored <= kQuadrupleSpeed ? static_cast<GameSpeed>(stored) : kNormalSpeed);
}

void BattleUI::OnGameSpeedChange() {
  // Cooperative waves switch between 1x and 2x; other kinds go 1x, 2x, 4x and back to 1x.
  const GameSpeed fastest = CurrentBattleKind() == BattleKind::CoopWaves ? kDoubleSpeed : kQuadrupleSpeed;
  ApplyGameSpeed(gameSpeedState_ < fastest ? static_cast<GameSpeed>(gameSpeedState_ + 1) : kNormalSpeed);
  Settings::Instance().SetInt(kGameSpeedKey, gameSpeedState_);
}

void BattleUI::ApplyGameSpeed(GameSpeed speed) {
  // The enum's values are used as powers of two: 0, 1 and 2 give 1x, 2x and 4x. A new step has to
  // keep that order.
  const int factor = 1 << speed;
  gameSpeedState_ = speed;
  gameSpeedText_->SetText(std::to_string(factor) + "x");
  Time::SetScale(static_cast<float>(factor));
}

// Summon and auto-merge share this one lock, so a tap on either blocks both for lockSeconds.
// Returns false, and changes nothing, before the battle has started, in a replay or while the lock
// holds.
bool BattleUI::TakeBuildTap(float lockSeconds) {
  const BattleMainMgr& battle = *BattleMainMgr::Instance();
  if (!battle.bStart_ || battle.bReplayMode_ || !bDisableBuildButton_) return false;
  // Despite its name, the flag is true while taps are accepted. False closes the lock here, and
  // EnableBuildButton sets it back to true.
  bDisableBuildButton_ = false;
  CallLater(lockSeconds, &BattleUI::EnableBuildButton);
  return true;
}

void BattleUI::OnBuildUnitTurret() {
  if (!TakeBuildTap(kSummonLockSeconds)) return;
  // Reached only by an accepted tap, so a refused one leaves the tutorial where it is.
  AdvanceTutorial();
  PlayGameControl::Instance()->OnSpwanMyUnitTurret();
}

void BattleUI::OnAutoMixUnitTurret() {
  if (TakeBuildTap(kAutoMixLockSeconds)) PlayGameControl::Instance()->OnAutoMix();
}

// Shared by the three leave buttons, which differ only in what happens after the player confirms.
// The battle's state is tested when the answer arrives, because it may have ended since the
// question was opened.
void BattleUI::AskToLeave(void (BattleUI::*onConfirm)()) {
  // A replay gives nothing up and has no result of its own: its flag goes back to the lobby.
  if (BattleMainMgr::Instance()->bReplayMode_) return LeaveByButton(BattleNextType::None);
  PlaySound(Sounds::kButton);
  popupUI_->ShowNotice(LocalText(DataMgr::TEXT_CONFIRM_EXIT_BATTLE), PopupState::ConfirmCancel);
  popupUI_->OnConfirmCallBack.Subscribe(this, [this, onConfirm](int choice) {
    // Leaving while the result is on its way would lose the reply.
    if (choice == PopupControlUI::kConfirmed && !BattleMainMgr::Instance()->bGameOver_) (this->*onConfirm)();
  });
}

void BattleUI::OnExitHistroy() { AskToLeave(&BattleUI::OnExitHistroyConfirm); }
void BattleUI::OnExitChallenge() { AskToLeave(&BattleUI::OnExitChallengeConfirm); }
void BattleUI::OnSerrenderButton() { AskToLeave(&BattleUI::OnSurrenderConfirm); }

// A stage is left straight for the lobby, without going through GameOver.
void BattleUI::OnExitHistroyConfirm() { Leave(BattleNextType::None); }

void BattleUI::OnExitChallengeConfirm() {
  // Written directly instead of through ClaimExit, so the ways out are not locked and the buttons
  // of the result screen can still claim one.
  DataMgr::Instance().battleNextType_g = BattleNextType::None;
  BattleMainMgr::Instance()->GameOver(false);
}

void BattleUI::OnSurrenderConfirm() {
  // Claiming first makes a second confirmation harmless: it finds the lock set and sends nothing.
  if (!ClaimExit(BattleNextType::None)) return;
  bSurrender_ = true;
  for (const Ref<Image>& flag : surrenderImg_) flag->SetGrey(true);
  // An unmatched battle goes to the lobby without a result, and its lock stays set until the scene
  // changes.
  if (!IsMatchedBattle()) return FadeToLobby();
  PvpNetworkManager::Instance().SendGiveUp();
  BattleMainMgr::Instance()->GameOver(false);
  // A matched battle continues to its result, whose buttons need the lock open again. bSurrender_
  // stays set for GoNextScene.
  CallLater(kFadeSeconds, &BattleUI::EnableButton);
}

bool BattleUI::ClaimExit(BattleNextType next) {
  // The exchange sets the lock and reads its old value in one step. The first caller gets false
  // and goes on; a later one gets true and cannot replace the destination already chosen.
  if (std::exchange(bDisableButton_, true)) return false;
  // In a replay, GoToRestartOccupy for example is stored as GoToOccuppyUI, so no button has to
  // look at the replay flag itself.
  DataMgr::Instance().battleNextType_g = BattleMainMgr::Instance()->bReplayMode_ ? WithoutStart(next) : next;
  return true;
}

void BattleUI::FadeToLobby() {
  CallLater(0, &BattleUI::FadeIn);
  // The scene changes only after the fade has had its full second to cover the screen.
  CallLater(kFadeSeconds, &BattleUI::GoNextScene);
}

bool BattleUI::Leave(BattleNextType next) {
  if (!ClaimExit(next)) return false;
  FadeToLobby();
  return true;
}

void BattleUI::LeaveByButton(BattleNextType next) {
  // The sound confirms an exit that was really taken; a tap on a locked button stays silent.
  if (Leave(next)) PlaySound(Sounds::kButton);
}

void BattleUI::LeaveForHistoryStage(BattleNextType next) {
  // Without stamina the player still leaves, but to the plain lobby instead of into a stage.
  LeaveByButton(DataMgr::Instance().myInfo_g.stamina_ > 0 ? next : BattleNextType::None);
}

void BattleUI::OnExitButton() {
  PlaySound(Sounds::kButton);
  Time::SetScale(1);
  OnGoLobby();
}

void BattleUI::OnGoLobby() { LeaveByButton(BattleNextType::None); }
void BattleUI::OnHistoryListButton() { LeaveByButton(BattleNextType::GoToHistoryList); }
void BattleUI::OnHistoryRestartButton() { LeaveForHistoryStage(BattleNextType::GoToRestartHistory); }

void BattleUI::OnHistoryNextBattleButton() {
  // After a defeat or the last stage the tap does nothing at all, and the other ways out stay
  // open.
  if (bPlayerWin_ && HasNextHistoryStage()) LeaveForHistoryStage(BattleNextType::GoToNextBattleHistory);
}

void BattleUI::OnGeneralListButton() { LeaveByButton(BattleNextType::GoToGeneralList); }
void BattleUI::OnGeneralNextBattleButton() { LeaveByButton(BattleNextType::GoToNextBattleGeneral); }
void BattleUI::OnChallengeButton() { LeaveByButton(BattleNextType::GoToChallenge); }

void BattleUI::OnRestartChallengeButton() {
  // Both nation buttons tell the two modes apart by the occupy flag alone, so they rely on being
  // shown only in a nation battle.
  const bool occupy = DataMgr::Instance().bNationOccupyMode_g;
  LeaveByButton(occupy ? BattleNextType::GoToRestartOccupy : BattleNextType::GoToRestartSuppress);
}

void BattleUI::OnChallengeUIButton() {
  const bool occupy = DataMgr::Instance().bNationOccupyMode_g;
  LeaveByButton(occupy ? BattleNextType::GoToOccuppyUI : BattleNextType::GoToSuppressUI);
}

void BattleUI::GoNextScene() {
  Time::SetScale(1);
  // The quit message is sent only after a surrender in a matched battle. Other ways out change the
  // scene without it.
  if (bSurrender_ && IsMatchedBattle()) SocketNetworkManager::Instance().SendQuit();
  LoadingScene::GoTo("SceneLobby");
}

void BattleUI::FadeIn() { fadeControl_->FadeIn(); }
void BattleUI::FadeOut() { fadeControl_->FadeOut(); }

void BattleUI::OnCheatNoDie() { DataMgr::Instance().cheatNoDamage_g = !DataMgr::Instance().cheatNoDamage_g; }

void BattleUI::OnCheatClearEnemy() {
  Board& local = *PlayGameControl::Instance();
  // The list is taken out of the board before the loop, so that a unit which alters the board's
  // list as it dies cannot disturb the iteration. The enemies below are handled the same way.
  for (Turret* unit : std::exchange(local.Other().buildedUnitTurrets, {})) {
    if (unit != nullptr) unit->Die();
  }
  for (EnemyBase* enemy : std::exchange(local.enemyList_, {})) {
    if (enemy != nullptr) enemy->DestroyEnemy(true);
  }
}

}  // namespace Vask
