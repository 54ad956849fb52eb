// Batters the running game with seeded chance input, as a restless player would: taps on what is in sight and
// on empty places, drags, Back, typing, pauses and trips to the background. It notices where the player gets
// stuck: the waiting overlay that never goes, or a state from which no Back and no button leads home.
#pragma once

#include <map>
#include <optional>
#include <random>
#include <set>

#include "Support/Harness/Harness.h"
#include "Support/Harness/Referee.h"
#include "Support/TapPlayer.h"

namespace support {

class Monkey {
 public:
  /// Of game time, the longest the waiting overlay may stay up.
  static constexpr float LONGEST_WAIT = 90;
  /// Steps away from the home scene, after which the monkey tries on purpose to go home.
  static constexpr int HOMING_AFTER = 400;
  /// Rounds of Back and taps in which a player who wants to go home must get there.
  static constexpr int HOMING_ROUNDS = 150;

  struct Tally {
    int steps = 0;
    /// Times that the home scene came up after another.
    int homecomings = 0;
    int homings = 0;
    /// The player confirmed leaving the game, and opened it again.
    int relaunches = 0;
    std::map<std::string, int> actions;
    /// Of the steps, by the scene after them.
    std::map<std::string, int> scenes;
    /// The ways to a table that it took on purpose, by their end.
    std::map<std::string, int> seated;
    /// Times that a hand's result came up, by the kind of table.
    std::map<std::string, int> results;
  };

  Monkey(Harness& game, std::uint64_t seed);

  /// Ends by going home on purpose. Throws `Failure`, naming the seed and the step, where the player is stuck.
  /// `beforeStep` hears the number of each step before it is taken.
  void run(int steps, const std::function<void(int step)>& beforeStep = {});
  /// After every step the referee compares the figures on screen; a disagreement fails the step.
  void judgeBy(Referee* referee) { referee_ = referee; }
  const Tally& tally() const { return tally_; }

 private:
  void act();
  /// Takes one of the ways from the home to a table, as far as it leads.
  void seekTable();
  /// Does what the table asks for, as a careful player would.
  void playTurn();
  void tapSomething();
  void tapAnywhere();
  void drag();
  void type();
  void pressBack();
  void pause();
  void visitBackground();
  void goHome();
  /// Waits a little for the target and taps it. False if it did not come.
  bool tapWhenShown(std::string_view target);

  /// After every step, and in the rounds of going home.
  void watch();
  /// At a table that may not be left in the middle of a hand, until its result; a hand that does not end in far more
  /// turns than any takes is a stuck table, and fails.
  void playHandOut();
  [[noreturn]] void fail(const std::string& what) const;
  engine::Point anywhere();
  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(chance_); }
  float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(chance_); }

  Harness& game_;
  Referee* referee_ = nullptr;
  std::uint64_t seed_;
  std::mt19937_64 chance_;
  Tally tally_;
  int step_ = 0;
  int lastAtHome_ = 0;
  bool wasAtHome_ = false;
  bool resultShown_ = false;
  /// Lives within one run of the game, from the first table on.
  std::optional<TapPlayer> player_;
  std::optional<double> waitingSince_;
  std::set<std::string> missingTold_;
};

}  // namespace support
