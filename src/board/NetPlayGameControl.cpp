/*
 * Runs the second board's deck and its commands. Setup fills the deck first, because the card
 * slots show it and later commands name cards by their place in it. The request methods only pass
 * a command on; the executors change the board when it is carried out. The computer's executors
 * pay and draw for themselves, the peer's apply the numbers they are given, and a story summon is
 * paid for by the other board.
 */
#include "board/NetPlayGameControl.h"

#include "battle/BattleMainMgr.h"
#include "battle/ReplayControl.h"
#include "battle/ui/BattleCardMiniSlotControl.h"
#include "board/BattleAIHandler.h"
#include "board/Merge.h"
#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "core/DataMgr.h"
#include "core/records/CmdBase.h"
#include "engine/base/Random.h"
#include "engine/layout/Binder.h"

namespace Vask {
namespace {

constexpr int kStartSp = 100;
constexpr Deck kPracticeTeam{80, 172, 183, 184, 187};

}  // namespace

void NetPlayGameControl::Bind(Binder& layout) {
  Board::Bind(layout);
  layout.Field("pvpCardDeskSlots", pvpCardDeskSlots);
  layout.Field("coopCardDeskSlots", coopCardDeskSlots);
}

void NetPlayGameControl::OnStart() {
  currentSP_ = kStartSp;
  SetUpDeck();
  for (int i = 0; i < kDeckSize; ++i) CardDeskSlots()[i]->SetCardeckInfo(myGeneralDeck[i]);

  // Online, the battle waits for the peer's word instead.
  DataMgr& data = DataMgr::Instance();
  if (!data.bPvpMode_g) data.bNetPlayerBattleReady_ = true;
}

void NetPlayGameControl::SetUpDeck() {
  DataMgr& data = DataMgr::Instance();
  // These references reach into DataMgr, so what is assigned to them below outlasts this call.
  Deck& ids = data.enemyTeamCardDeckIds_g;
  Deck& classLevels = data.enemyTeamCardDeckClassLevels_g;
  Deck& awakenLevels = data.enemyTeamCardDeckAwakenLevels_g;
  const Deck* kept = ReplayControl::KeptDeck(true);
  if (data.bPvpMode_g || data.bPvpBotMode_g) {
    // After another match, or a restart, the opponent's cards are known by their generals alone.
    const Deck dealt = kept != nullptr ? *kept : ids;
    // The comparison goes card by card in order. The same generals dealt in another order count as
    // unknown, which keeps a level from landing on the wrong card.
    const bool levelsKnown = dealt == ids;
    coupleBuff_ = data.GetGeneralCoupleInfo(dealt);
    for (int i = 0; i < kDeckSize; ++i) {
      if (levelsKnown) {
        SetDeckCard(i, dealt[i], classLevels[i], awakenLevels[i]);
      } else {
        SetDeckCard(i, dealt[i], std::nullopt, 0);
      }
    }
    return;
  }

  data.enemyNation_ = data.pickEnemyNation_g = Random::Game().Range(0, NationType::MAX);
  // A kept deck wins over the mode's own choice. Otherwise the second of two lanes gets the
  // player's cards, and a single lane gets the practice team.
  ids = kept != nullptr ? *kept : data.IsTwoLaneMode() ? PlayersDeck() : kPracticeTeam;
  for (int i = 0; i < kDeckSize; ++i) {
    if (data.IsTwoLaneMode()) {
      SetDeckCardFromProfile(i, ids[i]);
      // SetDeckCardFromProfile has to run first, since the levels are read back from the card it
      // fills.
      classLevels[i] = myGeneralDeck[i].cardClassLevel;
      awakenLevels[i] = myGeneralDeck[i].awakenLevel;
    } else {
      SetDeckCard(i, ids[i], std::nullopt, 0);
    }
  }
}

const NetPlayGameControl::DeckSlots& NetPlayGameControl::CardDeskSlots() const {
  const DataMgr& data = DataMgr::Instance();
  return data.bCooperationMode_g || data.IsTwoLaneMode() ? coopCardDeskSlots : pvpCardDeskSlots;
}

void NetPlayGameControl::CreateNetUnitTurret() { Request(CmdCreateUnit()); }

void NetPlayGameControl::UpgradeNetUnitTurret() { RequestLevelUp(0); }

void NetPlayGameControl::MixNetUnitTurret() { Request(CmdCombineUnit()); }

void NetPlayGameControl::MixNetUnitTurretForStory(int targetSlotIndex) {
  const MergeSource source = PlayGameControl::Instance()->mixTurretSource_;
  if (source.slot != kNoSlot) RequestMerge(source, targetSlotIndex);
}

void NetPlayGameControl::CmdCreateUnitTurretForAI(int unitActivateFrameIndex) {
  // The free slot is checked first, so a full board costs nothing.
  if (!HasFreeSlot() || !PayForSummon()) return;
  if (DataMgr::Instance().isTutorialMode_g) {
    BattleAIHandler::Instance()->EndBattle();
  } else {
    SummonAtRandom(unitActivateFrameIndex);
  }
}

void NetPlayGameControl::CmdCreateUnitTurretForStory(int unitActivateFrameIndex) {
  if (HasFreeSlot() && Other().PayForSummon()) SummonAtRandom(unitActivateFrameIndex);
}

void NetPlayGameControl::SummonAtRandom(int unitActivateFrameIndex) {
  const int slot = FindRandomEmptySlot();
  Summon(slot, MakeUnitData(DrawDeckIndex(), 1), unitActivateFrameIndex);
}

void NetPlayGameControl::CmdCreateUnitTurretForPvp(int unitActivateFrameIndex, int slotIndex, int deckIndex,
                                                   int starLevel) {
  const bool inRange = slotIndex >= 0 && slotIndex < kSlots && IsDeckIndex(deckIndex) && starLevel >= 1 &&
                       starLevel <= GameConstants::MAX_UNIT_STAR_LEVEL;
  // A taken slot is left alone, so the same summon delivered twice places one unit.
  if (!inRange || GetTurret(slotIndex) != nullptr) return;
  Summon(slotIndex, MakeUnitData(deckIndex, starLevel), unitActivateFrameIndex);
  if (!HasFreeSlot()) BattleMainMgr::Instance()->resultCrownEnemyFlag_[BattleMainMgr::kCrownFullBoard] = true;
}

void NetPlayGameControl::CmdUpgradeNetUnitTurretForAI() {
  if (UnitCount() == 0) return;
  const int deckIndex = DrawDeckIndex();
  // One card is drawn per call. If it cannot rise or costs too much, the call ends without trying
  // another.
  if (!CanLevelUp(deckIndex) || currentSP_ < LevelUpCost(deckIndex)) return;
  currentSP_ -= LevelUpCost(deckIndex);
  LevelUpCard(deckIndex);
}

void NetPlayGameControl::CmdUpgradeNetUnitTurretForPvp(int netSlotIndex) { LevelUpCard(netSlotIndex); }

void NetPlayGameControl::CmdUpgradeNetUnitTurretForStoryMode(int slotIndex) { LevelUpCard(slotIndex); }

// No SP is taken here; a caller that has to pay does so beforehand. The card is raised first, and
// the units of its general follow.
void NetPlayGameControl::LevelUpCard(int deckIndex) {
  if (!CanLevelUp(deckIndex)) return;
  GeneralData& card = myGeneralDeck[deckIndex];
  ++card.unitInGameLevel;
  CardDeskSlots()[deckIndex]->UpdatedCardDeck(card);
  LevelUpUnits(card.generalInfo->id, false);
}

void NetPlayGameControl::CmdCombineNetUnitTurretForAI(int unitActivateFrameIndex) {
  if (UnitCount() == 0) return;
  // Both draws cover the whole list, so they may hit the same unit or a pair that does not match.
  // Merge then refuses and nothing is retried. With 4 units, the second draw repeats the first one
  // time in four.
  Turret* source = buildedUnitTurrets[Random::Game().Range(0, UnitCount())];
  Turret* target = buildedUnitTurrets[Random::Game().Range(0, UnitCount())];
  Merge({Merger::Computer, source, target, unitActivateFrameIndex, std::nullopt});
}

void NetPlayGameControl::CmdCombineNetUnitTurretForPvp(int unitActivateFrameIndex, int netTargetSlotIndex,
                                                       int netSourceSlotIndex, int deckIndex) {
  // The parameters name the target first but MergeOrder takes the source first, and both are slot
  // numbers, so a mix-up would compile. An empty slot gives null, which Merge turns away.
  Merge(
      {Merger::Peer, GetTurret(netSourceSlotIndex), GetTurret(netTargetSlotIndex), unitActivateFrameIndex, deckIndex});
}

void NetPlayGameControl::CmdSetMixTurretByStory(int targetSlotIndex, int unitActivateFrameIndex, int deckIndex,
                                                MergeSource source) {
  MergeForPlayer(targetSlotIndex, unitActivateFrameIndex, deckIndex, source);
}

}  // namespace Vask
