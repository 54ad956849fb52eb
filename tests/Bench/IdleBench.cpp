// The game at rest in a real window on a display server of its own: the processor time that the home and the table
// take while nobody touches them, and the frames they draw meanwhile, against a bare program of plain SDL and GL that
// draws one picture over the whole window in every frame. Each is a child process, all its threads counted but those
// of the stand-in servers' answers, and each is watched three times, taking turns, so that the machine's moods fall
// on all alike.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "Bench/BenchTable.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Host/Desktop.h"
#include "Platform/Engine/Host/FramePacer.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Scene/Particles.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Support/Harness/Screen.h"
#include "Support/Paths.h"
#include "Support/Servers/People.h"

extern char** environ;

namespace {

using namespace engine;

constexpr Size SURFACE{1280, 720};
/// Of real time, how long each program is watched at rest.
constexpr float IDLE_SECONDS = 10;
/// Of real time, how long the loop runs before each watch.
constexpr float WARMING_SECONDS = 2;
/// The same for each of the home's animations on its own.
constexpr float ALONE_SECONDS = 5;
/// Of the game's time, before the watch begins: the entrances are over.
constexpr float SETTLING_SECONDS = 3;
/// The child tells its figures on this descriptor.
constexpr int REPORT = 3;

constexpr char BARE[] = "idle-bare";
/// The home from the launch on: watched from so many seconds after it, and looked at throughout for frames at the
/// full pace.
constexpr char HOME[] = "idle-home";
constexpr float HOME_WATCHED_FROM = 40;
/// Within one second of the home untouched, more frames than these are the full pace, not the resting one.
constexpr int MOST_RESTING_FRAMES_A_SECOND = 2 * static_cast<int>(FramePacer::RESTING_PACE);
/// The table's resting states: the own turn in the middle of a hand, the own seat to bury, its first turn, and the
/// result of a hand won and of one lost, left open.
constexpr char TABLE[] = "idle-table";
constexpr char TABLE_BURY[] = "idle-table-bury";
constexpr char TABLE_EARLY[] = "idle-table-early";
constexpr char TABLE_WON[] = "idle-table-won";
constexpr char TABLE_LOST[] = "idle-table-lost";
/// Against the stand-in servers: the guide's practice waiting for the player's tap, an online table waiting for the
/// player to get ready, quiet and while a horn's message scrolls over it, the tournament table waiting for the match
/// to fill, and a replay paused in its first trick.
constexpr char GUIDE[] = "idle-guide";
constexpr char ONLINE_WAIT[] = "idle-online-wait";
constexpr char ONLINE_HORN[] = "idle-online-horn";
constexpr char MATCH_WAIT[] = "idle-match-wait";
constexpr char REPLAY_PAUSED[] = "idle-replay-paused";
constexpr int RUNS = 3;
constexpr double HOME_GOAL = 0.05;
constexpr double TABLE_GOAL = 0.01;
/// Hands dealt at most until the own seat becomes the banker, or until a hand is won or lost.
constexpr int MOST_HANDS_TO_BURY = 12;
constexpr int MOST_HANDS_TO_RESULT = 12;
/// The home with none of its animations shown, and with one alone: this ends in its index among them.
constexpr char HOME_STILL[] = "idle-home-still";
constexpr std::string_view HOME_ALONE = "idle-home-alone-";
/// The horn's message that scrolls over the waiting table: long enough to scroll through the whole watch.
constexpr char HORN_TEXT[] = "三缺一，来个会甩牌的对家！今晚八点老地方不见不散，谁来谁是好对家，输了别怪我没提醒";

struct Rest {
  double cores = 0;
  double frames = 0;
  /// Of the home's animations: how many there are, and the one watched.
  int animations = 0;
  /// Of the loop's seconds, from the warming's start to the end of the watch, those in which more than the resting pace
  /// was drawn, the first two aside.
  int fullPaceSeconds = 0;
  std::string animation;
};

double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void report(const Rest& rest) {
  const std::string line =
      fmt::format("{} {} {} {} {}\n", rest.cores, rest.frames, rest.animations, rest.fullPaceSeconds, rest.animation);
  if (write(REPORT, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::exit(EXIT_FAILURE);
}

/// How the loop is watched at rest.
struct Watch {
  float seconds = IDLE_SECONDS;
  /// Of the game's time since its launch, when the watch begins at the earliest; before that the loop warms.
  float from = 0;
  /// Of the processor's seconds that the process took, those not the game's.
  std::function<double()> notTheGames = [] { return 0.0; };
};

/// The game's own loop in its window, until it is told to quit: the cores it took on average, and the frames it drew,
/// once it has run for a while. Its first frame, drawn whole, and the driver's first drawing of a frame in parts are
/// behind it then, as they are long behind a player who comes to rest. Every second of the loop in which it drew more
/// than the resting pace counts as one at the full pace.
Rest restInMainLoop(const Watch& watch = {}) {
  static const int marks = 0;
  int steps = 0, frames = 0;
  double processorStart = 0, wallStart = 0, notTheGamesStart = 0;
  const float warming = std::max(WARMING_SECONDS, watch.from - static_cast<float>(engine::clock().frameSeconds()));
  scheduler().schedule(&marks, "watch", warming, Repeat::Once, [&](float) {
    processorStart = processorSeconds();
    notTheGamesStart = watch.notTheGames();
    wallStart = bench::wallMilliseconds();
    steps = frames = 0;
    scheduler().firedQuietly();
  });
  scheduler().schedule(&marks, "quit", warming + watch.seconds, Repeat::Once, [](float) { director().quit(); });
  // Of each frame drawn, when, in the loop's seconds.
  std::vector<double> drawn;
  const double loopStart = bench::wallMilliseconds();
  watchLoopSteps([&](const LoopStep& step) {
    ++steps;
    frames += step.drew;
    if (step.drew) drawn.push_back((bench::wallMilliseconds() - loopStart) / 1e3);
  });
  runMainLoop();
  watchLoopSteps({});
  const double wall = (bench::wallMilliseconds() - wallStart) / 1e3;
  const double used = processorSeconds() - processorStart - (watch.notTheGames() - notTheGamesStart);
  std::set<int> fullPace;
  for (std::size_t first = 0, last = 0; first < drawn.size(); ++first) {
    // The first frames after the warming's start are those of the loop's own first draw, whole.
    if (drawn[first] < FramePacer::RESTING_AFTER) continue;
    while (last < drawn.size() && drawn[last] < drawn[first] + 1) ++last;
    if (static_cast<int>(last - first) > MOST_RESTING_FRAMES_A_SECOND) fullPace.insert(static_cast<int>(drawn[first]));
  }
  fmt::print(stderr, "{} loop steps and {} frames drawn in {:.1f} s at rest, {} s at the full pace\n", steps, frames,
             wall, fullPace.size());
  return {.cores = used / wall,
          .frames = static_cast<double>(frames),
          .fullPaceSeconds = static_cast<int>(fullPace.size())};
}

/// What moves by itself at a rest screen, in the order it is drawn: its keyframed animations and its particles.
std::vector<Node*> animations(Node* node) {
  std::vector<Node*> found;
  if (!node->isShown()) return found;
  if (dynamic_cast<Animation*>(node) || dynamic_cast<Particles*>(node)) found.push_back(node);
  for (Node* child : node->children())
    for (Node* inner : animations(child)) found.push_back(inner);
  return found;
}

/// An animation by its file; particles by the picture that they rise from.
std::string nameOf(const Node* animation) {
  if (dynamic_cast<const Animation*>(animation)) return animation->shownPicture();
  for (const Node* under = animation->parent(); under; under = under->parent())
    if (!under->shownPicture().empty()) return "particles_over_" + under->shownPicture();
  return "particles";
}

/// Hides all the home's animations but the one at `alone`, if any, and tells how many there are.
Rest showAlone(std::optional<std::size_t> alone) {
  const std::vector<Node*> all = animations(director().scene());
  Rest rest{.animations = static_cast<int>(all.size())};
  for (std::size_t index = 0; index < all.size(); ++index) {
    if (index == alone)
      rest.animation = nameOf(all[index]);
    else
      all[index]->setVisible(false);
  }
  return rest;
}

std::optional<Rest> runIdleChild(const bench::Display& display, const std::string& task) {
  std::vector<char*> environment = display.environment();
  const auto child = task == std::string_view(BARE)
                         ? bench::spawnBareProgram(IDLE_SECONDS, SURFACE, REPORT, environment.data())
                         : bench::spawnChild(task.c_str(), REPORT, environment.data());
  if (!child) return std::nullopt;
  std::string line(256, '\0');
  const ssize_t length = read(child->figures, line.data(), line.size());
  close(child->figures);
  int status = 0;
  waitpid(child->pid, &status, 0);
  Rest rest;
  int named = 0;
  if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(line.c_str(), "%lf %lf %d %d %n", &rest.cores, &rest.frames, &rest.animations, &rest.fullPaceSeconds,
                  &named) != 4)
    return std::nullopt;
  rest.animation = line.substr(static_cast<std::size_t>(named),
                               line.find('\n', static_cast<std::size_t>(named)) - static_cast<std::size_t>(named));
  return rest;
}

/// The home and the table's resting states at rest, each against the bare program, taking turns.
void idleAtRest(benchmark::State& state) {
  const bench::Display display;
  if (display.name().empty()) return state.SkipWithError("no display server could be started");
  const std::vector<std::pair<std::string, const char*>> watched = {{"bare", BARE},
                                                                    {"home", HOME},
                                                                    {"table_mid_hand", TABLE},
                                                                    {"table_bury", TABLE_BURY},
                                                                    {"table_early", TABLE_EARLY},
                                                                    {"table_result_won", TABLE_WON},
                                                                    {"table_result_lost", TABLE_LOST},
                                                                    {"guide_waiting_for_a_tap", GUIDE},
                                                                    {"online_waiting_to_get_ready", ONLINE_WAIT},
                                                                    {"online_waiting_under_a_horn", ONLINE_HORN},
                                                                    {"tournament_waiting_to_fill", MATCH_WAIT},
                                                                    {"replay_paused", REPLAY_PAUSED}};
  std::map<std::string, std::vector<double>> cores, frames, fullPace;
  for (auto _ : state) {
    for (int run = 0; run < RUNS; ++run) {
      for (const auto& [name, task] : watched) {
        const auto rest = runIdleChild(display, task);
        if (!rest) return state.SkipWithError(fmt::format("the child {} failed", task).c_str());
        cores[name].push_back(rest->cores);
        frames[name].push_back(rest->frames);
        fullPace[name].push_back(rest->fullPaceSeconds);
      }
    }
  }
  const double bare = bench::percentile(cores["bare"], 50);
  for (const auto& [name, task] : watched) {
    const double median = bench::percentile(cores[name], 50);
    state.counters[name + "_cores"] = median;
    state.counters[name + "_frames_in_10s"] = bench::percentile(frames[name], 50);
    if (name == "bare") continue;
    state.counters[name + "_seconds_at_full_pace"] = bench::percentile(fullPace[name], 100);
    // A message that scrolls moves at the full pace, to be read: the table's goal is held where it is quiet.
    if (name == "online_waiting_under_a_horn") {
      state.counters[name + "_times_bare"] = median / bare;
      bench::tell(fmt::format("{} at rest, times the bare program (median)", name), median / bare);
      continue;
    }
    state.counters[name + "_times_bare"] = median / bare;
    // Each run against the bare program's median: the worst of the three is held to the goal too.
    bench::holdTo(fmt::format("{} at rest, times the bare program (median)", name), median / bare,
                  name == "home" ? HOME_GOAL : TABLE_GOAL);
    bench::holdTo(fmt::format("{} at rest, times the bare program (worst run)", name),
                  bench::percentile(cores[name], 100) / bare, name == "home" ? HOME_GOAL : TABLE_GOAL);
  }
  bench::holdTo(
      fmt::format("home untouched to {:g} s, seconds at the full pace (worst run)", HOME_WATCHED_FROM + IDLE_SECONDS),
      bench::percentile(fullPace["home"], 100), 0);
}

/// Each of the home's animations on its own, the others hidden, and none: what each costs at rest, and the frames it
/// draws, in seconds of their own.
void idleHomeAnimations(benchmark::State& state) {
  const bench::Display display;
  if (display.name().empty()) return state.SkipWithError("no display server could be started");
  for (auto _ : state) {
    const auto still = runIdleChild(display, HOME_STILL);
    if (!still) return state.SkipWithError("a child process failed");
    state.counters["none_cores"] = still->cores;
    state.counters["none_frames"] = still->frames;
    for (int index = 0; index < still->animations; ++index) {
      const auto alone = runIdleChild(display, fmt::format("{}{}", HOME_ALONE, index));
      if (!alone || alone->animation.empty()) return state.SkipWithError("a child process failed");
      const std::string name = fmt::format("{:02}_{}", index, alone->animation);
      state.counters[name + "_cores"] = alone->cores;
      state.counters[name + "_frames"] = alone->frames;
    }
  }
}

BENCHMARK(idleAtRest)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(idleHomeAnimations)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

namespace bench {

std::optional<int> runIdleChild(std::string_view task) {
  std::optional<std::size_t> alone;
  if (task.starts_with(HOME_ALONE)) alone = std::stoul(std::string(task.substr(HOME_ALONE.size())));
  const bool table =
      task == TABLE || task == TABLE_BURY || task == TABLE_EARLY || task == TABLE_WON || task == TABLE_LOST;
  const bool online =
      task == GUIDE || task == ONLINE_WAIT || task == ONLINE_HORN || task == MATCH_WAIT || task == REPLAY_PAUSED;
  if (task != HOME && task != HOME_STILL && !table && !online && !alone) return std::nullopt;
  try {
    const support::LaunchOptions options{.size = SURFACE, .prepare = [] { openHiddenWindow(SURFACE); }};
    OfflineTable game;
    std::optional<OnlineTable> servers;
    support::Harness* harness = &game;
    if (online) {
      servers.emplace();
      harness = &*servers;
      servers->logIn(options);
      if (task == GUIDE) servers->openTheGuide();
      if (task == ONLINE_WAIT || task == ONLINE_HORN || task == REPLAY_PAUSED) servers->sitDown();
      if (task == REPLAY_PAUSED) {
        servers->playHand();
        servers->pauseTheReplay();
      }
      if (task == MATCH_WAIT) {
        // Nobody else signs up: the table waits for the match to fill.
        servers->gameServer.matchPlan.signUps = 0;
        servers->signUpForMatch();
      }
    } else if (!table) {
      game.launchToHome(options);
    } else {
      game.openRoom(options);
      game.sitDown();
      game.startHand();
      if (task == TABLE) game.playToMidHand();
      if (task == TABLE_EARLY) game.playToFirstTurn();
      if (task == TABLE_BURY) game.playUntilOwnBurial(MOST_HANDS_TO_BURY);
      if (task == TABLE_WON || task == TABLE_LOST) game.finishHandUntil(task == TABLE_WON, MOST_HANDS_TO_RESULT);
    }
    harness->wait(SETTLING_SECONDS);
    if (task == ONLINE_HORN) {
      support::Person stranger = support::BOTS[0];
      stranger.id = 9'000'001;
      servers->gameServer.broadcastHorn(stranger, HORN_TEXT);
      // The message comes in, and its entrance is over.
      harness->wait(1);
    }
    // Nobody touches it: the pointer leaves the window, and its arrival there is forgotten.
    SDL_WarpMouseGlobal(0, 0);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The pictures go to the graphics card before the watch, and the labels settle.
    DrawList list;
    for (int frame = 0; frame < 2; ++frame) {
      director().buildDrawList(list);
      present(list);
    }
    if (task == HOME_STILL || alone) {
      Rest rest = showAlone(alone);
      const Rest watch = restInMainLoop({.seconds = ALONE_SECONDS});
      rest.cores = watch.cores, rest.frames = watch.frames;
      report(rest);
      return EXIT_SUCCESS;
    }
    Watch watch{.from = task == HOME ? HOME_WATCHED_FROM : 0};
    if (servers) {
      // The servers answer on a thread of their own meanwhile, as they would from another machine.
      servers->serveMeanwhile();
      watch.notTheGames = [&servers] { return servers->servingSeconds(); };
    }
    const Rest rest = restInMainLoop(watch);
    if (servers) servers->stopServing();
    report(rest);
    return EXIT_SUCCESS;
  } catch (const support::Failure& failure) {
    fmt::print(stderr, "bench --child {}: {}\n", task, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace bench
