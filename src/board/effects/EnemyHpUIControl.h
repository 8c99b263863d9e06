#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/Prelude.h"

namespace Vask {

/// A number of up to nine digits on the field: the HP of a boss, or a hit. Layout: Battle/EnemyHpUI.
class EnemyHpUIControl : public Component {
 public:
  void Bind(Binder& layout) override;

  /// A longer number shows its first nine digits, a negative one 0.
  void SetNumner(std::int64_t number);
  void SetColor(Color numberColor);
  /// Draws the digits that much earlier.
  void SetDrawOrder(int addOrder);

 private:
  std::array<Ref<Image>, 9> numbers;
  Ref<Node> numberRoot;
  // What the digits show, so that a pooled number given the same again (as a crowd's hits mostly are) is left as it is.
  std::optional<std::int64_t> shownNumber_;
  std::optional<Color> shownColor_;
};

/// The same for four digits, which never shrink. Layout: Battle/HpUI.
class HpUIControl : public Component {
 public:
  void Bind(Binder& layout) override;

  void SetNumner(int number);

 private:
  std::array<Ref<Image>, 4> numbers;
};

}  // namespace Vask
