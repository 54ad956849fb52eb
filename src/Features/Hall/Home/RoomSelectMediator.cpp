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

void RoomSelectMediator::onDownloadProgress(const Value& notice) {
  if (!view_) return;
  view_->setMenuItemEnable(notice["gameid"].asInt(), false);
  view_->updatePercent(notice["gameid"].asInt(), notice["percent"].asInt(), notice["des"].asString());
}

void RoomSelectMediator::onDownloadWaiting(const Value& notice) {
  if (!view_) return;
  view_->setMenuItemEnable(notice["gameid"].asInt(), false);
  view_->updateWaiting(notice["gameid"].asInt(), notice["des"].asString());
}

void RoomSelectMediator::onDownloadResult(const Value& notice) {
  if (!view_) return;
  view_->setMenuItemEnable(notice["gameid"].asInt(), true);
  view_->setProcessVisible(notice["gameid"].asInt(), false);
}
