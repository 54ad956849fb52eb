/*
 * Gives the benchmarks their tools: child processes that report through a pipe, an X server of
 * their own, clocks, a table of measured figures with goals, and drivers that bring the game to a
 * known state. Offline and online tables work through the screen, waiting for a button and tapping
 * it, and then hand the cards to a player object made once the table is there. The online table
 * also keeps its scripted servers going, either from the game's frames or from a thread of its
 * own, but not from both. A step that does not reach its state throws a Failure.
 */
#include "Bench/BenchTable.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Core/App.h"
#include "Core/EventWrapper.h"
#include "Features/Match/Table/MatchGameLayer.h"
#include "Features/Novice/Guide/GuideOverlays.h"
#include "Features/Replay/List/VideoLayer.h"
#include "Features/Replay/Table/VideoGameLayer.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Net/Socket/ConnectProxy.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/OfflineEvents.h"
#include "Support/Paths.h"
#include "UI/Messages/WaitingLayer.h"

extern char** environ;

namespace bench {
namespace {

// Pictures and texts by which the screen is searched; a text must match the button exactly, its
// inner spaces included.
constexpr char MORE_PLAYS[] = "home/btn_more_plays.png";
constexpr char SINGLE_ROOM[] = "home/btn_room_single_big.png";
constexpr char CLASSIC[] = "button/btn_classic_start.png";
constexpr char START[] = "开始游戏";
constexpr char GO_ON[] = "继 续";
/// Of the 25 cards dealt to a seat of a two-deck table, what is left after five tricks or more.
constexpr std::size_t MID_HAND_CARDS = 13;
constexpr std::size_t DEALT_CARDS = 25;
/// The result's banner, as the own side won or lost the hand.
constexpr char WON[] = "Ani_win";
constexpr char LOST[] = "Ani_lose";
/// Until the result's numbers have rolled in and its buttons are up.
constexpr float RESULT_SETTLING_SECONDS = 5;

}  // namespace

// Starts this same executable again with the task's name, so a measurement runs in a fresh
// process.
std::optional<Child> spawnChild(const char* task, int report, char* const* environment) {
  return spawnProgram("/proc/self/exe", {"bench", "--child", task}, report, environment);
}

std::string barePicture() { return (support::buildRoot() / "package/game/bg_game_common.jpg").string(); }

std::optional<Child> spawnBareProgram(double seconds, engine::Size size, int report, char* const* environment) {
  return spawnProgram((support::buildRoot() / "bin/bench-bare").string(),
                      {"bench-bare", barePicture(), fmt::format("{}", seconds), fmt::format("{}", size.width),
                       fmt::format("{}", size.height)},
                      report, environment);
}

std::optional<Child> spawnEmptyWindow(double seconds, engine::Size size, int report, char* const* environment) {
  return spawnProgram(
      (support::buildRoot() / "bin/bench-bare").string(),
      {"bench-bare", "-", fmt::format("{}", seconds), fmt::format("{}", size.width), fmt::format("{}", size.height)},
      report, environment);
}

namespace {

struct Held {
  std::string figure;
  double measured;
  /// None for a figure only told.
  std::optional<double> goal;
};

// One list for the whole process, made at first use, so a figure can be added even while other
// static objects are being set up.
std::vector<Held>& held() {
  static std::vector<Held> figures;
  return figures;
}

}  // namespace

void holdTo(const std::string& figure, double measured, double goal) { held().push_back({figure, measured, goal}); }

void tell(const std::string& figure, double measured) { held().push_back({figure, measured, std::nullopt}); }

// Returns false when a figure misses its goal, and true when there is nothing to print. Figures
// without a goal do not affect the result.
bool printFigures() {
  if (held().empty()) return true;
  bool all = true;
  fmt::print("\n{:<52} {:>12} {:>12}\n", "figure", "measured", "goal");
  for (const Held& each : held()) {
    if (!each.goal) {
      fmt::print("{:<52} {:>12.4g} {:>12}\n", each.figure, each.measured, "no goal");
      continue;
    }
    // Goals are upper limits, and meeting one exactly holds. A measurement that is not a number
    // compares as false and is shown as missed.
    const bool holds = each.measured <= *each.goal;
    all &= holds;
    fmt::print("{:<52} {:>12.4g} {:>10}{:.4g} {}\n", each.figure, each.measured, "<= ", *each.goal,
               holds ? "holds" : "MISSED");
  }
  return all;
}

// Starts a program whose descriptor `report` is the write end of a new pipe. On success the caller
// gets the process id and the read end, and has to close the one and wait for the other. `report`
// must not be standard output, which is redirected last.
std::optional<Child> spawnProgram(const std::string& path, const std::vector<std::string>& arguments, int report,
                                  char* const* environment) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe's own descriptors may be the one that the child reports on.
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  // With pipe ends 3 and 4 and a report on 3, the child closes 3, copies 4 onto 3 and closes 4.
  // When the write end already has the wanted number it must stay open, hence the condition below.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], report);
  if (pipeEnds[1] != report) posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> told;
  // The pointers lead into `arguments`, which outlives the call; the casts only satisfy the C
  // signature.
  for (const std::string& argument : arguments) told.push_back(const_cast<char*>(argument.c_str()));
  told.push_back(nullptr);
  Child child{.figures = pipeEnds[0]};
  // Returns an error number instead of setting errno, and 0 means that the child was started.
  const int spawned = posix_spawn(&child.pid, path.c_str(), &actions, nullptr, told.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its copy of the write end, or reading the figures would not come to an
  // end when the child exits.
  close(pipeEnds[1]);
  if (spawned == 0) return child;
  close(pipeEnds[0]);
  return std::nullopt;
}

// Starts Xvfb and waits until it has written its display number into the pipe, then builds the
// environment for programs that are to open their windows there.
Display::Display() {
  int told[2];
  if (pipe(told) != 0) return;
  const std::string descriptor = std::to_string(told[1]);
  // A number of its own, away from the low ones that other servers on the machine take and give up.
  const std::string wanted = fmt::format(":{}", 100 + getpid() % 800);
  char* arguments[] = {const_cast<char*>("Xvfb"),         const_cast<char*>(wanted.c_str()),
                       const_cast<char*>("-displayfd"),   const_cast<char*>(descriptor.c_str()),
                       const_cast<char*>("-screen"),      const_cast<char*>("0"),
                       const_cast<char*>("1920x1080x24"), const_cast<char*>("-nolisten"),
                       const_cast<char*>("tcp"),          nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, told[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const bool spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // With this copy closed, a server that ends without writing makes the read below return 0
  // instead of blocking for good.
  close(told[1]);
  char number[16] = {};
  // A child of another benchmark that ends meanwhile may cut the wait short.
  ssize_t length = -1;
  while (spawned && (length = read(told[0], number, sizeof number - 1)) < 0 && errno == EINTR) {
  }
  if (length > 0) name_ = fmt::format(":{}", std::atoi(number));
  close(told[0]);
  variables_ = {"DISPLAY=" + name_, "SDL_VIDEODRIVER=x11"};
  for (char** each = environ; *each; ++each) {
    const std::string_view variable = *each;
    // Inherited values of these two are left out, so that the ones set above are the only ones.
    if (!variable.starts_with("DISPLAY=") && !variable.starts_with("SDL_VIDEODRIVER="))
      variables_.emplace_back(variable);
  }
}

Display::~Display() {
  // Without a server there is nothing to stop, and kill with 0 or a negative id would signal a
  // whole group of processes.
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  // Collects the ended server, so that it does not stay behind as a zombie.
  waitpid(server_, nullptr, 0);
}

// The pointers lead into variables_, so the result can be used only as long as this Display lives.
// The null at the end is what the spawn functions stop at.
std::vector<char*> Display::environment() const {
  std::vector<char*> environment;
  for (const std::string& variable : variables_) environment.push_back(const_cast<char*>(variable.c_str()));
  environment.push_back(nullptr);
  return environment;
}

// Processor time of the calling thread alone; time spent asleep or in other threads does not
// count.
double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double processMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The starting point of this clock has no meaning, so only differences between two calls are of
// use.
double wallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes a value that was measured, rounding the position down: of 10 values, percent 95 gives
// index 9 * 95 / 100 = 8, the ninth smallest. Works on a copy, so the caller's order stays; no
// values give 0, and percent must lie within 0 to 100.
double percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

void OfflineTable::openRoom(support::LaunchOptions options) {
  launchToHome(std::move(options));
  for (const char* button : {MORE_PLAYS, SINGLE_ROOM}) {
    until(button);
    wait(1);
    tap(button);
  }
  until(CLASSIC);
  wait(1);
}

void OfflineTable::sitDown() {
  tap(CLASSIC);
  until(START);
  wait(0.5);
  // Made last, when the table is on the screen; the methods that play cards need it.
  player.emplace(*this);
}

void OfflineTable::startHand() {
  if (!shows(GO_ON)) return tap(START);
  // A finished climb to A is announced over the result, and takes a tap of its own.
  for (int taps = 0; taps < 2 && shows(GO_ON); ++taps) tap(GO_ON);
}

void OfflineTable::playToMidHand() {
  // The card count alone could be met during another seat's turn, so the play button has to be
  // there as well.
  player->playUntil([this] { return player->cards().size() <= MID_HAND_CARDS && player->button("出 牌"); },
                    "the own turn in the middle of the hand");
}

void OfflineTable::playToFirstTurn() {
  player->playUntil([this] { return player->cards().size() >= DEALT_CARDS && player->button("出 牌"); },
                    "the own first turn of the hand");
}

// Counts the hand already under way as the first: with `hands` at 3, at most two more are started.
// Returns while the burial is still to be done.
void OfflineTable::playUntilOwnBurial(int hands) {
  for (int hand = 0; hand < hands; ++hand) {
    if (hand > 0) {
      wait(RESULT_SETTLING_SECONDS);
      startHand();
    }
    // Stops at the result too, since in a hand where another seat buries the button does not come.
    player->playUntil([this] { return player->button("扣 底") || shows(GO_ON); }, "the burial or the result");
    if (player->button("扣 底")) return;
  }
  throw support::Failure(fmt::format("the own seat did not bury in {} hands", hands));
}

void OfflineTable::finishHand() {
  player->playHand();
  until(GO_ON);
  wait(RESULT_SETTLING_SECONDS);
}

// Plays whole hands until one ends as asked, and returns with that result still on the screen. The
// first hand must already have been started.
void OfflineTable::finishHandUntil(bool won, int hands) {
  for (int hand = 0; hand < hands; ++hand) {
    if (hand > 0) startHand();
    finishHand();
    if (shows(won ? WON : LOST)) return;
  }
  throw support::Failure(fmt::format("no hand was {} in {} hands", won ? "won" : "lost", hands));
}

void OfflineTable::leave() {
  // The player is dropped before its table is left; sitDown makes a new one.
  player.reset();
  dispatchEvent(EVT_EXIT_GAME_OFFLINE);
  until(CLASSIC);
  wait(1);
}

namespace {

constexpr char CLASSIC_ENTRY[] = "home/btn_room_classic_new.png";
constexpr char NOVICE_LEVEL[] = "新手场";
constexpr char READY[] = "准 备";
constexpr char MORE_FUNCTIONS[] = "button/btn_more_function.png";
constexpr char REPLAYS[] = "button/btn_video.png";
constexpr char REPLAY_PAUSE[] = "button/btn_video_stop.png";
/// Of real time, how often the server is let hear and answer while the loop rests.
constexpr auto SERVING_PAUSE = std::chrono::milliseconds(50);

}  // namespace

struct OnlineTable::Serving {
  // Set by the game's thread and read by the serving one, so it has to be atomic.
  std::atomic<bool> stop = false;
  std::thread thread;
  clockid_t clock{};
};

OnlineTable::OnlineTable() {
  // Takes every thread present now, except the calling one, for a thread of the servers. Threads
  // started later are not counted, so the table has to be built before the game starts its own.
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task"))
    if (const pid_t id = std::stoi(thread.path().filename().string()); id != gettid()) serverThreads_.push_back(id);
  gameServer.options.thinkingSeconds = 0.2f;
  everyFrame([this](float seconds) {
    // While the extra thread serves, the frames must not, or two threads would work on the servers
    // at once.
    if (serving_) return;
    serve(seconds);
    // The game's clock runs far ahead of the real one: while the player is logged out of the game server it is held
    // back, so that a busy machine cannot make the game give up on a login that is on its way.
    if (!gameServer.isLoggedIn() || !app->connectProxy->isLogin())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
}

// The thread uses this object, and destroying a std::thread that was not joined would end the
// program.
OnlineTable::~OnlineTable() { stopServing(); }

void OnlineTable::tapWhenThere(std::string_view target) {
  until(target);
  wait(1);
  tap(target);
}

void OnlineTable::logIn(support::LaunchOptions options) {
  // Wraps the caller's prepare: the table's settings and the sign-in mark come first, so the
  // caller's step has the last word.
  options.prepare = [this, prepare = std::move(options.prepare)] {
    applySettings();
    // The day's sign-in has been met on this device: the home comes to rest after the login.
    if (RemoteModel().getAutoSignLayerCount() == 0) RemoteModel().addAutoSignLayerCount();
    if (prepare) prepare();
  };
  launchToHome(std::move(options));
  until([] { return models().getRemoteModel()->isOnline() && app->connectProxy->isLogin(); },
        "the login to both servers");
  wait(1);
}

void OnlineTable::sitDown() {
  tapWhenThere(CLASSIC_ENTRY);
  tapWhenThere(NOVICE_LEVEL);
  until(READY);
  wait(0.5);
  player.emplace(*this);
}

void OnlineTable::playHand() {
  tap(READY);
  player->playHand();
  until(GO_ON);
  wait(RESULT_SETTLING_SECONDS);
}

void OnlineTable::openTheGuide() {
  for (const char* button : {"common/btn_icon_set.png", "button/btn_rule_help.png", "经典玩法", "点击练习"})
    tapWhenThere(button);
  until([this] { return top<NewUserGuideDialog>() != nullptr; }, "the guide's introduction");
}

void OnlineTable::signUpForMatch() {
  // Set before signing up, so that the server's plan already has the short time when the request
  // arrives.
  gameServer.matchPlan.signUpSeconds = 0.3f;
  tapWhenThere(MORE_PLAYS);
  tapWhenThere("home/btn_room_match_big.png");
  until([] { return models().getRoomType() == ROOMTYPE::Match; }, "the tournament rooms");
  tapWhenThere("万豆争夺赛");
  tapWhenThere("报    名");
  until([this] { return top<MatchGameLayer>() != nullptr; }, "the tournament table");
  player.emplace(*this);
}

void OnlineTable::playMatchHand() {
  // The server deals first and the game's own model follows, so both are awaited before the player
  // acts.
  until([this] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the match's deal");
  until([] { return models().getGameModel()->isPlaying(); }, "the hand at the tournament table");
  player->playHand();
  until([this] { return gameServer.handsFinished() >= 1; }, "the hand's result");
  wait(RESULT_SETTLING_SECONDS);
}

// Leaves the table for the home, opens the list of replays, starts one and pauses it in the middle
// of a trick, which gives a steady scene to measure.
void OnlineTable::pauseTheReplay() {
  back();
  wait(1);
  back();
  tapWhenThere("狠心离开");
  // The way home may pass through a room scene, which takes one more step back; after five tries
  // the wait below decides.
  for (int tries = 0; tries < 5 && models().getSceneType() != SCENE_TYPE::Home; ++tries) {
    wait(2);
    if (models().getSceneType() == SCENE_TYPE::Room) back();
  }
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  // The replay button may be hidden until the menu of further functions is opened.
  if (!shows(REPLAYS)) tapWhenThere(MORE_FUNCTIONS);
  tapWhenThere(REPLAYS);
  until([this] { return top<VideoLayer>() != nullptr; }, "the list of replays");
  wait(0.5);
  until([] { return !WaitingLayer::sharedInstance()->isShowing(); }, "the list without its overlay");
  wait(0.5);
  const std::vector<VideoCell*> rows = all<VideoCell>();
  if (rows.empty()) throw support::Failure("the list of replays is empty");
  // Chooses by position, the row with the greatest y, and so does not depend on the order in which
  // the cells are found.
  tap(*std::ranges::max_element(rows, {}, [](VideoCell* cell) { return cell->worldBox().origin().y; }));
  until([this] { return top<VideoGameLayer>() != nullptr; }, "the replay's table");
  until(
      [] {
        const GameVideoModel& video = *models().getGameVideoModel();
        const std::vector<ZZPLAYFRAME> frames = video.getPlayFrame();
        // The current number is one ahead of the index: 0 gives -1, which the range check turns
        // away before the frame is read.
        const int at = video.getCurNum() - 1;
        return at >= 0 && at < static_cast<int>(frames.size()) && frames[at].msgtype == MsgId::NTFFollowCards;
      },
      "a trick under way in the replay", 600);
  wait(0.5);
  tap(REPLAY_PAUSE);
}

void OnlineTable::serveMeanwhile() {
  if (serving_) return;
  serving_ = std::make_shared<Serving>();
  // The raw pointer stays valid because stopServing joins the thread before it drops the object.
  serving_->thread = std::thread([this, serving = serving_.get()] {
    using Clock = std::chrono::steady_clock;
    for (auto last = Clock::now(); !serving->stop;) {
      std::this_thread::sleep_for(SERVING_PAUSE);
      const auto now = Clock::now();
      // Passes on the real time since the last round, about 0.05 s or more on a busy machine, and
      // moves `last` forward in the same step.
      serve(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
  });
  // Lets another thread read the processor time of this one; the clock is of use only until the
  // thread is joined.
  pthread_getcpuclockid(serving_->thread.native_handle(), &serving_->clock);
}

// Processor time that the servers used, to be taken off the process's total. After stopServing the
// extra thread's share is gone from the sum, so compare two readings only within one stretch of
// serving.
double OnlineTable::servingSeconds() const {
  double seconds = 0;
  // A thread's time on the processor is the first of its scheduler's figures, in nanoseconds.
  for (const pid_t thread : serverThreads_) {
    double nanoseconds = 0;
    // A thread that has ended has no such file; the read then fails and the thread adds nothing.
    if (std::ifstream(fmt::format("/proc/self/task/{}/schedstat", thread)) >> nanoseconds) seconds += nanoseconds / 1e9;
  }
  if (!serving_) return seconds;
  timespec used{};
  clock_gettime(serving_->clock, &used);
  return seconds + static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

void OnlineTable::stopServing() {
  if (!serving_) return;
  // The flag is seen after the current pause and round, so the join can take a little over 50 ms.
  // Only then may the shared state go and the frames serve again.
  serving_->stop = true;
  serving_->thread.join();
  serving_.reset();
}

void openHiddenWindow(engine::Size size) {
  // openWindow hands back a description when it fails, and this turns it into the exception that
  // ends the benchmark.
  if (auto failure = engine::renderer().openWindow("", size, false)) throw support::Failure(*failure);
}

void present(const engine::DrawList& list) {
  engine::renderer().drawToWindow(list, {{}, list.surface()});
  SDL_GL_SwapWindow(engine::renderer().window());
  engine::renderer().finish();
}

}  // namespace bench
