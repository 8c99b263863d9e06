#pragma once

#include <array>
#include <vector>

#include "core/tables/GameTypes.h"
#include "lobby/ClosableScreen.h"

struct GeneralCoupleInfo;

namespace Vask {

/// The count, name and two bonuses of a bond.
struct CoupleTexts {
  void Bind(Binder& layout);
  /// Null says that there is none.
  void Show(const GeneralCoupleInfo* couple) const;

  Ref<Text> countText_;
  Ref<Text> nameText_;
  Ref<Text> attackText_;
  Ref<Text> criticalText_;
};

/// Lists the bonds between generals, nation by nation, below the one that the current team has.
class GeneralCoupleUI : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;

  void ShowUI(bool bShow) override;
  void OnNationTab(int nation);

  /// Of the tab shown; null past its end.
  const GeneralCoupleInfo* CoupleAt(int index) const;

 private:
  void ShowTab(int nation);

  CoupleTexts teamCouple_;
  std::array<Ref<Button>, NationType::MAX> nationTabImgs_;
  Ref<RecyclingList> generalCoupleList_;

  std::vector<const GeneralCoupleInfo*> generalCoupleLists_;
  int currentNationTab_ = 0;
};

}  // namespace Vask
