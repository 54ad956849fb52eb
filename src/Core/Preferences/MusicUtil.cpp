/*
 * Puts the player's sound switches between callers and the audio engine: starting or resuming a
 * sound depends on its switch, while pausing and stopping do not. The switches live in one shared
 * `State`, the volumes in the engine itself. `initialize` reads both from storage, and later
 * changes stay in memory until `SaveSettings` writes them.
 */
#include "Core/Preferences/MusicUtil.h"

#include "LocalStorage/ReaderWriter.h"
#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Shared.h"

using engine::audio;

namespace util::MusicUtil {
namespace {

constexpr char MUSIC_KEY[] = "kMusicKey";
constexpr char EFFECT_KEY[] = "kEffectKey";
constexpr char SHAKE_KEY[] = "kShakeKey";
constexpr char MUSIC_VOLUME_KEY[] = "kMusicVolumeKey";
constexpr char EFFECT_VOLUME_KEY[] = "kEffectVolumeKey";
constexpr char CLICK[] = "music/sfx_click.mp3";

struct State {
  bool musicOn = true;
  bool effectsOn = true;
  bool shakeOn = true;
  /// What the scene has asked for and not stopped.
  std::string sceneMusic;
};

State& state() { return engine::shared<State>(); }

}  // namespace

void initialize() {
  state().musicOn = ReaderWriter::LoadBooleanFromXML(MUSIC_KEY, true);
  state().effectsOn = ReaderWriter::LoadBooleanFromXML(EFFECT_KEY, true);
  state().shakeOn = ReaderWriter::LoadBooleanFromXML(SHAKE_KEY, true);
  SetMusicVolume(ReaderWriter::LoadFloatFromXML(MUSIC_VOLUME_KEY, 1));
  SetEffectVolume(ReaderWriter::LoadFloatFromXML(EFFECT_VOLUME_KEY, 1));
  constexpr std::string_view click[] = {CLICK};
  // Runs after the switches are read, since it loads nothing while effects are off.
  LoadEffectsAhead(click);
}

void SaveSettings() {
  // Held until the function returns, so that it spans all five saves.
  const ReaderWriter::Together oneWrite;
  ReaderWriter::SaveBooleanToXML(MUSIC_KEY, state().musicOn);
  ReaderWriter::SaveBooleanToXML(EFFECT_KEY, state().effectsOn);
  ReaderWriter::SaveBooleanToXML(SHAKE_KEY, state().shakeOn);
  ReaderWriter::SaveFloatFromXML(MUSIC_VOLUME_KEY, music_volume());
  ReaderWriter::SaveFloatFromXML(EFFECT_VOLUME_KEY, effect_volume());
}

void PlayBackgroundMusic(std::string_view file, bool loop) {
  state().sceneMusic = file;
  if (state().musicOn) audio().playMusic(file, loop);
}

void StopBackgroundMusic() {
  state().sceneMusic.clear();
  audio().stopMusic();
}

void PauseBackgroundMusic() { audio().pauseMusic(); }

void ResumeBackgroundMusic() {
  if (state().musicOn) audio().resumeMusic();
}

// An empty name also gives 0, without reaching the engine.
int PlayEffectMusic(std::string_view file) { return state().effectsOn && !file.empty() ? audio().playEffect(file) : 0; }

void LoadEffectsAhead(std::span<const std::string_view> files) {
  if (state().effectsOn) audio().loadEffectsAhead(files);
}

void StopEffect(int id) { audio().stopEffect(id); }

void StopAllEffect() { audio().stopEffects(); }

void ResumeEffect() {
  if (state().effectsOn) audio().resumeEffects();
}

bool is_bg_music_on() { return state().musicOn; }

void set_is_background_music_on(bool on) {
  if (on == state().musicOn) return;
  state().musicOn = on;
  if (!on) {
    // `sceneMusic` stays set, unlike in `StopBackgroundMusic`, so that switching on again can play
    // it.
    audio().stopMusic();
  } else if (audio().isMusicPlaying()) {
    // `set_background_music` flips the switch without stopping the sound, so music may still be
    // playing here and goes on instead of starting afresh.
    audio().resumeMusic();
  } else if (!state().sceneMusic.empty()) {
    audio().playMusic(state().sceneMusic);
  }
}

void set_background_music(bool on) { state().musicOn = on; }

bool is_effect_music_on() { return state().effectsOn; }

void set_is_effect_music_on(bool on) { state().effectsOn = on; }

bool is_effect_shake_on() { return state().shakeOn; }

void set_is_effect_shake_on(bool on) { state().shakeOn = on; }

float music_volume() { return audio().musicVolume(); }

void SetMusicVolume(float volume) { audio().setMusicVolume(volume); }

float effect_volume() { return audio().effectsVolume(); }

void SetEffectVolume(float volume) { audio().setEffectsVolume(volume); }

}  // namespace util::MusicUtil

void playClick() {
  struct LastClick {
    double at = -1;
  };
  constexpr double WITHIN_A_FRAME = 0.015;
  const double now = engine::clock().steadySeconds();
  // The time is stored on silent calls too, so each call is measured from the one before it: calls
  // at 10.000, 10.010 and 10.020 seconds give one click, though the last comes 0.020 after the
  // first. The starting -1 lets the first call through, as even a clock at 0 gives a gap of 1.
  if (now - std::exchange(engine::shared<LastClick>().at, now) > WITHIN_A_FRAME)
    util::MusicUtil::PlayEffectMusic(util::MusicUtil::CLICK);
}
