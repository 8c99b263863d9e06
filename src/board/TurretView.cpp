/*
 * Draws a unit's state without deciding any of it: the turret says which marks, digits, gears and
 * shades to show. `Show` resets the look for a new general, and the other methods change it from
 * there. Recoil moves this node while greying works on the card's node, so cancelling the tweens
 * of one does not disturb the other.
 */
#include "board/TurretView.h"

#include <fmt/format.h>

#include "board/UnitCard.h"
#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"

namespace Vask {
namespace {

constexpr float kGreyBrightness = 0.2f;
constexpr float kGreySeconds = 0.3f;
constexpr float kRecoilDistance = 0.025f;
constexpr float kRecoilSeconds = 0.12f;

}  // namespace

void TurretView::Bind(Binder& layout) {
  layout.Field("card_", card_);
  layout.Field("criticalUpEffect_", marks_[kCriticalUp]);
  layout.Field("deathUpEffect_", marks_[kDeathUp]);
  layout.Field("speedUpEffect_", marks_[kSpeedUp]);
  layout.Field("skillType29Effect_", marks_[kEvenFormation]);
  layout.Field("skillType129Effect_", marks_[kOddFormation]);
  layout.Field("silentImg_", marks_[kSilence]);
  layout.Field("comboCntNumbers_", comboCntNumbers_);
  layout.Field("gearSkillAni_", gearSkillAni_);
  layout.Field("gearImgs_", gearImgs_);
}

void TurretView::Show(const GeneralData& unitData, Gear gear) {
  card_->Show(unitData);
  // A fade still running would overwrite the full brightness set below. The flag is reset with it,
  // or the next `SetGreyed(true)` could be taken for no change.
  card_->GetNode().CancelTweens();
  card_->SetBrightness(1);
  bBlockImgState = false;
  for (Node* mark : marks_) mark->SetActive(false);
  for (Image* digit : comboCntNumbers_) digit->SetActive(false);

  gearSkillAni_->SetActive(gear != Gear::None);
  for (Image* image : gearImgs_) image->SetPicture(gear == Gear::First ? "Board/GearGold" : "Board/GearSteel");
  TurnGears(0);
}

void TurretView::ShowCombo(int count) {
  for (Image* digit : comboCntNumbers_) {
    // Digits are filled from the units up, and the rest are hidden once nothing is left. 47 shows
    // 7 and 4 and hides the third; 105 keeps its middle zero because 10 is still left at that
    // point; 0 hides all three.
    digit->SetActive(count > 0);
    digit->SetPicture(fmt::format("GuiSmall/Battle/{}", count % 10));
    count /= 10;
  }
}

void TurretView::TurnGears(float turnsPerSecond) {
  // Without this, each repeated call with the same speed would restart the turn.
  if (turnsPerSecond == gearSpeed_) return;
  gearSpeed_ = turnsPerSecond;
  float turn = 360;
  for (Image* image : gearImgs_) {
    Node& gear = image->GetNode();
    gear.CancelTweens();
    // One full turn takes 1 / speed seconds, 2.5 at 0.4, starting from the present angle so that
    // nothing jumps. At speed 0 the cancelled gears stop where they are, and the division is not
    // reached.
    if (turnsPerSecond > 0) Animate(gear).RotateTo(gear.Rotation() + turn, 1 / turnsPerSecond).Repeat(Tween::kForever);
    turn = -turn;  // they mesh
  }
}

void TurretView::SetGreyed(bool greyed) {
  if (greyed == bBlockImgState) return;
  bBlockImgState = greyed;
  card_->GetNode().CancelTweens();
  Animate(card_->GetNode())
      .Value(greyed ? 1 : kGreyBrightness, greyed ? kGreyBrightness : 1, kGreySeconds, Ease::Linear,
             [this](float brightness) { card_->SetBrightness(brightness); });
}

void TurretView::Recoil() {
  // Away from 0 a kick is still under way. It lasts 0.12 seconds, longer than the shortest
  // interval of 0.1, so fast units skip some kicks instead of jerking back in mid-return.
  if (GetNode().Position().y != 0) return;
  GetNode().SetPosition({0, -kRecoilDistance});
  Animate().MoveTo({}, kRecoilSeconds, Ease::OutQuad);
}

Vec2 TurretView::MuzzlePosition(int starIndex) const { return card_->StarPosition(starIndex); }

}  // namespace Vask
