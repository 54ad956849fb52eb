// The new player's panel on its own: its two hours run out and stop there.
#include <gtest/gtest.h>

#include <cmath>

#include "Features/Novice/Hall/NewUserAwardLayer.h"
#include "Models/AppModel.h"
#include "Platform/Engine/Views.h"
#include "Support/Harness/ScreenTest.h"

namespace {

struct NewUserAward : support::ScreenTest {
  NewUserAward() { models().initialize(); }

  void show() {
    place(create<NewUserAwardLayer>()).in(scene);
    wait(0.5f);
  }
  /// Whole seconds, each a frame of its own.
  static void seconds(int count) {
    for (int second = 0; second < count; ++second) engine::scheduler().step(1.0f);
  }
};

TEST_F(NewUserAward, TheCountdownEndsAtNoughtAndNoTimerRunsAfterIt) {
  show();
  EXPECT_TRUE(shows("01:59:59"));
  seconds(3600);
  EXPECT_TRUE(shows("01:00:00"));
  seconds(3600);
  EXPECT_TRUE(shows("00:00:00"));
  seconds(5);
  EXPECT_TRUE(shows("00:00:00")) << "it stays at nought";
  EXPECT_TRUE(std::isinf(engine::scheduler().secondsUntilDue())) << "nothing is left to tick";
}

}  // namespace
