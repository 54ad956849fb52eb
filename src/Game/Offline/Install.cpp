// The offline game's controller, the offline table's and room's mediators, the record window, and the mode of the
// offline table.
#include "Game/Offline/Install.h"

#include "Core/Registry.h"
#include "Game/Offline/OfflineController.h"
#include "Game/Offline/OfflineGameMediator.h"
#include "Game/Offline/Room/OfflineRoomMediator.h"
#include "Game/Offline/Room/OfflineUserInfoLayer.h"
#include "Game/TableModes.h"
#include "Models/AppModel.h"
#include "Models/OfflineModel.h"
#include "Records/Events/OfflineEvents.h"
#include "Records/Events/RoomEvents.h"

namespace {

/// The offline game: the other hands may be laid open, and the hand is of the play type chosen for it, which the
/// cloth names.
TableMode offlineTable() {
  TableMode mode = localTableMode("离开游戏将结束本局，下次进入重新开始，确认离开吗？");
  mode.title = [](const PKROOM&) {
    const PLAYTYPE chosen = models().getOfflineModel()->getOfflinePlayType();
    return playTitle(chosen == PLAYTYPE::None ? PLAYTYPE::Classic : chosen);
  };
  mode.badge = [](const PKROOM&) { return std::string(RUN_BADGE); };
  mode.showsLevels = mode.bankerAnnounced = false;
  mode.offlinePlayType = mode.goOnline = true;
  mode.seating = Seating::Open;
  mode.exit = TableExit::EndLocalHand;
  return mode;
}

constexpr int OFFLINE_RECORD_BUTTON = 14;

}  // namespace

void installOffline(Registry& registry) {
  registry.controller<OfflineController>();
  registry.mediator<OfflineGameMediator>("OfflineGameMediator");
  registry.mediator<OfflineRoomMediator>("OfflineRoomMediator");
  registry.window<OfflineUserInfoLayer>(OfflineUserInfoLayer::MEDIATOR);
  // Every choice of the room list that no other row names leads here too.
  const auto enter = [] { dispatchEvent(EVT_SELECT_ROOMTYPE, ROOMTYPE::Offline); };
  registry.room({.room = ROOMTYPE::Offline,
                 .enter = [] { dispatchEvent(EVT_ENTER_ROOM_OFFLINE); },
                 .links = {{INNER_TYPE::Game, 0, enter}, {INNER_TYPE::ToRoomList, {}, enter}},
                 .table = offlineTable,
                 .hallScenery = true,
                 .playsLocally = true,
                 .beginnerRuleTip = false});
  registry.hallEntry({.button = OFFLINE_RECORD_BUTTON, .action = [] { openWindow(OfflineUserInfoLayer::MEDIATOR); }});
  registry.companion("OfflineRoomMediator", CompanionPlace::inScene(SCENE_TYPE::Room, ROOMTYPE::Offline));
  registry.companion("OfflineGameMediator", CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::Offline));
}
