/*
 * Measures clips and counts plays without opening a sound device. Both go through Find, which
 * reads a clip at its first mention and remembers its length and count from then on.
 */
#include "platform/sound/SilentSpeakers.h"

#include <SDL2/SDL.h>

#include "engine/base/Log.h"
#include "engine/device/Assets.h"

namespace Platform {
namespace {

// The length is the size of the samples over the bytes per second: 16-bit stereo at 44100 Hz takes
// 176400 bytes a second, so 88200 bytes last 0.5 s.
std::optional<float> LengthOfWave(std::string_view clip, const std::string& bytes) {
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 size = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &samples, &size) == nullptr) {
    Engine::Log::Warning("cannot read the sound {}: {}", clip, SDL_GetError());
    return std::nullopt;
  }
  SDL_FreeWAV(samples);
  const double bytesPerSecond = SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq;
  return static_cast<float>(size / bytesPerSecond);
}

}  // namespace

std::optional<float> SilentSpeakers::ClipLength(std::string_view clip) { return Find(clip).length; }

void SilentSpeakers::Play(const Engine::AudioSource&, std::string_view clip, bool) { ++Find(clip).timesPlayed; }

std::optional<std::string> SilentSpeakers::ReadClip(std::string_view clip) {
  return Engine::Assets::Instance().Read(std::string(clip) + ".wav");
}

// A missing or unreadable clip is remembered too, without a length, so its warning is logged once.
SilentSpeakers::Clip& SilentSpeakers::Find(std::string_view clip) {
  if (const auto known = clips_.find(clip); known != clips_.end()) return known->second;
  const auto bytes = ReadClip(clip);
  return clips_[std::string(clip)] = {.length = bytes ? LengthOfWave(clip, *bytes) : std::nullopt};
}

}  // namespace Platform
