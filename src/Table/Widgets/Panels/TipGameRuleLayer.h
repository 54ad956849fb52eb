// The banner in the middle of the table that explains a rule.
#pragma once

#include "Platform/Engine/Text/Label.h"

class TipGameRuleLayer : public engine::Layer {
 public:
  TipGameRuleLayer();

  void show(std::string text, std::string caption);
  void clear() { panel_->setVisible(false); }

 private:
  engine::Node* panel_;
  engine::Label* textLabel_;
  engine::Label* captionLabel_;
};
