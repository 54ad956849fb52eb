// Runs of coloured text and any nodes, set in lines one after another.
#pragma once

#include "Platform/Engine/Scene/Node.h"

namespace engine {

/// Anchored at its centre. It takes the size of its content, whose pieces stand on each line's bottom.
class RichText : public Node {
 public:
  /// A width above 0 wraps the lines and is the node's width.
  explicit RichText(float wrapWidth = 0, float lineGap = 0);

  void addText(std::string_view text, float fontSize, Color color = Color::White);
  void addNode(Node* node);
  void addLineBreak();
  float wrapWidth() const { return wrapWidth_; }

  std::string shownText() const override { return text_; }

 private:
  struct Line {
    std::vector<RefPtr<Node>> pieces;
    Size size;
  };

  bool fits(float width) const;
  void append(Node* piece);
  void layOut();

  float wrapWidth_;
  float lineGap_;
  std::vector<Line> lines_{1};
  std::string text_;
};

}  // namespace engine
