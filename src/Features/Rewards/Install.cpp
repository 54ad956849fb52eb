// The rewards' controllers and mediators.
#include "Core/Registry.h"
#include "Features/Rewards/Awards/AwardLayerMediator.h"
#include "Features/Rewards/SignIn/SignController.h"
#include "Features/Rewards/SignIn/SignMediator.h"
#include "Features/Rewards/Tasks/TaskCompleteMediator.h"
#include "Features/Rewards/Tasks/TaskController.h"
#include "Features/Rewards/Tasks/TaskMediator.h"
#include "Features/Rewards/Tasks/TaskOpenVipMediator.h"

void installRewards(Registry& registry) {
  registry.controller<TaskController>();
  registry.controller<SignController>();
  registry.globalMediator<AwardLayerMediator>(GetAwardAnimateLayer::MEDIATOR);
  registry.globalMediator<TaskCompleteMediator>(TaskCompleteLayer::MEDIATOR);
  registry.globalMediator<TaskOpenVipMediator>(TaskOpenVipMediator::NAME);
  registry.globalMediator<TaskMediator>(TaskMediator::NAME);
  // The hall's sign-in: its button, its pop-up and the links to it.
  registry.mediator<SignMediator>(SignLayer::MEDIATOR);
  registry.companion(SignLayer::MEDIATOR, CompanionPlace::withNavigation());
}
