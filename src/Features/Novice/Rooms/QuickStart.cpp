/*
 * Chooses between a novice table and an ordinary room when quick start is pressed. The choice is
 * made afresh at each press from the course settings, the remembered play type and the purse.
 */
#include "Features/Novice/Rooms/QuickStart.h"

#include <algorithm>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/NoviceEvents.h"

namespace novice {

std::optional<PKROOM> quickStartRoom() {
  const GreenHandConfig config = models().getGreenHandModel()->getGreenHandConfig();
  if (!config.has_rookie_room || config.rooms.empty()) return std::nullopt;
  const int remembered = static_cast<int>(models().getLocalStorageModel()->getRecordPlayType());
  const auto same = std::ranges::find(config.rooms, remembered, &PKROOM::playtype);
  // The reference points into the local copy of the settings; returning copies the room out before
  // that copy goes.
  const PKROOM& room = same == config.rooms.end() ? config.rooms.front() : *same;
  const std::int64_t beans = models().getUserModel()->getMyGameInfo().money;
  if (beans < room.money_min || (room.money_max != -1 && beans > room.money_max)) return std::nullopt;
  return room;
}

void quickStart() {
  RemoteModel* remote = models().getRemoteModel();
  if (remote->getHallQuickEnterNewUserGuide()) {
    // The hint that points at the button has done its work.
    remote->setHallQuickEnterNewUserGuide(false);
    dispatchEvent(NTF_UPDATE_NAVIGATE_TTEM);
  }
  if (const std::optional<PKROOM> room = quickStartRoom()) {
    // The play type must be set before the event, because entering reads the current play type to
    // create the hand.
    models().setPlayType(static_cast<PLAYTYPE>(room->playtype));
    return dispatchEvent(EVT_ENTER_NEW_USER_GAME);
  }
  dispatchEvent(EVT_QUICK_ENTER);
}

}  // namespace novice
