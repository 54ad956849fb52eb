// The game's own work in each step of its loop while a hand is played, in a real window on a display server of its
// own: input, the step, the pacer's frame and the renderer's preparing of it, without what the graphics driver does
// to draw and show it. The hand is played by the computer for the player, by taps, every frame that changed drawn.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <span>
#include <sstream>

#include "Bench/BenchTable.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Host/FramePacer.h"

namespace {

using namespace engine;

constexpr Size SURFACE{1280, 720};
constexpr char TASK[] = "play-steps";
constexpr char ONLINE_TASK[] = "play-steps-online";
constexpr int REPORT = 3;
constexpr double GOAL_MS = 0.2;

double threadSeconds() { return bench::threadMilliseconds() / 1e3; }

/// Of a step, in milliseconds: the input, the director's step, building the frame, and the renderer's preparing of it.
struct Step {
  double input = 0, step = 0, frame = 0, preparing = 0;
  /// A frame was drawn.
  bool drawn = false;

  double total() const { return input + step + frame + preparing; }
};

/// Plays a whole hand in the window, offline or at an online table, and tells the work of each of its steps, in
/// milliseconds.
void playStepsInAWindow(benchmark::State& state) {
  const bool online = state.range(0) != 0;
  const char* task = online ? ONLINE_TASK : TASK;
  const std::string where = online ? "at an online table" : "offline";
  const bench::Display display;
  if (display.name().empty()) return state.SkipWithError("no display server could be started");
  std::vector<Step> steps;
  double drawn = 0;
  for (auto _ : state) {
    const std::vector<char*> environment = display.environment();
    const auto child = bench::spawnChild(task, REPORT, environment.data());
    if (!child) return state.SkipWithError("the child could not be started");
    std::string figures;
    char chunk[4096];
    for (ssize_t length; (length = read(child->figures, chunk, sizeof chunk)) > 0;)
      figures.append(chunk, static_cast<std::size_t>(length));
    close(child->figures);
    int status = 0;
    waitpid(child->pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("the child failed");
    std::istringstream read(figures);
    read >> drawn;
    for (Step step; read >> step.input >> step.step >> step.frame >> step.preparing >> step.drawn;)
      steps.push_back(step);
  }
  if (steps.empty()) return state.SkipWithError("no steps were told");
  std::vector<double> totals, drawnTotals;
  for (const Step& step : steps) {
    totals.push_back(step.total());
    if (step.drawn) drawnTotals.push_back(step.total());
  }
  state.counters["steps"] = static_cast<double>(steps.size());
  state.counters["frames_drawn"] = drawn;
  state.counters["median_ms"] = bench::percentile(totals, 50);
  state.counters["p99_ms"] = bench::percentile(totals, 99);
  state.counters["drawn_median_ms"] = bench::percentile(drawnTotals, 50);
  state.counters["drawn_p99_ms"] = bench::percentile(drawnTotals, 99);
  // Where the slowest hundredth of the steps spend their time: of each part, its median over them.
  std::ranges::sort(steps, std::ranges::greater(), &Step::total);
  const auto slowest = std::span(steps).first(std::max<std::size_t>(1, steps.size() / 100));
  for (const auto& [name, part] : {std::pair("slowest_input_ms", &Step::input),
                                   {"slowest_step_ms", &Step::step},
                                   {"slowest_frame_ms", &Step::frame},
                                   {"slowest_preparing_ms", &Step::preparing}}) {
    std::vector<double> spent;
    for (const Step& step : slowest) spent.push_back(step.*part);
    state.counters[name] = bench::percentile(spent, 50);
  }
  bench::holdTo(fmt::format("game's own work a loop step in play {}, ms (median)", where),
                bench::percentile(totals, 50), GOAL_MS);
  bench::holdTo(fmt::format("game's own work a loop step in play {}, ms (p99)", where), bench::percentile(totals, 99),
                GOAL_MS);
}

BENCHMARK(playStepsInAWindow)->ArgName("online")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

namespace bench {

std::optional<int> runPlayChild(std::string_view task) {
  if (task != TASK && task != ONLINE_TASK) return std::nullopt;
  try {
    const support::LaunchOptions options{.size = SURFACE, .prepare = [] { openHiddenWindow(SURFACE); }};
    std::optional<OfflineTable> offline;
    std::optional<OnlineTable> online;
    support::Harness* table = nullptr;
    if (task == TASK) {
      table = &offline.emplace();
      offline->openRoom(options);
      offline->sitDown();
    } else {
      table = &online.emplace();
      online->logIn(options);
      online->sitDown();
    }
    FramePacer pacer;
    std::vector<Step> steps;
    bool playing = false;
    int drawn = 0;
    table->runFramesWith([&] {
      const double start = threadSeconds(), preparing = renderer().preparingSeconds();
      SDL_PumpEvents();
      const double pumped = threadSeconds();
      const bool ran = director().step(Director::FRAME_SECONDS);
      const double stepped = threadSeconds();
      const DrawList* frame = pacer.frameToDraw(ran);
      const double built = threadSeconds();
      if (frame) {
        ++drawn;
        if (!pacer.changedParts().empty() && renderer().showsParts()) {
          renderer().drawPartsToWindow(*frame, {{}, SURFACE}, pacer.changedParts(), pacer.steadyBatches());
        } else {
          renderer().drawToWindow(*frame, {{}, SURFACE});
          SDL_GL_SwapWindow(renderer().window());
        }
      }
      // The harness steps every frame; the game's loop rests where nothing runs, and so takes no such step.
      if (playing && (ran || frame))
        steps.push_back({.input = (pumped - start) * 1e3,
                         .step = (stepped - pumped) * 1e3,
                         .frame = (built - stepped) * 1e3,
                         .preparing = (renderer().preparingSeconds() - preparing) * 1e3,
                         .drawn = frame != nullptr});
    });
    if (offline)
      offline->startHand();
    else
      online->tap("准 备");
    playing = true;
    (offline ? offline->player : online->player)->playHand();
    playing = false;
    std::string figures = fmt::format("{}\n", drawn);
    for (const Step& step : steps)
      figures += fmt::format("{:.5f} {:.5f} {:.5f} {:.5f} {:d}\n", step.input, step.step, step.frame, step.preparing,
                             step.drawn ? 1 : 0);
    return write(REPORT, figures.data(), figures.size()) == static_cast<ssize_t>(figures.size()) ? EXIT_SUCCESS
                                                                                                 : EXIT_FAILURE;
  } catch (const support::Failure& failure) {
    fmt::print(stderr, "bench --child {}: {}\n", task, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace bench
