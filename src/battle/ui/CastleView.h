#pragma once

#include <array>
#include <string_view>

#include "core/Prelude.h"

namespace Vask {

/// One side's castle on the field, with its hearts and the marks of the hits it has taken.
class CastleView {
 public:
  /// The nodes are named `side` + "BaseImg_", "Hearts", "HpIcon_" and "HpEffect_", and `smoke` + "1_" and "2_".
  void Bind(Binder& layout, std::string_view side, std::string_view smoke);

  void ShowUnharmed(int nation);
  void ShowHp(int hp);
  void HideHearts() { hearts_->SetActive(false); }

 private:
  static constexpr int kHearts = 3;

  void ClearSmoke();

  Ref<Image> baseImg_;
  Ref<Node> hearts_;
  std::array<Ref<Node>, kHearts> hpIcon_;
  std::array<Ref<Node>, kHearts> hpEffect_;  ///< by the HP that is left
  Ref<Node> smoke1_;
  Ref<Node> smoke2_;
};

}  // namespace Vask
