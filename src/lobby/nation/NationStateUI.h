#pragma once

#include <string>
#include <vector>

#include "lobby/ClosableScreen.h"
#include "lobby/SecondTimer.h"
#include "lobby/nation/NationMode.h"

namespace Vask {

class HelpPopup;
class Reply;
class Request;

/// One row of a ranking of either nation mode.
struct OccupyRankingData {
  static constexpr int kAllRegions = -1;

  int rank_ = 0;
  std::string nickName_;
  std::string userId_;
  int nation_ = 0;
  std::int64_t killCnt_ = 0;
  int region_ = kAllRegions;
};

/// The ranking of a nation mode's players, with a tab to each view. Every change of view fetches its list.
class NationStateUI : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;
  void OnFixedStep() override;

  using UIBase::ShowUI;
  void ShowUI();
  void OnHelpButton();

  const std::vector<OccupyRankingData>& RankingList() const { return rankingList_; }

 protected:
  /// `firstRegion` is the view of the first tab, and the others follow it.
  explicit NationStateUI(int firstRegion) : firstRegion_(firstRegion) {}

  void ChooseRegion(int index);
  /// The rows that come back belong to `region`, whatever view is chosen by then.
  void SendRankList(Request request, int region);
  void ShowMyKills(std::int64_t kills, int rank);
  void ShowMyKillsInRegion();

  int currentRegion_ = 0;

 private:
  virtual NationMode Mode() const = 0;
  /// Draws what is known of the current view, and asks for its list.
  virtual void UpdateView() = 0;

  void ShowRegion(int index);
  void UpdateTime();
  void OnRankList(const Reply& reply, int region);
  void ResetRankScroll();

  Ref<HelpPopup> helpUI_;
  Ref<Text> remainTimeText_;
  Ref<Text> noRankText_;
  Ref<Text> myKillText_;
  Ref<RecyclingList> rankScroll_;
  std::vector<Ref<Button>> regionButtons_;
  std::vector<Ref<Text>> regionTexts_;

  const int firstRegion_;
  SecondTimer timer_;
  std::vector<OccupyRankingData> rankingList_;
};

/// Ranks over all regions or in one.
class NationOccupyStateUI : public NationStateUI {
 public:
  NationOccupyStateUI() : NationStateUI(OccupyRankingData::kAllRegions) {}

  void Bind(Binder& layout) override;
  void OnEnable() override { currentNation_ = 0; }

  void OnRegionStateButton(int index) { ChooseRegion(index); }
  /// Nothing that is shown depends on the nation: it only fetches the view again.
  void OnNationButton(int index);
  void UpdateNationKillCnt();
  void SendOccupyAllRankList();
  void SendOccupyRegionRankList(int regionID);

 private:
  NationMode Mode() const override { return NationMode::Occupy(); }
  void UpdateView() override { UpdateNationKillCnt(); }

  Ref<Node> regionRewardSlot_;
  Ref<Text> regionRewardText_;
  Ref<Image> regionRewardImgs_;

  int currentNation_ = 0;
};

/// Ranks in one uprising.
class NationSuppressStateUI : public NationStateUI {
 public:
  NationSuppressStateUI() : NationStateUI(0) {}

  void Bind(Binder& layout) override;
  void OnRegionButton(int index) { ChooseRegion(index); }
  void UpdateRegionKillCnt();
  void SendSuppressRegionRankList(int suppressionType);

 private:
  NationMode Mode() const override { return NationMode::Suppress(); }
  void UpdateView() override { UpdateRegionKillCnt(); }
};

}  // namespace Vask
