/*
 * Turns notices into calls on the home scene's entry layer. Two events rebuild the entries from
 * the models, and three carry a side game's download to the entry that shows it. The handlers do
 * nothing while no view is open.
 */
#include "Features/Hall/Home/RoomSelectMediator.h"

#include "Records/Events/RoomEvents.h"
#include "Records/Events/SideGameEvents.h"

void RoomSelectMediator::addObserver() {
  addEventListener(NTF_REFRESH_ROOM_PLAYERS, &RoomSelectMediator::rebuild);
  addEventListener(NTF_ATTACHED_GAME_STATE, &RoomSelectMediator::rebuild);
  addEventListener(NTF_DOWNLOAD_PROGRESS, &RoomSelectMediator::onDownloadProgress);
  addEventListener(NTF_ATTACHED_WAITING_UPDATE, &RoomSelectMediator::onDownloadWaiting);
  addEventListener(NTF_DOWNLOAD_RESULT, &RoomSelectMediator::onDownloadResult);
}

void RoomSelectMediator::rebuild() {
  if (view_) view_->updateRooms();
}

void RoomSelectMediator::onDownloadProgress(const SideGameProgress& notice) {
  if (!view_) return;
  // Repeated with each notice, so an entry that comes into view in mid-download is locked by the
  // next one. The result unlocks it.
  view_->setMenuItemEnable(notice.gameId, false);
  view_->updatePercent(notice.gameId, notice.percent, notice.text);
}

void RoomSelectMediator::onDownloadWaiting(const SideGameProgress& notice) {
  if (!view_) return;
  view_->setMenuItemEnable(notice.gameId, false);
  view_->updateWaiting(notice.gameId, notice.text);
}

void RoomSelectMediator::onDownloadResult(const SideGameResult& notice) {
  if (!view_) return;
  view_->setMenuItemEnable(notice.gameId, true);
  view_->setProcessVisible(notice.gameId, false);
}
