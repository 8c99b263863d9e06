#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Service.h"

namespace Engine {

class AudioSource;

/// Plays the clips "<resource path>.wav" for the audio sources. Nothing that the game can read from it depends on
/// whether the machine has a sound device.
class Speakers : public Service<Speakers> {
 public:
  virtual ~Speakers() = default;

  /// In seconds; empty for a clip that is missing or damaged.
  virtual std::optional<float> ClipLength(std::string_view clip) = 0;

  /// Starts a clip at the source's volume, over whatever else plays.
  virtual void Play(const AudioSource& source, std::string_view clip, bool loop) = 0;
  /// Brings all that the source plays to its present volume.
  virtual void ApplyVolume(const AudioSource& source) = 0;
  virtual void Stop(const AudioSource& source) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace Engine
