// The offline game's controller, the offline table's and room's mediators and the record window.
#include "Core/Registry.h"
#include "Game/Offline/OfflineController.h"
#include "Game/Offline/OfflineGameMediator.h"
#include "Game/Offline/Room/OfflineRoomMediator.h"
#include "Game/Offline/Room/OfflineUserInfoLayer.h"

void installOffline(Registry& registry) {
  registry.controller<OfflineController>();
  registry.mediator<OfflineGameMediator>("OfflineGameMediator");
  registry.mediator<OfflineRoomMediator>("OfflineRoomMediator");
  registry.window<OfflineUserInfoLayer>(OfflineUserInfoLayer::MEDIATOR);
}
