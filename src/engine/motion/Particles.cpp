/*
 * Emits, moves and draws short-lived particles. Each frame moves and ages the living ones, removes
 * the expired and then emits, so a new particle is first drawn where it was born. Its random
 * values are drawn once, in Spawn; the size, colour and alpha changes over its life are worked out
 * from its age while drawing.
 */
#include "engine/motion/Particles.h"

#include "engine/base/Random.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Picture.h"
#include "engine/layout/Binder.h"

namespace Engine {
namespace {

float Draw(Vec2 range) { return Random::Decoration().Range(range.x, range.y); }
// Centred on 0: a width of 360 gives -180 to 180.
float DrawAround(float width) { return Draw({-width / 2, width / 2}); }

/// The value at `t` of a curve whose points are spread evenly over 0 to 1.
float Sample(const std::vector<float>& curve, float t) {
  // With the points 1, 1, 0 and t = 0.75, the place is 1.5, halfway from the second point to the
  // third, which gives 0.5. The curve must have a point, and t must lie in 0 to 1.
  const float at = t * (curve.size() - 1);
  const size_t before = static_cast<size_t>(at);
  return Lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], at - before);
}

void BindCurve(Binder& layout, std::string_view name, std::vector<float>& curve) {
  // An empty list keeps the default, since Sample needs at least one point.
  if (std::vector<float> points; layout.Property(name, points) && !points.empty()) curve = std::move(points);
}

Transform Scaling(float factor) { return {{factor, 0}, {0, factor}}; }

// The axes are the unit vectors taken back through the linear part alone; the origin is the point
// that the whole transform sends to zero.
Transform Inverse(const Transform& transform) {
  const Transform linear{transform.x, transform.y};
  return {linear.Unapply({1, 0}), linear.Unapply({0, 1}), transform.Unapply({})};
}

}  // namespace

void Particles::Bind(Binder& layout) {
  BindEmission(layout);
  BindLook(layout);
}

void Particles::BindEmission(Binder& layout) {
  layout.Property("burst", burst_);
  layout.Property("rate", rate_);
  layout.Property("delay", delay_);
  layout.Property("duration", duration_);
  layout.Property("loop", loop_);
  layout.Property("autoPlay", autoPlay_);
  layout.Choice("space", space_, {"local", "world"});
  layout.Property("radius", radius_);
  layout.Property("area", area_);
  layout.Property("life", life_);
  layout.Property("speed", speed_);
  layout.Property("direction", direction_);
  layout.Property("spread", spread_);
  layout.Property("outward", outward_);
  layout.Property("gravity", gravity_);
  layout.Property("drag", drag_);
  // Spawn divides by a life drawn from this range.
  if (life_.x <= 0 || life_.y <= 0) layout.Fail("a particle's life must be longer than 0");
}

void Particles::BindLook(Binder& layout) {
  if (std::string path; layout.Property("picture", path)) {
    picture_ = Pictures::Instance().Find(path);
    // The picture's width is the default size, so this comes before particleSize is read.
    if (picture_ != nullptr) size_ = Vec2(picture_->Size().x);
  }
  layout.Property("particleSize", size_);
  layout.Property("angle", angle_);
  layout.Property("spin", spin_);
  layout.Property("aligned", aligned_);
  layout.Property("additive", additive_);
  layout.Property("color", color_);
  if (!layout.Property("endColor", endColor_)) endColor_ = color_;
  BindCurve(layout, "sizeOverLife", sizeOverLife_);
  BindCurve(layout, "alphaOverLife", alphaOverLife_);
}

void Particles::OnEnable() {
  if (autoPlay_) Play();
}

void Particles::OnDisable() {
  Stop();
  particles_.clear();
}

void Particles::Play() {
  emitting_ = true;
  // Emit counts up from here and does nothing while the count is negative. Particles already in
  // the air are kept.
  ticks_ = -Time::TicksFor(delay_);
  owed_ = 0;
}

void Particles::OnFrame() {
  // Held at 0 so that a strong drag stops a particle instead of turning it round.
  const float kept = std::max(1 - drag_ * kTickSeconds, 0.0f);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept + gravity_ * kTickSeconds;
    particle.position += particle.velocity * kTickSeconds;
    particle.angle += particle.spin * kTickSeconds;
    particle.age += particle.ageing;
  }
  // Removing these before drawing keeps each age within the range that Sample takes.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });
  if (emitting_) Emit();
}

void Particles::Emit() {
  if (ticks_++ < 0) return;
  // Carries the fraction between ticks: at 0.4 particles a tick, the sums 0.4, 0.8 and 1.2 emit
  // one on the third tick and leave 0.2.
  owed_ += rate_ * kTickSeconds;
  const int due = static_cast<int>(owed_);
  owed_ -= due;
  // The count is 1 in the first tick of a round, which is when the burst goes off.
  Spawn(due + (ticks_ == 1 ? burst_ : 0));

  const bool isOver = ticks_ >= Time::TicksFor(duration_);
  // Back to 0 and not to the negative delay, so a looping round bursts again without waiting.
  if (isOver) ticks_ = 0;
  // Without a loop or a rate nothing follows the burst, so emitting ends in that same tick.
  emitting_ = loop_ || (!isOver && rate_ > 0);
}

void Particles::Spawn(int count) {
  if (count <= 0) return;
  // World particles are converted once, at birth, and so stay behind when the node moves; local
  // ones go with it.
  const Transform toSpace = space_ == Space::World ? ToWorldPixels() : Transform{};
  // Whatever exceeds the limit is dropped, not owed to a later tick.
  for (; count > 0 && particles_.size() < kMostParticles; --count) {
    const Vec2 heading = DirectionOf(direction_ + DrawAround(spread_));
    // Outward particles start on the circle's edge in the direction they fly; the others start
    // anywhere inside it.
    Vec2 place = (outward_ ? heading : Random::Decoration().InsideUnitCircle()) * radius_;
    place += Vec2{DrawAround(area_.x), DrawAround(area_.y)};
    particles_.push_back({.position = toSpace.Apply(place),
                          .velocity = toSpace.Direction(heading * Draw(speed_)),
                          .age = 0,
                          .ageing = kTickSeconds / Draw(life_),
                          .size = Draw(size_) * glm::length(toSpace.x),
                          .angle = Draw(angle_),
                          .spin = Draw(spin_)});
  }
}

Transform Particles::ToWorldPixels() const {
  return Scaling(kPixelsPerUnit) * GetNode().WorldTransform() * Scaling(PixelLength(GetNode()));
}

void Particles::OnDraw(Painter& painter) const {
  if (particles_.empty()) return;
  painter.Concatenate(Scaling(PixelLength(GetNode())));

  // One raster, of the largest that a particle gets, serves them all.
  Brush brush{.blend = additive_ ? Blend::Additive : Blend::Normal};
  // Size means width, and this holds the height in proportion: a picture of 64 by 32 gives 1 by
  // 0.5.
  const Vec2 shape = picture_ != nullptr ? picture_->Size() / picture_->Size().x : Vec2(1);
  if (picture_ != nullptr) {
    const float largest = std::max(size_.x, size_.y) * *std::max_element(sizeOverLife_.begin(), sizeOverLife_.end());
    brush.raster = painter.Prepare(*picture_, shape * largest);
    if (brush.raster == nullptr) return;
  }
  // Undoes the node's transform together with the pixel scaling concatenated above, since these
  // positions are already in world pixels.
  if (space_ == Space::World) painter.Concatenate(Inverse(ToWorldPixels()));

  for (const Particle& particle : particles_) {
    brush.color = Lerp(color_, endColor_, particle.age);
    brush.color.a *= Sample(alphaOverLife_, particle.age);
    const Vec2 half = shape * (particle.size * Sample(sizeOverLife_, particle.age) / 2);
    // The particle's own angle is added to its direction of flight, so spin still works when
    // aligned.
    const Vec2 along = DirectionOf(particle.angle + (aligned_ ? AngleOf(particle.velocity) : 0));
    const Vec2 right = along * half.x;
    const Vec2 up = Vec2{-along.y, along.x} * half.y;
    const Vec2 at = particle.position;
    painter.DrawQuad({at - right + up, at + right + up, at + right - up, at - right - up},
                     {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, brush);
  }
}

}  // namespace Engine
