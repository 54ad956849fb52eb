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

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

std::optional<std::filesystem::path> findSound(std::string_view path) {
  auto file = files().find(path);
  if (!file && !path.empty()) files().reportMissing(path);
  return file;
}

}  // namespace

struct Audio::Device {
  Mix_Music* music = nullptr;
  std::map<std::filesystem::path, Mix_Chunk*> effects;
  std::array<EffectId, CHANNELS> playing{};

  void dropMusic() {
    Mix_HaltMusic();
    Mix_FreeMusic(std::exchange(music, nullptr));
  }

  ~Device() {
    dropMusic();
    Mix_HaltChannel(ALL_CHANNELS);
    for (auto& [file, effect] : effects) Mix_FreeChunk(effect);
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
  Mix_Chunk*& effect = device_->effects[*file];
  if (!effect) effect = Mix_LoadWAV(file->c_str());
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
