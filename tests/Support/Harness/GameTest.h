// The fixture for tests of the running game. A file that the package lacks fails the test.
#pragma once

#include <gtest/gtest.h>

#include "Support/Harness/Harness.h"

namespace support {

class GameTest : public testing::Test, public Harness {
 protected:
  void TearDown() override {
    close();
    EXPECT_EQ(missingFiles(), std::set<std::string>()) << "the package lacks these";
  }
};

/// A phone of the design's shape, a very wide one and a tablet.
inline constexpr engine::Size SCREEN_SIZES[] = {{1280, 720}, {2340, 1080}, {1024, 768}};

}  // namespace support
