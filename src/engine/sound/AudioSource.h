#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

/// Plays sounds by resource path, all at one volume: any number of overlapping one-shots, or one piece of music.
/// It falls silent when it is destroyed. Layout attribute: `volume`.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  /// In seconds; empty when there is no such clip.
  static std::optional<float> ClipLength(std::string_view clip);

  void Bind(Binder& layout) override;

  /// Plays the clip once, over whatever else plays. A missing clip does nothing.
  void PlayOneShot(std::string_view clip);
  /// Plays the clip from its beginning, over and over, in place of all else. A missing clip does nothing.
  void PlayLoop(std::string_view clip);
  void Stop();
  /// The clip that is looping; empty when none is.
  const std::string& LoopingClip() const { return loopingClip_; }

  /// From 0 to 1. It also holds for what is already playing.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

 private:
  std::string loopingClip_;
  float volume_ = 1;
};

}  // namespace Engine
