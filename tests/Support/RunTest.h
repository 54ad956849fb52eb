// The fixture for tests that need the engine's services but no screen.
#pragma once

#include <gtest/gtest.h>

#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Random.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Base/Shared.h"
#include "Support/Paths.h"

namespace support {

inline constexpr float FRAME = 1.0f / 60;
/// Monday 2024-06-03, 12:00 in Beijing.
inline constexpr std::time_t START_TIME = 1717387200;

/// Starts a run with a stepped clock, a seed and the build's package.
inline void beginRun(const std::filesystem::path& dataFolder, std::uint64_t seed = 1) {
  engine::files().setDataFolder(dataFolder);
  engine::files().addSearchPath(buildRoot() / "package");
  engine::clock().set(START_TIME);
  engine::clock().setZone(8 * 3600);
  engine::random().seed(seed);
}

class RunTest : public testing::Test {
 protected:
  RunTest() { beginRun(data.path()); }
  ~RunTest() override { engine::endRun(); }

  /// Forgets everything but the data folder, as closing and opening the game does.
  void restart() {
    engine::endRun();
    beginRun(data.path());
  }

  static void wait(float seconds) {
    for (long frames = std::max(1L, std::lround(seconds / FRAME)); frames > 0; --frames)
      engine::scheduler().step(FRAME);
  }

  TempFolder data;
};

}  // namespace support
