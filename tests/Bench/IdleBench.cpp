// The game at rest in a real window on a display server of its own: the processor time that the home and the table
// take while nobody touches them, and the frames they draw meanwhile, against a bare program that draws one picture
// over the whole window in every frame. Each is a child process, all its threads counted.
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
#include <thread>

#include "Bench/BenchTable.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Host/Desktop.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Scene/Particles.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Support/Harness/Screen.h"
#include "Support/Paths.h"

extern char** environ;

namespace {

using namespace engine;

constexpr Size SURFACE{1280, 720};
constexpr char TABLE_GROUND[] = "game/bg_game_common.jpg";
/// Of real time, how long each program is watched at rest.
constexpr float IDLE_SECONDS = 10;
/// The same for each of the home's animations on its own.
constexpr float ALONE_SECONDS = 5;
/// Of the game's time, before the watch begins: the entrances are over.
constexpr float SETTLING_SECONDS = 3;
/// The child tells its figures on this descriptor.
constexpr int REPORT = 3;

constexpr char BARE[] = "idle-bare";
constexpr char HOME[] = "idle-home";
constexpr char TABLE[] = "idle-table";
/// The home with none of its animations shown, and with one alone: this ends in its index among them.
constexpr char HOME_STILL[] = "idle-home-still";
constexpr std::string_view HOME_ALONE = "idle-home-alone-";

struct Rest {
  double cores = 0;
  double frames = 0;
  /// Of the home's animations: how many there are, and the one watched.
  int animations = 0;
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
  const std::string line = fmt::format("{} {} {} {}\n", rest.cores, rest.frames, rest.animations, rest.animation);
  if (write(REPORT, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::exit(EXIT_FAILURE);
}

/// Runs `watch`, which draws `frames`, and reports the cores it took on average.
template <class Watch>
Rest watched(Watch watch) {
  const double start = processorSeconds();
  const double wallStart = bench::wallMilliseconds();
  const int frames = watch();
  return {(processorSeconds() - start) / ((bench::wallMilliseconds() - wallStart) / 1e3), static_cast<double>(frames)};
}

/// One picture over the whole window, drawn in every frame at the pace the game's loop kept before it learnt to
/// rest.
int drawBareFrames() {
  files().addSearchPath(support::buildRoot() / "package");
  RefPtr<Sprite> picture = create<Sprite>(TABLE_GROUND);
  if (!picture->picture()) throw support::Failure(fmt::format("no picture {}", TABLE_GROUND));
  picture->setPosition({SURFACE.width / 2, SURFACE.height / 2});
  picture->setScale(SURFACE.width / picture->size().width, SURFACE.height / picture->size().height);
  DrawList list;
  int frames = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(IDLE_SECONDS);
  for (auto start = std::chrono::steady_clock::now(); start < end; start = std::chrono::steady_clock::now()) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    list.reset(SURFACE);
    picture->draw(list, {});
    renderer().drawToWindow(list, {{}, SURFACE});
    SDL_GL_SwapWindow(renderer().window());
    ++frames;
    std::this_thread::sleep_until(start + std::chrono::duration<float>(Director::FRAME_SECONDS * 0.95f));
  }
  return frames;
}

/// The game's own loop in its window, until it is told to quit.
int restInMainLoop(float seconds = IDLE_SECONDS) {
  static const int quitting = 0;
  scheduler().schedule(&quitting, "quit", seconds, Repeat::Once, [](float) { director().quit(); });
  return runMainLoop();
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
  const auto child = bench::spawnChild(task.c_str(), REPORT, environment.data());
  if (!child) return std::nullopt;
  std::string line(256, '\0');
  const ssize_t length = read(child->figures, line.data(), line.size());
  close(child->figures);
  int status = 0;
  waitpid(child->pid, &status, 0);
  Rest rest;
  int named = 0;
  if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(line.c_str(), "%lf %lf %d %n", &rest.cores, &rest.frames, &rest.animations, &named) != 3)
    return std::nullopt;
  rest.animation = line.substr(static_cast<std::size_t>(named),
                               line.find('\n', static_cast<std::size_t>(named)) - static_cast<std::size_t>(named));
  return rest;
}

/// The home and the table at rest, each against the bare program, in one run.
void idleAtRest(benchmark::State& state) {
  const bench::Display display;
  if (display.name().empty()) return state.SkipWithError("no display server could be started");
  Rest bare, home, table;
  for (auto _ : state) {
    auto bareRun = runIdleChild(display, BARE);
    auto homeRun = runIdleChild(display, HOME);
    auto tableRun = runIdleChild(display, TABLE);
    if (!bareRun || !homeRun || !tableRun) return state.SkipWithError("a child process failed");
    bare = *bareRun, home = *homeRun, table = *tableRun;
  }
  state.counters["bare_cores"] = bare.cores;
  state.counters["home_cores"] = home.cores;
  state.counters["table_cores"] = table.cores;
  state.counters["home_times_bare"] = home.cores / bare.cores;
  state.counters["table_times_bare"] = table.cores / bare.cores;
  state.counters["home_frames_in_10s"] = home.frames;
  state.counters["table_frames_in_10s"] = table.frames;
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
  if (task != BARE && task != HOME && task != TABLE && task != HOME_STILL && !alone) return std::nullopt;
  try {
    const support::LaunchOptions options{.size = SURFACE, .prepare = [] { openHiddenWindow(SURFACE); }};
    if (task == BARE) {
      openHiddenWindow(SURFACE);
      report(watched(drawBareFrames));
      return EXIT_SUCCESS;
    }
    OfflineTable game;
    if (task != TABLE) {
      game.launchToHome(options);
    } else {
      game.openRoom(options);
      game.sitDown();
      game.startHand();
      game.playToMidHand();
    }
    game.wait(SETTLING_SECONDS);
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
      const Rest watch = watched([] { return restInMainLoop(ALONE_SECONDS); });
      rest.cores = watch.cores, rest.frames = watch.frames;
      report(rest);
      return EXIT_SUCCESS;
    }
    report(watched([] { return restInMainLoop(); }));
    return EXIT_SUCCESS;
  } catch (const support::Failure& failure) {
    fmt::print(stderr, "bench --child {}: {}\n", task, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace bench
