/*
 * Takes a chosen room from the card's event to the search for a table, if the login check lets it
 * pass, and shows or hides the waiting cover as entering proceeds.
 */
#include "Features/Hall/Rooms/RoomLevelMediator.h"

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/RoomEvents.h"
#include "UI/OnlineOnly.h"

void RoomLevelMediator::addObserver() {
  addEventListener(VIEW_ROOM_LEVEL, [](int roomId) {
    if (!requireLogin()) return;
    // Stored before the search is asked for, which carries no room id itself.
    models().getRoomModel()->setCurrentRoomId(roomId);
    dispatchEvent(EVT_MATCH_TABLE);
  });
  addEventListener(NTF_ENTER_BEGIN, &showWaiting);
  addEventListener(NTF_ENTER_FAILED, &hideWaiting);
  addEventListener(NTF_ENTER_FINISH, &hideWaiting);
}
