// The props and the prize exchange: their controllers, windows and dialogs.
#include "Core/Registry.h"
#include "Features/Exchange/Prizes/ExchangeController.h"

void installExchange(Registry& registry) {
  // The prize exchange.
  registry.controller<ExchangeController>();
  // End of the prize exchange.
}
