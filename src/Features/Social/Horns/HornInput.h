// What the chat card and the horn window share: the broadcast input with its draft, and the horn icon that wiggles
// and shows how many horns the player holds.
#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Base/Geometry.h"

namespace engine {
class EditBox;
class Label;
class Node;
}  // namespace engine

namespace horns {

/// Forever: a short shake, then ten seconds still.
engine::Action wiggle();
int held();

/// Where the row's parts go in the card's space.
struct InputRowLook {
  engine::Size background;
  engine::Point backgroundAt;  // its left end
  engine::Size box;
  float boxInset;  // from the background's left end
  engine::Point hornAt;
  engine::Point badgeAt;  // in the horn's space
};

class InputRow {
 public:
  /// A silent horn leaves the click to its owner.
  InputRow(engine::Node* card, const InputRowLook& look, std::function<void()> onHorn, bool silentHorn);

  engine::EditBox* edit() const { return edit_; }
  std::string text() const;
  /// Puts a horn's words into the box, and keeps them as the draft.
  void setWords(const std::string& words);
  void updateCount();

 private:
  engine::EditBox* edit_;
  engine::Node* badge_;
  engine::Label* count_;
};

}  // namespace horns
