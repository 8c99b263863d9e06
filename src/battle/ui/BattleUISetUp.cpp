// How the battle screen is bound to its layout and dressed for the battle's mode.
#include <fmt/format.h>

#include "battle/ReplayControl.h"
#include "battle/ui/BattleKind.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/CutInUI.h"
#include "battle/ui/RandomBossRouletteUI.h"
#include "battle/ui/results/GameOverUI.h"
#include "battle/ui/results/ResultChallengeUI.h"
#include "battle/ui/results/ResultUI.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/ui/FadeControlUI.h"
#include "core/ui/PopupControlUI.h"
#include "core/views/BattleCardSlotControl.h"
#include "core/views/PicturePaths.h"
#include "engine/base/Random.h"
#include "engine/device/System.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "title/tutorial/TutorialUI.h"

namespace Vask {
namespace {

constexpr float kIntroAt = 0.5f;
// Later than kIntroAt because a duel shows its boss roulette first; the other kinds have nothing
// to wait for.
constexpr float kDuelOpensAt = 7;

/// The number of the two-lane background, or none to keep the layout's.
std::optional<int> BackgroundIndex() {
  constexpr int kGeneralStage = 2;
  constexpr int kCoopWaves = 4;
  constexpr int kHistoryStage = 5;
  const DataMgr& data = DataMgr::Instance();
  // Both stage modes are BattleKind::Stage, so only the flags can tell their backgrounds apart.
  if (data.bStageGeneralMode_g) return kGeneralStage;
  if (data.bStageHistoryMode_g) return kHistoryStage;
  // ShowBackground does not ask for a duel, so what is neither stage nor nation here is a battle
  // of cooperative waves.
  if (CurrentBattleKind() != BattleKind::Nation) return kCoopWaves;
  const StageWaveInfo* waves = data.GetStageWaveInfo(data.stageId_g);
  // A nation battle takes the number from its stage's wave data. If that data is missing, the
  // result is empty and the layout's own pictures stay.
  return waves != nullptr ? std::optional(waves->backgoundIndex_) : std::nullopt;
}

}  // namespace

// Ties the members to the layout by name. The strings have to match the names in the layout
// exactly, so renaming a member or handler means looking at both sides.
void BattleUI::Bind(Binder& layout) {
  layout.Field("popupUI_", popupUI_);
  layout.Field("fadeControl_", fadeControl_);
  layout.Field("replayUI_", replayUI_);
  layout.Field("gameOverUI_", gameOverUI_);
  layout.Field("resultUI_", resultUI_);
  layout.Field("challengeResultUI_", challengeResultUI_);
  layout.Field("randomBossUI_", randomBossUI_);
  layout.Field("cutInUI_", cutInUI_);
  layout.Field("tutorialUI_", tutorialUI_);

  layout.Field("pvpBack_", pvpBack_);
  layout.Field("coopBack_", coopBack_);
  layout.Field("coopBackgroundUpImg_", coopBackgroundUpImg_);
  layout.Field("coopBackgroundDownImg_", coopBackgroundDownImg_);
  // Both castles use the same view class; the prefix and the name of the smoke keep their parts
  // apart.
  playerCastle_.Bind(layout, "player", "baseSmoke");
  enemyCastle_.Bind(layout, "enemy", "baseEnemySmoke");
  layout.Field("randomBossAni_", randomBossAni_);
  layout.Field("uiEffectRoot_", uiEffectRoot_);
  // A template, not a visible node: ShowSpGainEffect makes a new copy for each gain.
  layout.Field("spGainEffect_", spGainEffect_);

  BindHeaders(layout);
  BindCounters(layout);
  BindButtons(layout);
}

// The top and center nodes come in pairs, one pair for each BattleKind, and ShowPanels switches
// them. The texts and emblems below are filled once, when the battle starts.
void BattleUI::BindHeaders(Binder& layout) {
  layout.Field("pvpTopUI_", pvpTopUI_);
  layout.Field("pvpCenterUI_", pvpCenterUI_);
  layout.Field("coopTopUI_", coopTopUI_);
  layout.Field("coopCenterUI_", coopCenterUI_);
  layout.Field("storyTopUI_", storyTopUI_);
  layout.Field("storyCenterUI_", storyCenterUI_);
  layout.Field("challengeTopUI_", challengeTopUI_);
  layout.Field("challengeCenterUI_", challengeCenterUI_);
  layout.Field("playerNickName_", playerNickName_);
  layout.Field("pvpEnemyNickName_", pvpEnemyNickName_);
  layout.Field("coopEnemyNickName_", coopEnemyNickName_);
  layout.Field("playerPvpNationImg_", playerPvpNationImg_);
  layout.Field("enemyPvpNationImg_", enemyPvpNationImg_);
  layout.Field("enemyCoopNationImg_", enemyCoopNationImg_);
  layout.Field("storyEnemyNationIcon_", storyEnemyNationIcon_);
  layout.Field("storyYearText_", storyYearText_);
  layout.Field("storyNameText_", storyNameText_);
  layout.Field("challengeMyNationIcon_", challengeMyNationIcon_);
  layout.Field("challengeNameText_", challengeNameText_);
}

void BattleUI::BindCounters(Binder& layout) {
  layout.Field("spText_", spText_);
  layout.Field("buildSpText_", buildSpText_);
  layout.Field("pvpRoundCntText_", pvpRoundCntText_);
  // Serves two counters, the wave of a battle without cooperation and the round's remaining or
  // running time as UpdateRoundTime is given it.
  layout.Field("waveCntText_", waveCntText_);
  layout.Field("coopwaveCntText_", coopwaveCntText_);
  layout.Field("storyWaveText_", storyWaveText_);
  layout.Field("storyHpText_", storyHpText_);
  layout.Field("challengeWaveText_", challengeWaveText_);
  layout.Field("gainSoulText_", gainSoulText_);
  layout.Field("bossImg_", bossImg_);
  // One name fills the whole list. Its order matters, because ShowDragDeckInfo compares a slot's
  // position with a unit's deckIndex_.
  layout.Field("cardDeskSlots", cardDeskSlots);
  layout.Field("dragUnitskillDescText_", dragUnitskillDescText_);
  layout.Field("dragInfoUI_", dragInfoUI_);
}

void BattleUI::BindButtons(Binder& layout) {
  layout.Field("speed1Button_", speed1Button_);
  layout.Field("gameSpeedText_", gameSpeedText_);
  // A list, since more than one flag may be drawn; a surrender greys them all.
  layout.Field("surrenderImg_", surrenderImg_);
  // From here on the strings name handlers instead of fields. Odd spellings such as
  // "OnExitHistroy" are part of the binding and must stay equal to the layout's.
  layout.Tap("OnBuildUnitTurret", &BattleUI::OnBuildUnitTurret);
  layout.Tap("OnAutoMixUnitTurret", &BattleUI::OnAutoMixUnitTurret);
  layout.Tap("OnGameSpeedChange", &BattleUI::OnGameSpeedChange);
  layout.Tap("OnExitButton", &BattleUI::OnExitButton);
  layout.Tap("OnGoLobby", &BattleUI::OnGoLobby);
  layout.Tap("OnExitHistroy", &BattleUI::OnExitHistroy);
  layout.Tap("OnExitChallenge", &BattleUI::OnExitChallenge);
  layout.Tap("OnSerrenderButton", &BattleUI::OnSerrenderButton);
  layout.Tap("OnHistoryListButton", &BattleUI::OnHistoryListButton);
  layout.Tap("OnHistoryRestartButton", &BattleUI::OnHistoryRestartButton);
  layout.Tap("OnHistoryNextBattleButton", &BattleUI::OnHistoryNextBattleButton);
  layout.Tap("OnGeneralListButton", &BattleUI::OnGeneralListButton);
  layout.Tap("OnGeneralNextBattleButton", &BattleUI::OnGeneralNextBattleButton);
  layout.Tap("OnChallengeButton", &BattleUI::OnChallengeButton);
  layout.Tap("OnRestartChallengeButton", &BattleUI::OnRestartChallengeButton);
  layout.Tap("OnChallengeUIButton", &BattleUI::OnChallengeUIButton);
}

void BattleUI::OnCreate() {
  // Keeps the screen on during the battle, when the player may watch for long without touching it.
  // OnDestroy takes this back.
  System::Instance().KeepAwake(true);
  replayUI_->SetActive(DataMgr::Instance().bReplayMode_g);
}

void BattleUI::OnDestroy() {
  // At shutdown the System object may be gone before this screen is, hence the test.
  if (System::Exists()) System::Instance().KeepAwake(false);
}

void BattleUI::OnStart() {
  DataMgr& data = DataMgr::Instance();
  data.bFormBattle_ = true;
  // The cover goes up first and the fade is scheduled rather than run, so the screen is dressed
  // behind it.
  fadeControl_->Cover();
  CallLater(0, &BattleUI::FadeOut);
  // bDisableButton_ starts as true, so the ways out stay dead until the fade has ended. Without
  // this call no button could ever claim an exit.
  CallLater(kFadeSeconds, &BattleUI::EnableButton);

  ShowPanels();
  // The two stage modes share one panel but fill it from different tables, so each has its own
  // header method.
  if (data.bStageGeneralMode_g) ShowGeneralStageHeader();
  if (data.bStageHistoryMode_g) ShowHistoryStageHeader();
  if (CurrentBattleKind() == BattleKind::Nation) ShowNationHeader();
  ScheduleOpening();
  SetUpSpeedButton();
  ShowPlayers();
  ShowBackground();
  SoundControl::Instance().PlayBGM(Sounds::kBattleMusic);
}

void BattleUI::ShowPanels() {
  // Each call sets its pair on or off instead of only switching one on. After the four calls
  // exactly one pair is visible, whatever the layout had active.
  const auto showFor = [](BattleKind kind, Node& top, Node& center) {
    top.SetActive(kind == CurrentBattleKind());
    center.SetActive(kind == CurrentBattleKind());
  };
  showFor(BattleKind::Duel, *pvpTopUI_, *pvpCenterUI_);
  showFor(BattleKind::CoopWaves, *coopTopUI_, *coopCenterUI_);
  showFor(BattleKind::Stage, *storyTopUI_, *storyCenterUI_);
  showFor(BattleKind::Nation, *challengeTopUI_, *challengeCenterUI_);
}

void BattleUI::ShowPlayers() {
  DataMgr& data = DataMgr::Instance();
  // Outside a match, the stored name is that of an earlier opponent. A name is decoration: whether one is drawn, as
  // in a replay of a match that had one, must leave the battle's draws as they are.
  const bool named = IsMatchedBattle() && !data.enemyNickName_.empty();
  // A matched battle with an empty stored name gets a made-up one as well. The drawn number is an
  // offset from the first bot name's text.
  enemyName_ = named ? data.enemyNickName_
                     : LocalText(DataMgr::TEXT_BOT_NAME_1 + Random::Decoration().Range(0, DataMgr::BOT_NAME_CNT));
  // A replay shows the opponent of the battle it repeats.
  const std::optional<ReplayControl::Opponent> recorded =
      data.bReplayMode_g ? ReplayControl::RecordedOpponent() : std::nullopt;
  // A replay without a recorded opponent keeps the name drawn above and the nation already stored.
  if (recorded) {
    enemyName_ = recorded->name;
    // This must come before the emblem and the enemy castle are drawn, since both read
    // pickEnemyNation_g further down.
    data.enemyNation_ = data.pickEnemyNation_g = recorded->nation;
  }
  // Stage and nation battles also write to the cooperative fields. That shows nothing, because
  // ShowPanels has hidden their panel.
  const bool duel = CurrentBattleKind() == BattleKind::Duel;
  (duel ? pvpEnemyNickName_ : coopEnemyNickName_)->SetText(enemyName_);
  (duel ? enemyPvpNationImg_ : enemyCoopNationImg_)->SetPicture(PicturePaths::NationEmblem(data.pickEnemyNation_g));
  playerNickName_->SetText(data.myInfo_g.myNickName_);
  playerPvpNationImg_->SetPicture(PicturePaths::NationEmblem(data.myInfo_g.myNation_));

  playerCastle_.ShowUnharmed(data.myInfo_g.myNation_);
  enemyCastle_.ShowUnharmed(data.pickEnemyNation_g);
  // Hearts are a duel's display of castle HP, the one that UpdateCastleHp refreshes through the
  // castle views.
  if (!duel) {
    // A stage counts its castle's HP in its panel, and in the other modes the first enemy through ends the battle.
    playerCastle_.HideHearts();
    enemyCastle_.HideHearts();
  }
}

void BattleUI::ShowBackground() {
  const bool duel = CurrentBattleKind() == BattleKind::Duel;
  pvpBack_->SetActive(duel);
  coopBack_->SetActive(!duel);
  // A duel has its own background node and asks for no number. An empty result skips the block, so
  // the layout's pictures remain.
  if (const std::optional<int> index = duel ? std::nullopt : BackgroundIndex()) {
    // The number goes into both halves' names: 4 gives "BG04Coop_up" here and "BG04Coop_down"
    // below.
    coopBackgroundUpImg_->SetPicture(fmt::format("Background/BG/BG0{}Coop_up", *index));
    coopBackgroundDownImg_->SetPicture(fmt::format("Background/BG/BG0{}Coop_down", *index));
  }
}

void BattleUI::ShowGeneralStageHeader() {
  const DataMgr& data = DataMgr::Instance();
  const StageGeneralEntity* stage = data.GetStageGeneral(data.stageId_g);
  // An unknown stage leaves the whole header as the layout has it.
  if (stage == nullptr) return;
  storyYearText_->SetText(fmt::format("{} {}", stage->Year, LocalText(DataMgr::TEXT_HISTORY_GENERAL)));
  const GeneralEntity* leader = data.GetGeneral(stage->LeadGeneralId);
  // By now the year is set; without a leader only the emblem and the name keep the layout's
  // content.
  if (leader == nullptr) return;
  storyEnemyNationIcon_->SetPicture(PicturePaths::NationEmblem(leader->nation));
  std::string name = LocalText(leader->nameLocalId) + " ";
  // Ranks count from 0 and the end is included, so rank 0 gets one star and rank 2 gets three.
  for (int grade = 0; grade <= leader->rank; ++grade) name += "★";
  storyNameText_->SetText(name);
}

void BattleUI::ShowHistoryStageHeader() {
  const DataMgr& data = DataMgr::Instance();
  const StageStoryEntity* stage = data.GetStageStory(data.stageId_g);
  if (stage == nullptr) return;
  storyEnemyNationIcon_->SetPicture(PicturePaths::NationEmblem(stage->Nation));
  storyYearText_->SetText(fmt::format("{} {}", stage->Year, LocalText(DataMgr::TEXT_HISTORY_STAGE)));
  storyNameText_->SetText(LocalText(stage->NameLocalId) + " " + LocalText(stage->ActDescLocalId));
  const StageWaveInfo* waves = data.GetStageWaveInfo(stage->WaveId);
  // Fills the wave counter before the first wave arrives. In a cooperative stage whose first entry
  // has a waveCnt_ of 20, it reads "1/20". Empty wave data is skipped, since front() on an empty
  // list is undefined.
  if (waves != nullptr && !waves->waveList_.empty()) UpdateWaveCnt(0, waves->waveList_.front().waveCnt_);
}

void BattleUI::ShowNationHeader() {
  // The emblem is that of the player's own nation, while a stage's header shows the enemy's.
  challengeMyNationIcon_->SetPicture(PicturePaths::NationEmblem(DataMgr::Instance().myInfo_g.myNation_));
  challengeNameText_->SetText(NationBattleTitle());
}

void BattleUI::ScheduleOpening() {
  // Without a roulette, the start effect comes at half a second and nothing else is scheduled.
  if (CurrentBattleKind() != BattleKind::Duel) return CallLater(kIntroAt, &BattleUI::ShowStartEffect);
  CallLater(kIntroAt, &BattleUI::ShowRandomBossUI);
  CallLater(kIntroAt, &BattleUI::ShowRandomBossRouletteUI);
  // Timed by the roulette's own constant, so the sound stays with the reveal if that is changed.
  // ShowGameOverUI cancels this call and the next by the same member pointers, so a replacement
  // for either has to be cancelled there too.
  CallLater(RandomBossRouletteUI::kRevealSeconds, &BattleUI::PlaySelectedRandomBoss);
  // The duel's start effect has to come after the reveal, so a longer kRevealSeconds may call for
  // a larger kDuelOpensAt.
  CallLater(kDuelOpensAt, &BattleUI::ShowStartEffect);
}

}  // namespace Vask
