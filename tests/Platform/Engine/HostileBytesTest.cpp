// A short seeded run of hostile bytes at each door of the engine where outside data enters: what broke a reader
// once must never break it again.
#include <gtest/gtest.h>

#include "Support/Fuzz/Doors.h"
#include "Support/RunTest.h"

namespace {

/// Few enough to take some seconds a door; the seed makes the same inputs every time.
constexpr int INPUTS = 1500;

struct HostileBytes : support::RunTest {
  support::TempFolder scratch;
};

TEST_F(HostileBytes, NoReaderOfTheEngineBreaks) {
  auto doors =
      support::fuzz::makeDoors(scratch.path(), {"zip", "manifest", "picture", "cipher", "pb", "chunk", "store"});
  ASSERT_EQ(doors.size(), 7u);
  EXPECT_EQ(support::fuzz::firstFault(doors, INPUTS, 7), "");
}

}  // namespace
