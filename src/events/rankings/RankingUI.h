#pragma once

#include <string>
#include <vector>

#include "events/rankings/MatchListsUI.h"

namespace Vask {

/// A player in the ranking of duels.
struct RankingData {
  int rank_ = 0;
  std::string nickName_;
  int score_ = 0;
  std::vector<int> teamDecks_;
};

/// A pair in the co-operative ranking.
struct RankingCoopData {
  std::string nickName1_;
  std::vector<int> teamDecks1_;
  std::string nickName2_;
  std::vector<int> teamDecks2_;
  int wave_ = 0;
};

/// The two rankings of any season so far, and the player's own place in the present one.
class RankingUI : public MatchListsUI {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI();
  void OnSeasonLeftButton() { TurnSeason(-1); }
  void OnSeasonRightButton() { TurnSeason(+1); }

  std::vector<RankingData> pvpRankingList_;
  std::vector<RankingCoopData> coopRankingList_;

 private:
  void TurnSeason(int step);
  void SetSeason(int season);
  void Fetch(Mode mode) override;
  void OnRanking(const Reply& reply, Mode mode, int seasonID);

  Ref<Text> seasonIndexText_;
  Ref<Text> seasonNameText_;
  Ref<Text> myPvpRankingText_;
  Ref<Text> myPvpScoreText_;
  Ref<Text> myPvpNickNameText_;

  int seasonIndex_ = 0;
  bool bDisableButton_ = false;  ///< a change of season waits for its reply
};

}  // namespace Vask
