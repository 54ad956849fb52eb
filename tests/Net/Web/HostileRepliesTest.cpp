// A short seeded run of hostile web replies: their bodies straight into the reader, and whole answers over the wire.
#include <gtest/gtest.h>

#include "Support/Fuzz/Doors.h"
#include "Support/RunTest.h"

namespace {

constexpr int INPUTS = 1000;

struct HostileReplies : support::RunTest {
  support::TempFolder scratch;
};

TEST_F(HostileReplies, NoReplyBreaksItsReader) {
  auto doors = support::fuzz::makeDoors(scratch.path(), {"reply", "http"});
  ASSERT_EQ(doors.size(), 2u);
  for (support::fuzz::Door& door : doors) {
    support::fuzz::Mutator mutator(7);
    for (int run = 0; run < INPUTS; ++run) {
      const std::string input = support::fuzz::nextInput(door, mutator);
      const std::string fault = support::fuzz::tryInput(door, input).fault;
      ASSERT_EQ(fault, "") << door.name << ", input " << run << " of " << input.size() << " bytes";
    }
  }
}

}  // namespace
