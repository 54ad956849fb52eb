// A player at any table, who declares, buries and plays by taps alone, and takes the hint's advice.
#pragma once

#include <functional>
#include <string_view>

#include "Core/EventWrapper.h"
#include "Records/Cards.h"
#include "Support/Harness/Screen.h"

class Card;
namespace engine {
class MenuItem;
}

namespace support {

class TapPlayer : private EventWrapper {
 public:
  struct Habits {
    bool declares = true;
    bool fries = true;
    /// Leads its two lowest cards of a suit together until such a throw has failed.
    bool throwsRashly = false;
  };
  /// What it has done, over all its hands.
  struct Tally {
    int declarations = 0;
    int fries = 0;
    int burials = 0;
    int hints = 0;
    int plays = 0;
    int failedThrows = 0;
    int hands = 0;
  };

  /// It lives within one run of the game.
  explicit TapPlayer(Screen& screen);

  /// From the deal, or from the middle of a hand, until the hand's result is announced.
  void playHand();
  void playUntil(const std::function<bool()>& done, std::string_view what = "the condition");
  /// Does what the table asks for just now, if anything.
  void act();

  /// Taps cards until just these are raised.
  void pick(Seqs wanted);
  void tapCard(const Card* card);
  /// A place on the card that no other card covers.
  static engine::Point spotOn(const Card* card);
  static bool isRaised(const Card* card);
  /// The own hand, from left to right.
  std::vector<Card*> cards() const;
  /// The visible button with just this caption or picture, or null.
  engine::MenuItem* button(std::string_view name) const;

  Habits habits;
  Tally tally;
  /// Called with "declare", "fry", "bury", "lead" or "follow" just before the tap that does it.
  std::function<void(std::string_view deed)> before = [](std::string_view) {};

 private:
  bool chooseTrump();
  void bury();
  void play();
  void press(std::string_view name, std::string_view deed);

  Screen& screen_;
};

}  // namespace support
