/*
 * Answers one event by sending out the requests for player numbers, mail count and, for a comeback
 * user, the comeback information.
 */
#include "Features/Hall/Refresh/RefreshDataController.h"

#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/UserComebackModel.h"
#include "Models/Social/MailModel.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SocialEvents.h"

namespace {

constexpr int COMEBACK_WITHOUT_DIALOG = 0;

}  // namespace

RefreshDataController::RefreshDataController() : Controller("RefreshDataController") {
  route(EVT_WEB_ENTER_HALL_REFRESH, &RefreshDataController::webEnterHallRefreshData);
}

// It keeps no time of its own: a repeated event sends the requests again for as long as the mail
// model still calls itself freshable.
void RefreshDataController::webEnterHallRefreshData() {
  // The age of the mail stands for the age of all three.
  if (!models().getRemoteModel()->isOnline() || !models().getMailModel()->isFreshable()) return;
  dispatchEvent(EVT_GET_PLAYERS_NUM);
  dispatchEvent(EVT_MAIL_UPDATE_COUNT);
  if (models().getUserComebackModel()->getIsComebackUser()) {
    dispatchEvent(EVT_GET_USERCOMEBACK_INFO, COMEBACK_WITHOUT_DIALOG);
  }
}
