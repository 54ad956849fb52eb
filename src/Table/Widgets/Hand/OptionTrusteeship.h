// The bar that covers the own hand while the computer plays for the player, with the button that ends this.
#pragma once

#include "Platform/Engine/Widgets/Menu.h"
#include "Records/TableMode.h"

class OptionTrusteeship : public engine::Node {
 public:
  OptionTrusteeship(const TableMode& mode, engine::TapHandler onCancel);

  /// Grows to cover a hand of two rows.
  void updateHeight(engine::Size handSize);

 private:
  void addWarning(const TableMode& mode);

  engine::Node* shade_;
};
