#include "Bench/BenchTable.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/OfflineEvents.h"

namespace bench {
namespace {

constexpr char MORE_PLAYS[] = "home/btn_more_plays.png";
constexpr char SINGLE_ROOM[] = "home/btn_room_single_big.png";
constexpr char CLASSIC[] = "button/btn_classic_start.png";
constexpr char START[] = "开始游戏";
constexpr char GO_ON[] = "继 续";
/// Of the 25 cards dealt to a seat of a two-deck table, what is left after five tricks or more.
constexpr std::size_t MID_HAND_CARDS = 13;
/// Until the result's numbers have rolled in and its buttons are up.
constexpr float RESULT_SETTLING_SECONDS = 5;

}  // namespace

std::optional<Child> spawnChild(const char* task, int report, char* const* environment) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe's own descriptors may be the one that the child reports on.
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], report);
  if (pipeEnds[1] != report) posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  char* arguments[] = {const_cast<char*>("bench"), const_cast<char*>("--child"), const_cast<char*>(task), nullptr};
  Child child{.figures = pipeEnds[0]};
  const int spawned = posix_spawn(&child.pid, "/proc/self/exe", &actions, nullptr, arguments, environment);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned == 0) return child;
  close(pipeEnds[0]);
  return std::nullopt;
}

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

double wallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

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
  player.emplace(*this);
}

void OfflineTable::startHand() {
  if (!shows(GO_ON)) return tap(START);
  // A finished climb to A is announced over the result, and takes a tap of its own.
  for (int taps = 0; taps < 2 && shows(GO_ON); ++taps) tap(GO_ON);
}

void OfflineTable::playToMidHand() {
  player->playUntil([this] { return player->cards().size() <= MID_HAND_CARDS && player->button("出 牌"); },
                    "the own turn in the middle of the hand");
}

void OfflineTable::finishHand() {
  player->playHand();
  until(GO_ON);
  wait(RESULT_SETTLING_SECONDS);
}

void OfflineTable::leave() {
  player.reset();
  dispatchEvent(EVT_EXIT_GAME_OFFLINE);
  until(CLASSIC);
  wait(1);
}

void openHiddenWindow(engine::Size size) {
  if (auto failure = engine::renderer().openWindow("", size, false)) throw support::Failure(*failure);
}

void present(const engine::DrawList& list) {
  engine::renderer().drawToWindow(list, {{}, list.surface()});
  SDL_GL_SwapWindow(engine::renderer().window());
  engine::renderer().finish();
}

}  // namespace bench
