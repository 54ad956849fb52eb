// The table's "more" button, and the row of side games and tasks that it unfolds to its left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/TableMenu.h"

struct TableMode;

struct ZZMENUVISIBLE {
  BUTTON_TYPE type;
  /// The bet entry has none: it is the betting wheel's own button, and absent without it.
  std::string image;
  bool visible = true;
};

/// A pressed entry is reported as VIEW_GAME_MENU. The menu hides itself while it has no entry to show.
class GameMoreMenu : public engine::Node, public EventWrapper {
 public:
  GameMoreMenu(const std::vector<ZZMENUVISIBLE>& entries, std::string_view image);

  /// A change folds the row.
  void setMenuVisible(BUTTON_TYPE type, bool visible);
  /// The button has a red dot while a visible entry has one.
  void setRedPointVisible(BUTTON_TYPE type, bool visible);
  void updateGuessCardLight(bool lit);
  /// Folds the row.
  void hide();
  /// The row unfolds with its top right corner at this point of the scene instead of beside the button.
  void unfoldFrom(engine::Point topRight);

 private:
  struct Entry {
    BUTTON_TYPE type;
    Node* button;
    Node* redDot = nullptr;
    bool red = false;
  };

  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

  void addEntry(const ZZMENUVISIBLE& entry);
  Entry* find(BUTTON_TYPE type);
  void resetMenuPos();
  void updateLightBg();
  void panelAction();
  bool onTouchBegan(const engine::Touch& touch);
  void onHiddenBet(const std::string& text);

  std::vector<Entry> entries_;
  Node* redDot_;
  Node* panel_;
  Node* guessLight_ = nullptr;
  std::optional<engine::Point> unfoldSpot_;
};

/// Whether the table offers the card guessing of the hand being played, and whether its light is on.
struct GuessOffer {
  bool offered = false;
  bool lit = false;
};
GuessOffer guessOffer(const TableMode& mode);
/// A task of the day, or for a member a member's task, has its reward waiting.
bool taskRewardDue();
