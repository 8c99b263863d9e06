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
  /// Goes there at once and in silence.
  void JumpTo(int page);
  /// The page that it rests on or is moving to.
  int TargetIndex() const { return targetIndex; }

  void Bind(Binder& layout) override;
  void OnFrame() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  struct Tab {
    Ref<Node> area;
    Ref<Node> highlight;
    Ref<Node> icon;
    Ref<Text> label;
  };

  int NearestPage() const;
  void AnimateTab(int index);

  std::array<Tab, SIZE> tabs_;
  Ref<Node> menuSlider;
  int grabbedPage_ = 0;
  int targetIndex = 0;
  bool isDrag = false;
};

}  // namespace Vask
