#include "Support/Harness/Monkey.h"

#include <fmt/format.h>

#include "Models/AppModel.h"
#include "Models/OfflineModel.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Host/Input.h"
#include "UI/Dialogs/ModalLayer.h"
#include "UI/Messages/WaitingLayer.h"

namespace support {
using namespace engine;
namespace {

/// The buttons of the questions that stand between the player and leaving a place.
constexpr std::string_view LEAVING_WORDS[] = {"确 定", "逃 跑", "确认逃跑", "狠心离开"};
/// The arrow of a place that Back does not leave, such as a new player's opened chest.
constexpr std::string_view BACK_ARROW = "common/btn_arrow_back.png";

/// The close button of a dialog that takes every touch, which some dialogs that do not hear Back have:
/// "common/btn_blue_close.png".
bool isDialogCloseButton(const Sight& sight) {
  if (sight.isText) return false;
  const std::string_view file = std::string_view(sight.name).substr(sight.name.rfind('/') + 1);
  if (!file.starts_with("btn_") || file.find("close") == std::string_view::npos) return false;
  for (const Node* node = sight.node; node; node = node->parent())
    if (dynamic_cast<const util::ModalLayer*>(node)) return true;
  return false;
}

bool isShown(const Node* node) {
  for (; node; node = node->parent())
    if (!node->isVisible()) return false;
  return true;
}

/// Whether a dialog that takes every touch lies over the middle of the sight, so that a tap there would not reach it.
bool isCovered(const Screen& screen, const Sight& sight) {
  const std::vector<Node*> nodes = screen.all<Node>();
  const Point middle = sight.box.center();
  for (auto later = std::ranges::find(nodes, sight.node); later != nodes.end(); ++later) {
    const auto* modal = dynamic_cast<const util::ModalLayer*>(*later);
    if (!modal || !isShown(modal) || !modal->covers(middle)) continue;
    bool holdsTheSight = false;
    for (const Node* node = sight.node; node && !holdsTheSight; node = node->parent()) holdsTheSight = node == modal;
    if (!holdsTheSight) return true;
  }
  return false;
}

/// Whether the sight lies in a dialog that takes every touch.
bool inDialog(const Sight& sight) {
  for (const Node* node = sight.node; node; node = node->parent())
    if (dynamic_cast<const util::ModalLayer*>(node)) return true;
  return false;
}

/// Of game time, how long Back may take to show where it leads.
constexpr float BACK_PATIENCE = 5;

/// A table that is not to be left in the middle of a hand says so; the hand is played out first.
constexpr std::string_view PLAY_ON_WARNING = "该场次游戏中无法退出";
/// Turns of a hand that is being played out, far more than any hand takes.
constexpr int LONGEST_HAND_TURNS = 600;
/// The novice course's hand that earns its chest ends in the chest, which is opened before the hand's result shows:
/// one of the closed ones, then the way back from the prize.
constexpr std::string_view CLOSED_CHEST = "chest/icon_green_hand_box_close.png";
constexpr std::string_view PRIZE_WON = "chest/txt_win_prize.png";
constexpr std::string_view BACK_FROM_PRIZE = "common/btn_arrow_back.png";

/// What a player might type into a box, the odd things too.
constexpr std::string_view TYPED[] = {"1",     "12345678901",          "星柚升级", "a b", "%s%n{}",
                                      "'\"\\", "999999999999999999999"};

/// Of the things in sight, the last drawn, among which half of the taps fall.
constexpr int TOPMOST = 16;

struct Choice {
  const char* name;
  int weight;
  void (Monkey::*action)();
};

/// A way from the home to a table, by the things to tap in turn; the last one seats the player.
struct Way {
  const char* name;
  std::vector<std::string_view> taps;
  /// Only a player who has logged in is seated there.
  bool online = false;
};

const Way WAYS_TO_A_TABLE[] = {
    {"offline classic", {"home/btn_more_plays.png", "home/btn_room_single_big.png", "button/btn_classic_start.png"}},
    {"offline frying", {"home/btn_more_plays.png", "home/btn_room_single_big.png", "button/btn_bottomup_start.png"}},
    {"offline one deck", {"home/btn_more_plays.png", "home/btn_room_single_big.png", "button/btn_one_set_start.png"}},
    {"online classic", {"home/btn_room_classic_new.png", "新手场"}, true},
    {"online frying", {"home/btn_room_bottom_new.png", "新手场"}, true},
    {"online one deck", {"home/btn_oneset_blue.png"}, true},
    {"guide", {"common/btn_icon_set.png", "button/btn_rule_help.png", "点击练习"}},
    // To the novice table while the player is in the course, else to an ordinary room.
    {"quick start", {"button/btn_hall_quick_enter.png"}, true},
};

/// Of game time, how long a step of a way to a table waits for what it taps next.
constexpr float WAY_PATIENCE = 3;

constexpr const char* SCENE_NAMES[] = {"start", "home", "room", "table", "attached room", "attached table", "replay"};
constexpr const char* ROOM_NAMES[] = {"offline", "online", "private", "guide", "match", "attached", "beginners'"};
constexpr const char* PLAY_NAMES[] = {"", "classic", "frying", "one deck"};

/// The name at `index`, or the kind and its number where a server named one that the game does not know.
template <std::size_t N>
std::string nameIn(const char* const (&names)[N], int index, std::string_view kind) {
  return index >= 0 && index < static_cast<int>(N) ? names[index] : fmt::format("{} {}", kind, index);
}

/// Of the table in sight, as "offline classic".
std::string tableKind() {
  const ROOMTYPE room = models().getRoomType();
  const PLAYTYPE play =
      room == ROOMTYPE::Offline ? models().getOfflineModel()->getOfflinePlayType() : models().getPlayType();
  return fmt::format("{} {}", nameIn(ROOM_NAMES, static_cast<int>(room), "room"),
                     nameIn(PLAY_NAMES, static_cast<int>(play), "play"));
}

bool atHome() { return models().getSceneType() == SCENE_TYPE::Home; }

bool atTable() {
  const SCENE_TYPE scene = models().getSceneType();
  return scene == SCENE_TYPE::Game || scene == SCENE_TYPE::AttachedGame;
}

bool waiting() { return WaitingLayer::sharedInstance()->isShowing(); }

}  // namespace

Monkey::Monkey(Harness& game, std::uint64_t seed) : game_(game), seed_(seed), chance_(seed) {}

void Monkey::run(int steps, const std::function<void(int step)>& beforeStep) {
  lastAtHome_ = step_;
  for (int taken = 0; taken < steps; ++taken) {
    ++step_;
    if (beforeStep) beforeStep(step_);
    act();
    watch();
    if (referee_)
      if (const auto wrong = referee_->check(fmt::format("seed-{}-step-{}", seed_, step_))) fail(*wrong);
    ++tally_.steps;
    ++tally_.scenes[SCENE_NAMES[static_cast<int>(models().getSceneType())]];
    if (step_ - lastAtHome_ >= HOMING_AFTER) goHome();
  }
  if (!atHome()) goHome();
  player_.reset();
}

void Monkey::act() {
  if (input().focus() && below(2) == 0) {
    ++tally_.actions["type"];
    return type();
  }
  // A player at the home mostly means to play, and at a table mostly plays: taps at random alone seldom get there.
  const bool home = atHome() || models().getSceneType() == SCENE_TYPE::Room;
  const bool table = atTable();
  const Choice choices[] = {
      {"tap", 60, &Monkey::tapSomething},
      {"tap anywhere", 8, &Monkey::tapAnywhere},
      {"drag", 8, &Monkey::drag},
      {"back", table ? 2 : 10, &Monkey::pressBack},
      {"wait", 12, &Monkey::pause},
      {"background", 2, &Monkey::visitBackground},
      {"seek a table", home ? 3 : 0, &Monkey::seekTable},
      {"play", table ? 80 : 0, &Monkey::playTurn},
  };
  int total = 0;
  for (const Choice& choice : choices) total += choice.weight;
  int pick = below(total);
  const Choice* chosen = choices;
  while (pick >= chosen->weight) pick -= chosen++->weight;
  ++tally_.actions[chosen->name];
  (this->*chosen->action)();
}

void Monkey::seekTable() {
  // A player who has not logged in heads for the tables that need no login; the others only end at its prompt.
  std::vector<const Way*> ways;
  for (const Way& way : WAYS_TO_A_TABLE)
    if (!way.online || models().getRemoteModel()->isOnline()) ways.push_back(&way);
  // Kinds of table whose hands have not yet come to a result go first, so that a short run sees every kind through.
  // Only the ways named after the kind of table they lead to can tell.
  std::vector<const Way*> unfinished;
  for (const Way* way : ways) {
    const std::string_view name = way->name;
    const bool namesItsKind = name.starts_with("offline ") || name.starts_with("online ");
    if (namesItsKind && !tally_.results.contains(std::string(name))) unfinished.push_back(way);
  }
  if (!unfinished.empty()) ways = std::move(unfinished);
  const Way& way = *ways[below(static_cast<int>(ways.size()))];
  for (std::string_view target : way.taps)
    if (!tapWhenShown(target)) return;
  ++tally_.seated[way.name];
  // The offline table opens on its start button, the online one on getting ready.
  for (std::string_view start : {"开始游戏", "准 备"})
    if (tapWhenShown(start)) return;
}

bool Monkey::tapWhenShown(std::string_view target) {
  for (float waited = 0; waited < WAY_PATIENCE; waited += 0.25f) {
    if (const auto sight = game_.find(target)) {
      game_.tap(sight->box.center());
      return true;
    }
    game_.wait(0.25f);
  }
  return false;
}

void Monkey::playTurn() {
  if (!player_) player_.emplace(game_);
  try {
    player_->act();
  } catch (const Failure&) {
    // The careful player finds the hand as the monkey's own taps left it: cards raised that it did not choose,
    // a turn gone by while it looked. The monkey plays on.
  }
  // Then it watches the others play.
  game_.wait(between(0.2f, 1.5f));
}

void Monkey::tapSomething() {
  const std::vector<Sight> sights = game_.list();
  if (sights.empty()) return tapAnywhere();
  // What is drawn last is mostly what takes the touch: a dialog over the hall, say.
  const int count = static_cast<int>(sights.size());
  const int fromTop = below(2) == 0 ? below(count) : below(std::min(count, TOPMOST));
  const Sight& sight = sights[count - 1 - fromTop];
  game_.tap(
      Point(between(sight.box.x, sight.box.x + sight.box.width), between(sight.box.y, sight.box.y + sight.box.height)));
}

void Monkey::tapAnywhere() { game_.tap(anywhere()); }

void Monkey::drag() {
  const std::vector<Sight> sights = game_.list();
  // Half of them start on something, as a swipe over the cards does.
  const Point from =
      sights.empty() || below(2) == 0 ? anywhere() : sights[below(static_cast<int>(sights.size()))].box.center();
  game_.drag(from, anywhere(), between(0.05f, 1));
}

void Monkey::type() {
  if (!input().focus()) return;
  game_.type(TYPED[below(std::size(TYPED))]);
}

void Monkey::visitBackground() {
  director().enterBackground();
  game_.wait(between(0.1f, 2));
  director().enterForeground();
  game_.step();
}

void Monkey::pressBack() { game_.back(); }

void Monkey::pause() {
  // Mostly a breath, now and then long enough for the computer players or a timer.
  game_.wait(below(8) == 0 ? between(3, 20) : between(0.05f, 1.5f));
}

Point Monkey::anywhere() {
  const Size size = director().surfaceSize();
  return {between(0, size.width), between(0, size.height)};
}

void Monkey::watch() {
  if (director().isQuitting()) {
    // The player left the game, and opens it again.
    ++tally_.relaunches;
    player_.reset();
    try {
      game_.restart();
    } catch (const Failure& failure) {
      fail(fmt::format("the game opened again does not come home: {}", failure.what()));
    }
    waitingSince_.reset();
  }
  for (const std::string& file : files().missing())
    if (missingTold_.insert(file).second)
      fmt::print(stderr, "monkey: seed {}, step {}: the package lacks {}\n", seed_, step_, file);
  const bool home = atHome();
  if (home) lastAtHome_ = step_;
  if (home && !wasAtHome_) ++tally_.homecomings;
  wasAtHome_ = home;
  const bool result = atTable() && game_.findWhole("继 续");
  if (result && !resultShown_) ++tally_.results[tableKind()];
  resultShown_ = result;
  if (!waiting()) {
    waitingSince_.reset();
  } else if (!waitingSince_) {
    waitingSince_ = engine::clock().steadySeconds();
  } else if (const double waited = engine::clock().steadySeconds() - *waitingSince_; waited > LONGEST_WAIT) {
    fail(fmt::format("the waiting overlay has stayed up for {:.0f} s", waited));
  }
}

void Monkey::goHome() {
  ++tally_.homings;
  // Only a whole caption counts: the rules of a room and a player's card hold texts that merely contain such a word.
  // What lies under a dialog is out of reach.
  const auto leavingButton = [this]() -> std::optional<Sight> {
    for (std::string_view word : LEAVING_WORDS)
      if (auto button = game_.findWhole(word); button && !isCovered(game_, *button)) return button;
    if (auto arrow = game_.find(BACK_ARROW); arrow && !isCovered(game_, *arrow)) return arrow;
    return std::nullopt;
  };
  // A dialog that does not hear Back closes by its button, which the player looks for among the things he tries.
  const auto lookRound = [this] {
    const std::vector<Sight> sights = game_.list();
    const auto close = std::find_if(sights.rbegin(), sights.rend(), [this](const Sight& sight) {
      return isDialogCloseButton(sight) && !isCovered(game_, sight);
    });
    if (close != sights.rend() && below(2) == 0) return game_.tap(close->box.center());
    tapSomething();
  };
  bool tappedLeaving = false;
  for (int round = 0; round < HOMING_ROUNDS; ++round) {
    watch();
    if (atHome()) {
      lastAtHome_ = step_;
      return;
    }
    // A button that is still there after a tap gets Back in the next round, as a player would try.
    const auto button = leavingButton();
    if (button && !std::exchange(tappedLeaving, true)) {
      game_.tap(button->box.center());
      game_.wait(1);
      continue;
    }
    // Nor did it lead anywhere: the player looks round as well.
    const bool tappedInVain = button.has_value();
    tappedLeaving = false;
    if (waiting()) {
      game_.wait(1);
      continue;
    }
    game_.back();
    // The answer to Back may come from a server, a moment later.
    for (float waited = 0; waited < BACK_PATIENCE && !atHome() && !leavingButton(); waited += 0.5f) game_.wait(0.5f);
    if (game_.shows(PLAY_ON_WARNING)) {
      playHandOut();
      continue;
    }
    if (!atHome() && (tappedInVain || !leavingButton()) && below(3) == 0) lookRound();
  }
  fail("no Back and no button leads home");
}

void Monkey::playHandOut() {
  for (int turn = 0; turn < LONGEST_HAND_TURNS && atTable() && !game_.findWhole("继 续"); ++turn) {
    // The warning, or a dialog over the hand (a request that failed, say), is answered as a player would.
    if (const auto confirm = game_.findWhole("确 定"); confirm && (game_.shows(PLAY_ON_WARNING) || inDialog(*confirm)))
      game_.tap(confirm->box.center());
    if (const auto chest = game_.find(CLOSED_CHEST)) {
      game_.tap(chest->box.center());
      game_.wait(1);
      continue;
    }
    if (const auto back = game_.find(BACK_FROM_PRIZE); back && game_.shows(PRIZE_WON)) {
      game_.tap(back->box.center());
      game_.wait(1);
      continue;
    }
    playTurn();
  }
  if (atTable() && !game_.findWhole("继 续"))
    fail(fmt::format("the hand that may not be left has not ended in {} turns", LONGEST_HAND_TURNS));
}

void Monkey::fail(const std::string& what) const {
  throw Failure(fmt::format("seed {}, step {}: {}; {}", seed_, step_, what, game_.describe()));
}

}  // namespace support
