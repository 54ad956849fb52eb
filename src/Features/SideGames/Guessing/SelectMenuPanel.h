// The drop-down lists of the card guessing: a panel of choices that slides up out of its clipped area and back.
#pragma once

#include <string>
#include <vector>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"

/// One panel's choices and look.
struct ZZSELECTMENUOBJ {
  /// What each choice reports.
  std::vector<int> values;
  std::vector<std::string> names;
  engine::Size menuSize;
  engine::Size viewSize;
  std::string image;
  engine::Color color = engine::Color::White;
  int fontSize = 28;
  /// Between the buttons, and from the panel's foot to the first, which is the lowest.
  int spacing = 0;
  int offset = 0;
};

/// A choice reports its value; a tap beside the open panel reports NO_CHOICE.
class SelectMenuPanel : public engine::Node {
 public:
  static constexpr int NO_CHOICE = -0xffff;

  SelectMenuPanel();

  void updateSelectInfo(const ZZSELECTMENUOBJ& description, Event<int> selected, Event<> closed = {});
  void initTriangleView(float rotation, engine::Point anchor, engine::Point position);
  void setBgOpacity(float fraction);
  /// Opens a closed panel and closes an open one.
  void doAnimation();
  bool isOpen() const;
  const engine::Node* background() const { return background_; }

 private:
  void open();
  void close();
  void choose(int value);

  engine::Node* clip_;
  engine::Node* background_ = nullptr;
  engine::Node* triangle_ = nullptr;
  engine::TouchListener* touches_;
  Event<int> selected_;
  Event<> closed_;
  bool closing_ = false;
};
