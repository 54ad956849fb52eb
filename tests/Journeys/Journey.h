// What the fixtures of all journeys share: the game model to look at, a tap that waits for its target, and the
// player that taps through the hands, which goes before the game does.
#pragma once

#include <optional>
#include <string_view>

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Support/TapPlayer.h"

template <class Test>
class Journey : public Test {
 protected:
  static GameModel& hand() { return *models().getGameModel(); }

  void TearDown() override {
    player.reset();
    Test::TearDown();
  }

  /// Waits for the target and for whatever moves it into place.
  void tapWhenThere(std::string_view target) {
    this->until(target);
    this->wait(1);
    this->tap(target);
  }

  std::optional<support::TapPlayer> player;
};
