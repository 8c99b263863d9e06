#pragma once

#include <string>
#include <vector>

#include "battle/ui/CastleView.h"
#include "core/Prelude.h"
#include "engine/layout/Template.h"

namespace Vask {

class BattleCardSlotControl;
class CutInUI;
class FadeControlUI;
class GameOverUI;
class PopupControlUI;
class RandomBossRouletteUI;
class ResultChallengeUI;
class ResultUI;
class Turret;
class TutorialUI;
enum class BattleNextType;

/// The interface of the battle scene: it dresses the screen for the mode, shows the counters, takes the buttons, owns
/// the screens that open over the field and leads every way back to the lobby. Layout: Battle/BattleUI.
class BattleUI : public Component, public SceneInstance<BattleUI> {
 public:
  void Bind(Binder& layout) override;
  void OnCreate() override;
  /// Reads the mode flags as the battle manager's `OnStart` left them.
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  /// The opponent's or partner's nick name, or the one made up for the computer.
  const std::string& EnemyName() const { return enemyName_; }

  // The local board's SP and the price of its next summon
  void ResetUI();
  void UpdateSpText();
  void UpdateBuildSpText();
  void ShowSpGainEffect(int gainSp, const Node& target);

  /// `waveCnt` counts from 0.
  void UpdateWaveCnt(int waveCnt, int maxWaveCnt);
  void UpdateRoundTime(int timeSeconds);
  void UpdateRoundCnt(int roundCnt);
  void UpdateBossIcon(int bossIndex);
  void UpdateCastleHp(int currentHp, bool bPlayer);
  /// Puts the skill of the dragged unit in place of the other deck slots. `turretInfo` is only read with `bShow`.
  void ShowDragDeckInfo(bool bShow, const Turret* turretInfo);

  // The boss of the coming round, and the opening
  void ShowRandomBossUI();
  void ShowRandomBossRouletteUI();
  void PlaySelectedRandomBoss();
  void ShowStartEffect();
  /// Moves a running tutorial on, as a tap on its mask does.
  void AdvanceTutorial();

  /// Ends the tutorial, if one is showing.
  void CloseTutorial();
  void ShowGameOverUI(bool bPlayerWin, bool bAccountLevelUp);
  void ShowResultUI(bool bPlayerWin, bool bAccountLevelUp);

  // Buttons of the running battle
  void OnBuildUnitTurret();
  void OnAutoMixUnitTurret();
  void OnGameSpeedChange();
  void OnExitHistroy();
  void OnExitChallenge();
  void OnSerrenderButton();

  // Ways out. Each does nothing while `bDisableButton_` is set.
  void OnExitButton();
  void OnGoLobby();
  void OnHistoryListButton();
  void OnHistoryRestartButton();
  void OnHistoryNextBattleButton();
  void OnGeneralListButton();
  void OnGeneralNextBattleButton();
  void OnChallengeButton();
  void OnRestartChallengeButton();
  void OnChallengeUIButton();
  /// Changes to the lobby at once.
  void GoNextScene();

  // For debugging; no control is bound to them.
  void On1SpeedButton() { Time::SetScale(1); }
  void On2SpeedButton() { Time::SetScale(2); }
  void On4SpeedButton() { Time::SetScale(4); }
  void On8SpeedButton() { Time::SetScale(8); }
  void OnCheatNoDie();
  void OnCheatClearEnemy();

  void FadeIn();
  void FadeOut();
  void EnableButton() { bDisableButton_ = false; }
  void EnableBuildButton() { bDisableBuildButton_ = true; }

  Ref<PopupControlUI> popupUI_;
  Ref<CutInUI> cutInUI_;
  bool bDisableButton_ = true;
  bool bPlayerWin_ = false;
  bool bSurrender_ = false;
  int roundTime_ = 0;  ///< the seconds last shown

 private:
  enum GameSpeed : int { kNormalSpeed, kDoubleSpeed, kQuadrupleSpeed };

  static constexpr float kFadeSeconds = 1;

  void BindHeaders(Binder& layout);
  void BindCounters(Binder& layout);
  void BindButtons(Binder& layout);

  void ShowPanels();
  void ShowPlayers();
  void ShowBackground();
  void ShowGeneralStageHeader();
  void ShowHistoryStageHeader();
  void ShowNationHeader();
  void ScheduleOpening();
  void ShowFirstBattleTutorial();
  void UpdateSpTextColor();

  void SetUpSpeedButton();
  void ApplyGameSpeed(GameSpeed speed);
  bool TakeBuildTap(float lockSeconds);
  void AskToLeave(void (BattleUI::*onConfirm)());
  void OnExitHistroyConfirm();
  void OnExitChallengeConfirm();
  void OnSurrenderConfirm();
  /// Locks the ways out and tells the lobby what to do next. False when they were locked already.
  bool ClaimExit(BattleNextType next);
  void FadeToLobby();
  bool Leave(BattleNextType next);
  void LeaveByButton(BattleNextType next);
  void LeaveForHistoryStage(BattleNextType next);

  Ref<FadeControlUI> fadeControl_;
  Ref<Node> replayUI_;
  Ref<GameOverUI> gameOverUI_;
  Ref<ResultUI> resultUI_;
  Ref<ResultChallengeUI> challengeResultUI_;
  Ref<RandomBossRouletteUI> randomBossUI_;
  Ref<TutorialUI> tutorialUI_;

  Ref<Node> pvpTopUI_;
  Ref<Node> pvpCenterUI_;
  Ref<Node> coopTopUI_;
  Ref<Node> coopCenterUI_;
  Ref<Node> storyTopUI_;
  Ref<Node> storyCenterUI_;
  Ref<Node> challengeTopUI_;
  Ref<Node> challengeCenterUI_;
  Ref<Node> pvpBack_;
  Ref<Node> coopBack_;
  Ref<Image> coopBackgroundUpImg_;
  Ref<Image> coopBackgroundDownImg_;

  Ref<Text> playerNickName_;
  Ref<Text> pvpEnemyNickName_;
  Ref<Text> coopEnemyNickName_;
  Ref<Image> playerPvpNationImg_;
  Ref<Image> enemyPvpNationImg_;
  Ref<Image> enemyCoopNationImg_;
  Ref<Image> storyEnemyNationIcon_;
  Ref<Text> storyYearText_;
  Ref<Text> storyNameText_;
  Ref<Image> challengeMyNationIcon_;
  Ref<Text> challengeNameText_;

  CastleView playerCastle_;
  CastleView enemyCastle_;

  Ref<Text> spText_;
  Ref<Text> buildSpText_;
  Ref<Text> pvpRoundCntText_;
  Ref<Text> waveCntText_;
  Ref<Text> coopwaveCntText_;
  Ref<Text> storyWaveText_;
  Ref<Text> storyHpText_;
  Ref<Text> challengeWaveText_;
  Ref<Text> gainSoulText_;
  std::vector<Ref<BattleCardSlotControl>> cardDeskSlots;
  Ref<Text> dragUnitskillDescText_;
  Ref<Node> dragInfoUI_;
  Ref<Text> gameSpeedText_;
  Ref<Node> speed1Button_;
  std::vector<Ref<Image>> surrenderImg_;
  Ref<Image> bossImg_;
  Ref<Node> randomBossAni_;
  Ref<Node> uiEffectRoot_;
  Template spGainEffect_;

  std::string enemyName_;
  GameSpeed gameSpeedState_ = kNormalSpeed;
  bool bDisableBuildButton_ = true;  ///< true while the summon and auto-merge buttons take a tap
};

}  // namespace Vask
