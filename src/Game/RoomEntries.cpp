/*
 * Leads the player into rooms by storing the choice in the models and then sending the event or
 * changing the scene that uses it.
 */
#include "Game/RoomEntries.h"

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/RoomModel.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/RoomEvents.h"

void selectRooms(int decks, PLAYTYPE playType, ROOMTYPE rooms) {
  models().getGameModel()->setPokerSet(decks);
  if (playType != PLAYTYPE::None) models().setPlayType(playType);
  dispatchEvent(EVT_SELECT_ROOMTYPE, rooms);
}

// One room skips the list: its id is set before EVT_MATCH_TABLE because
// TableController::onMatchTable reads it. With no rooms, nothing happens.
void enterOnlineRooms() {
  RoomModel* model = models().getRoomModel();
  const PLAYTYPE playType = models().getPlayType();
  const auto rooms = model->getListRoomInfo(playType, ROOMTYPE::Online);
  if (rooms.size() == 1) {
    model->setCurrentRoomId(rooms.front().roomid);
    dispatchEvent(EVT_MATCH_TABLE);
  } else if (!rooms.empty()) {
    model->setCurSelectType(model->getRoomSelectByPlayType(playType));
    changeScene(SCENE_TYPE::Room, ROOMTYPE::Online);
  }
}
