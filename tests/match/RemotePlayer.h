#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/net/JsonObject.h"
#include "support/Paths.h"
#include "support/Process.h"

namespace Testing {

struct Guest;

/// A `pilot` in a process of its own, played through its commands alone.
class RemotePlayer {
 public:
  enum Side { kOwn, kMirror };

  /// It has a data folder of its own, from which it logs in as that guest.
  RemotePlayer(const Guest& guest, std::vector<std::string> options);

  /// Throws unless the command succeeds.
  Vask::JsonObject Ask(const std::string& command);
  Vask::JsonObject Battle() { return Ask("battle"); }
  std::string Scene() { return Ask("tree").String("scene"); }
  bool CanTap(std::string_view handler) { return FindControl(handler).has_value(); }
  /// False when no such control is within reach.
  bool Tap(std::string_view handler, int arg = -1);

  /// One decision of a simple player, who summons, and with some units levels up and now and then merges.
  void PlayOneMove();
  /// The units and card levels of a board, in a form that is the same on both sides.
  std::string Board(Side side);

  std::string Log() const { return ReadFile(dir_ / "log"); }
  Process& Program() { return *program_; }

 private:
  /// The command that taps it.
  std::optional<std::string> FindControl(std::string_view handler, int arg = -1);
  void TapInBattle(const std::string& handler, int arg = -1);

  TempDir dir_;
  std::optional<Process> program_;
  std::map<std::pair<std::string, int>, std::string> battleTaps_;
  int moves_ = 0;
};

}  // namespace Testing
