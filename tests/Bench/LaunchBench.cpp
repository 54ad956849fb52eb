// From a process's start to its first frame, against an empty window; and the peak memory of a hand at the offline
// table, at an online one and at a tournament's, in a real window on a display server of its own, against an empty
// window of plain SDL and GL in the same, the bare program beside it. Each run is a child process of its own, so that
// nothing of another run is counted; the stand-in servers of the online hands live in theirs.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <map>

#include "Bench/BenchTable.h"
#include "Platform/Engine/Host/Director.h"

extern char** environ;

namespace {

using namespace engine;

constexpr Size SURFACE{1280, 720};
/// The child tells of its first frame on this descriptor.
constexpr int REPORT = 3;
constexpr char EMPTY_WINDOW[] = "window";
constexpr char FIRST_FRAME[] = "launch";
constexpr char HAND[] = "hand";
/// A hand at an online table, and the first hand of a tournament, against the stand-in servers.
constexpr char ONLINE_HAND[] = "online-hand";
constexpr char MATCH_HAND[] = "match-hand";

struct ChildRun {
  double firstFrameMilliseconds = 0;
  double peakMegabytes = 0;
};

void reportFirstFrame() {
  const char done = '1';
  if (write(REPORT, &done, 1) != 1) std::exit(EXIT_FAILURE);
  close(REPORT);
}

/// Draws each frame that the harness runs into the hidden window, and reports the first one.
void drawEveryFrame(support::Screen& screen) {
  screen.runFramesWith([list = std::make_shared<DrawList>(), first = true]() mutable {
    director().step(Director::FRAME_SECONDS);
    director().buildDrawList(*list);
    bench::present(*list);
    if (std::exchange(first, false)) reportFirstFrame();
  });
}

/// What the bare program and the empty window are watched for: long enough for their memory to settle.
constexpr double BARE_SECONDS = 3;
constexpr double ABOVE_EMPTY_GOAL_MB = 100;
constexpr char BARE[] = "bare";
constexpr char EMPTY[] = "empty";

std::optional<ChildRun> runChildProcess(const char* task, char* const* environment = environ) {
  const double start = bench::wallMilliseconds();
  const auto child =
      task == std::string_view(BARE)    ? bench::spawnBareProgram(BARE_SECONDS, SURFACE, REPORT, environment)
      : task == std::string_view(EMPTY) ? bench::spawnEmptyWindow(BARE_SECONDS, SURFACE, REPORT, environment)
                                        : bench::spawnChild(task, REPORT, environment);
  if (!child) return std::nullopt;
  char done = 0;
  const bool reported = read(child->figures, &done, 1) == 1;
  const double firstFrame = bench::wallMilliseconds() - start;
  close(child->figures);

  int status = 0;
  rusage usage{};
  wait4(child->pid, &status, 0, &usage);
  if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return ChildRun{firstFrame, static_cast<double>(usage.ru_maxrss) / 1024};
}

/// Launch to the first frame, of the game and of an empty window, taking turns.
void launchToFirstFrame(benchmark::State& state) {
  std::vector<double> game, empty;
  for (auto _ : state) {
    auto gameRun = runChildProcess(FIRST_FRAME);
    auto emptyRun = runChildProcess(EMPTY_WINDOW);
    if (!gameRun || !emptyRun) return state.SkipWithError("a child process failed");
    game.push_back(gameRun->firstFrameMilliseconds);
    empty.push_back(emptyRun->firstFrameMilliseconds);
    state.SetIterationTime(gameRun->firstFrameMilliseconds / 1e3);
  }
  state.counters["game_ms"] = bench::percentile(game, 50);
  state.counters["empty_window_ms"] = bench::percentile(empty, 50);
  state.counters["times_window"] = bench::percentile(game, 50) / bench::percentile(empty, 50);
}

/// The peak memory of a whole hand at the offline table, at an online one and at a tournament's, every frame drawn,
/// above that of an empty window of plain SDL and GL, all in a real window; the bare program's beside them.
void peakMemoryAtTable(benchmark::State& state) {
  const std::vector<std::pair<std::string, const char*>> tables = {
      {"offline", HAND}, {"online", ONLINE_HAND}, {"tournament", MATCH_HAND}};
  auto figure = [](const std::string& table) {
    return fmt::format("peak memory at a hand {} above an empty window, MiB", table);
  };
  // What was not measured does not hold.
  auto fail = [&](const char* why) {
    for (const auto& [table, task] : tables) bench::holdTo(figure(table), INFINITY, ABOVE_EMPTY_GOAL_MB);
    state.SkipWithError(why);
  };
  const bench::Display display;
  if (display.name().empty()) return fail("no display server could be started");
  const std::vector<char*> environment = display.environment();
  std::map<std::string, double> peak;
  double bare = 0, empty = 0;
  for (auto _ : state) {
    for (const auto& [table, task] : tables) {
      auto run = runChildProcess(task, environment.data());
      if (!run) return fail("a child process failed");
      peak[table] = std::max(peak[table], run->peakMegabytes);
    }
    auto bareRun = runChildProcess(BARE, environment.data());
    auto emptyRun = runChildProcess(EMPTY, environment.data());
    if (!bareRun || !emptyRun) return fail("a child process failed");
    bare = std::max(bare, bareRun->peakMegabytes);
    empty = std::max(empty, emptyRun->peakMegabytes);
  }
  state.counters["empty_window_MB"] = empty;
  state.counters["bare_window_MB"] = bare;
  state.counters["bare_above_empty_MB"] = bare - empty;
  for (const auto& [table, megabytes] : peak) {
    state.counters[table + "_MB"] = megabytes;
    state.counters[table + "_above_empty_MB"] = megabytes - empty;
  }
  for (const auto& [table, task] : tables) bench::holdTo(figure(table), peak[table] - empty, ABOVE_EMPTY_GOAL_MB);
}

BENCHMARK(launchToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(peakMemoryAtTable)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

namespace bench {

int runChild(std::string_view task) {
  try {
    if (task == EMPTY_WINDOW) {
      openHiddenWindow(SURFACE);
      DrawList list;
      list.reset(SURFACE);
      present(list);
      reportFirstFrame();
      return EXIT_SUCCESS;
    }
    const support::LaunchOptions options{.size = SURFACE, .prepare = [] { openHiddenWindow(SURFACE); }};
    if (task == ONLINE_HAND || task == MATCH_HAND) {
      bench::OnlineTable online;
      drawEveryFrame(online);
      online.logIn(options);
      if (task == ONLINE_HAND) {
        online.sitDown();
        online.playHand();
      } else {
        online.gameServer.matchPlan.hands = {1};
        online.signUpForMatch();
        online.playMatchHand();
      }
      return EXIT_SUCCESS;
    }
    OfflineTable table;
    drawEveryFrame(table);
    if (task == FIRST_FRAME) {
      table.launch(options);
      table.step();
      return EXIT_SUCCESS;
    }
    if (task != HAND) return EXIT_FAILURE;
    table.openRoom(options);
    table.sitDown();
    table.startHand();
    table.finishHand();
    return EXIT_SUCCESS;
  } catch (const support::Failure& failure) {
    fmt::print(stderr, "bench --child {}: {}\n", task, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace bench
