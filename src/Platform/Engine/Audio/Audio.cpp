#include "Platform/Engine/Audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Shared.h"

namespace engine {
namespace {

constexpr int CHANNELS = 16;
constexpr int ALL_CHANNELS = -1;
constexpr int ENDLESSLY = -1;

/// What loading one effect may allocate, its decoding and its change to the device's rate and channels together:
/// some seconds of sound. A file that makes more, as a few kilobytes of silence or of sound at a low rate do, is
/// refused before it holds that memory, and on the main thread so long.
constexpr std::size_t MOST_EFFECT_BYTES = std::size_t{32} << 20;
/// What the loaded effects may hold together; past it, those that are not playing are let go, and while those that
/// play hold it, no other is loaded.
constexpr std::size_t MOST_EFFECTS_BYTES = std::size_t{64} << 20;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

/// SDL's own allocation functions, which ours hand their work to.
struct Allocation {
  SDL_malloc_func malloc = nullptr;
  SDL_calloc_func calloc = nullptr;
  SDL_realloc_func realloc = nullptr;
  SDL_free_func free = nullptr;
};
Allocation sdlAllocation;
/// While this thread loads an effect, what it may still allocate through SDL.
thread_local std::size_t* allocationLeft = nullptr;

/// Whether this thread may allocate `bytes` more; every allocation of a load counts, whatever it frees between.
bool mayAllocate(std::size_t bytes) {
  if (!allocationLeft) return true;
  if (bytes > *allocationLeft) return false;
  *allocationLeft -= bytes;
  return true;
}

void* SDLCALL countedMalloc(std::size_t size) { return mayAllocate(size) ? sdlAllocation.malloc(size) : nullptr; }
void* SDLCALL countedCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > static_cast<std::size_t>(-1) / size) return nullptr;
  return mayAllocate(count * size) ? sdlAllocation.calloc(count, size) : nullptr;
}
void* SDLCALL countedRealloc(void* block, std::size_t size) {
  return mayAllocate(size) ? sdlAllocation.realloc(block, size) : nullptr;
}
void SDLCALL plainFree(void* block) { sdlAllocation.free(block); }

/// Ours hand every allocation to SDL's own, so blocks from before and after are freed alike.
void countSdlAllocations() {
  static const bool counting = [] {
    SDL_GetMemoryFunctions(&sdlAllocation.malloc, &sdlAllocation.calloc, &sdlAllocation.realloc, &sdlAllocation.free);
    return SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, plainFree) == 0;
  }();
  if (!counting) log("Audio >>> the effects' memory is not counted: {}", SDL_GetError());
}

/// An effect decoded whole, and what its loading allocated.
struct LoadedEffect {
  /// Null when the file cannot be read, or would take more than its bound.
  Mix_Chunk* chunk = nullptr;
  std::size_t bytes = 0;
};

LoadedEffect loadEffect(const std::filesystem::path& file) {
  std::size_t left = MOST_EFFECT_BYTES;
  allocationLeft = &left;
  Mix_Chunk* effect = Mix_LoadWAV(file.c_str());
  allocationLeft = nullptr;
  if (!effect) log("Audio::playEffect >>> cannot load {}: {}", file.string(), Mix_GetError());
  // It keeps the buffer that it was changed to the device's form in, which is larger than its samples.
  return {effect, effect ? MOST_EFFECT_BYTES - left : 0};
}

std::optional<std::filesystem::path> findSound(std::string_view path) {
  auto file = files().find(path);
  if (!file && !path.empty()) files().reportMissing(path);
  return file;
}

}  // namespace

struct Audio::Device {
  Mix_Music* music = nullptr;
  /// A file that could not be loaded keeps its null, so that it is not decoded again at every play.
  std::map<std::filesystem::path, LoadedEffect> effects;
  std::size_t effectsBytes = 0;
  std::array<EffectId, CHANNELS> playing{};

  Mix_Chunk* effect(const std::filesystem::path& file) {
    if (const auto known = effects.find(file); known != effects.end()) return known->second.chunk;
    // Room is made for the most that one effect may take before it is loaded; while the effects that play hold the
    // rest, a new one is not heard, nor kept, so that it is tried again at a later play.
    if (effectsBytes + MOST_EFFECT_BYTES > MOST_EFFECTS_BYTES) letGoOfIdleEffects();
    if (effectsBytes + MOST_EFFECT_BYTES > MOST_EFFECTS_BYTES) {
      log("Audio::playEffect >>> not playing {}: the effects that play hold too much", file.string());
      return nullptr;
    }
    const LoadedEffect loaded = loadEffect(file);
    effectsBytes += loaded.bytes;
    return (effects[file] = loaded).chunk;
  }
  void letGoOfIdleEffects() {
    std::erase_if(effects, [this](const auto& entry) {
      Mix_Chunk* effect = entry.second.chunk;
      for (int channel = 0; effect && channel < CHANNELS; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect) return false;
      effectsBytes -= entry.second.bytes;
      Mix_FreeChunk(effect);
      return true;
    });
  }

  void dropMusic() {
    Mix_HaltMusic();
    Mix_FreeMusic(std::exchange(music, nullptr));
  }

  ~Device() {
    dropMusic();
    Mix_HaltChannel(ALL_CHANNELS);
    for (auto& [file, effect] : effects) Mix_FreeChunk(effect.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

Audio& audio() { return shared<Audio>(); }

Audio::Audio() = default;
Audio::~Audio() = default;

Audio::Device* Audio::openedDevice() {
  if (!std::exchange(wantsDevice_, false) || device_) return device_.get();
  countSdlAllocations();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("Audio::openedDevice >>> silent: {}", SDL_GetError());
    return nullptr;
  }
  device_ = std::make_unique<Device>();
  Mix_AllocateChannels(CHANNELS);
  setMusicVolume(musicVolume_);
  setEffectsVolume(effectsVolume_);
  return device_.get();
}

void Audio::playMusic(std::string_view path, bool loop) {
  stopMusic();
  auto file = findSound(path);
  if (!file) return;
  music_ = path;
  if (!openedDevice()) return;
  device_->music = Mix_LoadMUS(file->c_str());
  if (device_->music) Mix_PlayMusic(device_->music, loop ? ENDLESSLY : 1);
}

void Audio::stopMusic() {
  music_.clear();
  if (device_) device_->dropMusic();
}

void Audio::pauseMusic() {
  if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
  if (device_) Mix_ResumeMusic();
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.f, 1.f);
  if (device_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

Audio::EffectId Audio::playEffect(std::string_view path, bool loop) {
  if (observer_) observer_(path);
  const EffectId id = ++lastEffect_;
  auto file = effectFile(path);
  if (!file || !openedDevice()) return id;
  Mix_Chunk* effect = device_->effect(*file);
  int channel = effect ? Mix_PlayChannel(ALL_CHANNELS, effect, loop ? ENDLESSLY : 0) : -1;
  if (channel >= 0) device_->playing[channel] = id;
  return id;
}

std::optional<std::filesystem::path> Audio::effectFile(std::string_view path) {
  // Effects are played many times a hand: each look at the disk costs more than playing them.
  const std::vector<std::filesystem::path>& searched = files().searchPaths();
  if (auto known = effectFiles_.find(path); known != effectFiles_.end() && known->second.searchPaths == searched)
    return known->second.file;
  auto file = findSound(path);
  if (file) effectFiles_.insert_or_assign(std::string(path), Found{searched, *file});
  return file;
}

void Audio::stopEffect(EffectId id) {
  for (int channel = 0; device_ && channel < CHANNELS; ++channel)
    if (device_->playing[channel] == id) Mix_HaltChannel(channel);
}

void Audio::stopEffects() {
  if (device_) Mix_HaltChannel(ALL_CHANNELS);
}

void Audio::pauseEffects() {
  if (device_) Mix_Pause(ALL_CHANNELS);
}

void Audio::resumeEffects() {
  if (device_) Mix_Resume(ALL_CHANNELS);
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.f, 1.f);
  if (device_) Mix_Volume(ALL_CHANNELS, mixerVolume(effectsVolume_));
}

}  // namespace engine
