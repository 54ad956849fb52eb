// One channel of music and any number of effects. With no sound device all of it is silent.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Audio {
 public:
  using EffectId = int;

  Audio();
  ~Audio();

  /// From now on sounds are heard, if there is a device. It is opened for the first one.
  void useSoundDevice() { wantsDevice_ = true; }

  void playMusic(std::string_view path, bool loop = true);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  /// Also while it is paused.
  bool isMusicPlaying() const { return !music_.empty(); }
  const std::string& music() const { return music_; }
  /// Volumes run from 0 to 1.
  float musicVolume() const { return musicVolume_; }
  void setMusicVolume(float volume);

  /// Decoded whole once: a file that would take more memory than some seconds of sound is never heard. It is decoded
  /// aside, so that no step waits for that: an effect's first play is heard once it is decoded, a moment later, unless
  /// it was stopped meanwhile.
  EffectId playEffect(std::string_view path, bool loop = false);
  /// Decodes aside what is soon played, so that even its first play is heard at once. Played, they are decoded first.
  void loadEffectsAhead(std::span<const std::string_view> paths);
  /// Whether effects asked for wait to be decoded.
  bool loadingEffects() const;
  void stopEffect(EffectId id);
  void stopEffects();
  void pauseEffects();
  void resumeEffects();
  float effectsVolume() const { return effectsVolume_; }
  void setEffectsVolume(float volume);

  /// Is told of each effect that is played, heard or not.
  void observeEffects(std::function<void(std::string_view path)> observer) { observer_ = std::move(observer); }

 private:
  struct Device;
  Device* openedDevice();
  /// On the game's thread: hands it the effects decoded aside, and starts the plays that waited for them.
  void takeLoadedEffects();
  /// Where an effect's file lies, looked at on the disk once for the folders searched.
  std::optional<std::filesystem::path> effectFile(std::string_view path);

  bool wantsDevice_ = false;
  std::unique_ptr<Device> device_;
  std::string music_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  EffectId lastEffect_ = 0;
  std::function<void(std::string_view)> observer_;
  struct Found {
    std::vector<std::filesystem::path> searchPaths;
    std::filesystem::path file;
  };
  std::map<std::string, Found, std::less<>> effectFiles_;
};

Audio& audio();

}  // namespace engine
