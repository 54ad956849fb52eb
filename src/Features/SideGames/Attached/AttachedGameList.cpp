/*
 * Lays the attached games out as one row of icons and shows on them how their downloads stand. The
 * row is built once, in the constructor: script games first, each kept by id with its button and
 * ring, then the web games, which are not kept. A tap sends out an event with the game's id.
 * AttachedMediator works the other way, turning progress, waiting and result notices into calls on
 * the list.
 */
#include "Features/SideGames/Attached/AttachedGameList.h"

#include "Models/AppProtection.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Lists/ScrollViewMenu.h"
#include "UI/Widgets/DownloadProgress.h"

using namespace engine;

namespace {

constexpr const char* PLACEHOLDER = "button/btn_attached_game.png";
constexpr float FIRST_X = 82;
constexpr float GAP = 144;
/// From the third icon on the row closes up.
constexpr float CLOSER = 60;
/// A row wider than the list scrolls, and starts this far in.
constexpr float SCROLL_MARGIN = 50;

/// The game's own picture once it has arrived, the stand-in before.
RefPtr<TintButton> icon(const std::string& address, TapHandler onTap) {
  const Size size = sprite(PLACEHOLDER)->size();
  auto picture = group(size);
  ImageLoader::getInstance()->loadImage(picture, address, Anchor::BottomLeft, PLACEHOLDER, {}, size);
  auto button = create<TintButton>(picture, std::move(onTap));
  button->setPressedTint({166, 166, 166});
  return button;
}

}  // namespace

AttachedGameList::AttachedGameList(std::vector<ZZATTACHEDGAMEINFO> games, std::vector<ZZATTACHEDH5INFO> h5Games)
    : Node(SIZE), games_(std::move(games)), h5Games_(std::move(h5Games)) {
  setCascadesOpacity(true);
  initView();
}

void AttachedGameList::initView() {
  auto strip = create<ScrollView>(SIZE, Direction::Horizontal);
  strip->setBounces(true);
  Menu* items = place(create<ScrollViewMenu>(strip.get())).in(strip->content());
  float x = FIRST_X;
  int count = 0;
  auto addIcon = [&](RefPtr<TintButton> button) {
    if (count > 0) x += GAP;
    // The shift is not taken off x, so only the gap between the second and third icon shrinks.
    // With icons 100 wide the left edges are 82, 326, 510 and 754: gaps of 144, 84 and 144.
    const float left = count < 2 ? x : x - CLOSER;
    place(button).anchor(Anchor::Left).at(left, SIZE.height / 2).in(items);
    x += button->width();
    ++count;
    return button.get();
  };

  // The switches are read while the row is built. Script games that are switched off get no map
  // entry, so later notices about them change nothing.
  const AppProtection* switches = AppProtection::getInstance();
  if (switches->isShowAttached()) {
    for (const ZZATTACHEDGAMEINFO& game : games_) {
      MenuItem* item = addIcon(icon(game.icon_url, [id = game.id] { dispatchEvent(EVT_GET_UPDATE_CONFIG, id); }));
      item->setEnabled(game.active);
      menuItems_[game.id] = item;
      progressBars_[game.id] = place(create<DownloadProgress>()).hidden().centeredIn(item);
    }
  }
  if (switches->isShowH5Game()) {
    for (const ZZATTACHEDH5INFO& game : h5Games_)
      addIcon(icon(game.icon_url, [id = game.id] { dispatchEvent(EVT_ATTACHED_H5_LAUNCH, id); }));
  }

  // x has reached the end of the row. At 1000, more than the list's 981, the content becomes 1050
  // wide and the icons start 50 in; at 600 the strip itself is 600 wide and cannot be dragged.
  Size inner{x, SIZE.height};
  if (x > SIZE.width) {
    inner.width += SCROLL_MARGIN;
    items->setPosition(SCROLL_MARGIN, 0);
  } else {
    strip->setTouchEnabled(false);
  }
  strip->setSize(std::min(x, SIZE.width), SIZE.height);
  strip->setInnerSize(inner);
  // A lone icon's strip is centred left of the middle, at 490.5 - 126 = 364.5.
  const float centre = count == 1 ? SIZE.width / 2 - 126 : SIZE.width / 2;
  place(strip).anchor(Anchor::Center).at(centre, SIZE.height / 2).in(this);
}

void AttachedGameList::onExit() {
  run(act::fadeOut(0.5));
  for (auto& [id, ring] : progressBars_) ring->hideProcessTimer();
}

MenuItem* AttachedGameList::menuItem(int gameId) const {
  auto item = menuItems_.find(gameId);
  return item == menuItems_.end() ? nullptr : item->second;
}

DownloadProgress* AttachedGameList::progressBar(int gameId) const {
  auto ring = progressBars_.find(gameId);
  return ring == progressBars_.end() ? nullptr : ring->second;
}

void AttachedGameList::setMenuItemEnable(int gameId, bool enabled) {
  if (MenuItem* item = menuItem(gameId)) item->setEnabled(enabled);
}

void AttachedGameList::setProcessVisible(int gameId, bool visible) {
  if (DownloadProgress* ring = progressBar(gameId)) ring->setVisible(visible);
}

void AttachedGameList::updatePercent(int gameId, int percent, const std::string& text) {
  if (DownloadProgress* ring = progressBar(gameId)) {
    ring->setPercent(percent, text);
    ring->setVisible(true);
  }
}

void AttachedGameList::updateWaiting(int gameId, const std::string& text) {
  if (DownloadProgress* ring = progressBar(gameId)) {
    ring->setWaiting(text);
    ring->setVisible(true);
  }
}

void AttachedMediator::addObserver() {
  // The button is off while its game downloads or waits, so a tap cannot ask for the same game
  // again; the result notice turns it back on.
  addEventListener(NTF_DOWNLOAD_PROGRESS, [this](const SideGameProgress& notice) {
    view_->setMenuItemEnable(notice.gameId, false);
    view_->updatePercent(notice.gameId, notice.percent, notice.text);
  });
  addEventListener(NTF_ATTACHED_WAITING_UPDATE, [this](const SideGameProgress& notice) {
    view_->setMenuItemEnable(notice.gameId, false);
    view_->updateWaiting(notice.gameId, notice.text);
  });
  addEventListener(NTF_DOWNLOAD_RESULT, [this](const SideGameResult& notice) {
    view_->setMenuItemEnable(notice.gameId, true);
    view_->setProcessVisible(notice.gameId, false);
  });
}

void AttachedMediator::onRemove() {
  if (view_) view_->remove();
  view_ = nullptr;
}
