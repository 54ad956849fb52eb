// The offline game's controller, the offline table's and room's mediators and the record window.
#include "Core/Registry.h"
#include "Game/Offline/OfflineController.h"
#include "Game/Offline/OfflineGameMediator.h"
#include "Game/Offline/Room/OfflineRoomMediator.h"
#include "Game/Offline/Room/OfflineUserInfoLayer.h"

namespace {

constexpr int OFFLINE_RECORD_BUTTON = 14;

}  // namespace

void installOffline(Registry& registry) {
  registry.controller<OfflineController>();
  registry.mediator<OfflineGameMediator>("OfflineGameMediator");
  registry.mediator<OfflineRoomMediator>("OfflineRoomMediator");
  registry.window<OfflineUserInfoLayer>(OfflineUserInfoLayer::MEDIATOR);
  registry.hallEntry({.button = OFFLINE_RECORD_BUTTON, .action = [] { openWindow(OfflineUserInfoLayer::MEDIATOR); }});
  registry.companion("OfflineRoomMediator", CompanionPlace::inScene(SCENE_TYPE::Room, ROOMTYPE::Offline));
  registry.companion("OfflineGameMediator", CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::Offline));
}
