#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/pilot/BattleLaunch.h"
#include "battle/BattleMainMgr.h"
#include "battle/BattleSetting.h"
#include "battle/modes/BattleGameModeBase.h"
#include "board/NetPlayGameControl.h"
#include "board/PlayGameControl.h"
#include "board/Turret.h"
#include "board/enemies/BossEnemyControl.h"
#include "board/enemies/MiddleBossEnemyControl.h"
#include "board/enemies/StageEnemyControl.h"
#include "core/DataMgr.h"
#include "support/Journey.h"

namespace Testing {

using App::BattleKind;

inline constexpr Vask::PlayerState kMine = Vask::PlayerState::PlayMine;
inline constexpr Vask::PlayerState kNet = Vask::PlayerState::NetPlayer;

/// The real battle scene, in the whole game, with the tables loaded and nation 0's starter deck. A test may enter one
/// battle after another.
///
///     UseDeck({249, 30, 168, 115, 156});
///     StartQuiet(BattleKind::Practice);
///     Turret& unit = PlaceUnit(kMine, 7, 0);
///     EnemyBase& enemy = SpawnEnemy(kMine, 1000);
class BattleTest : public Journey {
 protected:
  /// A call of the game server, which the test answers in its place.
  struct Upload {
    std::string url;
    std::map<std::string, std::string> fields;
  };

  void SetUp() override;

  // Before a battle
  /// The player's deck, at that class level or else at each grade's first.
  static void UseDeck(const Vask::Deck& generalIds, std::optional<int> classLevel = {});
  /// Makes the next battle a match that fell back to the computer, with this deck on the second board.
  void UseOpponent(const Vask::Deck& generalIds) { opponent_ = generalIds; }
  /// Makes the next battle an online match, whose peer is silent but for having loaded.
  void UseOnlinePeer(const Vask::Deck& generalIds, bool roomMaster = true);
  /// Makes the next battle a replay of the last.
  void UseReplay() { replay_ = true; }

  /// Loads the scene; the battle starts by itself after its delay.
  void Enter(BattleKind kind, std::optional<int> id = {});
  /// Loads the kept replay as the lobby does, in the mode of the recorded battle and with no word about the tutorial;
  /// it starts after its delay.
  void EnterReplay();
  /// Starts the battle that was entered, without the delay and the opening.
  static void StartNow();
  /// Both of those.
  void Start(BattleKind kind, std::optional<int> id = {});
  /// The same with an empty field that stays so: the mode spawns nothing by itself and the computer does not play.
  void StartQuiet(BattleKind kind = BattleKind::Practice, std::optional<int> id = {});

  static Vask::DataMgr& Data() { return Vask::DataMgr::Instance(); }
  static Vask::BattleMainMgr& Battle() { return *Vask::BattleMainMgr::Instance(); }
  static Vask::BattleGameModeBase& Mode() { return *Battle().currentGameMode_; }
  static Vask::BattleSetting& Setting() { return *Vask::BattleSetting::Instance(); }
  static Vask::PlayGameControl& Local() { return *Vask::PlayGameControl::Instance(); }
  static Vask::NetPlayGameControl& Second() { return *Vask::NetPlayGameControl::Instance(); }
  static Vask::Board& BoardOf(Vask::PlayerState side) { return Vask::Board::Of(side); }

  /// A unit of a deck card, free of charge.
  static Vask::Turret& PlaceUnit(Vask::PlayerState side, int slot, int deckIndex, int stars = 1);
  /// Each stands at its gate, still unless given a speed. Hold a `Ref` to one that may end.
  static Vask::StageEnemyControl& SpawnEnemy(Vask::PlayerState side, std::int64_t hp, float speed = 0);
  static Vask::MiddleBossEnemyControl& SpawnMiddleBoss(Vask::PlayerState side, std::int64_t hp, float speed = 0);
  /// Without an entrance, and without starting a boss phase.
  static Vask::BossEnemyControl& SpawnBoss(Vask::PlayerState side, int bossId, std::int64_t hp, float speed = 0);
  /// Puts an enemy on its way to a waypoint, that share of the way along.
  static void PutOnPath(Vask::EnemyBase& enemy, int wayPointIndex, float progress = 0.5f);
  /// Kills every enemy of a side, with no unit to take the credit.
  static void KillAll(Vask::PlayerState side);

  /// From now on in this battle, keeps each call in `uploads_` and answers it with this JSON.
  void AnswerUploadsWith(std::string reply);
  /// Gives the player a mission of that kind, and answers a reader of its progress.
  static std::function<int()> WatchMission(Vask::MissionType type);

  /// The units that the player commands: of the local board, and of the second where it is a lane of theirs.
  static std::vector<const Vask::Turret*> OwnUnits();
  void DragUnit(const Vask::Turret& source, const Vask::Turret& target);
  /// One decision of a simple player, by real taps and drags: the cheaper of a summon and a level-up, and on a full
  /// board a merge.
  void PlayOneMove();
  /// Plays so until the battle is over, and answers the seconds that it lasted.
  int PlayToTheEnd(int limitSeconds = 900);

  std::vector<Upload> uploads_;

 private:
  bool MergeAnyPair();
  void ApplyChoices();

  std::optional<Vask::Deck> opponent_;
  std::optional<bool> onlineAsMaster_;
  bool replay_ = false;
};

}  // namespace Testing
