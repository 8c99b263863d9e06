/*
 * Keeps one side's deck, SP, units and enemies, and puts requests for that side into the command
 * queue. Merges and level-ups are only stamped with frames and handed to CmdHandler at first; the
 * board changes when they are carried out. Units live in a single list that slot lookups,
 * level-ups, snapshots and Refresh scan, so a slot is empty when no listed unit names it. Random
 * draws come from the shared game generator, and their number and order must stay the same for a
 * replay to match.
 */
#include "board/Board.h"

#include <algorithm>

#include "battle/BattleMainMgr.h"
#include "battle/ReplayControl.h"
#include "board/Bullet.h"
#include "board/Merge.h"
#include "board/NetPlayGameControl.h"
#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "board/enemies/EnemyBase.h"
#include "core/DataMgr.h"
#include "core/EffectMgr.h"
#include "core/GeneralDataMgr.h"
#include "core/util/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/Binder.h"
#include "match/CmdHandler.h"

namespace Vask {
namespace {

constexpr int kFirstSummonEffect = 20001;
constexpr int kSummonEffects = 2;

}  // namespace

Board& Board::Of(bool bNetPlayer) {
  if (bNetPlayer) return *NetPlayGameControl::Instance();
  return *PlayGameControl::Instance();
}

Board& Board::Of(PlayerState side) { return Of(IsNet(side)); }

bool Board::HasTwoLanes() { return DataMgr::Instance().IsTwoLaneMode(); }

void Board::Bind(Binder& layout) {
  layout.Field("myUnitTurretSpwanPoints", myUnitTurretSpwanPoints);
  layout.Field("bossMeteorSkillStartPoint_", bossMeteorSkillStartPoint_);
  layout.Field("skillObejctRoot_", skillObejctRoot_);
  layout.Field("unitTurret", unitTurret);
  layout.Field("bulletPrefabs", bulletPrefabs);
}

void Board::SetDeckCard(int deckIndex, int generalId, std::optional<int> ownClassLevel, int awakenLevel) {
  const DataMgr& data = DataMgr::Instance();
  const GeneralEntity* general = data.GetGeneral(generalId);
  // generalInfo must not stay null, since GetDeckIndex and LevelUpUnits read its id unchecked. The
  // fallback in turn needs a table with at least one row.
  if (general == nullptr) {
    Log::Error("A deck holds general {}, which the table lacks; the first general stands in", generalId);
    general = &*data.g_generalExcel.begin();
  }
  const int classLevel = ownClassLevel.value_or(DataMgr::GetGeneralDefaultClassLevel(general->rank));
  // The whole record is replaced, so fields not named here, such as the damage and kill totals,
  // return to their defaults. An index outside the deck throws.
  myGeneralDeck.at(deckIndex) = {.generalInfo = general,
                                 .ap_ = GeneralDataMgr::MakeAttackPoint(*general, classLevel, 1, awakenLevel),
                                 .attackSpeed_ = GeneralDataMgr::MakeAttackSpeed(*general, classLevel),
                                 .cardClassLevel = classLevel,
                                 .awakenLevel = awakenLevel,
                                 .deckIndex_ = deckIndex};
}

Deck Board::PlayersDeck() {
  const Deck* kept = ReplayControl::KeptDeck(false);
  return kept != nullptr ? *kept : DataMgr::Instance().myInfo_g.CurrentDeck();
}

void Board::SetDeckCardFromProfile(int deckIndex, int generalId) {
  // Kept strength comes before the profile, so a replay is dealt the recorded levels even if the
  // card has been raised since.
  if (const auto kept = ReplayControl::KeptStrength(generalId)) {
    return SetDeckCard(deckIndex, generalId, kept->classLevel, kept->awakenLevel);
  }
  const MyInfo& player = DataMgr::Instance().myInfo_g;
  const CardPtr card = player.GetMyCardDeck(generalId);
  if (card != nullptr) {
    SetDeckCard(deckIndex, generalId, card->classLevel, card->awakenLevel_);
  } else {
    SetDeckCard(deckIndex, generalId, std::nullopt, 0);
  }
}

void Board::AddSp(int addSp) { currentSP_ = SaturatingAdd(currentSP_, addSp); }

// The test precedes both changes, so a refusal alters nothing. With 25 SP, a price of 10 and a
// rise of 10, the first summon leaves 15 SP and a price of 20, and the second is refused.
bool Board::PayForSummon() {
  if (currentSP_ < bulidSP_) return false;
  currentSP_ -= bulidSP_;
  bulidSP_ += GameConstants::Add_SP_COST;
  return true;
}

int Board::LevelUpCost(int deckIndex) const {
  return DataMgr::GetInGameUnitLevelUpCost(myGeneralDeck.at(deckIndex).unitInGameLevel);
}

bool Board::CanLevelUp(int deckIndex) const {
  return UnitCount() > 0 && myGeneralDeck.at(deckIndex).unitInGameLevel < GameConstants::MAX_UNIT_LEVEL;
}

int Board::DueFrame() {
  return SaturatingAdd(CmdHandler::Instance()->frameIndex_, GameConstants::Network_Unit_Laytancy_Frame);
}

void Board::Request(CmdBase cmd) const {
  CmdHandler& queue = *CmdHandler::Instance();
  cmd.bNetPlayer_ = second_;
  cmd.frameIndex_ = queue.frameIndex_;
  cmd.unitActivateFrameIndex_ = DueFrame();
  queue.AddCmd(cmd);
}

void Board::RequestLevelUp(int deckIndex) const {
  CmdHandler& queue = *CmdHandler::Instance();
  // slotIndex_ carries a deck index here, not a board slot, and the delay goes into frameIndex_
  // itself, whereas Request stamps that with the present frame.
  queue.AddCmd({.cmdType_ = CmdType::UpgradeUnit,
                .frameIndex_ = SaturatingAdd(queue.frameIndex_, GameConstants::Network_Laytancy_Frame),
                .slotIndex_ = deckIndex,
                .bNetPlayer_ = second_});
}

int Board::RequestMerge(MergeSource source, int targetSlotIndex) const {
  // Online the peer hears of the card at once. Otherwise it is drawn when the merge is carried out, where its replay
  // draws it too.
  const int deckIndex = DataMgr::Instance().bPvpMode_g ? DrawDeckIndex() : CmdBase::kDrawnWhenCarriedOut;
  // Request sets bNetPlayer_ to the board of the target; the source's board travels in a flag of
  // its own, since the two can differ.
  Request({.cmdType_ = CmdType::CombineUnit,
           .slotIndex_ = targetSlotIndex,
           .slotIndexByCombineSource_ = source.slot,
           .deckIndex_ = deckIndex,
           .bMixNetPlayerSource_ = source.onSecondBoard});
  return deckIndex;
}

// Slots are resolved now, not when the merge was asked for, so either may meanwhile be empty or
// hold another unit. Until the battle has started, Merge is not called at all.
bool Board::MergeForPlayer(int targetSlotIndex, int unitActivateFrameIndex, int deckIndex, MergeSource source) const {
  return BattleMainMgr::Instance()->bStart_ &&
         Merge({.merger = Merger::Player,
                .source = Of(source.onSecondBoard).GetTurret(source.slot),
                .target = GetTurret(targetSlotIndex),
                .unitActivateFrameIndex = unitActivateFrameIndex,
                .deckIndex = deckIndex == CmdBase::kDrawnWhenCarriedOut ? std::nullopt : std::optional(deckIndex)});
}

void Board::AddEnemy(EnemyBase* enemy) { enemyList_.emplace_back(enemy); }

void Board::DestroyEnemy(const EnemyBase* enemy) {
  std::erase_if(enemyList_, [enemy](const Ref<EnemyBase>& listed) { return !listed || listed.Get() == enemy; });
}

Turret* Board::GetTurret(int buildSlot) const {
  for (Turret* unit : buildedUnitTurrets) {
    if (unit != nullptr && unit->buildSlotIndex == buildSlot) return unit;
  }
  return nullptr;
}

int Board::FindRandomEmptySlot() const {
  // Only the first entry needs kNoSlot: on a full board nothing overwrites it and count stays 0.
  // With slots 3 and 7 free the array begins 3, 7 and the draw picks one of them.
  std::array<int, kSlots> freeSlots{kNoSlot};
  int count = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (GetTurret(slot) == nullptr) freeSlots[count++] = slot;
  }
  return freeSlots[Random::Game().Range(0, count)];
}

Vec2 Board::SlotPosition(int buildSlot) const {
  Vec2 position = myUnitTurretSpwanPoints.at(buildSlot)->WorldPosition();
  if (BattleMainMgr::Instance()->IsCoopLayout()) {
    position.y += second_ ? -BattleMainMgr::kLaneShift : BattleMainMgr::kLaneShift;
  }
  return position;
}

// The column tests stop one row from running into the next. Slot 7 gives 6, 8, 2 and 12; slot 4,
// at the end of its row, gives 3, kNoSlot, kNoSlot and 9.
std::array<int, 4> Board::NeighbourSlots(int buildSlot) {
  const int column = buildSlot % kColumns;
  return {column > 0 ? buildSlot - 1 : kNoSlot, column < kColumns - 1 ? buildSlot + 1 : kNoSlot,
          buildSlot >= kColumns ? buildSlot - kColumns : kNoSlot,
          buildSlot < kSlots - kColumns ? buildSlot + kColumns : kNoSlot};
}

int Board::DrawDeckIndex() { return Random::Game().Range(0, kDeckSize); }

// A result of 0 can mean a match in the first slot or no match at all; callers cannot tell the two
// apart.
int Board::GetDeckIndex(const GeneralData& unitInfo) const {
  for (const GeneralData& card : myGeneralDeck) {
    if (card.generalInfo->id == unitInfo.generalInfo->id) return card.deckIndex_;
  }
  return 0;
}

GeneralData Board::MakeUnitData(int deckIndex, int starLevel) const {
  const GeneralData& card = myGeneralDeck.at(deckIndex);
  // The player's level-ups raise the local deck alone, and hold for both lanes.
  const Board& levelled = HasTwoLanes() ? Of(false) : *this;
  GeneralData unitData{.generalInfo = card.generalInfo,
                       .cardClassLevel = card.cardClassLevel,
                       .awakenLevel = card.awakenLevel,
                       .unitStarLevel = starLevel,
                       .unitInGameLevel = levelled.myGeneralDeck.at(deckIndex).unitInGameLevel,
                       .deckIndex_ = deckIndex};
  RecomputeUnitStats(unitData);
  return unitData;
}

// The slot is not checked here: with two units on one slot, GetTurret would find only the earlier.
Turret& Board::PlaceUnit(int buildSlot, const GeneralData& unitData, int unitActivateFrameIndex) {
  Turret& unit = unitTurret.Instantiate<Turret>(GetNode());
  unit.GetNode().SetWorldPosition(SlotPosition(buildSlot));
  unit.SetUnitData(buildSlot, unitData, unitActivateFrameIndex, second_);
  buildedUnitTurrets.emplace_back(&unit);
  return unit;
}

void Board::Summon(int buildSlot, const GeneralData& unitData, int unitActivateFrameIndex) {
  Turret& unit = PlaceUnit(buildSlot, unitData, unitActivateFrameIndex);
  // Yields effect 20001 or 20002, as the upper bound is excluded. The draw comes from the game's
  // generator, so dropping it would shift all later ones.
  const int effectId = kFirstSummonEffect + Random::Game().Range(0, kSummonEffects);
  EffectMgr::Instance().ShowParticleEffect(effectId, unit.GetNode());
  Refresh();
}

void Board::LevelUpUnits(int generalId, bool showEffect) {
  for (Turret* unit : buildedUnitTurrets) {
    // The deck card, from which MakeUnitData takes the level of new units, is not raised here.
    GeneralData& record = unit->unitData_;
    if (record.generalInfo->id != generalId) continue;
    // A merged unit keeps its level, so it can be ahead of its new general's card.
    record.unitInGameLevel = std::min(record.unitInGameLevel + 1, GameConstants::MAX_UNIT_LEVEL);
    RecomputeUnitStats(record);
    unit->UpdateSkillData();
    if (showEffect) unit->ShowLevelUpEffect();
  }
}

void Board::RemoveUnit(Turret& unit) {
  // Unlisted first, so that nothing Die sets off can find the unit on this board. Refresh is left
  // to the caller.
  std::erase(buildedUnitTurrets, &unit);
  unit.Die();
}

void Board::Refresh() {
  ForEachLane([](Board& lane) {
    for (Turret* unit : lane.buildedUnitTurrets) {
      unit->ExcuteGearSkill();
      unit->UpdateSkillEffect();
    }
    // Only the local board is asked for totals, so with two lanes this runs once, whichever lane
    // began the refresh.
    if (!lane.second_) PlayGameControl::Instance()->UpdateTotalUnitCnt();
  });
}

BoardSnapshot Board::TakeSnapshot() const {
  BoardSnapshot snapshot;
  for (const Turret* unit : buildedUnitTurrets) {
    snapshot.slots.push_back(unit->buildSlotIndex);
    snapshot.deckIndices.push_back(unit->unitData_.deckIndex_);
    snapshot.starLevels.push_back(unit->unitData_.unitStarLevel);
  }
  return snapshot;
}

void Board::AddAttackDamage(int deckIndex, int attackDamage) {
  if (BattleMainMgr::Instance()->bGameOver_) return;
  GeneralData& card = myGeneralDeck.at(deckIndex);
  card.attackDamage_ = SaturatingAdd(card.attackDamage_, attackDamage);
}

void Board::AddKillEnemy(int deckIndex, int killCnt) {
  if (BattleMainMgr::Instance()->bGameOver_) return;
  GeneralData& card = myGeneralDeck.at(deckIndex);
  card.killEnemy_ = SaturatingAdd(card.killEnemy_, killCnt);
}

Bullet& Board::TakeBullet() {
  if (spareBullets_.empty()) return bulletPrefabs.Instantiate<Bullet>(GetNode());
  // The reference is taken before pop_back removes the entry. A reused bullet still carries the
  // data of its last shot until Seek rearms it.
  Bullet& bullet = *spareBullets_.back();
  spareBullets_.pop_back();
  bullet.SetActive(true);
  return bullet;
}

// Return a bullet once per shot; listed twice, it would be handed to two shots at the same time.
void Board::ReturnBullet(Bullet& bullet) {
  bullet.SetActive(false);
  spareBullets_.emplace_back(&bullet);
}

}  // namespace Vask
