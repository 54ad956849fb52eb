// Sound files of a package, heard through a device: an effect is decoded whole, so one that would take far more memory
// than some seconds of sound, as a few kilobytes of sound at a low rate or of silence do, is refused. It is decoded
// aside, so that its first play holds no step.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Support/NoThreadToSpare.h"
#include "Support/ProcessorTime.h"
#include "Support/RunTest.h"

namespace {

#ifdef __SANITIZE_THREAD__
/// Under the thread sanitizer the process holds far more than its blocks, the sanitizer's shadow of the memory written
/// and what its allocator keeps of those freed: what the effects hold cannot be told from what the process holds.
constexpr bool RESIDENT_BYTES_TELL = false;
#else
constexpr bool RESIDENT_BYTES_TELL = true;
#endif
constexpr char WHY_RESIDENT_BYTES_DO_NOT_TELL[] = "the thread sanitizer holds more than the blocks it hands out";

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
    decoded();
  }
  ~Sounds() override { engine::observeLog(nullptr); }

  /// Steps the game until every effect asked for is decoded, and says how long that took.
  static std::chrono::duration<double, std::milli> decoded() {
    const auto start = std::chrono::steady_clock::now();
    while (engine::audio().loadingEffects() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      engine::scheduler().step(support::FRAME);
    }
    EXPECT_FALSE(engine::audio().loadingEffects());
    return std::chrono::steady_clock::now() - start;
  }
  /// Half a minute of one channel at a low rate, which takes some milliseconds to decode to the device's form.
  void writeLongEffect(const char* name) {
    ASSERT_TRUE(engine::writeFile(data.path() / name, slowWave(11025, 11025 * 30)));
  }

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
    decoded();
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
  if (!RESIDENT_BYTES_TELL) GTEST_SKIP() << WHY_RESIDENT_BYTES_DO_NOT_TELL;
  // Each half a minute, 5 MB at the device's rate: more than the effects may hold together.
  const std::size_t before = residentBytes();
  for (int at = 0; at < 24; ++at) {
    const std::string name = "effect" + std::to_string(at) + ".wav";
    writeLongEffect(name.c_str());
    engine::audio().playEffect(name);
    decoded();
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
    decoded();
  }
  // The effects' share, and what the sanitizers keep of the buffers that loading let go; they held 270 MB more before.
  if (RESIDENT_BYTES_TELL) {
    EXPECT_LT(residentBytes(), before + (std::size_t{128} << 20));
  }
  EXPECT_FALSE(unheard.empty());
  // Once they stop, another is heard.
  engine::audio().stopEffects();
  unheard.clear();
  engine::audio().playEffect("loop23.wav");
  decoded();
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(unheard.empty());
  EXPECT_TRUE(refused.empty());
}

// A first play returns before its effect is decoded, and it is heard once it is: no step waits for a decoder. A play
// stopped before that is never heard, and one decoded ahead is heard at once.
TEST_F(Sounds, AFirstPlayHoldsNoStep) {
  for (const char* name : {"first.wav", "stopped.wav", "allStopped.wav", "ahead.wav"}) writeLongEffect(name);
  engine::audio().stopEffects();
  // The play is timed on the processor: a busy machine may keep the thread waiting, but not working.
  const auto start = support::processorTime();
  engine::audio().playEffect("first.wav");
  const std::chrono::duration<double, std::milli> played = support::processorTime() - start;
  EXPECT_EQ(Mix_Playing(-1), 0) << "not decoded yet";
  const auto decoding = decoded();
  EXPECT_EQ(Mix_Playing(-1), 1) << "heard once decoded";
  EXPECT_LT(played, decoding / 4);
  engine::audio().stopEffects();

  engine::audio().stopEffect(engine::audio().playEffect("stopped.wav"));
  engine::audio().playEffect("allStopped.wav");
  engine::audio().stopEffects();
  decoded();
  EXPECT_EQ(Mix_Playing(-1), 0) << "stopped before it was heard";

  constexpr std::string_view ahead[] = {"ahead.wav"};
  engine::audio().loadEffectsAhead(ahead);
  decoded();
  engine::audio().playEffect("ahead.wav");
  EXPECT_EQ(Mix_Playing(-1), 1) << "heard in the step that plays it";
  EXPECT_TRUE(refused.empty());
  EXPECT_TRUE(unheard.empty());
}

// A script may play one effect a million times before it is decoded: no more of those plays wait than could ever be
// heard at once, so that the step that hands the effect over starts a few channels, not a million plays.
TEST_F(Sounds, PlaysThatWaitForAnEffectAreBounded) {
  writeLongEffect("many.wav");
  engine::audio().stopEffects();
  for (int at = 0; at < 1'000'000; ++at) engine::audio().playEffect("many.wav");
  std::chrono::duration<double, std::milli> longest{};
  const auto start = std::chrono::steady_clock::now();
  while (engine::audio().loadingEffects() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    const auto before = support::processorTime();
    engine::scheduler().step(support::FRAME);
    longest = std::max<std::chrono::duration<double, std::milli>>(longest, support::processorTime() - before);
  }
  EXPECT_EQ(Mix_Playing(-1), Mix_AllocateChannels(-1)) << "the first plays are heard";
  EXPECT_LT(longest.count(), 20) << "milliseconds of the processor that the longest step took";
}

// Where no thread is to be had, an effect is decoded where it is played, and heard at once.
TEST_F(Sounds, AnEffectThatCannotBeDecodedAsideIsDecodedWhenPlayed) {
  if (!support::CAN_REFUSE_THREADS) GTEST_SKIP() << support::WHY_THREADS_ARE_NOT_REFUSED;
  writeLongEffect("starved.wav");
  // A new run's device, opened for music, whose effects have no thread yet.
  restart();
  engine::files().addSearchPath(data.path());
  engine::audio().useSoundDevice();
  engine::audio().playMusic("music/bgm_game.mp3");
  {
    const support::NoThreadToSpare none;
    engine::audio().playEffect("starved.wav");
  }
  EXPECT_FALSE(engine::audio().loadingEffects());
  EXPECT_EQ(Mix_Playing(-1), 1);
}

// While effects are decoded aside, a play of one decoded before waits for nothing: the MP3s of the package are decoded
// without the device's lock, which the mixer would hold while it decodes one.
TEST_F(Sounds, APlayWaitsForNoEffectDecodedAside) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(support::buildRoot() / "package" / "music"))
    if (entry.path().extension() == ".mp3" && entry.path().filename().string().starts_with("sfx_"))
      names.push_back("music/" + entry.path().filename().string());
  ASSERT_GT(names.size(), 20u);
  const std::vector<std::string_view> ahead(names.begin(), names.end());
  engine::audio().loadEffectsAhead(ahead);
  // Plays now and then, as a hand's.
  std::vector<double> plays;
  const auto start = std::chrono::steady_clock::now();
  while (engine::audio().loadingEffects() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    const auto before = std::chrono::steady_clock::now();
    engine::audio().playEffect("music/sfx_click.mp3");
    plays.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    engine::audio().stopEffects();
    engine::scheduler().step(support::FRAME);
  }
  ASSERT_GT(plays.size(), 10u);
  std::ranges::sort(plays);
  EXPECT_LT(plays[plays.size() * 9 / 10], 0.2) << "milliseconds that nine plays in ten took at most";
  EXPECT_TRUE(refused.empty());
}

// An MP3 decoded aside sounds as the mixer's own decoding makes it: the same samples, at the device's rate.
TEST_F(Sounds, AnEffectDecodedAsideSoundsAsTheMixerDecodesIt) {
  for (const char* name : {"music/sfx_win.mp3", "music/sfx_grab.wav"}) {
    SCOPED_TRACE(name);
    engine::audio().stopEffects();
    engine::audio().playEffect(name);
    decoded();
    ASSERT_EQ(Mix_Playing(-1), 1);
    const Mix_Chunk* heard = nullptr;
    for (int channel = 0; channel < Mix_AllocateChannels(-1) && !heard; ++channel)
      if (Mix_Playing(channel)) heard = Mix_GetChunk(channel);
    Mix_Chunk* own = Mix_LoadWAV((support::buildRoot() / "package" / name).c_str());
    ASSERT_TRUE(heard && own);
    EXPECT_GT(own->alen, 0u);
    EXPECT_TRUE(std::equal(heard->abuf, heard->abuf + heard->alen, own->abuf, own->abuf + own->alen));
    Mix_FreeChunk(own);
  }
}

}  // namespace
