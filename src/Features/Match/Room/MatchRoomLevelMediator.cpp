/*
 * Shows the room tiles from the list the match model holds when the page is registered. A tile's
 * press goes on as an entry request only if requireLogin passes. The waiting sign goes up when an
 * entry begins and comes down whether it fails or finishes.
 */
#include "Features/Match/Room/MatchRoomLevelMediator.h"

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/RoomEvents.h"
#include "UI/OnlineOnly.h"

void MatchRoomLevelMediator::addObserver() {
  addEventListener(VIEW_ROOM_LEVEL, [](int roomId) {
    if (requireLogin()) dispatchEvent(EVT_COMMON_ENTER, roomId);
  });
  addEventListener(NTF_ENTER_BEGIN, &showWaiting);
  addEventListener(NTF_ENTER_FAILED, &hideWaiting);
  addEventListener(NTF_ENTER_FINISH, &hideWaiting);
  addEventListener(EVT_OPEN_MATCH_MILITARY_LAYER, [this] { record_.open(); });
  addEventListener(EVT_CLOSE_MATCH_MILITARY_LAYER, [this] { record_.close(); });
}

void MatchRoomLevelMediator::onRegister() {
  MatchModel* match = models().getMatchModel();
  match->setInMatchRoom(true);
  layer_.open();
  layer_->updateRooms(match->getMatchRoomInfo());
  layer_->setMatchButton();
}

// Undoes the flag that onRegister raised.
void MatchRoomLevelMediator::onRemove() { models().getMatchModel()->setInMatchRoom(false); }
