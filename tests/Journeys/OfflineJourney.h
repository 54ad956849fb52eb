// The fixture of the journeys that need no server: the way from launch to the offline table, by taps.
#pragma once

#include <optional>

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Support/Harness/GameTest.h"
#include "Support/TapPlayer.h"

class OfflineJourney : public support::GameTest {
 protected:
  static constexpr char CLASSIC[] = "button/btn_classic_start.png";
  static constexpr char FRYING[] = "button/btn_bottomup_start.png";
  static constexpr char ONE_DECK[] = "button/btn_one_set_start.png";

  static GameModel& hand() { return *models().getGameModel(); }

  void TearDown() override {
    player.reset();
    GameTest::TearDown();
  }

  /// Waits for the target and for whatever moves it into place.
  void tapWhenThere(std::string_view target) {
    until(target);
    wait(1);
    tap(target);
  }

  void goToRoom() {
    tapWhenThere("home/btn_more_plays.png");
    tapWhenThere("home/btn_room_single_big.png");
    until(CLASSIC);
    wait(1);
  }

  void sitDown(std::string_view variant) {
    tapWhenThere(variant);
    until("开始游戏");
    wait(0.5);
    player.emplace(*this);
  }

  void startHand(std::string_view variant, support::LaunchOptions options = {}) {
    launchToHome(std::move(options));
    goToRoom();
    sitDown(variant);
    tap("开始游戏");
  }

  std::optional<support::TapPlayer> player;
};
