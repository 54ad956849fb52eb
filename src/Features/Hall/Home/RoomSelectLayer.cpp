/*
 * Lays out the main room entries, the button for more plays and, in the place of the last entry,
 * an attached game. updateRooms rebuilds them all, and updateExchange then turns the last cell
 * into the game at shown_. Download progress arrives by game id, and showsGame lets it through
 * only for the game on display.
 */
#include "Features/Hall/Home/RoomSelectLayer.h"

#include "Core/ScreenRequests.h"
#include "Core/View/WindowUtil.h"
#include "Features/Hall/Entry/EntryFace.h"
#include "Features/Hall/Entry/PlayEntries.h"
#include "Features/Hall/Home/RoomSelectCell.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/OnlineOnly.h"
#include "UI/Widgets/DownloadProgress.h"

using namespace engine;

namespace {

constexpr Point ENTRY_PLACES[] = {{0, 0}, {240, 0}, {496, 62}};
constexpr Point ATTACHED_PLACE{492, 77.5};
constexpr Point MORE_PLAYS_PLACE{490.5, -114};

/// Places are given from the centre of the first entry.
Point onScreen(Point place) { return Point(613 * device().scaleX, device().center.y) + place * fitScale(); }

void onRoomCellButtonClick(PLAYERTYPE entry) { reportEntryTap(RoomSelectLayer::NAME, entry); }

// A web game is entered like a room, by its entry report; another game first asks for its update
// configuration by id.
void onClickH5Attached(const ZZATTACHEDH5DATA& game) {
  if (!requireLogin()) return;
  if (game.isH5) {
    onRoomCellButtonClick(PLAYERTYPE::WebGame);
  } else {
    dispatchEvent(EVT_GET_UPDATE_CONFIG, game.gameId);
  }
}

void onRoomSelectMoreClick() {
  // Set before the scene changes, so that the new scene can read it.
  models().getRoomModel()->setCurSelectType(ROME_SELECT_TYPE::More);
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Attached);
}

}  // namespace

RoomSelectLayer::RoomSelectLayer()
    : content_(place(group()).in(this)),
      progress_(place(create<DownloadProgress>()).at(onScreen(ATTACHED_PLACE)).scale(fitScale()).hidden().in(this)) {
  updateRooms();
}

void RoomSelectLayer::onEnter() { dispatchEvent(EVT_WEB_ENTER_HALL_REFRESH); }

void RoomSelectLayer::onExit() { progress_->hideProcessTimer(); }

void RoomSelectLayer::updateRooms() {
  content_->removeChildren();
  // Must run before updateExchange, which moves and refills the cell that this leaves in third_.
  addEntries();
  addMorePlays();
  updateExchange();
}

void RoomSelectLayer::addEntries() {
  const RoomModel* rooms = models().getRoomModel();
  auto entries = rooms->getMainRoomList();
  const Point* where = ENTRY_PLACES;
  for (RoomSelectCellInfo& info : entries) {
    // Every entry but the last shows its number of players. The test compares addresses, so the
    // loop has to go by reference.
    if (&info != &entries.back()) info.label = std::to_string(rooms->getPlayersNum(info.playerType));
    auto cell = create<RoomSelectCell>(info, [entry = info.playerType] { onRoomCellButtonClick(entry); });
    // Overwritten on each pass, so it ends as the last cell. ENTRY_PLACES has room for three
    // entries at most.
    third_ = place(cell).scale(fitScale()).at(onScreen(*where++)).in(content_);
  }
}

void RoomSelectLayer::addMorePlays() {
  auto face = create<EntryFace>("home/btn_more_plays.png", "action/pm_fangpian_up.plist");
  place(create<TintButton>(face, onRoomSelectMoreClick))
      .scale(fitScale())
      .at(onScreen(MORE_PLAYS_PLACE))
      .inMenuOf(content_);
}

void RoomSelectLayer::updateExchange() {
  attached_ = models().getAttachedGameModel()->getExchangeBtnInfo();
  // The list may have become shorter: with shown_ at 2 and two games left, the first is shown
  // again.
  if (shown_ >= attached_.size()) shown_ = 0;
  // With no attached game the last entry stays as addEntries built it.
  if (attached_.empty()) return progress_->setVisible(false);

  third_->setPosition(onScreen(ATTACHED_PLACE));
  showAttached();
  if (attached_.size() < 2) return;
  auto exchange = LabelButton::createClickedGrayButton(
      "home/btn_hall_exchange_roomtype.png", [this] { onClickExchange(); }, true);
  // Read after showAttached, which may have resized the cell. A cell of 262 by 257 gives (113,
  // 76.5), and so (605, 154) from the first entry.
  const Point corner = third_->size().center() - Point(18, 52);
  place(exchange).scale(fitScale()).at(onScreen(ATTACHED_PLACE + corner)).inMenuOf(content_);
}

void RoomSelectLayer::showAttached() {
  const ZZATTACHEDH5DATA& game = attached_[shown_];
  // The handler keeps its own copy of the game, because attached_ is replaced at the next update.
  third_->updateView(
      game.iconPath, [game] { onClickH5Attached(game); }, game.animation, game.animationLow);
  // A web game has no download to show, so progress left from the game before it is hidden.
  if (game.isH5) progress_->setVisible(false);
}

void RoomSelectLayer::onClickExchange() {
  if (!requireLogin()) return;
  // Wraps round: three games go 0, 1, 2, 0. The list cannot be empty here, as the button is made
  // for two games or more.
  shown_ = (shown_ + 1) % attached_.size();
  showAttached();
}

bool RoomSelectLayer::showsGame(int gameId) const {
  // The empty test must come first, since the others index the list.
  return !attached_.empty() && !attached_[shown_].isH5 && attached_[shown_].gameId == gameId;
}

void RoomSelectLayer::updatePercent(int gameId, int percent, const std::string& text) {
  if (!showsGame(gameId)) return;
  // The value is set before the bar is shown, so an old one does not appear.
  progress_->setPercent(percent, text);
  progress_->setVisible(true);
}

void RoomSelectLayer::updateWaiting(int gameId, const std::string& text) {
  if (!showsGame(gameId)) return;
  progress_->setWaiting(text);
  progress_->setVisible(true);
}

void RoomSelectLayer::setProcessVisible(int gameId, bool visible) {
  if (showsGame(gameId)) progress_->setVisible(visible);
}

void RoomSelectLayer::setMenuItemEnable(int gameId, bool enabled) {
  // Acts on the button of the moment, as showAttached makes a new one at each exchange.
  if (showsGame(gameId)) third_->getBtn()->setEnabled(enabled);
}
