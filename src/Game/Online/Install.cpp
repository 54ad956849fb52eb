// The online table's controllers and mediators, the hand flow the online model makes for each hand, and the modes
// of the tables in the rooms of the game server.
#include "Game/Online/Install.h"

#include <fmt/format.h>

#include "Core/Registry.h"
#include "Game/Online/Flow/OnlineGame.h"
#include "Game/Online/OnlineGameController.h"
#include "Game/Online/Table/GameServerMediator.h"
#include "Game/Online/Table/OnlineGameMediator.h"
#include "Game/Online/TableController.h"
#include "Game/RoomEntries.h"
#include "Game/TableModes.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Cards.h"
#include "Records/Events/HornEvents.h"
#include "Records/Web/Rooms.h"

namespace {

/// The badges of the rooms' levels, by the rooms' names.
std::string levelBadge(const PKROOM& room) {
  constexpr std::pair<std::string_view, const char*> levels[] = {
      {"新手场", "scenename/icon_scene_room_name_new.png"},
      {"高手场", "scenename/icon_scene_room_name_hight.png"},
      {"大师场", "scenename/icon_scene_room_name_master.png"}};
  for (const auto& [name, badge] : levels) {
    if (room.roomname == name) return badge;
  }
  return "";
}

/// The ordinary room: the cloth names the way to play, the room's level and its base stake, unless the stake floats.
TableMode onlineTable() {
  TableMode mode;
  mode.title = [](const PKROOM& room) { return playTitle(static_cast<PLAYTYPE>(room.playtype)); };
  mode.badge = levelBadge;
  mode.caption = [](const PKROOM& room, int) { return fmt::format("底分 {}", room.base_point); };
  mode.floatingStake = &PKROOM::floatingStake;
  return mode;
}

/// The rooms of the game server other than the ordinary one: nothing is offered beside the table.
TableMode withoutOffers() {
  TableMode mode;
  mode.attachedGames = mode.guessing = mode.playersComeAndGo = false;
  mode.floatingStake = &PKROOM::floatingStake;
  return mode;
}

/// Back to the room list of the way to play, where it has rooms.
bool backToOnlineRooms() {
  RoomModel* rooms = models().getRoomModel();
  const PLAYTYPE playType = models().getPlayType();
  const std::size_t count = rooms->getListRoomInfo(playType, ROOMTYPE::Online).size();
  if (count == 0) return false;
  rooms->setCurSelectType(count == 1 ? ROME_SELECT_TYPE::More : rooms->getRoomSelectByPlayType(playType));
  return true;
}

}  // namespace

void installOnlineTable(Registry& registry) {
  registry.controller<OnlineGameController>();
  registry.controller<TableController>();
  registry.mediator<OnlineGameMediator>("OnlineGameMediator");
  registry.mediator<GameServerMediator>("GameServerMediator");
  // The room lists of the three ways to play, by the links' choices.
  const auto rooms = [](int decks, PLAYTYPE play) { return [=] { selectRooms(decks, play, ROOMTYPE::Online); }; };
  registry.room({.room = ROOMTYPE::Online,
                 .enter = &enterOnlineRooms,
                 .links = {{INNER_TYPE::ToRoomList, 1, rooms(card::kTwoDecks, PLAYTYPE::Classic)},
                           {INNER_TYPE::ToRoomList, 2, rooms(card::kTwoDecks, PLAYTYPE::BottomUp)},
                           {INNER_TYPE::ToRoomList, 5, rooms(card::kOneDeck, PLAYTYPE::OneSet)}},
                 .table = onlineTable,
                 .roomClearsView = true,
                 .tableHorn = true,
                 .tableFoundLater = &PKROOM::floatingStake,
                 .backFromTable = &backToOnlineRooms,
                 .serverCloseOffersTable = true,
                 // A table that the game server found again while the player sat at the last one.
                 .tableMusicGoesOn = [] { return !models().getRoomModel()->getHallMatchTable(); }});
  registry.room({.room = ROOMTYPE::Attached,
                 .links = {{INNER_TYPE::Game, 5, [] { dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1); }}},
                 .table = withoutOffers,
                 .roomClearsView = true,
                 .tableFoundLater = &PKROOM::floatingStake});
  for (ROOMTYPE room : {ROOMTYPE::Online, ROOMTYPE::Attached}) {
    registry.companion("GameServerMediator", CompanionPlace::inScene(SCENE_TYPE::Room, room));
  }
  registry.companion("GameServerMediator", CompanionPlace::inScene(SCENE_TYPE::AttachedGame));
  registry.companion("OnlineGameMediator", CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::Online));
  // What the game server's troubles open at each of its tables.
  registry.companion("GameServerMediator",
                     CompanionPlace::atEveryTable([](const TableMode& mode) { return mode.dealtByServer(); }));
  registry.observe({.onLaunch = [] { models().getOnlineModel()->setHandFlowFactory(&OnlineGame::create); }});
}
