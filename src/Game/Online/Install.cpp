// The online table's controllers and mediators, and the hand flow the online model makes for each hand.
#include "Core/Registry.h"
#include "Game/Online/Flow/OnlineGame.h"
#include "Game/Online/OnlineGameController.h"
#include "Game/Online/Table/GameServerMediator.h"
#include "Game/Online/Table/OnlineGameMediator.h"
#include "Game/Online/TableController.h"
#include "Models/AppModel.h"
#include "Net/Socket/OnlineModel.h"

void installOnlineTable(Registry& registry) {
  registry.controller<OnlineGameController>();
  registry.controller<TableController>();
  registry.mediator<OnlineGameMediator>("OnlineGameMediator");
  registry.mediator<GameServerMediator>("GameServerMediator");
  for (ROOMTYPE room : {ROOMTYPE::Online, ROOMTYPE::Attached}) {
    registry.companion("GameServerMediator", CompanionPlace::inScene(SCENE_TYPE::Room, room));
  }
  registry.companion("GameServerMediator", CompanionPlace::inScene(SCENE_TYPE::AttachedGame));
  registry.companion("OnlineGameMediator", CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::Online));
  registry.companion("GameServerMediator", CompanionPlace::atTable(ROOMTYPE::Online));
  registry.observe({.onLaunch = [] { models().getOnlineModel()->setHandFlowFactory(&OnlineGame::create); }});
}
