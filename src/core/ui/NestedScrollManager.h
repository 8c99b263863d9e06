#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/controls/ScrollView.h"

namespace Vask {

/// The lobby's pager of seven pages, with its tab bar. Vertical lists in the pages hand it their sideways drags by
/// themselves. Layout: Core/Pager.
class NestedScrollManager : public ScrollView {
 public:
  static constexpr int SIZE = 7;

  /// A tap on a tab.
  void MenuClick(int n);
  /// The page that it rests on or is moving to.
  int TargetIndex() const { return targetIndex; }

  void Bind(Binder& layout) override;
  void OnFrame() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  int NearestPage() const;
  void AnimateTab(int index);

  // Each tab's area, highlight, icon and label.
  std::array<Ref<Node>, SIZE> BtnRect;
  std::array<Ref<Node>, SIZE> BtnImage;
  std::array<Ref<Node>, SIZE> BtnImageRect;
  std::array<Ref<Text>, SIZE> munuTexts_;
  Ref<Node> menuSlider;
  int grabbedPage_ = 0;
  int targetIndex = 0;
};

}  // namespace Vask
