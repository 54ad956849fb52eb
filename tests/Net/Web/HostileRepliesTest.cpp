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
  EXPECT_EQ(support::fuzz::firstFault(doors, INPUTS, 7), "");
}

}  // namespace
