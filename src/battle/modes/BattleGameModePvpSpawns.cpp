// The duel's enemies, and the mirror of the online peer's.
#include <algorithm>

#include "battle/BattleSetting.h"
#include "battle/modes/BattleGameModePvp.h"
#include "board/NetPlayGameControl.h"
#include "board/enemies/BossEnemyControl.h"
#include "board/enemies/StageEnemyControl.h"
#include "core/DataMgr.h"
#include "core/util/Saturate.h"
#include "engine/base/Random.h"
#include "match/CmdHandler.h"
#include "match/PvpNetworkManager.h"

namespace Vask {
namespace {

constexpr float kSpeedBonusPerRound = 0.05f;
constexpr float kMaxSpeedBonus = 0.4f;
constexpr int kMiddleBossGeneralId = 1;
constexpr int kBossHpPerHatchedHp = 10;

bool IsOnline() { return DataMgr::Instance().bPvpMode_g; }
int Frame() { return CmdHandler::Instance()->frameIndex_; }
int DrawDeckIndex() { return Random::Game().Range(0, Board::kDeckSize); }

const GeneralEntity* DeckGeneral(PlayerState side, int deckIndex) {
  // The index may come from a peer's message, so it is checked before it reaches the array. A slot
  // without a general gives null as well.
  if (deckIndex < 0 || deckIndex >= Board::kDeckSize) return nullptr;
  return Board::Of(side).myGeneralDeck[deckIndex].generalInfo;
}

/// Queues a spawn of the peer for the frame at which it happened there.
void QueueMirrorSpawn(CmdType type, int peerFrame, int enemyIndex, int unitClass = 0, bool fast = false,
                      int deckIndex = 0) {
  // Carries two clocks: frameIndex_ is this client's frame on arrival, unitActivateFrameIndex_ the
  // peer's frame of the spawn.
  CmdHandler::Instance()->AddCmd({.cmdType_ = type,
                                  .frameIndex_ = Frame(),
                                  .unitActivateFrameIndex_ = peerFrame,
                                  .deckIndex_ = deckIndex,
                                  .enemyIndex_ = enemyIndex,
                                  .unitClass_ = unitClass,
                                  .bFastEnemy_ = fast,
                                  .bNetPlayer_ = true});
}

}  // namespace

// Offline this is false for both sides, so this client spawns for each. Online the second side's
// spawns arrive through the OnRPC methods.
bool BattleGameModePvp::IsMirrored(PlayerState side) { return IsNet(side) && IsOnline(); }

// The shared end of local and mirrored spawns. A missing general returns before the class is
// drawn, so such a spawn takes one draw fewer.
const StageEnemyControl* BattleGameModePvp::AddEnemy(PlayerState side, int number, const GeneralEntity* general,
                                                     bool fast, std::int64_t fullHp, float speedBonus) {
  if (general == nullptr) return nullptr;
  // A fast enemy has a fixed class and uses no draw; the others use one, mirrored ones included.
  const int unitClass = fast ? EnemyClass::Fast : DrawEnemyClass();
  // Fast enemies have half the HP, rounded down: 1001 becomes 500.
  const std::int64_t hp = fast ? fullHp / 2 : fullHp;
  return &PlaceEnemy(side, number, MakeRecord(*general, unitClass, hp, EnemySpeed(fast) + speedBonus));
}

const StageEnemyControl* BattleGameModePvp::AddRoundEnemy(PlayerState side, int number, int deckIndex, bool fast,
                                                          float speedBonus) {
  // The general comes from the opposite side's deck, so each board faces its opponent's cards.
  return AddEnemy(side, number, DeckGeneral(Other(side), deckIndex), fast, spawnEnemyHp_, speedBonus);
}

const StageEnemyControl* BattleGameModePvp::AddHatchedEnemy(PlayerState side, int number, int deckIndex, bool fast) {
  // Follows the boss's present HP, so enemies hatched late in the fight are weaker. At 150000 a
  // hatched enemy gets 15000, a fast one 7500; once the boss is gone, the HP noted in
  // SetBossCompleted counts.
  const std::int64_t bossHp = bossEnemyControl_ ? bossEnemyControl_->HP_ : partingBossHp_;
  // Unlike a round's enemies, hatched ones take the second side's deck on both boards.
  return AddEnemy(side, number, DeckGeneral(PlayerState::NetPlayer, deckIndex), fast, bossHp / kBossHpPerHatchedHp, 0);
}

void BattleGameModePvp::SpawnEnemy(PlayerState side, int /*unitClass*/, bool bFastEnemy) {
  // Returns before a number or a draw is used, so a mirrored side consumes neither here.
  if (IsMirrored(side)) return;
  const int number = NextNumber();
  const int deckIndex = DrawDeckIndex();
  // Adds 0.05 per round after the first: 0.15 at roundIndex_ 3. The cap of 0.4 is reached at
  // roundIndex_ 8 and holds from there.
  const float speedBonus = std::min(static_cast<float>(roundIndex_) * kSpeedBonusPerRound, kMaxSpeedBonus);
  const StageEnemyControl* enemy = AddRoundEnemy(side, number, deckIndex, bFastEnemy, speedBonus);
  // An empty deck slot has used up a number and a draw, but placed nothing that the peer would
  // need to hear of.
  if (enemy == nullptr || !IsOnline()) return;
  // Sends the class that the enemy really got, not the argument, which this method ignores.
  PvpNetworkManager::Instance().SendPlayerEnemySpwan(Frame(), number, enemy->unitClass_, bFastEnemy, deckIndex);
}

void BattleGameModePvp::SpawnEnemyByBoss(PlayerState side, int /*unitClass*/, bool bFastEnemy) {
  if (IsMirrored(side)) return;
  const int number = NextNumber();
  const int deckIndex = DrawDeckIndex();
  const StageEnemyControl* enemy = AddHatchedEnemy(side, number, deckIndex, bFastEnemy);
  if (enemy == nullptr || !IsOnline()) return;
  PvpNetworkManager::Instance().SendPlayerEnemySpwanByBoss(Frame(), number, enemy->unitClass_, bFastEnemy, deckIndex);
}

void BattleGameModePvp::SpawnMiddleBossEnemy(PlayerState side) {
  if (IsMirrored(side)) return;
  const int number = NextNumber();
  // The method for the peer's spawns does the placing for local ones too, so both get their HP and
  // speed by the same rule.
  SyncSpawnMiddleBossEnemy(side, number);
  if (IsOnline()) PvpNetworkManager::Instance().SendPlayerMiddleBossEnemySpwan(Frame(), number);
}

void BattleGameModePvp::SyncSpawnMiddleBossEnemy(PlayerState side, int enemyIndex) {
  const GeneralEntity* general = FindGeneral(kMiddleBossGeneralId);
  if (general == nullptr) return;
  const BattleSetting& setting = *BattleSetting::Instance();
  // The rate is made a whole number first, then multiplied in 64 bits. With 500 HP for a normal
  // enemy and a rate of 5, the middle boss has 2500.
  const std::int64_t hp = std::int64_t{spawnEnemyHp_} * SaturatingCast<int>(setting.middleBossHpRateByNormalEnemy_);
  PlaceMiddleBoss(side, enemyIndex, MakeRecord(*general, hp, setting.pvpMiddleBossMoveSpeed_));
}

void BattleGameModePvp::SyncSpawnEnemy(PlayerState side, int /*unitClass*/, bool bFastEnemy, int enemyIndex,
                                       int deckIndex) {
  // Keeps the peer's number instead of taking a new one, because OnRPCSyncEnemyDie later names the
  // enemy by it. The HP is this client's spawnEnemyHp_ at the moment the command runs.
  AddRoundEnemy(side, enemyIndex, deckIndex, bFastEnemy, 0);
}

void BattleGameModePvp::SyncSpawnEnemyByBoss(PlayerState side, int /*unitClass*/, bool bFastEnemy, int enemyIndex,
                                             int deckIndex) {
  // The HP comes from the boss as this client sees it when the command runs; the message carries
  // none.
  AddHatchedEnemy(side, enemyIndex, deckIndex, bFastEnemy);
}

void BattleGameModePvp::OnRPCSyncEnemySpwan(int frameIndex, int enemyIndex, int unitClass, bool bFastEnemy,
                                            int deckIndex) {
  QueueMirrorSpawn(CmdType::CreateEnemy, frameIndex, enemyIndex, unitClass, bFastEnemy, deckIndex);
}

void BattleGameModePvp::OnRPCSyncEnemySpwanByBoss(int frameIndex, int enemyIndex, int unitClass, bool bFastEnemy,
                                                  int deckIndex) {
  QueueMirrorSpawn(CmdType::CreateEnemyByBoss, frameIndex, enemyIndex, unitClass, bFastEnemy, deckIndex);
}

void BattleGameModePvp::OnRPCSyncMiddleBossEnemySpwan(int frameIndex, int enemyIndex) {
  // Class, speed flag and deck slot keep their defaults, since SyncSpawnMiddleBossEnemy needs only
  // side and number.
  QueueMirrorSpawn(CmdType::CreateMiddleBossEnemy, frameIndex, enemyIndex);
}

void BattleGameModePvp::OnRPCSyncEnemyDie(int frameIndex, int enemyIndex, int unitClass) {
  // Handed on directly with the peer's frame, not queued here as the spawns are.
  NetPlayGameControl::Instance()->SyncDestroyEnemy(frameIndex, enemyIndex, unitClass);
}

void BattleGameModePvp::OnRPCSyncBossSkillSilent(int /*frameIndex*/, int unitTurretIndex) {
  // Takes effect on arrival: the frame is not used for this or the other boss skills.
  NetPlayGameControl::Instance()->SyncBossSkillSilent(unitTurretIndex);
}

void BattleGameModePvp::OnRPCSyncBossSkillMeteor(int /*frameIndex*/, int unitTurretIndex) {
  NetPlayGameControl::Instance()->SyncBossSkillMeteor(unitTurretIndex);
}

void BattleGameModePvp::OnRPCSyncBossSkillAuthority(int /*frameIndex*/, std::span<const int> unitTurretIndex,
                                                    std::span<const int> deckIndex) {
  // The two lists pair up by position, and the shorter one sets the count: three turrets with two
  // deck slots make two calls.
  for (size_t i = 0; i < std::min(unitTurretIndex.size(), deckIndex.size()); ++i) {
    NetPlayGameControl::Instance()->SyncBossSkillAuthority(unitTurretIndex[i], deckIndex[i]);
  }
}

void BattleGameModePvp::OnRPCSyncBossSkillRoar(int /*frameIndex*/, std::span<const int> unitTurretIndex) {
  // The skill hits several turrets at once, with one call for each; an empty list does nothing.
  for (const int slot : unitTurretIndex) NetPlayGameControl::Instance()->SyncBossSkillRoar(slot);
}

}  // namespace Vask
