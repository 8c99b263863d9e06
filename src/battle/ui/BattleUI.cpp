// What the battle screen shows while the battle runs, and at its end.
#include "battle/ui/BattleUI.h"

#include <fmt/format.h>

#include "battle/BattleMainMgr.h"
#include "battle/ReplayControl.h"
#include "battle/ui/BattleKind.h"
#include "battle/ui/CutInUI.h"
#include "battle/ui/RandomBossRouletteUI.h"
#include "battle/ui/results/GameOverUI.h"
#include "battle/ui/results/ResultChallengeUI.h"
#include "battle/ui/results/ResultUI.h"
#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "board/effects/NumberEffects.h"
#include "board/effects/SpineEffect.h"
#include "core/DataMgr.h"
#include "core/EffectMgr.h"
#include "core/SoundControl.h"
#include "core/TutorialMgr.h"
#include "core/effects/FxPool.h"
#include "core/ui/PopupControlUI.h"
#include "core/util/TextFormat.h"
#include "core/views/BattleCardSlotControl.h"
#include "core/views/PicturePaths.h"
#include "engine/base/Settings.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "title/tutorial/TutorialUI.h"

namespace Vask {
namespace {

constexpr int kStartEffect = 1;
constexpr int kBossRouletteEffect = 2;
constexpr int kBossSelectedSound = 20007;
constexpr int kBattleTutorial = 2;
// The settings key under which a nonzero value means that the lesson was already shown.
constexpr std::string_view kBattleTutorialSeen = "tutorial2";
/// Its place among the overlay's targets in Battle/BattleUI.xml.
constexpr int kLevelUpTarget = 1;
constexpr Color kTooDearColor = Color::FromHex(0xFF4033);

// An unknown id or a pool that hands out no node ends the call quietly, and then the sound is
// skipped too.
void PlayAnimatedEffect(int effectId) {
  const EffectInfo* effect = EffectMgr::Instance().GetEffectInfo(effectId);
  Node* node = effect != nullptr ? FxPool::Instance()->GetSpineEffect(effect->effectPoolIndex_) : nullptr;
  if (node == nullptr) return;
  node->Get<SpineEffect>()->CreateFx(*effect);
  if (effect->soundId_ > 0) PlaySound(effect->soundId_);
}

}  // namespace

void BattleUI::ResetUI() {
  UpdateSpText();
  UpdateBuildSpText();
}

void BattleUI::UpdateSpText() {
  spText_->SetText(std::to_string(PlayGameControl::Instance()->currentSP_));
  // Either number can change whether the summon is affordable, so both this method and
  // UpdateBuildSpText refresh the colour.
  UpdateSpTextColor();
}

void BattleUI::UpdateBuildSpText() {
  buildSpText_->SetText(std::to_string(PlayGameControl::Instance()->bulidSP_));
  UpdateSpTextColor();
}

void BattleUI::UpdateSpTextColor() {
  const Board& board = *PlayGameControl::Instance();
  // SP equal to the price is enough: 50 against 50 stays white, 49 against 50 turns to the warning
  // colour.
  buildSpText_->SetColor(board.currentSP_ < board.bulidSP_ ? kTooDearColor : kWhite);
}

void BattleUI::ShowSpGainEffect(int gainSp, const Node& target) {
  auto& effect = spGainEffect_.Instantiate<SpGainEffect>(*uiEffectRoot_);
  // The effect lives under uiEffectRoot_ but starts where the target stands. World coordinates
  // make this work whatever the target's parent is.
  effect.GetNode().SetWorldPosition(target.WorldPosition());
  effect.CreateFx(gainSp);
}

void BattleUI::UpdateWaveCnt(int waveCnt, int maxWaveCnt) {
  const DataMgr& data = DataMgr::Instance();
  const int wave = waveCnt + 1;
  // Without cooperation there is one counter only: a count of 0 reads "Wave1", and the reward and
  // maxWaveCnt are not used.
  if (!data.bCooperationMode_g) return waveCntText_->SetText(fmt::format("Wave{}", wave));

  const std::string padded = fmt::format("{:04}", wave);
  // Looked up by the count from 0, not by the shown wave. If there is no entry, the text becomes
  // "+0".
  const CoopModeRewardEntity* reward = data.GetCoopModeRewardInfo(waveCnt);
  coopwaveCntText_->SetText(padded);
  gainSoulText_->SetText(fmt::format("+{}", reward != nullptr ? reward->GotchaTicket : 0));
  // A stage can run with the cooperation flag set, so the kind has to be asked again here. With
  // waveCnt 4 and maxWaveCnt 20 it shows "5/20"; other kinds get "0005".
  if (CurrentBattleKind() == BattleKind::Stage) {
    storyWaveText_->SetText(fmt::format("{}/{}", wave, maxWaveCnt));
  } else {
    challengeWaveText_->SetText(padded);
  }
}

void BattleUI::UpdateRoundTime(int timeSeconds) {
  roundTime_ = timeSeconds;
  // Whole hours are dropped from the text, while roundTime_ keeps the full value: 3725 seconds
  // leave 125, shown as "02:05". The text is the one that UpdateWaveCnt writes without
  // cooperation, so the later call wins.
  const int withinHour = timeSeconds % kSecondsPerHour;
  waveCntText_->SetText(fmt::format("{:02}:{:02}", withinHour / kSecondsPerMinute, withinHour % kSecondsPerMinute));
}

void BattleUI::UpdateRoundCnt(int roundCnt) { pvpRoundCntText_->SetText(fmt::format("{:03}", roundCnt)); }

void BattleUI::UpdateBossIcon(int bossIndex) {
  // Boss indices count from 0 and the pictures from 1, so index 0 loads picture 1.
  bossImg_->SetPicture(PicturePaths::Boss(bossIndex + 1));
  bossImg_->SetActive(true);
}

void BattleUI::UpdateCastleHp(int currentHp, bool bPlayer) {
  // A stage has a single HP counter, so bPlayer makes no difference there.
  if (CurrentBattleKind() == BattleKind::Stage) return storyHpText_->SetText(std::to_string(currentHp));
  (bPlayer ? playerCastle_ : enemyCastle_).ShowHp(currentHp);
}

void BattleUI::ShowDragDeckInfo(bool bShow, const Turret* turretInfo) {
  // Hiding and a missing turret are treated alike: both bring back every slot with its SP display
  // and close the skill panel.
  const Turret* dragged = bShow ? turretInfo : nullptr;
  for (int i = 0; i < std::ssize(cardDeskSlots); ++i) {
    cardDeskSlots[i]->ShowSpUI(dragged == nullptr);
    // Only the slot at the dragged unit's deck position stays. This relies on cardDeskSlots being
    // in deck order.
    cardDeskSlots[i]->SetActive(dragged == nullptr || dragged->unitData_.deckIndex_ == i);
  }
  // A unit without a skill still hides the other slots, but the panel stays closed and its text is
  // cleared.
  const SkillInfo* skill = dragged != nullptr ? dragged->skillInfo_ : nullptr;
  dragUnitskillDescText_->SetText(skill != nullptr ? LocalText(skill->descLocalId) : "");
  dragInfoUI_->SetActive(skill != nullptr);
}

void BattleUI::ShowRandomBossUI() {
  // Showing it anew restarts its animation.
  randomBossAni_->SetActive(false);
  randomBossAni_->SetActive(true);
  PlayAnimatedEffect(kBossRouletteEffect);
}

void BattleUI::ShowRandomBossRouletteUI() {
  // Without a chosen boss the roulette is not opened.
  if (const BossEntity* boss = BattleMainMgr::Instance()->bossInfo_) randomBossUI_->ShowBossRouletteUI(*boss);
}

void BattleUI::PlaySelectedRandomBoss() { PlaySound(kBossSelectedSound); }

void BattleUI::ShowStartEffect() {
  PlayAnimatedEffect(kStartEffect);
  // The tutorial hangs on the start effect, so cancelling the call to ShowStartEffect also keeps
  // the tutorial from opening.
  ShowFirstBattleTutorial();
}

void BattleUI::ShowFirstBattleTutorial() {
  const DataMgr& data = DataMgr::Instance();
  Settings& settings = Settings::Instance();
  // A replay is watched, and under the tutorial's rules it would be another battle.
  if (data.bReplayMode_g || data.myInfo_g.tutorialStep_ > 0 || IsMatchedBattle() || data.bCooperationMode_g) return;
  // The battle manager must permit the lesson, and it must not have been shown before; either
  // condition alone stops it.
  if (!BattleMainMgr::Instance()->bMayShowTutorial_ || settings.GetInt(kBattleTutorialSeen) != 0) return;
  // Marked before the lesson opens, so one that is left halfway does not come back in the next
  // battle.
  settings.SetInt(kBattleTutorialSeen, 1);
  // The recording, if there is one, has to learn that this battle ran under the tutorial's rules.
  if (ReplayControl* replay = ReplayControl::Instance()) replay->FoughtUnderTheTutorial();
  // Subscribed before ShowTutorial, so that SP granted from the first step on reaches the local
  // board.
  tutorialUI_->spGranted.Subscribe(PlayGameControl::Instance(), &PlayGameControl::AddSp);
  const int lessonCard = PlayGameControl::TutorialDeckIndex();
  // The mask finds its button by the deck index: card 3 gives "deckButton[3]". The same index
  // picks the general below, so the two belong together.
  tutorialUI_->SetMaskTarget(kLevelUpTarget, fmt::format("deckButton[{}]", lessonCard));
  if (const GeneralEntity* general = PlayGameControl::Instance()->myGeneralDeck[lessonCard].generalInfo) {
    tutorialUI_->SetPlayerGeneral(*general);
  }
  tutorialUI_->ShowTutorial(TutorialMgr::Instance().GetTutorialInfo(kBattleTutorial));
}

void BattleUI::ShowGameOverUI(bool bPlayerWin, bool bAccountLevelUp) {
  // A battle can end before its opening has.
  CancelCall(&BattleUI::PlaySelectedRandomBoss);
  // ShowStartEffect would also open the tutorial, which must not appear over the end of the
  // battle.
  CancelCall(&BattleUI::ShowStartEffect);
  cutInUI_->DisableUI();
  popupUI_->SetActive(false);  // it is too late to give up
  bPlayerWin_ = bPlayerWin;
  SoundControl::Instance().FadeOffBgm();
  // A battle may be running at up to 4x; the end screens must not inherit that speed.
  Time::SetScale(1);
  const BattleKind kind = CurrentBattleKind();
  gameOverUI_->ShowUI(bPlayerWin, bAccountLevelUp, kind == BattleKind::CoopWaves || kind == BattleKind::Nation);
}

void BattleUI::ShowResultUI(bool bPlayerWin, bool bAccountLevelUp) {
  // A nation battle has a result screen of its own, which is opened without the outcome or the
  // level-up.
  if (CurrentBattleKind() == BattleKind::Nation) return challengeResultUI_->ShowResultUI();
  resultUI_->ShowResultUI(bPlayerWin, bAccountLevelUp);
}

}  // namespace Vask
