// What the benchmarks share: clocks, the offline table reached by taps, and a window that nobody sees.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Graphics/DrawList.h"
#include "Support/Harness/Harness.h"
#include "Support/Servers/StandIns.h"
#include "Support/TapPlayer.h"

namespace bench {

/// This thread's processor time, so that a busy machine counts less.
double threadMilliseconds();
/// Of the processor, by all the threads of the process.
double processMilliseconds();
double wallMilliseconds();
/// Of `values`, which it sorts; 100 is the largest.
double percentile(std::vector<double> values, int percent);

/// The game, taken by taps from its launch to the classic offline table, with a player on the own seat.
class OfflineTable : public support::Harness {
 public:
  /// Launches to the room of the offline tables.
  void openRoom(support::LaunchOptions options = {});
  /// From the room to the table, before its first hand.
  void sitDown();
  /// Deals the next hand, from the table's start or from the last result.
  void startHand();
  /// Plays until five or more tricks are done and the own seat is to play.
  void playToMidHand();
  /// Plays until the own seat is to play its first cards of the hand.
  void playToFirstTurn();
  /// Plays hands until the own seat is the banker and is to bury, within so many hands.
  void playUntilOwnBurial(int hands);
  /// Plays to the result, and waits until it has come in whole.
  void finishHand();
  /// Plays hands to their results until one is won, or lost, within so many hands; its result is left open.
  void finishHandUntil(bool won, int hands);
  /// Back to the room, the way the table's menu leaves.
  void leave();

  std::optional<support::TapPlayer> player;
};

/// The game against the stand-in servers, which keep its time while the harness steps it, taken by taps to the
/// online tables, the guide's practice, a tournament and a replay.
class OnlineTable : public support::Harness, public support::StandIns {
 public:
  OnlineTable();
  ~OnlineTable();
  OnlineTable(const OnlineTable&) = delete;
  OnlineTable& operator=(const OnlineTable&) = delete;

  /// Launches and steps until the game has logged in to both servers and the hall is at rest.
  void logIn(support::LaunchOptions options = {});
  /// From the home to a seat at the classic novice table, not yet ready.
  void sitDown();
  /// Gets ready, and plays the hand to its result.
  void playHand();
  /// From the home through the help to the guide's practice hand, until it waits for the player's first tap.
  void openTheGuide();
  /// From the home to the tournament table, signed up for a match that others fill as the plan says.
  void signUpForMatch();
  /// At the tournament table, plays the match's first hand to its result once the match has filled and dealt it.
  void playMatchHand();
  /// From the result of a hand to the home, and from there to the replay of the hand, paused at its first trick.
  void pauseTheReplay();

  /// The server's answers come while the loop rests in a real window: on a thread of their own, which `stop` ends,
  /// and whose processor time is not the game's.
  void serveMeanwhile();
  /// Of that thread and of the web server's own threads, in seconds.
  double servingSeconds() const;
  void stopServing();

  std::optional<support::TapPlayer> player;

 private:
  void tapWhenThere(std::string_view target);

  struct Serving;
  std::shared_ptr<Serving> serving_;
  /// The threads that the web server runs on, there before the game starts any.
  std::vector<pid_t> serverThreads_;
};

/// Opens the run's window off screen, in place of one on the desktop.
void openHiddenWindow(engine::Size size);
/// Draws the list into the whole window, shows it, and waits until the graphics have done so.
void present(const engine::DrawList& list);

/// A figure that the benchmarks hold to a goal, at most `goal`: printed beside it once they are all done.
void holdTo(const std::string& figure, double measured, double goal);
/// A figure printed among them that no goal holds.
void tell(const std::string& figure, double measured);
/// Prints the figures held to goals; false where any misses its goal.
bool printFigures();

/// This program again, as a child that does `task` with its output thrown away and writes its figures on the
/// descriptor `report`.
struct Child {
  pid_t pid = 0;
  int figures = -1;  ///< The read end of what the child writes on `report`; the caller closes it.
};
/// Nothing where the child could not be started.
std::optional<Child> spawnChild(const char* task, int report, char* const* environment);
/// The same for any program, with its arguments.
std::optional<Child> spawnProgram(const std::string& path, const std::vector<std::string>& arguments, int report,
                                  char* const* environment);

/// The plain SDL and GL program that the game is held against: one full-window picture drawn in every frame. It
/// tells on `report` the cores it took and the frames it drew.
std::optional<Child> spawnBareProgram(double seconds, engine::Size size, int report, char* const* environment);
/// The same program with no picture: an empty window, only cleared in every frame.
std::optional<Child> spawnEmptyWindow(double seconds, engine::Size size, int report, char* const* environment);
/// Its picture: the table's ground, as a file of its own.
std::string barePicture();

/// A display server of its own, whose number it tells on start. Ended with the benchmark.
class Display {
 public:
  Display();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  /// Empty where no server could be started.
  const std::string& name() const { return name_; }
  /// This process's environment, with the display in place of its own and windows drawn on it by X: for a child.
  std::vector<char*> environment() const;

 private:
  pid_t server_ = 0;
  std::string name_;
  std::vector<std::string> variables_;
};

/// What a child process does instead of the benchmarks; returns its exit status.
int runChild(std::string_view task);
/// The same for the children that rest in a real window; nothing for other tasks.
std::optional<int> runIdleChild(std::string_view task);
/// The same for the children that play many hands in a real window; nothing for other tasks.
std::optional<int> runLongRunChild(std::string_view task);
/// The same for the child that plays a hand in a real window and times its loop steps.
std::optional<int> runPlayChild(std::string_view task);

}  // namespace bench
