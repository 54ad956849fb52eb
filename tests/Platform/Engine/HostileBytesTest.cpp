// A short seeded run of hostile bytes at each door of the engine where outside data enters: what broke a reader
// once must never break it again.
#include <gtest/gtest.h>

#include <thread>

#include "Support/Fuzz/Doors.h"
#include "Support/Hostile.h"
#include "Support/ProcessorTime.h"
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

// A reader is judged by its own work: a wait for a slow disk or for a turn on a busy machine is no fault until it is
// long enough to be a hang.
TEST(HostileBytesJudge, WeighsTheReadersWorkAndAHangInRealTime) {
  using namespace std::chrono;
  const milliseconds patience(20);
  const auto allowed = patience * support::SANITIZED_TIME;
  const struct {
    const char* what;
    std::function<void()> reads;
    const char* fault;
  } cases[] = {
      {"waits thrice its patience", [&] { std::this_thread::sleep_for(allowed * 3); }, ""},
      {"works twice its patience",
       [&] {
         for (const auto start = support::processorTime(); support::processorTime() - start < allowed * 2;) {
         }
       },
       "of processor time"},
      {"waits past the bound of a hang", [&] { std::this_thread::sleep_for(allowed * (support::fuzz::STALLED + 2)); },
       "held the reader"},
  };
  for (const auto& each : cases) {
    support::fuzz::Door door{.name = each.what, .patience = patience};
    door.feed = [&](std::string_view) -> std::string {
      each.reads();
      return {};
    };
    const std::string fault = support::fuzz::tryInput(door, "input").fault;
    if (*each.fault == '\0')
      EXPECT_EQ(fault, "") << each.what;
    else
      EXPECT_NE(fault.find(each.fault), std::string::npos) << each.what << ": " << fault;
  }
}

}  // namespace
