// The lower part of another player's card: the props to throw at that player, and how to throw them.
#pragma once

#include "Platform/Engine/Text/Label.h"
#include "Records/TableMode.h"

/// The target is the user of the card that was opened last. A tap on a prop always closes the card.
class InteractionPanel : public engine::Node {
 public:
  explicit InteractionPanel(const TableMode& mode);

 private:
  void addStrip(const TableMode& mode);
  /// A check box with its caption. `store` gets the new value.
  void addOption(const char* caption, float x, float touchWidth, bool checked, void (*store)(bool));
  void updatePropCost();

  engine::Label* cost_;
};
