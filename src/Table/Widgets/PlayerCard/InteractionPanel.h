// The lower part of another player's card: the props to throw at that player, and how to throw them.
#pragma once

#include <cstdint>

#include "Platform/Engine/Text/Label.h"
#include "Records/TableMode.h"

/// A tap on a prop always closes the card.
class InteractionPanel : public engine::Node {
 public:
  /// `target` is the user of the card.
  InteractionPanel(const TableMode& mode, std::uint64_t target);

 private:
  void addStrip(const TableMode& mode);
  /// A check box with its caption. `store` gets the new value.
  void addOption(const char* caption, float x, float touchWidth, bool checked, void (*store)(bool));
  void updatePropCost();

  std::uint64_t target_;
  engine::Label* cost_;
};
