/*
 * Shows a castle's state by switching layout nodes on and off. ShowUnharmed sets the nation's
 * picture and clears the smoke, and ShowHp then follows each loss of HP with icons, a hit mark and
 * smoke.
 */
#include "battle/ui/CastleView.h"

#include <fmt/format.h>

#include "core/views/PicturePaths.h"
#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"

namespace Vask {

void CastleView::Bind(Binder& layout, std::string_view side, std::string_view smoke) {
  layout.Field(fmt::format("{}BaseImg_", side), baseImg_);
  layout.Field(fmt::format("{}Hearts", side), hearts_);
  layout.Field(fmt::format("{}HpIcon_", side), hpIcon_);
  layout.Field(fmt::format("{}HpEffect_", side), hpEffect_);
  layout.Field(fmt::format("{}1_", smoke), smoke1_);
  layout.Field(fmt::format("{}2_", smoke), smoke2_);
}

void CastleView::ShowUnharmed(int nation) {
  baseImg_->SetPicture(PicturePaths::Castle(nation));
  ClearSmoke();
}

void CastleView::ShowHp(int hp) {
  for (int i = 0; i < kHearts; ++i) hpIcon_[i]->SetActive(i < hp);
  // Full or out-of-range HP gets no mark. At 2 HP, hpEffect_[2] and smoke1_ come on; at 1 HP,
  // hpEffect_[1] and smoke2_.
  if (hp < 0 || hp >= kHearts) return;
  hpEffect_[hp]->SetActive(true);
  if (hp == 0) return ClearSmoke();
  (hp == 2 ? smoke1_ : smoke2_)->SetActive(true);
}

void CastleView::ClearSmoke() {
  smoke1_->SetActive(false);
  smoke2_->SetActive(false);
}

}  // namespace Vask
