#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Picture;

/// Throws out copies of a picture as its layout describes (docs/widgets.md). Lengths are canvas pixels, off the canvas
/// too. It is decoration: nothing in the game may depend on it.
class Particles : public Component {
 public:
  static constexpr size_t kMostParticles = 500;

  void Bind(Binder& layout) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnDraw(Painter& painter) const override;

  /// Starts emitting from the beginning.
  void Play();
  /// Ends the emitting; what is in the air lives on.
  void Stop() { emitting_ = false; }
  /// Whether it emits or has anything in the air.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  size_t Count() const { return particles_.size(); }

 private:
  enum class Space : uint8_t { Local, World };

  struct Particle {
    Vec2 position;
    Vec2 velocity;
    /// From 0 to 1.
    float age;
    float ageing;
    float size;
    float angle;
    float spin;
  };

  void BindEmission(Binder& layout);
  void BindLook(Binder& layout);
  void Emit();
  void Spawn(int count);
  /// From pixels around the node to pixels of the world.
  Transform ToWorldPixels() const;

  // A `Vec2` that is no place or direction is a range to draw from.
  int burst_ = 0;
  float rate_ = 0;
  float delay_ = 0;
  float duration_ = 1;
  bool loop_ = false;
  bool autoPlay_ = true;
  Space space_ = Space::Local;
  float radius_ = 0;
  Vec2 area_{};
  Vec2 life_{1, 1};
  Vec2 speed_{};
  float direction_ = 90;
  float spread_ = 360;
  bool outward_ = false;
  Vec2 gravity_{};
  float drag_ = 0;

  std::shared_ptr<const Picture> picture_;
  Vec2 size_{32, 32};
  Vec2 angle_{};
  Vec2 spin_{};
  bool aligned_ = false;
  bool additive_ = false;
  Color color_;
  Color endColor_;
  std::vector<float> sizeOverLife_{1};
  std::vector<float> alphaOverLife_{1, 1, 0};

  std::vector<Particle> particles_;
  bool emitting_ = false;
  /// Since the round began; negative during the delay.
  int64_t ticks_ = 0;
  float owed_ = 0;
};

}  // namespace Engine
