// Tab bars. A tap only reports the tab; the owner calls `setCurNum` when it shows the page.
#pragma once

#include "Platform/Engine/Views.h"

using TabHandler = std::function<void(int tab)>;

/// Two to four text tabs in a row, under a highlight that slides. Its origin is the bar's centre.
class TitleBtns : public engine::Node {
 public:
  TitleBtns(std::vector<std::string> titles, TabHandler onClick);

  /// Ignored while the highlight is still on its way.
  void setCurNum(int index);
  /// Makes the next `setCurNum` place the highlight at once.
  void setIsFirstShow(bool first) { firstShow_ = first; }
  void setRedPointVisible(int index, bool visible);

 private:
  float tabX(int index) const;

  std::vector<std::string> titles_;
  engine::Menu* menu_;
  std::vector<engine::MenuItem*> tabs_;
  std::vector<Node*> redDots_;
  Node* highlight_;
  engine::Label* currentTitle_;
  bool firstShow_ = false;
};

/// A column of tabs, each known by its position or by an id of its own.
class VerticalTabs : public engine::Node {
 public:
  void setCurNum(int id);

 protected:
  struct Style {
    engine::Size cell;
    float gap;
    const char* normalImage;
    const char* normalFont;
    const char* currentImage;
  };

  VerticalTabs(const Style& style, const std::vector<std::string>& titles, TabHandler onClick,
               const std::vector<int>& ids);

 private:
  struct Tab {
    engine::MenuItem* item;
    engine::Sprite* ground;
    engine::Label* title;
  };

  Style style_;
  std::vector<Tab> tabs_;
  int current_ = 0;
};

/// The large tabs of the shop, the exchange and the room levels.
class TitleBtnsVertical : public VerticalTabs {
 public:
  TitleBtnsVertical(const std::vector<std::string>& titles, TabHandler onClick, const std::vector<int>& ids = {});
};

/// The spaced tabs of the rankings, the user centre and the help.
class TitleBtnsVerticalYellow : public VerticalTabs {
 public:
  TitleBtnsVerticalYellow(const std::vector<std::string>& titles, TabHandler onClick);
};
