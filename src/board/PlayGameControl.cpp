/*
 * Runs the player's own board: it turns taps into requests, carries out the resulting commands and
 * keeps the SP display, card slots and missions in step. A tap makes quick checks and asks for a
 * command; the matching Cmd method works later, when SP and slots may have changed, so summons and
 * level-ups are checked again before they are paid for. In online battles summons, level-ups and
 * merges are also sent to the peer, with the slot and card already settled.
 */
#include "board/PlayGameControl.h"

#include <algorithm>

#include "battle/BattleMainMgr.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/CutInUI.h"
#include "board/Merge.h"
#include "board/NetPlayGameControl.h"
#include "board/Turret.h"
#include "core/DataMgr.h"
#include "core/SoundControl.h"
#include "core/effects/FxPool.h"
#include "core/views/BattleCardSlotControl.h"
#include "engine/base/Random.h"
#include "engine/layout/Binder.h"
#include "match/CmdHandler.h"
#include "match/PvpNetworkManager.h"

namespace Vask {
namespace {

constexpr int kStartSp = 100;
constexpr int kTwoLaneStartSp = 360;
constexpr int kSecondLanePercent = 50;
constexpr float kButtonLockSeconds = 0.5f;
constexpr float kCardEffectSeconds = 1.5f;
constexpr int kLevelUpSound = 20003;
constexpr int kSevenStarSound = 20004;
constexpr int kSevenStarCutIns = 5;

enum CutInType { kSevenStarCutIn, kTopLevelCutIn };

/// What one kind of deed counts as in each kind of battle.
struct MissionsByMode {
  // The constants below fill these by position, so a new order here has to be followed there.
  MissionType duel, generalStage, historyStage, other;
};

using enum MissionType;
constexpr MissionsByMode kSpMissions{PvpGetSp, GeneralStageGetSp, StoryStageGetSp, CoopGetSp};
constexpr MissionsByMode kLevelUpMissions{PvpLevelUpUnitCnt, GeneralStageLevelUpUnitCnt, StoryStageLevelUpUnitCnt,
                                          CoopLevelUpUnitCnt};
constexpr MissionsByMode kMergeMissions{PvpMixUnitCnt, GeneralStageMixUnitCnt, StoryStageMixUnitCnt, CoopMixUnitCnt};
constexpr MissionsByMode kSevenStarMissions{PvpMake7Star, GeneralStageMake7Star, StoryStageMake7Star, CoopMake7Star};

BattleMainMgr& Battle() { return *BattleMainMgr::Instance(); }

void Report(const MissionsByMode& missions, int amount) {
  const DataMgr& data = DataMgr::Instance();
  // The layout is asked first, so a battle without the coop layout counts as a duel whatever the
  // stage flags say.
  const MissionType type = !Battle().IsCoopLayout()   ? missions.duel
                           : data.bStageGeneralMode_g ? missions.generalStage
                           : data.bStageHistoryMode_g ? missions.historyStage
                                                      : missions.other;
  BattleMainMgr::ReportMission(type, amount);
}

// The condition depends on the type: the card's slot for a top-level cut-in, the running number
// for a seven-star one.
void ShowCutIn(CutInType type, int condition) {
  const DataMgr& data = DataMgr::Instance();
  BattleUI::Instance()->cutInUI_->ShowCutInUI(data.GetCutInInfoByCondition(type, data.myInfo_g.myNation_, condition));
}

}  // namespace

int PlayGameControl::TutorialDeckIndex() {
  const int nation = DataMgr::Instance().myInfo_g.myNation_;
  if (nation == NationType::We || nation == NationType::Ou) return 2;
  return nation == NationType::Chok || nation == NationType::Han ? 1 : 0;
}

void PlayGameControl::Bind(Binder& layout) {
  Board::Bind(layout);
  layout.Field("fxPool", fxPool);
  layout.Field("cardDeskSlots", cardDeskSlots);
  layout.Field("cardLevelUpEffect_", cardLevelUpEffect_);
  layout.Tap("OnSpwanMyUnitTurret", &PlayGameControl::OnSpwanMyUnitTurret);
  layout.Tap("OnCardDeckSlot", &PlayGameControl::OnCardDeckSlot);
  layout.Tap("OnAutoMix", &PlayGameControl::OnAutoMix);
}

void PlayGameControl::OnStart() {
  DataMgr& data = DataMgr::Instance();
  currentSP_ = data.IsTwoLaneMode() ? kTwoLaneStartSp : kStartSp;
  BattleUI::Instance()->ResetUI();

  const Deck deck = PlayersDeck();
  for (int i = 0; i < kDeckSize; ++i) {
    SetDeckCardFromProfile(i, deck[i]);
    cardDeskSlots[i]->SetCardeckInfo(myGeneralDeck[i], true, false);
  }
  coupleBuff_ = data.GetGeneralCoupleInfo(deck);

  // The flag is set before the peer is told, and both wait until the deck is complete.
  data.bPlayerBattleReady_ = true;
  if (data.bPvpMode_g) PvpNetworkManager::Instance().SendLoadingCompleted();
}

void PlayGameControl::AddSp(int addSp) {
  Board::AddSp(addSp);
  BattleUI::Instance()->UpdateSpText();
  Report(kSpMissions, addSp);
}

bool PlayGameControl::PayForSummon() {
  if (!Board::PayForSummon()) return false;
  BattleUI::Instance()->UpdateSpText();
  BattleUI::Instance()->UpdateBuildSpText();
  return true;
}

// The pointer leads into the unit itself, so it follows later changes and must not be kept beyond
// the unit's life. A silenced unit reads like an empty slot.
const GeneralData* PlayGameControl::GetTurretSlotUnitData(int slotIndex) const {
  const Turret* unit = GetTurret(slotIndex);
  return unit != nullptr && !unit->bSilent_ ? &unit->unitData_ : nullptr;
}

void PlayGameControl::OnSpwanMyUnitTurret() {
  if (Battle().bReplayMode_) return;
  const DataMgr& data = DataMgr::Instance();
  NetPlayGameControl& secondLane = *NetPlayGameControl::Instance();
  // This comes before the SP check, so with two lanes a tap on a full lane is passed on regardless
  // of SP, and the executor decides whether it can be paid.
  if (!HasFreeSlot()) {
    if (data.IsTwoLaneMode()) secondLane.CreateNetUnitTurret();
    return;
  }
  if (currentSP_ < bulidSP_) return;
  if (data.bPvpMode_g && CmdHandler::Instance()->IsHaveCreateUnitCmd()) return;

  // The lane, the slot and the card are drawn when the summon is carried out, where its replay draws them too.
  constexpr int kDrawn = CmdBase::kDrawnWhenCarriedOut;
  Request({.cmdType_ = CmdType::CreateUnit,
           .slotIndex_ = kDrawn,
           .deckIndex_ = data.isTutorialMode_g ? TutorialDeckIndex() : kDrawn});
}

bool PlayGameControl::DrawsSecondLane() {
  // Range(0, 100) gives 0 to 99, so 0 to 49 pick the second lane. The number is drawn before the
  // free slots are looked at, and a replay relies on the same sequence of draws, so the order of
  // these tests matters.
  return DataMgr::Instance().IsTwoLaneMode() && Random::Game().Range(0, 100) < kSecondLanePercent &&
         NetPlayGameControl::Instance()->HasFreeSlot();
}

void PlayGameControl::CmdSpwanMyUnitTurret(int unitActivateFrameIndex, int slotIndex, int deckIndex) {
  constexpr int kDrawn = CmdBase::kDrawnWhenCarriedOut;
  if (!Battle().bStart_ || currentSP_ < bulidSP_) return;
  // A summon that names its slot was asked for on this lane. One that leaves it to be drawn goes to the second lane,
  // where there is one, once this lane has filled, as one asked for on a full lane does.
  if (slotIndex == kDrawn && (HasFreeSlot() ? DrawsSecondLane() : DataMgr::Instance().IsTwoLaneMode())) {
    return NetPlayGameControl::Instance()->CmdCreateUnitTurretForStory(unitActivateFrameIndex);
  }
  // Payment comes last, so a summon that finds no slot costs nothing.
  if (!HasFreeSlot() || !PayForSummon()) return;
  // Summons that wait in the queue together may have drawn the same slot.
  if (slotIndex == kDrawn || GetTurret(slotIndex) != nullptr) slotIndex = FindRandomEmptySlot();
  if (deckIndex == kDrawn) deckIndex = DrawDeckIndex();
  Summon(slotIndex, MakeUnitData(deckIndex, 1), unitActivateFrameIndex);

  if (DataMgr::Instance().bPvpMode_g) {
    const int frame = CmdHandler::Instance()->frameIndex_;
    // This is sent after the summon, so the peer gets the slot and card that were really used, not
    // the ones first asked for.
    PvpNetworkManager::Instance().SendPlayerCreateUnitCmd(frame, DueFrame(), slotIndex, deckIndex,
                                                          BattleUI::Instance()->roundTime_);
  }
  if (!HasFreeSlot()) Battle().resultCrownFlag_[BattleMainMgr::kCrownFullBoard] = true;
}

void PlayGameControl::UpdateTotalUnitCnt() {
  for (const GeneralData& card : myGeneralDeck) {
    // This adds up stars, not units: a general with one unit of 3 stars and one of 2 counts 5.
    int stars = 0;
    ForEachLane([&](const Board& lane) {
      for (const Turret* unit : lane.buildedUnitTurrets) {
        if (unit->unitData_.generalInfo->id == card.generalInfo->id) stars += unit->unitData_.unitStarLevel;
      }
    });
    cardDeskSlots[card.deckIndex_]->UpdateTotalUnit(stars);
  }
}

void PlayGameControl::OnCardDeckSlot(int slotIndex) {
  if (Battle().bReplayMode_ || !CanLevelUp(slotIndex) || disableUpgradeSlot_) return;
  PlaySound(kLevelUpSound);
  if (currentSP_ < LevelUpCost(slotIndex)) return;
  LockUpgradeSlot();
  RequestLevelUp(slotIndex);
}

void PlayGameControl::CmdCardDeckSlot(int slotIndex, int frameIndex) {
  if (!Battle().bStart_ || !CanLevelUp(slotIndex)) return;
  BattleUI& screen = *BattleUI::Instance();
  screen.AdvanceTutorial();
  // The cost is checked again because other commands may have spent SP since the tap. The tutorial
  // has moved on by then either way.
  if (currentSP_ < LevelUpCost(slotIndex)) return;
  currentSP_ -= LevelUpCost(slotIndex);
  screen.UpdateSpText();
  if (DataMgr::Instance().bPvpMode_g) PvpNetworkManager::Instance().SendPlayerUpgradeUnitCmd(frameIndex, 0, slotIndex);

  GeneralData& card = myGeneralDeck[slotIndex];
  ++card.unitInGameLevel;
  cardDeskSlots[slotIndex]->UpdatedCardDeck(card);
  // Equality makes the cut-in appear on the step that reaches the maximum and not on the ones
  // before it.
  if (card.unitInGameLevel == GameConstants::MAX_UNIT_LEVEL) ShowCutIn(kTopLevelCutIn, slotIndex);
  ForEachLane([&](Board& lane) { lane.LevelUpUnits(card.generalInfo->id, true); });
  cardLevelUpEffect_.Instantiate(cardDeskSlots[slotIndex]->GetNode()).DestroyAfter(kCardEffectSeconds);
  Report(kLevelUpMissions, 1);
}

// The lock is shared: for half a second a level-up also holds back the automatic merge, and the
// other way round.
void PlayGameControl::LockUpgradeSlot() {
  disableUpgradeSlot_ = true;
  CallLater(kButtonLockSeconds, &PlayGameControl::EnableUpgradeSlot);
}

void PlayGameControl::EnableUpgradeSlot() { disableUpgradeSlot_ = false; }

void PlayGameControl::OnAutoMix() {
  if (Battle().bReplayMode_ || UnitCount() == 0 || disableUpgradeSlot_) return;
  LockUpgradeSlot();
  mixTurretSource_ = {};
  // A pair on the first lane wins, then one on the second, and only then a source from the first
  // with a target on the second. The search stops at its first success, so one tap asks for one
  // merge at most.
  if (AutoMixBetween(*this, *this) || !DataMgr::Instance().IsTwoLaneMode()) return;
  if (!AutoMixBetween(Other(), Other())) AutoMixBetween(*this, Other());
}

bool PlayGameControl::AutoMixBetween(const Board& sources, const Board& targets) {
  for (const Turret* source : sources.buildedUnitTurrets) {
    for (const Turret* target : targets.buildedUnitTurrets) {
      // Twins have equal stars, so testing the target for the maximum covers the source too. Pairs
      // that only a skill would allow are passed over.
      if (target == source || HasAllStars(*target) || !AreTwins(*source, *target)) continue;
      // The source must be stored before either call below, as both read it from this field.
      mixTurretSource_ = {source->buildSlotIndex, sources.IsSecond()};
      if (targets.IsSecond()) {
        NetPlayGameControl::Instance()->MixNetUnitTurretForStory(target->buildSlotIndex);
      } else {
        SetMixTurret(target->buildSlotIndex);
      }
      return true;
    }
  }
  return false;
}

void PlayGameControl::SetMixTurret(int targetSlotIndex) {
  const int sourceSlot = mixTurretSource_.slot;
  if (Battle().bReplayMode_ || sourceSlot == kNoSlot) return;
  // RequestMerge returns the card chosen for the merge. Sending that same number lets the peer
  // turn the target into the same card instead of drawing its own. A unit dropped on itself is not
  // reported.
  const int deckIndex = RequestMerge(mixTurretSource_, targetSlotIndex);
  if (DataMgr::Instance().bPvpMode_g && targetSlotIndex != sourceSlot) {
    PvpNetworkManager::Instance().SendPlayerCombineUnitCmd(CmdHandler::Instance()->frameIndex_, DueFrame(),
                                                           targetSlotIndex, sourceSlot, deckIndex);
  }
}

void PlayGameControl::CmdSetMixTurret(int targetSlotIndex, int unitActivateFrameIndex, int deckIndex,
                                      MergeSource source) {
  if (MergeForPlayer(targetSlotIndex, unitActivateFrameIndex, deckIndex, source)) Report(kMergeMissions, 1);
}

void PlayGameControl::Report7StarMission() { Report(kSevenStarMissions, 1); }

void PlayGameControl::Celebrate7Star() {
  // The count stops at 5, so the first unit shows cut-in 1, the fifth shows 5 and later ones
  // repeat it.
  make7StarUnitCnt_ = std::min(make7StarUnitCnt_ + 1, kSevenStarCutIns);
  PlaySound(kSevenStarSound);
  ShowCutIn(kSevenStarCutIn, make7StarUnitCnt_);
}

void PlayGameControl::SendSyncUnit() const {
  const DataMgr& data = DataMgr::Instance();
  // A battle against a bot has no peer to tell, even with the online flag set.
  if (!data.bPvpMode_g || data.bPvpBotMode_g) return;
  const BoardSnapshot units = TakeSnapshot();
  PvpNetworkManager::Instance().SendSyncUnit(units.slots, units.deckIndices, units.starLevels);
}

}  // namespace Vask
