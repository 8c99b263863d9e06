#pragma once

#include <array>
#include <span>

#include "core/tables/GameTypes.h"
#include "lobby/ClosableScreen.h"

namespace Vask {

class BattleCardSlotControl;

/// Shows, grade by grade, the generals that attack harder against the revolts.
class SpecialGeneralUI : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI();

 private:
  static constexpr size_t kSlotsInGrade = 10;

  /// Ids beyond the grade's slots are left out.
  void SetGeneralSlot(std::span<const int> generalIds, int grade);

  // The texts stand from the highest grade down, and the slots go by grade.
  std::array<Ref<Text>, CardGrade::MAX> gradeNameTexts_;
  std::array<Ref<Text>, CardGrade::MAX> buffValueTexts_;
  std::array<std::array<Ref<BattleCardSlotControl>, kSlotsInGrade>, CardGrade::MAX> cardSlots_;
  Ref<ScrollView> scroll_;
};

}  // namespace Vask
