// The fixture for tests of the running game. A file that the package lacks fails the test, and so does a figure on
// screen that disagrees with the model at the end.
#pragma once

#include <gtest/gtest.h>

#include "Support/Harness/Harness.h"
#include "Support/Harness/Referee.h"

namespace support {

class GameTest : public testing::Test, public Harness {
 protected:
  void TearDown() override {
    if (isRunning() && !HasFatalFailure())
      if (const auto wrong = judgeTheEnd()) ADD_FAILURE() << *wrong;
    close();
    EXPECT_EQ(missingFiles(), std::set<std::string>()) << "the package lacks these";
  }
  /// The referee's verdict on the figures as the test leaves them.
  virtual std::optional<std::string> judgeTheEnd() { return Referee(*this).settle(endShotName()); }
  static std::string endShotName() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test->test_suite_name()) + "." + test->name();
  }
};

/// A phone of the design's shape, a very wide one and a tablet.
inline constexpr engine::Size SCREEN_SIZES[] = {{1280, 720}, {2340, 1080}, {1024, 768}};

}  // namespace support
