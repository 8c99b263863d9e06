#pragma once

#include <array>

#include "lobby/ClosableScreen.h"

struct StageGeneralEntity;

namespace Vask {

/// The stages of the generals, one to each, in four tabs by id. They cost nothing and start without the server.
class StageGeneralUI : public ClosableScreen {
 public:
  static constexpr int kTabCount = 4;

  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  /// Opens the list at that general, who is marked.
  void ShowUI(int selectedGeneralId);
  void OnOrderTabButton(int sortIndex);
  /// The map and the year arrows.
  void OnMapButton();
  void OnStageSelected(const StageGeneralEntity& stageInfo);

 private:
  void GoToSelectedGeneral();
  void SetScrollList();
  void FillCell(Node& cell, int index);

  Ref<Text> yearText_;
  std::array<Ref<Button>, kTabCount> orderTabImgs_;
  Ref<RecyclingList> scrollList_;

  int selectedGeneralId_ = 0;
  int currentSortIndex_ = 0;
  float scrollHeight_ = 0;  ///< where a tab's list opens: 0 at its top, 1 at its end
};

}  // namespace Vask
