/*
 * Registers the two mediators of an online table under the names that identify them.
 */
#include "Core/Registry.h"
#include "Game/Online/Table/GameServerMediator.h"
#include "Game/Online/Table/OnlineGameMediator.h"

void installOnlineTable(Registry& registry) {
  registry.mediator<OnlineGameMediator>("OnlineGameMediator");
  registry.mediator<GameServerMediator>("GameServerMediator");
}
