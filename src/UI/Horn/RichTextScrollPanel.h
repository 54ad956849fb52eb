// The chat-like list of horns, and the two buttons that lead back to the newest.
#pragma once

#include <deque>

#include "Core/EventWrapper.h"
#include "UI/Horn/MultipleLine.h"
#include "UI/Lists/SlideModule.h"

/// Its origin is the middle of its bottom edge. A reader who has scrolled back keeps the place.
class RichTextScrollPanel : public engine::Node, public EventWrapper {
 public:
  RichTextScrollPanel(engine::Size size, int maxLines);

  void append(const MultipleLine::Segments& segments);

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }
  void stackBlocks();
  void onScroll();

  int maxLines_;
  engine::ScrollView* scrollView_;
  SlideModule* slider_;
  /// Oldest first.
  std::deque<MultipleLine*> blocks_;
  bool hasNewMessage_ = false;
};

class NewMessage : public engine::Node, public EventWrapper {
 public:
  NewMessage();

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }
  Node* addButton(const char* image, float y);

  Node* news_;
  Node* toNewest_;
};
