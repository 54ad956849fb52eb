// Whether anything piles up over a long evening: live objects and memory after many hands and scene changes, where
// nothing is drawn and in a real window.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "Bench/BenchTable.h"
#include "Platform/Engine/Base/Object.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Graphics/Pages.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Host/Director.h"
#include "Support/Harness/Screen.h"

namespace {

/// After these hands the memory is noted, and after the last. Flat is held from the second on: the first hands fill
/// what the table keeps.
constexpr int NOTED_AFTER[] = {1, 10, 50, 100};
constexpr int EARLY_ROUNDS = 10;
constexpr engine::Size SURFACE{960, 540};
/// In the window, one frame of so many is drawn, as the game draws when something moves: the software driver of the
/// display server draws slowly.
constexpr int DRAWN_EVERY = 4;
/// The child's task, followed by the number of rounds.
constexpr char WINDOW_TASK[] = "long-run-window-";
/// The child tells its figures on this descriptor.
constexpr int REPORT = 3;
/// What an evening may add to the resident memory from its tenth hand and still count as flat: this share of it, or
/// this much, whichever is more.
constexpr double FLAT_GROWTH_PERCENT = 5;
constexpr double FLAT_GROWTH_MB = 5;
/// Long enough in the room for the table's pictures to be given up.
constexpr float SETTLING_SECONDS = 2;

constexpr double MEGABYTE = 1 << 20;

/// Of the mappings of the graphics driver's own libraries, the resident kilobytes.
double driverLibrariesMegabytes() {
  std::ifstream maps("/proc/self/smaps");
  double kilobytes = 0;
  bool driver = false;
  for (std::string line; std::getline(maps, line);) {
    if (line.empty()) continue;
    // A mapping's first line starts with its addresses, in lower-case hexadecimal; its fields start upper-case.
    if (std::isupper(static_cast<unsigned char>(line.front())) == 0) {
      driver = std::ranges::any_of(std::initializer_list<std::string_view>{"/dri/", "libgallium", "libLLVM", "libGL",
                                                                           "libEGL", "libglapi", "libGLX"},
                                   [&line](std::string_view name) { return line.find(name) != std::string::npos; });
    } else if (driver && line.starts_with("Rss:")) {
      kilobytes += std::stod(line.substr(4));
    }
  }
  return kilobytes / 1024;
}

struct Snapshot {
  int hands = 0;
  double objects = 0;
  /// Allocated and not yet freed, small blocks and large ones.
  double heapMegabytes = 0;
  double residentMegabytes = 0;
  /// What the graphics card holds for the textures, as the renderer gave it: with a software driver, in this process.
  double texturesMegabytes = 0;
  /// Of the textures, the pages' part.
  double pagesMegabytes = 0;
  double driverLibrariesMegabytes = 0;
};

Snapshot take(int hands) {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  const auto heap = mallinfo2();
  return {
      hands,
      static_cast<double>(engine::Object::liveCount()),
      static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE,
      static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / MEGABYTE,
      static_cast<double>(engine::sharedIfAny<engine::Renderer>() ? engine::renderer().storedBytes() : 0) / MEGABYTE,
      static_cast<double>(engine::pages().heldPixels() * sizeof(engine::Color)) / MEGABYTE,
      driverLibrariesMegabytes()};
}

struct LongRun {
  /// After the hands noted, in their order; the last is after the last hand.
  std::vector<Snapshot> noted;
  /// Of the bytes that wait for the graphics card on one page, the most.
  std::size_t mostWaiting = 0;

  const Snapshot* after(int hands) const {
    auto found = std::ranges::find(noted, hands, &Snapshot::hands);
    return found == noted.end() ? nullptr : &*found;
  }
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
    if (round != rounds && std::ranges::find(NOTED_AFTER, round) == std::end(NOTED_AFTER)) continue;
    table.wait(SETTLING_SECONDS);
    run.noted.push_back(take(round));
  }
  return run;
}

/// Resident memory from the tenth hand to the last, and what it may grow by and still be flat.
std::pair<double, double> residentGrowth(const LongRun& run) {
  const Snapshot *early = run.after(EARLY_ROUNDS), *late = run.noted.empty() ? nullptr : &run.noted.back();
  if (!early || !late || late == early) return {INFINITY, FLAT_GROWTH_MB};
  return {late->residentMegabytes - early->residentMegabytes,
          std::max(FLAT_GROWTH_MB, early->residentMegabytes * FLAT_GROWTH_PERCENT / 100)};
}

void count(benchmark::State& state, const LongRun& run) {
  const Snapshot *early = run.after(EARLY_ROUNDS), *late = run.noted.empty() ? nullptr : &run.noted.back();
  if (!early || !late) return;
  state.counters["objects_early"] = early->objects;
  state.counters["objects_late"] = late->objects;
  state.counters["heap_MB_early"] = early->heapMegabytes;
  state.counters["heap_MB_late"] = late->heapMegabytes;
  state.counters["heap_growth_pct"] = (late->heapMegabytes / early->heapMegabytes - 1) * 100;
  // What waits for the graphics card on a page, at its most, never exceeds the page's pixels however long nothing is
  // drawn.
  state.counters["page_waiting_MB_most"] = static_cast<double>(run.mostWaiting) / MEGABYTE;
  state.counters["page_MB"] = static_cast<double>(engine::Pages::SIDE * engine::Pages::SIDE * 4) / MEGABYTE;
  state.counters["resident_MB_early"] = early->residentMegabytes;
  state.counters["resident_MB_late"] = late->residentMegabytes;
  state.counters["resident_growth_MB"] = late->residentMegabytes - early->residentMegabytes;
}

/// The memory after each hand noted, as a table.
void printNoted(const std::string& title, const LongRun& run) {
  fmt::print("\n{}\n{:>6} {:>12} {:>10} {:>12} {:>10} {:>12} {:>10}\n", title, "hand", "resident MiB", "heap MiB",
             "textures MiB", "pages MiB", "driver code", "objects");
  for (const Snapshot& noted : run.noted)
    fmt::print("{:>6} {:>12.1f} {:>10.1f} {:>12.1f} {:>10.1f} {:>12.1f} {:>10}\n", noted.hands, noted.residentMegabytes,
               noted.heapMegabytes, noted.texturesMegabytes, noted.pagesMegabytes, noted.driverLibrariesMegabytes,
               noted.objects);
}

/// Lists are built and never drawn, as where the game goes on unseen.
void manyHands(benchmark::State& state) {
  LongRun run;
  for (auto _ : state) run = playHands(static_cast<int>(state.range(0)), {}, nullptr);
  count(state, run);
  printNoted(fmt::format("{} hands, nothing drawn", state.range(0)), run);
}

/// The same in a real window on a display server of its own, a child process that draws the frames.
void manyHandsInAWindow(benchmark::State& state) {
  const std::string figure =
      fmt::format("resident growth, hand {} to {} in a window, MiB (flat: within {:g} MiB or {:g} % of hand {})",
                  EARLY_ROUNDS, state.range(0), FLAT_GROWTH_MB, FLAT_GROWTH_PERCENT, EARLY_ROUNDS);
  // What was not measured is not flat.
  auto fail = [&](const char* why) {
    bench::holdTo(figure, INFINITY, FLAT_GROWTH_MB);
    state.SkipWithError(why);
  };
  const bench::Display display;
  if (display.name().empty()) return fail("no display server could be started");
  LongRun run;
  for (auto _ : state) {
    const std::vector<char*> environment = display.environment();
    const std::string task = fmt::format("{}{}", WINDOW_TASK, state.range(0));
    const auto child = bench::spawnChild(task.c_str(), REPORT, environment.data());
    if (!child) return fail("the child could not be started");
    std::string figures;
    char chunk[512];
    for (ssize_t length; (length = read(child->figures, chunk, sizeof chunk)) > 0;) figures.append(chunk, length);
    close(child->figures);
    int status = 0;
    waitpid(child->pid, &status, 0);
    std::istringstream read(figures);
    std::size_t noted = 0;
    read >> run.mostWaiting >> noted;
    run.noted.assign(std::min<std::size_t>(noted, std::size(NOTED_AFTER) + 1), {});
    for (Snapshot& each : run.noted)
      read >> each.hands >> each.objects >> each.heapMegabytes >> each.residentMegabytes >> each.texturesMegabytes >>
          each.pagesMegabytes >> each.driverLibrariesMegabytes;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read || run.noted.empty()) return fail("the child failed");
  }
  count(state, run);
  printNoted(fmt::format("{} hands in a window", state.range(0)), run);
  const auto [growth, allowed] = residentGrowth(run);
  bench::holdTo(figure, growth, allowed);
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
    std::string figures = fmt::format("{} {}\n", run.mostWaiting, run.noted.size());
    for (const Snapshot& each : run.noted)
      figures +=
          fmt::format("{} {} {} {} {} {} {}\n", each.hands, each.objects, each.heapMegabytes, each.residentMegabytes,
                      each.texturesMegabytes, each.pagesMegabytes, each.driverLibrariesMegabytes);
    return write(REPORT, figures.data(), figures.size()) == static_cast<ssize_t>(figures.size()) ? EXIT_SUCCESS
                                                                                                 : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "bench --child {}: {}\n", task, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace bench
