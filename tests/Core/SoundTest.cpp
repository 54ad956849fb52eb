/*
 * Checks that sound settings outlive a restart and that switches hold back what is played.
 */
#include <gmock/gmock.h>

#include "Core/Preferences/MusicUtil.h"
#include "Platform/Engine/Audio/Audio.h"
#include "Support/RunTest.h"

namespace {

using engine::audio;
using Sound = support::RunTest;

TEST_F(Sound, SwitchesSurviveARestartAndTheScenesMusicWaitsForItsSwitch) {
  using namespace util::MusicUtil;
  set_is_background_music_on(false);
  set_is_effect_music_on(false);
  SetMusicVolume(0.42);
  SaveSettings();
  restart();
  initialize();
  // 0.42 comes back as 0.4, so the volume is kept in coarser steps than it was set.
  EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4);
  EXPECT_EQ(PlayEffectMusic("music/sfx_click.mp3"), 0);

  PlayBackgroundMusic("music/bgm_game.mp3");
  EXPECT_FALSE(audio().isMusicPlaying());
  // The track refused above was remembered and starts now.
  set_is_background_music_on(true);
  EXPECT_EQ(audio().music(), "music/bgm_game.mp3");
}

}  // namespace
