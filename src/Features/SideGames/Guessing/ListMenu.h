// A button of a picture, a text and a small icon after it, centred together, that greys while pressed.
#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Scene/Node.h"

namespace engine {
class Label;
}

class ListMenu : public engine::Node {
 public:
  using Tapped = std::function<void(ListMenu*)>;

  /// `gap` lies between the text and the icon; a negative one pulls them together.
  ListMenu(std::string text, std::string_view background, float fontSize, engine::Size size, float gap,
           RefPtr<engine::Node> icon, Tapped tapped);

  /// Null leaves the icon's place empty.
  void update(RefPtr<engine::Node> icon);
  void setText(std::string text, engine::Point anchor, float textX, float iconX);
  std::string text() const;

 private:
  engine::Node* iconHolder_;
  engine::Label* label_;
  Tapped tapped_;
};
