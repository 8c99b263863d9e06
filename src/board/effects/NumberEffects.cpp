#include "board/effects/NumberEffects.h"

#include "board/effects/EnemyHpUIControl.h"
#include "core/effects/FxPool.h"
#include "core/views/BattleCardSlotControl.h"
#include "engine/base/Random.h"
#include "engine/draw/Text.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Tween.h"

namespace Vask {
namespace {

constexpr Color kCriticalColor = Color::FromBytes(255, 235, 4);
constexpr Color kHealColor{0, 1, 0, 1};
constexpr Vec2 kRise{0, 0.4f};

// Numbers of one crowd stay apart, so that each can be read.
constexpr float kSpread = 0.14f;  ///< to either side of the hit, in the number's own units
// One size for each kind, so that the digits' pictures are drawn once for each.
constexpr float kCriticalScale = 1.35f;

}  // namespace

void DamageNumberEffect::Show(Vec2 position, int damage, bool bCritical, bool bHeal) {
  Node& number = FxPool::Instance()->damageNumberEffectPool->GetObject();
  number.SetWorldPosition(position);
  number.Get<DamageNumberEffect>()->CreateFx(damage, bCritical, bHeal);
}

void DamageNumberEffect::Bind(Binder& layout) { layout.Field("numberControl", numberControl); }

void DamageNumberEffect::OnCreate() { offset_ = numberControl->GetNode().Position(); }

void DamageNumberEffect::CreateFx(int damage, bool bCritical, bool bHeal) {
  numberControl->SetColor(bHeal ? kHealColor : bCritical ? kCriticalColor : kWhite);
  numberControl->SetNumner(damage);
  start_ = GetNode().Position();
  age_ = 0;
  GetNode().SetAlpha(1);

  Node& digits = numberControl->GetNode();
  digits.SetOrder(FxPool::Instance()->NextDamageNumberOrder());
  digits.SetPosition(offset_ + Vec2(Random::Decoration().Range(-kSpread, kSpread), 0));
  digits.SetScale(bCritical && !bHeal ? kCriticalScale : 1);
}

// Not a tween: a splash starts hundreds of these in one tick, and this allocates nothing.
void DamageNumberEffect::OnFrame() {
  constexpr float kRiseSeconds = 0.2f;
  constexpr float kFadeSeconds = 0.1f;
  age_ += kTickSeconds;
  GetNode().SetPosition(start_ + kRise * Eased(Ease::OutQuad, age_ / kRiseSeconds));
  GetNode().SetAlpha(1 - Clamp01((age_ - kRiseSeconds) / kFadeSeconds));
}

void SpGainEffect::Bind(Binder& layout) { layout.Field("numberText_", numberText_); }

void SpGainEffect::CreateFx(int sp) {
  numberText_->SetText(std::to_string(sp));
  Animate().MoveToWorld(WorldPosition() + kRise, 0.3f, Ease::OutQuad).FadeTo(0, 0.3f).Then([this] {
    CallLater(0.5f, &SpGainEffect::DestroyEffect);
  });
}

void LevelUpEffect::Bind(Binder& layout) { layout.Field("levelText_", levelText_); }

void LevelUpEffect::CreateEffect(int level) { levelText_->SetText(std::to_string(InGameLevelLabel(level))); }

}  // namespace Vask
