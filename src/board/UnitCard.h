#pragma once

#include <array>

#include "core/Prelude.h"
#include "core/tables/GameConstants.h"

namespace Vask {

struct GeneralData;

/// The picture of a unit, on the board or under the finger: portrait, frame of its grade, nation mark and stars.
class UnitCard final : public Component {
 public:
  void Bind(Binder& layout) override;

  void Show(const GeneralData& unitData);
  /// From 0, black, to 1, as it was drawn.
  void SetBrightness(float brightness);
  /// In the world.
  Vec2 StarPosition(int index) const { return starImg.at(index)->WorldPosition(); }

 private:
  void ShowStars(int count);

  Ref<Image> cardBack;
  Ref<Image> faceIcon;
  Ref<Image> cardSlot;
  Ref<Image> nationImg;
  Ref<Image> fullStarEdge_;
  std::array<Ref<Node>, GameConstants::MAX_UNIT_STAR_LEVEL> starImg;
  Vec2 starPitch_{};
};

}  // namespace Vask
