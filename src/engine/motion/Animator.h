#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/motion/Track.h"

namespace Engine {

/// Plays the keyframe clips that its layout holds on the nodes below it (docs/animation.md). It serves as a state
/// machine of triggers and flags, and as a skeleton with skins and named animations.
/// A name that it does not know is logged and changes nothing.
class Animator : public Component {
 public:
  /// Raised with the clip's name when a clip reaches its end, and after each round of a looping one.
  Event<const std::string&> completed;

  void Bind(Binder& layout) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  /// From its start. What the clip does not animate stays as it is.
  void Play(std::string_view clip);
  void Play(std::string_view clip, bool loop);
  /// Empty when none is playing.
  std::string_view CurrentClip() const;
  /// Puts everything that a clip animates back as the layout has it, clears the flags and starts the default clip.
  void Reset();

  void SetTrigger(std::string_view trigger);
  void SetFlag(std::string_view flag, bool on);
  void SetSpeed(float speed) { speed_ = speed; }
  float Speed() const { return speed_; }

  void SetSkin(std::string_view skin);
  const std::string& CurrentSkin() const { return skin_; }

 private:
  struct Clip {
    std::string name;
    std::string trigger;
    std::string flag;
    std::string next;
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
  };
  /// What one skin does to one picture.
  struct SkinPart {
    std::string skin;
    Ref<Image> image;
    std::optional<std::string> picture;
    std::optional<Color> color;
  };

  void ReadClip(const Element& element);
  void ReadSkin(const Element& element);
  const Clip* FindClip(std::string Clip::*key, std::string_view value) const;
  void Start(const Clip* clip, std::string_view askedFor);
  void CaptureRestPose();
  void Pose(const Clip& clip) const;

  std::vector<Clip> clips_;
  std::vector<SkinPart> skinParts_;
  std::set<std::string, std::less<>> flags_;
  std::string defaultClip_;
  std::string skin_;
  const Clip* current_ = nullptr;
  float time_ = 0;
  float speed_ = 1;
  bool looping_ = false;
  bool hasRestPose_ = false;
};

}  // namespace Engine
