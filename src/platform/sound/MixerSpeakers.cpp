/*
 * Plays clips through SDL_mixer on a fixed set of channels, on top of the counting and clip
 * lengths of SilentSpeakers. Play loads a clip once, takes the first idle channel and notes the
 * source there; ApplyVolume and Stop find their channels by that note.
 */
#include "platform/sound/MixerSpeakers.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/sound/AudioSource.h"

namespace Platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

// Scales to the mixer's range of 0 to 128 and drops the fraction: 0.5 gives 64.
int MixerVolume(const Engine::AudioSource& source) { return static_cast<int>(source.Volume() * MIX_MAX_VOLUME); }

}  // namespace

std::unique_ptr<Engine::Speakers> MixerSpeakers::OpenOrSilent() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
      return std::unique_ptr<Speakers>(new MixerSpeakers);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Engine::Log::Info("playing without sound: {}", SDL_GetError());
  return std::make_unique<SilentSpeakers>();
}

MixerSpeakers::MixerSpeakers() { Mix_AllocateChannels(kChannels); }

MixerSpeakers::~MixerSpeakers() {
  // Chunks must be freed while the mixer is still open.
  for (const auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Loops search from channel 0, one-shots from channel 4, so loops may spill into the channels of
// one-shots but never the reverse. When no channel is idle the sound is dropped, though it has
// been counted as played.
void MixerSpeakers::Play(const Engine::AudioSource& source, std::string_view clip, bool loop) {
  SilentSpeakers::Play(source, clip, loop);
  Mix_Chunk* chunk = Load(clip);
  if (chunk == nullptr) return;
  for (int channel = loop ? 0 : kLoopChannels; channel < kChannels; ++channel) {
    if (Mix_Playing(channel) != 0) continue;
    sources_[channel] = &source;
    Mix_Volume(channel, MixerVolume(source));
    Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
    return;
  }
}

void MixerSpeakers::ApplyVolume(const Engine::AudioSource& source) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (sources_[channel] == &source) Mix_Volume(channel, MixerVolume(source));
  }
}

void MixerSpeakers::Stop(const Engine::AudioSource& source) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (sources_[channel] != &source) continue;
    Mix_HaltChannel(channel);
    sources_[channel] = nullptr;
  }
}

void MixerSpeakers::SetPaused(bool paused) { (paused ? Mix_Pause : Mix_Resume)(kAllChannels); }

// A null chunk is kept as well, so a clip that cannot be loaded is tried only once. The mixer
// decodes into memory of its own, so `bytes` may go afterwards.
Mix_Chunk* MixerSpeakers::Load(std::string_view clip) {
  if (const auto known = chunks_.find(clip); known != chunks_.end()) return known->second;
  const std::string bytes = ReadClip(clip).value_or("");
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return chunks_[std::string(clip)] = Mix_LoadWAV_RW(stream, SDL_TRUE);
}

}  // namespace Platform
