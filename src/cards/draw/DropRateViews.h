#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/GameTypes.h"
#include "engine/controls/RecyclingList.h"
#include "lobby/ClosableScreen.h"

namespace Vask {

struct GachaDropRateInfo;

/// A popup that lists the odds of a family of boxes. Layout: Cards/DropRateDialog.
class DropRateUI : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI();

 private:
  Ref<RecyclingList> slotList_;
  int slotCount_ = 0;
};

/// One box with its silver, and for each grade its cards and their chance. Layout: Cards/DropRateSlot.
class DropRateSlotItem : public Component, public ListCell {
 public:
  void Bind(Binder& layout) override;
  void ScrollCellIndex(int index) override { SetSlot(index); }

  virtual void SetSlot(int slotIndex) = 0;

 protected:
  void ShowBox(int boxId, int nameTextId, int spriteIndex);

 private:
  void ShowLine(int grade, const GachaDropRateInfo* line);

  Ref<Image> gachaBoxImg_;
  std::vector<std::string> gachaBoxSprites_;
  Ref<Text> boxNameText_;
  Ref<Text> silverText_;
  std::array<Ref<Text>, CardGrade::MAX> gradeTexts_;
  std::array<Ref<Text>, CardGrade::MAX> cntTexts_;
  std::array<Ref<Text>, CardGrade::MAX> ratesTexts_;
};

}  // namespace Vask
