// Sound files of a package, heard through a device: an effect is decoded whole, so one that would take far more memory
// than some seconds of sound, as a few kilobytes of sound at a low rate or of silence do, is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Support/RunTest.h"

namespace {

/// What the process holds in memory now, in bytes.
std::size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

std::string word(std::uint32_t value, int bytes) {
  std::string text;
  for (int at = 0; at < bytes; ++at) text += static_cast<char>(value >> 8 * at);
  return text;
}

/// Silent 8-bit samples of one channel at `rate` a second.
std::string slowWave(std::uint32_t rate, std::uint32_t samples) {
  const std::string format = word(1, 2) + word(1, 2) + word(rate, 4) + word(rate, 4) + word(1, 2) + word(8, 2);
  const std::string body = "WAVEfmt " + word(format.size(), 4) + format + "data" + word(samples, 4) +
                           std::string(samples, static_cast<char>(128));
  return "RIFF" + word(body.size(), 4) + body;
}

/// Frames of the lowest rate and bit rate that decode to silence: 72 bytes for 72 ms.
std::string silentFrames(int count) {
  std::string frame = "\xFF\xE3\x18\xC0";
  frame.resize(72);
  std::string frames;
  for (int at = 0; at < count; ++at) frames += frame;
  return frames;
}

struct Sounds : support::RunTest {
  Sounds() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::files().addSearchPath(data.path());
    engine::observeLog([this](std::string_view line) {
      if (line.find("cannot load") != std::string_view::npos) refused.emplace_back(line);
      if (line.find("not playing") != std::string_view::npos) unheard.emplace_back(line);
    });
    engine::audio().useSoundDevice();
    engine::audio().playEffect("music/sfx_click.mp3");
  }
  ~Sounds() override { engine::observeLog(nullptr); }

  std::vector<std::string> refused, unheard;
};

TEST_F(Sounds, AnEffectThatWouldTakeTooMuchMemoryIsRefused) {
  // Each of a hundred kilobytes or a megabyte, and 170 MB at the device's rate.
  const std::pair<const char*, std::string> cases[] = {
      {"slow.wav", slowWave(100, 100000)},
      {"silence.mp3", silentFrames(15000)},
  };
  for (const auto& [name, bytes] : cases) {
    ASSERT_TRUE(engine::writeFile(data.path() / name, bytes));
    const std::size_t before = residentBytes();
    engine::audio().playEffect(name);
    engine::audio().playEffect(name);
    EXPECT_LT(residentBytes(), before + (std::size_t{64} << 20)) << name;
  }
  // Each was decoded once, and the program's own effect plays.
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_NE(refused[0].find("slow.wav"), std::string::npos);
  EXPECT_NE(refused[1].find("silence.mp3"), std::string::npos);
}

TEST_F(Sounds, TheEffectsThatArePlayingNoMoreHoldNoMoreThanSomeOfThem) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "what is freed stays with the address sanitizer for a while";
#endif
  // Each half a minute, 5 MB at the device's rate: more than the effects may hold together.
  const std::size_t before = residentBytes();
  for (int at = 0; at < 24; ++at) {
    const std::string name = "effect" + std::to_string(at) + ".wav";
    ASSERT_TRUE(engine::writeFile(data.path() / name, slowWave(11025, 11025 * 30)));
    engine::audio().playEffect(name);
    engine::audio().stopEffects();
  }
  EXPECT_TRUE(refused.empty());
  EXPECT_LT(residentBytes(), before + (std::size_t{100} << 20));
}

TEST_F(Sounds, EffectsThatKeepPlayingHoldNoMoreThanTheEffectsShare) {
  // Each 40 seconds, 7 MB at the device's rate, and each looping: what plays is never let go.
  const std::size_t before = residentBytes();
  for (int at = 0; at < 24; ++at) {
    const std::string name = "loop" + std::to_string(at) + ".wav";
    ASSERT_TRUE(engine::writeFile(data.path() / name, slowWave(11025, 11025 * 40)));
    engine::audio().playEffect(name, true);
  }
  // The effects' share, and what the sanitizers keep of the buffers that loading let go; they held 270 MB more before.
  EXPECT_LT(residentBytes(), before + (std::size_t{128} << 20));
  EXPECT_FALSE(unheard.empty());
  // Once they stop, another is heard.
  engine::audio().stopEffects();
  unheard.clear();
  engine::audio().playEffect("loop23.wav");
  EXPECT_TRUE(unheard.empty());
  EXPECT_TRUE(refused.empty());
}

}  // namespace
