// The props and the prize exchange: their controllers, windows and the add-ons that other areas ask for.
#include "Core/Registry.h"
#include "Features/Exchange/Prizes/ExchangeController.h"
#include "Features/Exchange/Prizes/ExchangeLayer.h"
#include "Features/Exchange/Prizes/ResultDialogs.h"

namespace {

/// The prize exchange: its window and dialogs go with the hall and leave with it.
void installPrizes(Registry& registry) {
  registry.controller<ExchangeController>();
  registry.mediator<ExchangeMediator>(ExchangeMediator::NAME);
  registry.mediator<ExchangeResultDialogMediator>(ExchangeResultDialogMediator::NAME);
  registry.mediator<GetFeeDialogMediator>(GetFeeDialogMediator::NAME);
  for (const char* name : {ExchangeMediator::NAME, ExchangeResultDialogMediator::NAME, GetFeeDialogMediator::NAME})
    registry.companion(name, CompanionPlace::withNavigation());
}

}  // namespace

void installExchange(Registry& registry) { installPrizes(registry); }
