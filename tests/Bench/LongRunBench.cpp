// Whether anything piles up over a long evening: live objects and memory after many hands and scene changes, where
// nothing is drawn and in a real window.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "Bench/BenchTable.h"
#include "Platform/Engine/Base/Object.h"
#include "Platform/Engine/Graphics/Pages.h"
#include "Platform/Engine/Host/Director.h"
#include "Support/Harness/Screen.h"

namespace {

constexpr int EARLY_ROUNDS = 10;
constexpr engine::Size SURFACE{960, 540};
/// In the window, one frame of so many is drawn, as the game draws when something moves: the software driver of the
/// display server draws slowly.
constexpr int DRAWN_EVERY = 4;
/// The child's task, followed by the number of rounds.
constexpr char WINDOW_TASK[] = "long-run-window-";
/// The child tells its figures on this descriptor.
constexpr int REPORT = 3;
/// What an evening may add to the memory, at most, and still count as flat.
constexpr double FLAT_GROWTH_PERCENT = 5;
/// Long enough in the room for the table's pictures to be given up.
constexpr float SETTLING_SECONDS = 2;

struct Snapshot {
  double objects = 0;
  /// Allocated and not yet freed, small blocks and large ones.
  double heapMegabytes = 0;
  double residentMegabytes = 0;
};

Snapshot take() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  const auto heap = mallinfo2();
  return {static_cast<double>(engine::Object::liveCount()),
          static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20),
          static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20)};
}

struct LongRun {
  Snapshot early, late;
  /// Of the bytes that wait for the graphics card on one page, the most.
  std::size_t mostWaiting = 0;
};

/// Each round sits down at the table, plays a whole hand and goes back to the room: one hand, two scene changes.
/// Every frame is built, and drawn where `drawn` says.
LongRun playHands(int rounds, support::LaunchOptions options,
                  const std::function<void(const engine::DrawList&)>& drawn) {
  LongRun run;
  bench::OfflineTable table;
  engine::DrawList list;
  table.runFramesWith([&] {
    engine::director().step(engine::Director::FRAME_SECONDS);
    engine::director().buildDrawList(list);
    run.mostWaiting = std::max(run.mostWaiting, engine::pages().mostWaitingBytes());
    if (drawn) drawn(list);
  });
  table.openRoom(std::move(options));
  for (int round = 1; round <= rounds; ++round) {
    table.sitDown();
    table.startHand();
    table.finishHand();
    table.leave();
    if (round != EARLY_ROUNDS && round != rounds) continue;
    table.wait(SETTLING_SECONDS);
    (round == EARLY_ROUNDS ? run.early : run.late) = take();
  }
  return run;
}

void count(benchmark::State& state, const LongRun& run) {
  state.counters["objects_early"] = run.early.objects;
  state.counters["objects_late"] = run.late.objects;
  state.counters["heap_MB_early"] = run.early.heapMegabytes;
  state.counters["heap_MB_late"] = run.late.heapMegabytes;
  state.counters["heap_growth_pct"] = (run.late.heapMegabytes / run.early.heapMegabytes - 1) * 100;
  // What waits for the graphics card on a page, at its most, never exceeds the page's pixels however long nothing is
  // drawn.
  state.counters["page_waiting_MB_most"] = static_cast<double>(run.mostWaiting) / (1 << 20);
  state.counters["page_MB"] = static_cast<double>(engine::Pages::SIDE * engine::Pages::SIDE * 4) / (1 << 20);
  state.counters["resident_MB_early"] = run.early.residentMegabytes;
  state.counters["resident_MB_late"] = run.late.residentMegabytes;
  state.counters["resident_growth_pct"] = (run.late.residentMegabytes / run.early.residentMegabytes - 1) * 100;
}

/// Lists are built and never drawn, as where the game goes on unseen.
void manyHands(benchmark::State& state) {
  LongRun run;
  for (auto _ : state) run = playHands(static_cast<int>(state.range(0)), {}, nullptr);
  count(state, run);
}

/// The same in a real window on a display server of its own, a child process that draws the frames.
void manyHandsInAWindow(benchmark::State& state) {
  const bench::Display display;
  if (display.name().empty()) return state.SkipWithError("no display server could be started");
  LongRun run;
  for (auto _ : state) {
    const std::vector<char*> environment = display.environment();
    const std::string task = fmt::format("{}{}", WINDOW_TASK, state.range(0));
    const auto child = bench::spawnChild(task.c_str(), REPORT, environment.data());
    if (!child) return state.SkipWithError("the child could not be started");
    std::string figures(512, '\0');
    const ssize_t length = read(child->figures, figures.data(), figures.size() - 1);
    close(child->figures);
    int status = 0;
    waitpid(child->pid, &status, 0);
    std::istringstream read(figures);
    read >> run.early.objects >> run.early.heapMegabytes >> run.early.residentMegabytes >> run.late.objects >>
        run.late.heapMegabytes >> run.late.residentMegabytes >> run.mostWaiting;
    if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read)
      return state.SkipWithError("the child failed");
  }
  count(state, run);
  bench::holdTo(fmt::format("resident memory's growth from hand {} to {} in a window, %", EARLY_ROUNDS, state.range(0)),
                (run.late.residentMegabytes / run.early.residentMegabytes - 1) * 100, FLAT_GROWTH_PERCENT);
}

BENCHMARK(manyHands)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(manyHandsInAWindow)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

namespace bench {

std::optional<int> runLongRunChild(std::string_view task) {
  if (!task.starts_with(WINDOW_TASK)) return std::nullopt;
  try {
    const int rounds = std::stoi(std::string(task.substr(std::string_view(WINDOW_TASK).size())));
    int frame = 0;
    const LongRun run = playHands(rounds, {.size = SURFACE, .prepare = [] { openHiddenWindow(SURFACE); }},
                                  [&frame](const engine::DrawList& list) {
                                    if (++frame % DRAWN_EVERY == 0) present(list);
                                  });
    const std::string figures =
        fmt::format("{} {} {} {} {} {} {}\n", run.early.objects, run.early.heapMegabytes, run.early.residentMegabytes,
                    run.late.objects, run.late.heapMegabytes, run.late.residentMegabytes, run.mostWaiting);
    return write(REPORT, figures.data(), figures.size()) == static_cast<ssize_t>(figures.size()) ? EXIT_SUCCESS
                                                                                                 : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "bench --child {}: {}\n", task, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace bench
