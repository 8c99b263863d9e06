#pragma once

#include <string>
#include <vector>

#include "events/rankings/MatchListsUI.h"

namespace Vask {

/// A duel that the player has fought. All but the result is the opponent's.
struct PvpRecodeData {
  static constexpr int kWon = 0;

  std::string nickName_;
  int result_ = kWon;
  int pvpPoint_ = 0;
  std::vector<int> teamDecks_;
};

/// A co-operative match that the player was in.
struct CoopRecodeData {
  std::string nickName1_;
  int pvpPoint1_ = 0;
  std::vector<int> teamDecks1_;
  std::string nickName2_;
  std::vector<int> teamDecks2_;
  int wavCnt_ = 0;
};

/// The player's recent matches.
class BattleRecodeUI : public MatchListsUI {
 public:
  using UIBase::ShowUI;
  void ShowUI() { Open(); }
  void OnReport(int slotIndex);

  // The latest first
  std::vector<PvpRecodeData> pvpRecodeList_;
  std::vector<CoopRecodeData> coopRecodeList_;

 private:
  void Fetch(Mode mode) override;
  void OnRecode(const Reply& reply, Mode mode);
};

}  // namespace Vask
