// The props and the prize exchange: their controllers, windows and the add-ons that other areas ask for.
#include "Features/Exchange/Install.h"

#include "Core/Registry.h"
#include "Features/Exchange/Prizes/ExchangeController.h"
#include "Features/Exchange/Prizes/ExchangeLayer.h"
#include "Features/Exchange/Prizes/ResultDialogs.h"
#include "Features/Exchange/Props/PropController.h"
#include "Features/Exchange/Props/PropDialogs.h"
#include "Features/Exchange/Props/TimeProp.h"
#include "Features/Exchange/Props/UserPropLayer.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"

namespace {

constexpr int EXCHANGE_REPORT = 2201;

/// The prize exchange: its window and dialogs go with the hall and leave with it, and the hall's cell opens it.
void installPrizes(Registry& registry) {
  registry.controller<ExchangeController>();
  registry.mediator<ExchangeMediator>(ExchangeMediator::NAME);
  registry.mediator<ExchangeResultDialogMediator>(ExchangeResultDialogMediator::NAME);
  registry.mediator<GetFeeDialogMediator>(GetFeeDialogMediator::NAME);
  for (const char* name : {ExchangeMediator::NAME, ExchangeResultDialogMediator::NAME, GetFeeDialogMediator::NAME})
    registry.companion(name, CompanionPlace::withNavigation());
  registry.hallEntry(
      {.cell = NavigateCellType::Exchange, .report = EXCHANGE_REPORT, .analytics = "hall_exchange", .action = [] {
         dispatchEvent(EVT_GET_EXCHANG_FEE_INFO, 0);
       }});
}

/// The bag's button in the hall.
constexpr int BAG_BUTTON = 29;

void installProps(Registry& registry) {
  registry.controller<PropController>();
  registry.globalMediator<UsePropDialogMediator>(UsePropDialogMediator::NAME);
  registry.globalMediator<GetPropMediator>(GetPropMediator::NAME);
  registry.globalMediator<BuyPropSuccessMeditor>(BuyPropSuccessMeditor::NAME);
  // The timed props' strip at the tables where stakes run; a practice room is left out by the mediator.
  registry.mediator<TimePropMediator>(TimePropMediator::NAME);
  for (const ROOMTYPE room : {ROOMTYPE::Online, ROOMTYPE::GreenHand, ROOMTYPE::Privy})
    registry.companion(TimePropMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Game, room));
  // What the user centre shows of the props: its bag page and two dialogs.
  registry.addOn<UserPropLayer>("UserPropLayer");
  registry.addOn("StopPropTimeDialog", [](const Value& propId) { return create<StopPropTimeDialog>(propId.asInt()); });
  registry.addOn("UseEraseDialog", [](const Value& kind) { return create<UseEraseDialog>(kind.asInt()); });
  registry.hallEntry({.button = BAG_BUTTON, .action = [] { dispatchEvent(EVT_SHOW_USERCENTER_BAG); }});
}

}  // namespace

void installExchange(Registry& registry) {
  installPrizes(registry);
  installProps(registry);
}
