// The offline game's controller, the offline table's and room's mediators, the record window, and the modes of the
// tables against the computer.
#include "Core/Registry.h"
#include "Game/Offline/OfflineController.h"
#include "Game/Offline/OfflineGameMediator.h"
#include "Game/Offline/Room/OfflineRoomMediator.h"
#include "Game/Offline/Room/OfflineUserInfoLayer.h"
#include "Game/TableModes.h"

namespace {

/// Against the computer, nothing is offered beside the table, and the computer plays at once, so the table shows its
/// marks without waiting.
TableMode localMode(std::string exitText) {
  TableMode mode = roomTableMode();
  mode.local = true;
  mode.attachedGames = mode.guessing = mode.playersComeAndGo = false;
  mode.bankerMarkDelay = 0;
  mode.mainSuitTipDelay = 1.6f;
  mode.exitText = std::move(exitText);
  return mode;
}

/// The offline game: the other hands may be laid open, and the hand is of the play type chosen for it.
TableMode offlineTable() {
  TableMode mode = localMode("离开游戏将结束本局，下次进入重新开始，确认离开吗？");
  mode.showsLevels = mode.bankerAnnounced = false;
  mode.offlinePlayType = mode.goOnline = true;
  mode.seating = Seating::Open;
  mode.exit = TableExit::EndLocalHand;
  return mode;
}

/// The guide's table, where the guide alone says what the player may press.
TableMode guideTable() {
  TableMode mode = localMode("确认离开吗？");
  mode.guided = true;
  mode.showsExperience = mode.viewCards = mode.dealAgain = mode.kick = false;
  mode.exit = TableExit::EndGuide;
  return mode;
}

constexpr int OFFLINE_RECORD_BUTTON = 14;

}  // namespace

void installOffline(Registry& registry) {
  registry.controller<OfflineController>();
  registry.mediator<OfflineGameMediator>("OfflineGameMediator");
  registry.mediator<OfflineRoomMediator>("OfflineRoomMediator");
  registry.window<OfflineUserInfoLayer>(OfflineUserInfoLayer::MEDIATOR);
  registry.tableMode(ROOMTYPE::Offline, offlineTable);
  registry.tableMode(ROOMTYPE::NewUserGuide, guideTable);
  registry.hallEntry({.button = OFFLINE_RECORD_BUTTON, .action = [] { openWindow(OfflineUserInfoLayer::MEDIATOR); }});
  registry.companion("OfflineRoomMediator", CompanionPlace::inScene(SCENE_TYPE::Room, ROOMTYPE::Offline));
  registry.companion("OfflineGameMediator", CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::Offline));
}
