// Opens the shop on the tab asked for; at a table, the quick purchase of beans or coins in its place.
#pragma once

#include "Core/Mediator.h"
#include "Features/Store/Shop/ShopLayer.h"
#include "Records/Events/HallEvents.h"

class ShopMediator : public Mediator {
 public:
  ShopLayer* shop() const { return shop_.get(); }

 private:
  void addObserver() override;
  void onRemove() override { onClose(); }

  void onOpen(const ShopWindow& request);
  void onClose();

  WindowSlot<ShopLayer> shop_{this, LAYER_WINDOW};
};
