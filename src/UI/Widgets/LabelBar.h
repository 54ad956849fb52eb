// A text on a bar that grows with it.
#pragma once

#include "Platform/Engine/Text/Label.h"

/// Anchored at its bottom left, as high as its picture and never narrower.
class LabelBar : public engine::Node {
 public:
  LabelBar(int minWidth, engine::Align alignment, std::string_view background, std::string text, int fontSize,
           int margin, bool outline = false);

  void updateText(std::string text);
  void updateColor(engine::Color color) { label_->setColor(color); }
  engine::Label* getTextLabel() const { return label_; }

 private:
  Node* background_;
  engine::Label* label_;
  float margin_;
  float minWidth_;
};
