// The private rooms: their controller, their table and the rows that lead into them.
#include "Features/Privy/Install.h"

#include <fmt/format.h>

#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Privy/Hall/CreatePrivyMediator.h"
#include "Features/Privy/Hall/PrivyJoinDialog.h"
#include "Features/Privy/PrivyController.h"
#include "Features/Privy/Table/PrivyGameMediator.h"
#include "Features/Privy/Table/PrivyGameMenu.h"
#include "Features/Privy/Table/PrivyNoticeDialog.h"
#include "Game/RoomEntries.h"
#include "Game/TableModes.h"
#include "Models/AppModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RoomModel.h"
#include "Records/Cards.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Web/Rooms.h"

namespace {

/// The room's title: a practice room, the river's rule, the doubling of the stake, or a run of hands.
std::string privyTitle(const PKROOM& room) {
  if (room.costmode == PKROOM::PracticeCostMode) return "scenename/icon_scenename_practice.png";
  if (room.main5_river) return "scenename/acrossRiver.png";
  if (room.double_type) return "scenename/stimulus.png";
  return room.onebyone ? "scenename/privy_onebyone.png" : "scenename/privy.png";
}

/// The players' own room: they choose their seats and wait there, share the room's number, which the cloth names,
/// and keep the table. A practice room stakes no beans.
TableMode privyRoom() {
  TableMode mode;
  mode.staked = !models().getRoomModel()->isPractice();
  mode.attachedGames = mode.changesTable = mode.rewardPurchase = mode.playersComeAndGo = false;
  mode.sharesRoom = mode.keepsTable = true;
  mode.seating = Seating::Chosen;
  mode.result = ResultView::OwnRoom;
  mode.menuAddOn = PrivyGameMenu::NAME;
  mode.title = privyTitle;
  mode.badge = [](const PKROOM& room) { return std::string(room.onebyone ? RUN_BADGE : ""); };
  mode.caption = [](const PKROOM& room, int number) {
    return fmt::format("房间号 {}    底分 {}", number, room.base_point);
  };
  mode.roomNumber = [] { return models().getPrivyModel()->getPrivyId(); };
  mode.readyClock = false;
  // The banker's badge stands on the seat as soon as the bank is known.
  mode.bankerMarkDelay = 0;
  return mode;
}

/// In place of a room number: the private room in which the player is seated.
constexpr int OWN_PRIVY_ROOM = -65535;

/// A replay of a hand in a private room is named by what was at stake.
std::string replayCaption(const ZZVIDEOROOMINFO& room) {
  return room.costmode == PKROOM::PracticeCostMode ? "私人练习场" : "私人游戏豆";
}

}  // namespace

void installPrivy(Registry& registry) {
  registry.controller<PrivyController>();
  registry.mediator<CreatePrivyMediator>(CreatePrivyMediator::NAME);
  registry.companion(CreatePrivyMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Room, ROOMTYPE::Privy));
  registry.globalMediator<PrivyJoinMediator>(PrivyJoinMediator::NAME);
  registry.mediator<PrivyGameMediator>(PrivyGameMediator::NAME);
  registry.room(
      {.room = ROOMTYPE::Privy,
       .enter = [] { changeScene(SCENE_TYPE::Room, ROOMTYPE::Privy); },
       .links = {{INNER_TYPE::ToRoomList, 3, [] { selectRooms(card::kTwoDecks, PLAYTYPE::Classic, ROOMTYPE::Privy); }}},
       .table = privyRoom,
       .roomClearsView = true,
       .hallScenery = true,
       .tableHorn = true,
       .quickStartAfterRelief = false,
       .backAfterLogin = [] { dispatchEvent(EVT_PRIVY_JOINTABLE, OWN_PRIVY_ROOM); },
       .backAfterReconnect = &PrivyController::rejoinRoom,
       .practice = [](const PKROOM& room) { return room.costmode == PKROOM::PracticeCostMode; },
       .replayCaption = replayCaption,
       .replayShowsBeans = [](const ZZVIDEOROOMINFO& room) { return room.costmode != PKROOM::PracticeCostMode; },
       .backFromTable = [] { return true; },
       .noSeatNotice = PRIVY_ROOM_UNREACHABLE,
       .ownSeat = [](int seat) { models().getPrivyModel()->setCurrRealSeat(seat); },
       .tableTurnsToOwnSeat = true});
  registry.addOn(PrivyGameMenu::NAME, [](const Value&) { return create<PrivyGameMenu>(models().getTableMode()); });
  // For the notice mediator, which opens it from the table's horn button.
  registry.addOn<PrivyNoticeDialog>("PrivyNoticeDialog");
  registry.companion(PrivyGameMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::Privy));
}
