#include "board/enemies/GreatEnemy.h"

#include <fmt/format.h>

#include "board/effects/EnemyHpUIControl.h"
#include "board/enemies/EnemyMotion.h"
#include "core/tables/GeneralRows.h"
#include "engine/draw/Image.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"

namespace Vask {
namespace {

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
  if (EnemyMotion* motion = Motion()) motion->PulseBetween(look_.originScale, look_.hitScale);
  // A later one is drawn under an earlier one, and its number with it.
  const int lateness = static_cast<int>(static_cast<unsigned>(enemyIndex) % kOrderBand);
  GetNode().SetOrder(look_.order - lateness);
  hpUIControl->SetDrawOrder(lateness);
}

void GreatEnemy::ShowHp() { hpUIControl->SetNumner(HP_); }

void GreatEnemy::Fall() {
  CreateDebuffObject();
  PlayDeath(look_.originScale, look_.deathScale).Then([this] { Vanish(); });
}

}  // namespace Vask
