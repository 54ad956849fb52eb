// The help page: the rules of each variant, the level points, and about and feedback.
#pragma once

#include <cstdint>
#include <vector>

#include "Core/EventWrapper.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class ScrollView;
class Sprite;
class Label;
class MenuItem;
}  // namespace engine
class VerticalTabs;

/// The rules in pictures, a tab for each variant, with a practice game under the classic rules.
class RulePannel : public engine::Node, public EventWrapper {
 public:
  static constexpr engine::Size SIZE{1024, 586};

  RulePannel();

  int selected() const { return selected_; }
  void select(int tab);
  engine::ScrollView* scrollView() const { return scroll_; }
  /// On the first tab only.
  engine::Node* practiceButton() const { return practice_; }

 private:
  struct Tab {
    engine::MenuItem* item;
    engine::Sprite* ground;
    engine::Node* normal;
    engine::Node* chosen;
  };

  void onPlayMenuClick(int tab);
  void updateView();

  int selected_ = 1;
  engine::ScrollView* scroll_;
  std::vector<Tab> tabs_;
  engine::Node* practice_ = nullptr;
};

class HelpLayer : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr char MEDIATOR[] = "HelpMediator";
  enum TAB { Rules = 0, Points = 1, About = 2 };

  HelpLayer();

  void displayTagContent(int tab);
  int shownTab() const { return shown_; }

 private:
  void addAbout(engine::Node* content);
  void onMenuBackDoor();
  void leave();

  int shown_ = -1;
  VerticalTabs* tabs_;
  engine::Node* content_;
  bool leaving_ = false;
  int backDoorTaps_ = 0;
  std::int64_t lastBackDoorTap_ = 0;
};
