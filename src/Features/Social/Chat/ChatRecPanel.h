// The record tab of the chat window: the recent phrase lines as speech bubbles, newest at the bottom.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Scene/Node.h"

namespace engine {
class ScrollView;
}

class ChatRecPanel : public engine::Node {
 public:
  static constexpr int MOST_LINES = 20;

  ChatRecPanel();

  void setTextFontSize(int size) { fontSize_ = size; }
  void setTextLineWidth(int width) { lineWidth_ = width; }
  void displayChatInfo(const std::string& text, std::uint64_t userId);
  /// The player's own lines go without a name.
  static std::string getTextChat(const std::string& text, std::uint64_t userId);

  int bubbleCount() const { return static_cast<int>(bubbles_.size()); }
  float totalHeight() const { return totalHeight_; }
  bool isScrollable() const;

 private:
  engine::ScrollView* scroll_;
  std::vector<engine::Node*> bubbles_;
  float totalHeight_ = 0;
  int fontSize_ = 28;
  int lineWidth_ = 330;
};
