// The fixture for tests of the shared models.
#pragma once

#include <gmock/gmock.h>

#include "Models/AppModel.h"
#include "Support/RunTest.h"

class SharedModelsTest : public support::RunTest {
 protected:
  static constexpr int DAY = 24 * 60 * 60;

  SharedModelsTest() { models().initialize(); }

  /// Closes the game and opens it again, some days after the first start.
  void reopen(int day = 0) {
    restart();
    setTime(day * DAY);
    models().initialize();
  }
  static void setTime(int secondsFromStart) { engine::clock().set(support::START_TIME + secondsFromStart); }
};
