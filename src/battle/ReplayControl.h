#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "core/records/MyInfo.h"

namespace Vask {

/// Keeps a battle's commands, the seed that its draws started from and both decks, and plays the battle again from
/// them, in the battle's mode and against its opponent: the same draws in the same order, so that the replay shows that
/// battle at every moment. A record that keeps no seed or no decks, as an older file, plays its commands with the
/// present ones.
class ReplayControl : public Component, public SceneInstance<ReplayControl> {
 public:
  /// Who the recorded battle was fought against, as the battle screen named them.
  struct Opponent {
    std::string name;
    int nation = 0;
  };
  /// How strong the player was in the recorded battle: the account's level, which a stage's castle holds, the critical
  /// damage of all the cards and each card's class and awakening by deck slot.
  struct Strength {
    int accountLevel = 1;
    int criticalDamage = 0;
    Deck classLevels{};
    Deck awakenLevels{};
  };
  struct CardStrength {
    int classLevel = 1;
    int awakenLevel = 0;
  };

  /// Gives every recorded command to the queue at the frame at which its battle gave it, each with its own frames.
  void StartBattle();
  /// Makes this battle's commands the record. That of an offline battle is written to its file too, with the
  /// opponent, unless the battle was fought under the tutorial.
  void Record();
  /// The tutorial spares the castle, grants SP and stops the computer, none of it by a command, so that a replay of
  /// such a battle would be another battle: the file keeps the replay before it.
  void FoughtUnderTheTutorial() { underTheTutorial_ = true; }
  /// None before the first record, or when the stored one cannot be read.
  static std::optional<Opponent> RecordedOpponent();
  /// Makes the kept replay the battle to be started, in the mode, stage and region of the recorded battle and with
  /// its computer opponent's card levels and the player's, whatever later searches and battles have left set. A record
  /// that keeps none of that plays in the present mode, but never as a match.
  static void ChooseRecordedBattle();

  /// The seed of the battle that this replay repeats; none outside a replay and where the record keeps none.
  static std::optional<int> KeptSeed();
  /// The general ids, by deck slot, that this replay deals to a side; null outside a replay and where the record
  /// keeps none.
  static const Deck* KeptDeck(bool second);
  /// The class and awakening that the player's card of this general had in the battle that this replay repeats, so
  /// that upgrades since leave the replay as it went; none outside a replay, for a general that the record does not
  /// deal the player, and where the record keeps none.
  static std::optional<CardStrength> KeptStrength(int generalId);
  /// The player's strength in the battle that this replay repeats; null outside a replay and where the record keeps
  /// none.
  static const Strength* KeptPlayer();

 private:
  bool underTheTutorial_ = false;
};

}  // namespace Vask
