// The offline game's controller, the offline table's and room's mediators, the record window, and the modes of the
// tables against the computer.
#include "Core/Registry.h"
#include "Game/Offline/OfflineController.h"
#include "Game/Offline/OfflineGameMediator.h"
#include "Game/Offline/Room/OfflineRoomMediator.h"
#include "Game/Offline/Room/OfflineUserInfoLayer.h"
#include "Game/TableModes.h"

namespace {

TableMode localMode(bool guided, std::string exitText) {
  TableMode mode = roomTableMode();
  mode.local = true;
  mode.guided = guided;
  // The computer plays at once, so the table shows its marks without waiting.
  mode.bankerMarkDelay = 0;
  mode.mainSuitTipDelay = 1.6f;
  mode.exitText = std::move(exitText);
  return mode;
}

constexpr int OFFLINE_RECORD_BUTTON = 14;

}  // namespace

void installOffline(Registry& registry) {
  registry.controller<OfflineController>();
  registry.mediator<OfflineGameMediator>("OfflineGameMediator");
  registry.mediator<OfflineRoomMediator>("OfflineRoomMediator");
  registry.window<OfflineUserInfoLayer>(OfflineUserInfoLayer::MEDIATOR);
  registry.tableMode(ROOMTYPE::Offline,
                     [] { return localMode(false, "离开游戏将结束本局，下次进入重新开始，确认离开吗？"); });
  registry.tableMode(ROOMTYPE::NewUserGuide, [] { return localMode(true, "确认离开吗？"); });
  registry.hallEntry({.button = OFFLINE_RECORD_BUTTON, .action = [] { openWindow(OfflineUserInfoLayer::MEDIATOR); }});
  registry.companion("OfflineRoomMediator", CompanionPlace::inScene(SCENE_TYPE::Room, ROOMTYPE::Offline));
  registry.companion("OfflineGameMediator", CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::Offline));
}
