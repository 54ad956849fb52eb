// The one way to play music and effects, with the player's sound switches.
#pragma once

#include <span>
#include <string_view>

namespace util::MusicUtil {

/// Loads the switches and volumes, and the sound of the buttons ahead.
void initialize();
/// Changes last beyond the run only once this is called.
void SaveSettings();

/// With music off the file is only remembered, and plays when music is switched on.
void PlayBackgroundMusic(std::string_view file, bool loop = true);
void StopBackgroundMusic();
void PauseBackgroundMusic();
void ResumeBackgroundMusic();

/// Returns the sound's id, or 0 while effects are off.
int PlayEffectMusic(std::string_view file);
/// Decodes effects soon played aside, so that their first plays are heard at once; not while effects are off.
void LoadEffectsAhead(std::span<const std::string_view> files);
void StopEffect(int id);
void StopAllEffect();
void ResumeEffect();

bool is_bg_music_on();
/// Also starts or stops the music.
void set_is_background_music_on(bool on);
/// Only sets the switch.
void set_background_music(bool on);
bool is_effect_music_on();
void set_is_effect_music_on(bool on);
/// Vibration.
bool is_effect_shake_on();
void set_is_effect_shake_on(bool on);

float music_volume();
void SetMusicVolume(float volume);
float effect_volume();
void SetEffectVolume(float volume);

}  // namespace util::MusicUtil

/// The sound of every button. It sounds once however often one tap asks for it.
void playClick();
