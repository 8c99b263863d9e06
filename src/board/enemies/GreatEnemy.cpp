#include "board/enemies/GreatEnemy.h"

#include <fmt/format.h>

#include "board/effects/EnemyHpUIControl.h"
#include "core/tables/GeneralRows.h"
#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"

namespace Vask {
namespace {

constexpr float kFlinchSeconds = 0.1f;
/// The depth orders that each kind has to itself.
constexpr unsigned kOrderBand = 1000;

}  // namespace

void GreatEnemy::Bind(Binder& layout) {
  layout.Field("faceIcon", faceIcon);
  layout.Field("hpUIControl", hpUIControl);
}

void GreatEnemy::ShowGeneral() {
  faceIcon->SetPicture(fmt::format("{}{}", look_.facePath, unitData_.generalInfo->resourceId));
  GetNode().SetScale(look_.originScale);
  // A later one is drawn under an earlier one, and its number with it.
  const int lateness = static_cast<int>(static_cast<unsigned>(enemyIndex) % kOrderBand);
  GetNode().SetOrder(look_.order - lateness);
  hpUIControl->SetDrawOrder(lateness);
}

void GreatEnemy::ShowHp() { hpUIControl->SetNumner(HP_); }

// Hits come by the hundred, so a flinch is a timer and not a tween.
void GreatEnemy::OnHit() { flinchTime_ = 0; }

void GreatEnemy::OnFrame() {
  if (!flinchTime_) return;
  *flinchTime_ += kTickSeconds;
  if (*flinchTime_ > kFlinchSeconds) flinchTime_.reset();
  const float swell = Eased(Ease::OutQuad, flinchTime_.value_or(0) / kFlinchSeconds);
  GetNode().SetScale(Lerp(look_.originScale, look_.hitScale, swell));
}

void GreatEnemy::Fall() {
  flinchTime_.reset();
  CreateDebuffObject();
  PlayDeath(look_.originScale, look_.deathScale).Then([this] { Vanish(); });
}

}  // namespace Vask
