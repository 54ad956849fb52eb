// The side games: the betting wheel, with its entry buttons in the hall and at the table.
#include "Core/Registry.h"
#include "Features/SideGames/Wheel/BetButton.h"
#include "Features/SideGames/Wheel/BetController.h"
#include "Features/SideGames/Wheel/BetLayer.h"

void installSideGames(Registry& registry) {
  registry.controller<BetController>();
  registry.globalMediator<BetMediator>(BetMediator::NAME);
  registry.addOn(BetButton::ADD_ON,
                 [](const Value& animated) { return RefPtr<engine::Node>(create<BetButton>(animated.asBool())); });
  registry.addOn(BetPop::ADD_ON, [](const Value& argument) {
    return RefPtr<engine::Node>(create<BetPop>(argument["text"].asString(), argument["direction"].asInt()));
  });
}
