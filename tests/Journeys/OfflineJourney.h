// The fixture of the journeys that need no server: the way from launch to the offline table, by taps.
#pragma once

#include "Journeys/Journey.h"
#include "Support/Harness/GameTest.h"

class OfflineJourney : public Journey<support::GameTest> {
 protected:
  static constexpr char CLASSIC[] = "button/btn_classic_start.png";
  static constexpr char FRYING[] = "button/btn_bottomup_start.png";
  static constexpr char ONE_DECK[] = "button/btn_one_set_start.png";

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
};
