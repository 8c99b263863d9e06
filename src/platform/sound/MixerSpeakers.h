#pragma once

#include <array>
#include <memory>

#include "platform/sound/SilentSpeakers.h"

struct Mix_Chunk;

namespace Platform {

/// Speakers on SDL2_mixer.
class MixerSpeakers : public SilentSpeakers {
 public:
  /// These, or silent ones on a machine without a sound device.
  static std::unique_ptr<Engine::Speakers> OpenOrSilent();
  ~MixerSpeakers() override;

  void Play(const Engine::AudioSource& source, std::string_view clip, bool loop) override;
  void ApplyVolume(const Engine::AudioSource& source) override;
  void Stop(const Engine::AudioSource& source) override;
  void SetPaused(bool paused) override;

 private:
  static constexpr int kChannels = 48;
  /// Kept free of one-shots, so that a noisy battle never holds up its music.
  static constexpr int kLoopChannels = 4;

  MixerSpeakers();

  /// Null for a clip that cannot be read.
  Mix_Chunk* Load(std::string_view clip);

  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  /// Who last played on each channel.
  std::array<const Engine::AudioSource*, kChannels> sources_{};
};

}  // namespace Platform
