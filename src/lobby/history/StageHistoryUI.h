#pragma once

#include <array>

#include "core/tables/GameConstants.h"
#include "lobby/ClosableScreen.h"
#include "lobby/SecondTimer.h"
#include "lobby/Stamina.h"

struct StageStoryEntity;

namespace Vask {

/// The campaign: four difficulties of five acts, the stages of one act, and the stamina that entering them costs.
class StageHistoryUI : public ClosableScreen {
 public:
  static constexpr int kStagesPerAct = 25;
  static constexpr int kStagesPerDifficulty = kStagesPerAct * GameConstants::MAX_ACT_INDEX;

  void Bind(Binder& layout) override;
  void OnFixedStep() override;

  using UIBase::ShowUI;
  void ShowUI();

  void UpdateStamina();
  void OnActTabButton(int actIndex);
  void OnChangeDifficulty(int index);
  /// The map and the year arrows.
  void OnMapButton();
  /// 1 pays with gold; anything else with an advertisement.
  void OnChargeStamina(int type);
  void OnStageSelected(const StageStoryEntity& stageInfo);
  /// The server has answered the start request.
  void UnlockStart() { bDisableButton_ = false; }

  /// The id of the stage at that position of the list.
  int StageIdAt(int position) const;

 private:
  template <class T>
  using PerAct = std::array<Ref<T>, GameConstants::MAX_ACT_INDEX>;

  void GoToHighestClearedStage();
  void ShowSelection();
  void UpdateTime();
  void SendChargeStamina(Stamina::Payment payment);
  void OnCharged();

  PerAct<Text> yearText_;
  PerAct<Text> actText_;
  PerAct<Image> actTabImgs_;
  std::array<Ref<Image>, GameConstants::MAX_HISTORY_DIFFICULTY> difficultySelectedImg_;
  Ref<Text> staminaText_;
  Ref<Text> adChargeText_;
  Ref<Text> cashChargeText_;
  Ref<RecyclingList> scrollList_;

  int actIndex_ = 0;
  bool isNetworkProcess_ = false;  ///< a charge is under way
  bool bDisableButton_ = false;    ///< a start is under way
  bool bUpdateTime_ = false;
  SecondTimer timer_;
};

}  // namespace Vask
