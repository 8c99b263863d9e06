#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "core/records/CmdBase.h"

namespace Vask {

/// The battle's frame counter and its queue of commands. At most one command runs in a step, in the order of arrival
/// and not before its frame; one that is not yet due holds back all behind it.
class CmdHandler final : public Component, public SceneInstance<CmdHandler> {
 public:
  void OnFixedStep() override;

  void StartBattle();
  /// A command that names a slot or card which does not exist is logged and dropped.
  void AddCmd(const CmdBase& cmd);
  /// Adds each of these, in order, at the frame at which its battle added it, as its stamp tells: a replay's queue
  /// then holds at every step what its battle's held.
  void QueueInTime(const std::vector<CmdBase>& cmds);
  /// A summon of either side waits in the queue; the current command does not count.
  bool IsHaveCreateUnitCmd() const;
  /// Takes over the peer's counter. If that is behind, the waiting commands wait no longer than they would have.
  void SetFrame(int frameIndex);
  /// Carries out now the waiting inputs of the peer that its own board had carried out by that frame. A message about
  /// that board as it stood then would otherwise overtake them.
  void CatchUpWithPeer(int peerFrame);

  int frameIndex_ = 0;
  std::vector<CmdBase> cmdListForSave_;  ///< every command ever queued

 private:
  bool bStart_ = false;
  std::deque<CmdBase> cmdQueue_;
  std::deque<CmdBase> comingCmds_;  ///< of a replay, before their frames
  std::optional<CmdBase> currentCmd;
};

/// Carries a command out on the board or the game mode that it is for.
void ExcuteCmd(const CmdBase& cmd);

}  // namespace Vask
