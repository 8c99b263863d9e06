/*
 * Stands in for real speakers by keeping a length and a play count for each clip asked about, and
 * serves as the base of speakers that do sound.
 */
#pragma once

#include <map>
#include <string>

#include "engine/device/Speakers.h"

namespace Platform {

/// Speakers without a sound device: they know the clips and count what was played.
class SilentSpeakers : public Engine::Speakers {
 public:
  std::optional<float> ClipLength(std::string_view clip) override;
  void Play(const Engine::AudioSource& source, std::string_view clip, bool loop) override;
  void ApplyVolume(const Engine::AudioSource&) override {}
  void Stop(const Engine::AudioSource&) override {}
  void SetPaused(bool) override {}

  // Asking about a clip not met before reads it and adds it with a count of zero.
  int TimesPlayed(std::string_view clip) { return Find(clip).timesPlayed; }

 protected:
  static std::optional<std::string> ReadClip(std::string_view clip);

 private:
  struct Clip {
    std::optional<float> length;
    int timesPlayed = 0;
  };

  Clip& Find(std::string_view clip);

  // References from Find stay valid as clips are added, because a map does not move its entries.
  std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace Platform
