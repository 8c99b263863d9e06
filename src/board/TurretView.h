#pragma once

#include <array>

#include "core/Prelude.h"

namespace Vask {

class UnitCard;
struct GeneralData;

/// The look of a unit on the board: its card, and the marks, gears and digits that its skill and its neighbours add.
class TurretView final : public Component {
 public:
  enum Mark { kCriticalUp, kDeathUp, kSpeedUp, kEvenFormation, kOddFormation, kSilence, kMarkCount };
  enum class Gear { None, First, Second };

  void Bind(Binder& layout) override;

  /// Shows the general bright and bare, with gears of that kind at rest.
  void Show(const GeneralData& unitData, Gear gear);
  void ShowMark(Mark mark, bool shown) { marks_[mark]->SetActive(shown); }
  void ShowCombo(int count);
  void TurnGears(float turnsPerSecond);
  void SetGreyed(bool greyed);
  /// A small kick, for a volley.
  void Recoil();
  Vec2 MuzzlePosition(int starIndex) const;

 private:
  Ref<UnitCard> card_;
  std::array<Ref<Node>, kMarkCount> marks_;
  std::array<Ref<Image>, 3> comboCntNumbers_;  ///< the units first
  Ref<Node> gearSkillAni_;
  std::array<Ref<Image>, 2> gearImgs_;
  float gearSpeed_ = 0;
  bool bBlockImgState = false;
};

}  // namespace Vask
