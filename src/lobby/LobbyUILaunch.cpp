/*
 * Takes the player out of the lobby, into a battle or back to the title. Stages that cost
 * something go through SendStart first: the server's consent is stored, and then one of the Go
 * methods launches the stage. LaunchStage takes the launch lock, writes the mode and stage into
 * DataMgr for the battle scene, and leaves after a fade. A refusal instead ends in OnStartRefused,
 * which makes the lobby usable again. The lock, bDisableButton_, is what keeps two departures from
 * overlapping.
 */
#include <utility>

#include "battle/ReplayControl.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/boot/LoadingScene.h"
#include "core/net/Outcomes.h"
#include "core/net/Request.h"
#include "core/ui/FadeControlUI.h"
#include "core/ui/TipMsgUI.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "lobby/LobbyUI.h"
#include "lobby/history/StageHistoryUI.h"
#include "lobby/nation/NationOccupyUI.h"
#include "lobby/nation/NationSuppressUI.h"

namespace Vask {
namespace {

constexpr float kFadeSeconds = 1;
constexpr int kNoReplayText = 81704;
// The two nation modes share one range of stage ids, each from its own base: suppression type 4 is
// stage 100004 and conquest region 3 is stage 200003.
constexpr int kFirstSuppressStageId = 100000;
constexpr int kFirstOccupyStageId = 200000;

/// Why the server will not start a battle.
enum Refusal : int { kStageLocked = 1, kNotEnoughGold = 2, kNoEntriesLeft = 6 };

// The last text stands for kNoEntriesLeft, the only other code that the callers of SendStart ask
// to handle. A new refusal code needs its own branch here.
void ShowRefusal(int code) {
  ShowToast(code == kStageLocked     ? DataMgr::TEXT_NEED_CLEAR_PREV_STAGE
            : code == kNotEnoughGold ? DataMgr::TEXT_NOT_ENOUGH_GOLD
                                     : DataMgr::TEXT_CHALLENGE_OVER_ENTER_CNT);
}

/// Takes over what the entry to a nation battle has left the player with. The keys begin with the mode's name.
void PayNationEntry(const Reply& reply, const std::string& mode, int& stamina, int& paidEntries) {
  // For "conquest" the keys are conquestStamina and conquestPayTicket. All values are read before
  // the first one the player owns is changed, so a reply that cannot be read through leaves the
  // old values together.
  const int staminaLeft = reply.Int(mode + "Stamina");
  const int paid = reply.Int(mode + "PayTicket");
  DataMgr::Instance().myInfo_g.cashGold_ = reply.Int("cashGold");
  stamina = staminaLeft;
  paidEntries = paid;
}

}  // namespace

void LobbyUI::FadeIn() { fadeControl_->FadeIn(); }

void LobbyUI::FadeOut() { fadeControl_->FadeOut(); }

// Scheduled by Uncover, it puts itself off by a tick at a time until the tapping stops, and only
// then frees the launch lock and removes the blocking image.
void LobbyUI::EnableButton() {
  // A player still tapping away at the screen they left has not seen the lobby yet; it answers once they pause.
  if (Input::TapsGoingSince(enteredAt_)) return CallLater(kTickSeconds, &LobbyUI::EnableButton);
  bDisableButton_ = false;
  blockImg_->SetActive(false);
  // The lobby can be made out by now, a quarter of the way through its fade, and answers from here on.
  fadeControl_->LetTapsThrough();
}

// Gives true to the first caller and leaves the lock set, so that further callers get false until
// EnableButton clears it. Nothing should be changed for a launch before this has returned true.
bool LobbyUI::TakeLaunchLock() { return !std::exchange(bDisableButton_, true); }

void LobbyUI::LeaveAfterFade(void (LobbyUI::*loadScene)()) {
  blockImg_->SetActive(true);
  // While the lobby is still covered there is nothing to fade, as when a battle is restarted on
  // return. The scene change waits the same second either way.
  if (!isCovered_) FadeIn();
  CallLater(kFadeSeconds, loadScene);
}

void LobbyUI::GoNextScene() {
  isLobbyScene_ = false;
  Scenes::Instance().Load("SceneBattle");
}

void LobbyUI::OnTitleUI() {
  if (TakeLaunchLock()) LeaveAfterFade(&LobbyUI::GoTitleScene);
}

void LobbyUI::GoTitleScene() {
  isLobbyScene_ = false;
  Scenes::Instance().Load("SceneTitle");
}

// Unlike OnTitleUI, this does not ask for the launch lock, so it goes ahead even while the buttons
// are disabled, and it passes through the loading scene.
void LobbyUI::OnGoTitle() { LeaveAfterFade(&LobbyUI::LoadTitleByLoadingScene); }

void LobbyUI::LoadTitleByLoadingScene() {
  isLobbyScene_ = false;
  LoadingScene::GoTo("SceneTitle");
}

void LobbyUI::RestartGame() {
  isLobbyScene_ = false;
  Outcomes::RestartGame();
}

void LobbyUI::ResetCriticalDamage() { DataMgr::Instance().ResetCriticalDamage(); }

void LobbyUI::OnGoBattle() { LaunchPractice(false); }

void LobbyUI::OnGoCooperationBattle() { LaunchPractice(true); }

void LobbyUI::LaunchPractice(bool cooperative) {
  if (!TakeLaunchLock()) return;
  DataMgr& data = DataMgr::Instance();
  // Clears whichever mode was played last, so that only the flag set afterwards tells the battle
  // what to run.
  data.ClearModeFlags();
  data.bCooperationMode_g = cooperative;
  data.pickSlot_g = -1;
  data.pickEnemyNation_g = Random::Game().Range(0, static_cast<int>(NationType::MAX));
  LeaveAfterFade(&LobbyUI::GoNextScene);
  PlaySound(Sounds::kButton);
}

void LobbyUI::OnGoReplay() {
  DataMgr& data = DataMgr::Instance();
  // Checked before the lock is taken. With the order reversed, a missing replay would leave the
  // lobby locked although nothing is launched.
  if (!data.LoadReplay()) return ShowToast(kNoReplayText);
  if (!TakeLaunchLock()) return;
  ReplayControl::ChooseRecordedBattle();
  LeaveAfterFade(&LobbyUI::GoNextScene);
}

void LobbyUI::SelectStage(bool& modeFlag, int stageId) {
  DataMgr& data = DataMgr::Instance();
  data.ClearModeFlags();
  // modeFlag refers to one of the flags in DataMgr, so it has to be set after ClearModeFlags,
  // which would otherwise wipe it.
  modeFlag = true;
  data.stageId_g = stageId;
  data.pickSlot_g = -1;
}

void LobbyUI::LaunchStage(bool& modeFlag, int stageId) {
  if (!TakeLaunchLock()) return;
  // Done only once the lock is held, so a second tap cannot change the stage of a launch already
  // under way.
  SelectStage(modeFlag, stageId);
  LeaveAfterFade(&LobbyUI::GoNextScene);
}

void LobbyUI::GoGeneralBattle(int stageId) { LaunchStage(DataMgr::Instance().bStageGeneralMode_g, stageId); }

void LobbyUI::GoHistoryBattle(int stageId) { LaunchStage(DataMgr::Instance().bStageHistoryMode_g, stageId); }

void LobbyUI::GoNationOccupyBattle(int stageId) { LaunchStage(DataMgr::Instance().bNationOccupyMode_g, stageId); }

void LobbyUI::GoNationSuppressBattle(int stageId) { LaunchStage(DataMgr::Instance().bNationSuppressMode_g, stageId); }

void LobbyUI::SendStart(Request& request, std::vector<int> refusals, std::function<void(const Reply&)> onStarted) {
  // A second start would be paid for too, and the server would wait for the result of a battle that is not fought.
  if (isStartPending_ || bDisableButton_) return;
  request.Holding(isStartPending_).Handling(std::move(refusals)).OnFailure([this] { OnStartRefused(); });
  // The reply comes after SendStart has returned, so onStarted is captured by value. The request
  // itself is a temporary of the caller, and no callback may keep a reference to it.
  request.Send(this, [this, onStarted](const Reply& reply) {
    if (reply.Ok()) return onStarted(reply);
    ShowRefusal(reply.Result());
    OnStartRefused();
  });
}

void LobbyUI::OnStartRefused() {
  // All three screens are unlocked because the refusal does not say which of them asked. Uncover
  // matters for a start sent on return from a battle, when the lobby has not been shown yet.
  stageHistoryUI_->UnlockStart();
  nationOccupyUI_->UnlockStart();
  nationSuppressUI_->UnlockStart();
  Uncover();
}

void LobbyUI::SendHistoryStart(int difficulty, int stage, int generalId) {
  SendStart(Request(&Api::historyStartApi)
                .Field("difficulty", difficulty)
                .Field("stage", stage)
                .Field("generalId", generalId),
            {kStageLocked, kNotEnoughGold},
            [=, this](const Reply& reply) { OnHistoryStart(reply, difficulty, stage); });
}

void LobbyUI::OnHistoryStart(const Reply& reply, int difficulty, int stage) {
  const int stamina = reply.Int("stamina");
  const int gold = reply.Int("cashGold");

  DataMgr& data = DataMgr::Instance();
  data.myInfo_g.stamina_ = stamina;
  data.myInfo_g.cashGold_ = gold;
  // Kept for the return to the lobby, where StartHistoryStageAgain takes the difficulty and the
  // last stage from here. Both are the values that were asked for, not ones read from the reply.
  data.stageHistoryDifficulty_g = difficulty;
  data.stageHistoryInfo_g = data.GetStageStory(stage);
  stageHistoryUI_->UnlockStart();
  GoHistoryBattle(stage);
}

void LobbyUI::SendNationConquestStart(int regionID) {
  SendStart(Request(&Api::nationConquestStartApi).Field("regionID", regionID), {kNotEnoughGold, kNoEntriesLeft},
            [=, this](const Reply& reply) { OnNationConquestStart(reply, regionID); });
}

void LobbyUI::OnNationConquestStart(const Reply& reply, int regionID) {
  DataMgr& data = DataMgr::Instance();
  PayNationEntry(reply, "conquest", data.myInfo_g.occupyStamina_, data.myInfo_g.occupyPayEnterCnt_);
  // Remembered so that CarryOutReturnAction can ask for the same region again after the battle.
  data.nationOccupyInfo_g.currentBattleRegion_ = regionID;
  UpdateMyCash();
  nationOccupyUI_->UpdateStamina();
  // Comes last, since it takes the lock and starts the fade; the new gold and stamina are on
  // display by then.
  GoNationOccupyBattle(kFirstOccupyStageId + regionID);
}

void LobbyUI::SendNationSuppressionStart(int suppressionType) {
  SendStart(Request(&Api::nationSuppressionStartApi).Field("suppressionType", suppressionType),
            {kNotEnoughGold, kNoEntriesLeft},
            [=, this](const Reply& reply) { OnNationSuppressionStart(reply, suppressionType); });
}

void LobbyUI::OnNationSuppressionStart(const Reply& reply, int suppressionType) {
  DataMgr& data = DataMgr::Instance();
  PayNationEntry(reply, "suppression", data.myInfo_g.suppressStamina_, data.myInfo_g.suppressPayEnterCnt_);
  // The suppression type is stored as the current region, and a restart sends it back as the type.
  data.nationSuppressInfo_g.currentBattleRegion_ = suppressionType;
  UpdateMyCash();
  nationSuppressUI_->UpdateStamina();
  GoNationSuppressBattle(kFirstSuppressStageId + suppressionType);
}

}  // namespace Vask
