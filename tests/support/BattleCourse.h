#pragma once

#include <map>
#include <string>

namespace Testing {

/// How a battle went: what both boards showed every so many frames from its start, and how it ended. Two courses
/// that are alike are one battle.
struct Course {
  std::map<int, std::string> moments;  ///< by frame
  std::string end;

  /// Notes the boards if the battle has started and this is a sampled frame, and its end once it is over.
  void Note();
  /// Notes, once, how the battle stands at its end: who won, at which frame, round and second, and each card's
  /// damage.
  void End();
  /// The frame of the last moment noted, or 0.
  int LastFrame() const { return moments.empty() ? 0 : moments.rbegin()->first; }
};

/// Both boards as they stand: sp, castle, the cards, the units by slot, card and star, and the enemies, each where it
/// is.
std::string Moment();

/// Expects the replay to have shown every sampled moment of the battle, and its end.
void ExpectSameBattle(const Course& battle, const Course& replay);

}  // namespace Testing
