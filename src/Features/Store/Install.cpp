// The store's controllers.
#include "Core/Registry.h"
#include "Features/Store/Payment/PayController.h"
#include "Features/Store/Shop/ShopController.h"

void installStore(Registry& registry) {
  registry.controller<PayController>();
  registry.controller<ShopController>();
}
