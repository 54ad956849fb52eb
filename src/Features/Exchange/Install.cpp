// The props and the prize exchange: their controllers, windows and dialogs.
#include "Core/Registry.h"
#include "Features/Exchange/Prizes/ExchangeController.h"
#include "Features/Exchange/Prizes/ExchangeLayer.h"
#include "Features/Exchange/Prizes/ResultDialogs.h"

void installExchange(Registry& registry) {
  // The prize exchange: its window and dialogs go with the hall and leave with it.
  registry.controller<ExchangeController>();
  registry.mediator<ExchangeMediator>(ExchangeMediator::NAME);
  registry.mediator<ExchangeResultDialogMediator>(ExchangeResultDialogMediator::NAME);
  registry.mediator<GetFeeDialogMediator>(GetFeeDialogMediator::NAME);
  for (const char* name : {ExchangeMediator::NAME, ExchangeResultDialogMediator::NAME, GetFeeDialogMediator::NAME})
    registry.companion(name, CompanionPlace::withNavigation());
  // End of the prize exchange.
}
