// From a process's start to its first frame, against an empty window; and the peak memory of a hand at the table in
// a real window on a display server of its own, against the bare program of plain SDL and GL in the same. Each run
// is a child process of its own, so that nothing of another run is counted.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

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

/// What the bare program is watched for: long enough for its memory to settle.
constexpr double BARE_SECONDS = 3;
constexpr double ABOVE_BARE_GOAL_MB = 100;
constexpr char BARE[] = "bare";
constexpr char PEAK_FIGURE[] = "peak memory at a table above a bare window, MiB";

std::optional<ChildRun> runChildProcess(const char* task, char* const* environment = environ) {
  const double start = bench::wallMilliseconds();
  const auto child = task == std::string_view(BARE)
                         ? bench::spawnBareProgram(BARE_SECONDS, SURFACE, REPORT, environment)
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

/// The peak memory of a whole hand at the table, every frame drawn, above that of the bare program, both in a real
/// window.
void peakMemoryAtTable(benchmark::State& state) {
  // What was not measured does not hold.
  auto fail = [&state](const char* why) {
    bench::holdTo(PEAK_FIGURE, INFINITY, ABOVE_BARE_GOAL_MB);
    state.SkipWithError(why);
  };
  const bench::Display display;
  if (display.name().empty()) return fail("no display server could be started");
  const std::vector<char*> environment = display.environment();
  double hand = 0, bare = 0;
  for (auto _ : state) {
    auto handRun = runChildProcess(HAND, environment.data());
    auto bareRun = runChildProcess(BARE, environment.data());
    if (!handRun || !bareRun) return fail("a child process failed");
    hand = std::max(hand, handRun->peakMegabytes);
    bare = std::max(bare, bareRun->peakMegabytes);
  }
  state.counters["table_MB"] = hand;
  state.counters["bare_window_MB"] = bare;
  state.counters["above_window_MB"] = hand - bare;
  bench::holdTo(PEAK_FIGURE, hand - bare, ABOVE_BARE_GOAL_MB);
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
    OfflineTable table;
    drawEveryFrame(table);
    const support::LaunchOptions options{.size = SURFACE, .prepare = [] { openHiddenWindow(SURFACE); }};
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
