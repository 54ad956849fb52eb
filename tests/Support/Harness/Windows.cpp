#include "Support/Harness/Windows.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "Features/Novice/Table/PlayTypePanel.h"
#include "Features/Rewards/Chests/ChestLayer.h"
#include "Features/Rewards/Tasks/TaskCompleteLayer.h"
#include "Features/SideGames/Guessing/GuessCardsLayer.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Text/Label.h"
#include "Table/Results/ResultLayer.h"
#include "Table/Widgets/Hand/DeckLayer.h"
#include "Table/Widgets/Menus/GameMoreMenu.h"
#include "Table/Widgets/Menus/GroupMenu.h"
#include "Table/Widgets/Panels/Clock.h"
#include "Table/Widgets/Panels/GameFacePanel.h"
#include "Table/Widgets/Panels/RolePop.h"
#include "UI/Dialogs/BoxDialog.h"
#include "UI/Horn/ScrollNotice.h"
#include "UI/Messages/PromptText.h"

namespace support {
using namespace engine;
namespace {

enum class Kind { Dialog, Toast, Banner, Strip, Bubble, Menu, Panel, Board, Hand, Clock };

constexpr const char* KIND_NAMES[] = {
    "the dialog", "the toast",      "the banner",      "the guessing strip",   "the bubble",
    "the menu",   "the play types", "the score board", "the own hand in turn", "the own clock in turn"};

/// Boxes of letters and pictures reach a little beyond their ink.
constexpr float SLACK = 2;

/// The backs of the windows that unfold from a button, and of the toast, which has no class of its own.
constexpr char TOAST_BAND[] = "bg/bg_prompt.png", MORE_ROW[] = "bg/bg_57565e.png",
               CORNER_COLUMN[] = "bg/bg_game_group_bottom.png", GUESS_STRIP[] = "bg/bg_guess.png";
constexpr const char* TURN_BUTTONS[] = {"出 牌", "扣 底", "不炒底"};

struct Window {
  Kind kind;
  /// Of a dialog that is better known by what it is than by its first text.
  const char* label = nullptr;
  const Node* node;
  /// What of it shows: its own sights, or where it has none of its own (a panel), its node's box, on the screen.
  const Node* shown;
  std::size_t order = 0;
  std::optional<Rect> box;
  /// The letters of a dialog's title.
  std::optional<Rect> title;
  std::string name;
};

bool isUnder(const Node* node, const Node* root) {
  for (; node; node = node->parent())
    if (node == root) return true;
  return false;
}

const Node* descendantShowing(const Node* node, std::string_view picture) {
  if (node->shownPicture() == picture) return node;
  for (const Node* child : node->children())
    if (const Node* found = descendantShowing(child, picture)) return found;
  return nullptr;
}

/// The player's turn in the hand, beyond the deal, which waits for no one: the turn is his and its buttons show.
bool isOwnTurn(const Screen& screen) {
  const ZZTOKEN token = models().getGameModel()->getCurrentToken();
  if (token.tokenType == TOKEN_TYPE::None || token.tokenType == TOKEN_TYPE::Deal ||
      token.seatId != models().getTableModel()->getMyRealSeat())
    return false;
  return std::ranges::any_of(TURN_BUTTONS, [&](const char* button) { return screen.findWhole(button).has_value(); });
}

/// What the node is, if it is one of the windows, and the part of it that shows when it is in sight.
std::optional<Window> windowOf(const Screen& screen, const Node* node) {
  const auto window = [node](Kind kind, const Node* shown) {
    return Window{.kind = kind, .node = node, .shown = shown};
  };
  if (dynamic_cast<const ShieldLayer*>(node)) return {};
  if (const auto* dialog = dynamic_cast<const BoxDialog*>(node)) return window(Kind::Dialog, dialog->container());
  if (dynamic_cast<const ResultLayer*>(node))
    return Window{.kind = Kind::Dialog, .label = "the hand's result", .node = node, .shown = node};
  if (dynamic_cast<const ChestLayer*>(node))
    return Window{.kind = Kind::Dialog, .label = "the chest", .node = node, .shown = node};
  if (dynamic_cast<const util::ModalLayer*>(node)) return window(Kind::Dialog, node);
  if (!node->children().empty() && node->children().front()->shownPicture() == TOAST_BAND)
    return window(Kind::Toast, node);
  if (dynamic_cast<const PromptTextLayer*>(node) || dynamic_cast<const ScrollNotice*>(node))
    return window(Kind::Banner, node);
  if (const auto* task = dynamic_cast<const TaskCompleteLayer*>(node))
    return task->banner() ? std::optional(window(Kind::Banner, task->banner())) : std::nullopt;
  if (const auto* guessing = dynamic_cast<const GuessCardsLayer*>(node)) {
    // It fades in as it drops into place and out as it gives way: it is judged where it stands.
    const Node* strip =
        guessing->isOpen() && guessing->opacity() == 255 ? descendantShowing(node, GUESS_STRIP) : nullptr;
    return strip ? std::optional(window(Kind::Strip, strip->parent())) : std::nullopt;
  }
  if (dynamic_cast<const RolePop*>(node)) return window(Kind::Bubble, node);
  if (dynamic_cast<const GameMoreMenu*>(node) || dynamic_cast<const GroupMenu*>(node)) {
    const Node* panel = descendantShowing(node, MORE_ROW);
    if (!panel) panel = descendantShowing(node, CORNER_COLUMN);
    return panel ? std::optional(window(Kind::Menu, panel)) : std::nullopt;
  }
  if (dynamic_cast<const GreenHandRoomSelectLayer*>(node)) return window(Kind::Panel, node);
  if (dynamic_cast<const GameFacePanel*>(node)) return window(Kind::Board, node);
  if (dynamic_cast<const DeckLayer*>(node))
    return isOwnTurn(screen) ? std::optional(window(Kind::Hand, node)) : std::nullopt;
  if (dynamic_cast<const ::Clock*>(node))
    return isOwnTurn(screen) ? std::optional(window(Kind::Clock, node)) : std::nullopt;
  return {};
}

Rect unite(const Rect& one, const Rect& other) {
  const float x = std::min(one.x, other.x), y = std::min(one.y, other.y);
  return {x, y, std::max(one.right(), other.right()) - x, std::max(one.top(), other.top()) - y};
}

bool overlaps(const Rect& one, const Rect& other) {
  const Rect both = one.overlap(other);
  return both.width > SLACK && both.height > SLACK;
}

/// Where the letters of a line stand: the middle of the line's box, a font size high.
Rect lettersOf(const Label& label, const Rect& line) {
  const float height = label.fontSize() * line.height / std::max(1.f, label.height());
  return {line.x, line.center().y - height / 2, line.width, height};
}

/// The windows in sight, in drawing order. One inside another is part of it.
std::vector<Window> windowsInSight(const Screen& screen) {
  std::vector<Window> windows;
  const std::vector<Node*> nodes = screen.all<Node>();
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    if (std::ranges::any_of(windows, [&](const Window& outer) { return isUnder(nodes[index], outer.node); })) continue;
    if (std::optional<Window> window = windowOf(screen, nodes[index])) {
      window->order = index;
      windows.push_back(std::move(*window));
    }
  }
  const Rect surface({}, director().surfaceSize());
  for (const Sight& sight : screen.list()) {
    for (Window& window : windows) {
      if (!isUnder(sight.node, window.shown)) continue;
      window.box = window.box ? unite(*window.box, sight.box) : sight.box;
      if (sight.isText && window.name.empty()) window.name = sight.name;
      if (const auto* dialog = dynamic_cast<const BoxDialog*>(window.node);
          dialog && dialog->titleLabel() == sight.node && !sight.name.empty()) {
        window.title = lettersOf(*dialog->titleLabel(), sight.node->worldBox()).overlap(surface);
        window.name = sight.name;
      }
    }
  }
  // A dialog's panel stands whole where anything of it shows, so that a window over its blank parts counts too.
  for (Window& window : windows)
    if (window.box && window.kind == Kind::Dialog && window.shown != window.node)
      window.box = window.shown->worldBox().overlap(surface);
  std::erase_if(windows, [](const Window& window) { return !window.box; });
  return windows;
}

std::string nameOf(const Window& window) {
  if (window.label) return window.label;
  return window.name.empty() ? KIND_NAMES[static_cast<int>(window.kind)]
                             : fmt::format("{} \"{}\"", KIND_NAMES[static_cast<int>(window.kind)], window.name);
}

bool isPair(const Window& one, const Window& other, Kind first, Kind second) {
  return (one.kind == first && other.kind == second) || (one.kind == second && other.kind == first);
}

/// Why the upper one should not stand over the lower one where they meet; empty when it may.
std::string wrongOver(const Window& lower, const Window& upper) {
  const bool transient = upper.kind == Kind::Toast || upper.kind == Kind::Banner;
  if (lower.kind == Kind::Dialog && upper.kind == Kind::Dialog) return "both up at once";
  if (lower.kind == Kind::Dialog && transient)
    return lower.title && overlaps(*lower.title, *upper.box) ? "over its title" : "";
  if (lower.kind == Kind::Dialog) return "over it";
  if (lower.kind == Kind::Clock && upper.kind == Kind::Dialog) return "his turn runs out behind it";
  if (upper.kind == Kind::Dialog) return "";
  if (isPair(lower, upper, Kind::Toast, Kind::Banner) || isPair(lower, upper, Kind::Banner, Kind::Banner) ||
      isPair(lower, upper, Kind::Menu, Kind::Board) || isPair(lower, upper, Kind::Strip, Kind::Hand))
    return "over each other";
  return "";
}

}  // namespace

std::vector<std::string> windowsOverEachOther(const Screen& screen) {
  const std::vector<Window> windows = windowsInSight(screen);
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    for (std::size_t j = i + 1; j < windows.size(); ++j) {
      const Window &lower = windows[i], &upper = windows[j];
      if (!overlaps(*lower.box, *upper.box)) continue;
      // A dialog between the two that covers where they meet hides the lower one there.
      const Rect both = lower.box->overlap(*upper.box);
      if (std::any_of(windows.begin() + i + 1, windows.begin() + j, [&](const Window& between) {
            return between.kind == Kind::Dialog && between.box->overlap(both) == both;
          }))
        continue;
      if (const std::string why = wrongOver(lower, upper); !why.empty())
        faults.push_back(fmt::format("{} over {}: {}", nameOf(upper), nameOf(lower), why));
    }
  }
  return faults;
}

struct WindowWatch::Seen {
  struct Fault {
    std::string scene, what;
    long first, last;
  };
  std::string scene;
  long frame = 0;
  std::vector<Fault> faults;
};

WindowWatch::WindowWatch(Screen& screen) : seen_(std::make_shared<Seen>()) {
  screen.everyFrame([seen = seen_, &screen](float) {
    if (seen->scene.empty()) return;
    ++seen->frame;
    for (std::string& fault : windowsOverEachOther(screen)) {
      auto known = std::ranges::find_if(
          seen->faults, [&](const Seen::Fault& old) { return old.scene == seen->scene && old.what == fault; });
      if (known == seen->faults.end())
        seen->faults.push_back({seen->scene, std::move(fault), seen->frame, seen->frame});
      else
        known->last = seen->frame;
    }
  });
}

std::vector<std::string> WindowWatch::faults() const {
  std::vector<std::string> lines;
  for (const Seen::Fault& fault : seen_->faults) {
    const std::string frames = fault.first == fault.last ? fmt::format("frame {}", fault.first)
                                                         : fmt::format("frames {} to {}", fault.first, fault.last);
    lines.push_back(fmt::format("{}, {}: {}", fault.scene, frames, fault.what));
  }
  return lines;
}

void WindowWatch::scene(std::string name) {
  seen_->scene = std::move(name);
  seen_->frame = 0;
}

}  // namespace support
