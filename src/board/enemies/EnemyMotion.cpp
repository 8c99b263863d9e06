#include "board/enemies/EnemyMotion.h"

#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/layout/Binder.h"
#include "engine/motion/Ease.h"

namespace Vask {
namespace {

// A walk moves the body but neither turns it nor changes its size: a crowd of turned or resized pictures costs a
// frame many times what upright ones of a size that stays do.
/// How far a step sways the body to the side, in its parent's units.
constexpr float kSway = 0.025f;
/// The share of a full stride that it gains or loses in a tick, so that it neither starts nor stops dead.
constexpr float kStrideChange = 0.2f;
/// A move longer than this in one tick is a jump back to the start, not a step.
constexpr float kLongestStep = 0.2f;

// Faint enough for the white damage numbers over it to stay legible, and never lit for good by a stream of hits.
constexpr float kFlashSeconds = 0.12f;
constexpr float kFlashAlpha = 0.45f;
constexpr float kDarkBetweenFlashes = 0.1f;
/// How far a hit jolts the body up, in its parent's units.
constexpr float kKnock = 0.05f;
/// How long a hit swells an enemy that pulses; then it shrinks back at once. Each hit starts the swell anew.
constexpr float kSwellSeconds = 0.1f;

constexpr float kFallDegrees = 35;
/// The shadow pales by this share at the top of a step.
constexpr float kShadowFade = 0.3f;

}  // namespace

void EnemyMotion::Bind(Binder& layout) {
  layout.Field("body", body);
  layout.Field("flash", flash);
  layout.Field("shadow", shadow);
  layout.Property("stride", stride_);
  layout.Property("hop", hop_);
}

void EnemyMotion::OnCreate() {
  restPosition_ = body->Position();
  restScale_ = body->Scale();
}

void EnemyMotion::OnEnable() {
  lastPosition_ = GetNode().Position();
  // Neighbours out of step with each other, as a crowd walks.
  phase_ = Random::Decoration().Range(0.0f, 1.0f);
  leaning_ = Random::Decoration().Range(0, 2) == 0 ? -1.0f : 1.0f;
  flash->SetAlpha(0);
}

void EnemyMotion::PulseBetween(float rest, float swollen) {
  restSize_ = rest;
  swollenSize_ = swollen;
}

void EnemyMotion::Hit() {
  if (dying_ != kNever) return;
  if (sinceFlash_ == kNever) sinceFlash_ = 0;
  if (swollenSize_ != restSize_) sinceHit_ = 0;
}

void EnemyMotion::Fall() {
  sinceFlash_ = kNever;
  sinceHit_ = kNever;
  dying_ = 0;
}

void EnemyMotion::ShowDeath(float dying) {
  dying_ = dying;
  // Left out or switched off, the look shows nothing of it.
  if (IsRunning()) Pose();
}

void EnemyMotion::OnFrame() {
  if (Advance()) return;
  Pose();
}

bool EnemyMotion::Advance() {
  const Vec2 position = GetNode().Position();
  const float step = glm::distance(position, lastPosition_);
  lastPosition_ = position;
  const bool stepping = step > 0 && step < kLongestStep && dying_ == kNever;
  if (stepping) phase_ += step / stride_;

  // At rest it was posed so already.
  const bool wasAtRest = walking_ == 0 && sinceFlash_ == kNever && sinceHit_ == kNever && dying_ == kNever;
  walking_ = Clamp01(walking_ + (stepping ? kStrideChange : -kStrideChange));
  if (sinceFlash_ != kNever && (sinceFlash_ += kTickSeconds) >= kFlashSeconds + kDarkBetweenFlashes) {
    sinceFlash_ = kNever;
  }
  // A swell that has ended was posed back to the rest size in the tick before.
  if (sinceHit_ > kSwellSeconds) {
    sinceHit_ = kNever;
  } else if (sinceHit_ != kNever) {
    sinceHit_ += kTickSeconds;
  }
  return wasAtRest && walking_ == 0;
}

void EnemyMotion::Pose() const {
  // A step is half a turn of the sway: the body lifts and sways one way, lands, and sways the other.
  const float swing = std::sin(phase_ * std::numbers::pi_v<float>);
  const float lift = std::abs(swing) * walking_;
  const float hurt = sinceFlash_ == kNever ? 0 : 1 - Clamp01(sinceFlash_ / kFlashSeconds);
  const bool falling = dying_ != kNever;
  const float dying = falling ? Clamp01(dying_) : 0;

  body->SetPosition(restPosition_ + restScale_ * Vec2(kSway * swing * walking_, kKnock * hurt) + Vec2(0, hop_ * lift));
  // Only a few fall at a time, and only for a moment.
  body->SetRotation(kFallDegrees * leaning_ * dying);
  flash->SetAlpha(kFlashAlpha * std::max(hurt, falling ? 1 - dying : 0));
  shadow->SetAlpha(1 - kShadowFade * lift);
  if (falling) {
    // Its bar or number goes with it.
    GetNode().SetAlpha(1 - dying);
  } else {
    PoseSize();
  }
}

// Only while a swell lasts, and never in a death, which the enemy sizes itself as it grows into it.
void EnemyMotion::PoseSize() const {
  if (sinceHit_ == kNever) return;
  const float swell = sinceHit_ <= kSwellSeconds ? Eased(Ease::OutQuad, sinceHit_ / kSwellSeconds) : 0;
  GetNode().SetScale(Lerp(restSize_, swollenSize_, swell));
}

}  // namespace Vask
