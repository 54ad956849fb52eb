/*
 * Shows one tab's content at a time under a common root, which is emptied and filled again at each
 * change of tab. Classic and bottom-up list rooms with a quick entry button, the attached tab
 * places an add-on from the registry, and the last tab lists further ways to play. Both kinds of
 * list go through one strip that makes its cards as they scroll into sight and removes them as
 * they leave it.
 */
#include "Features/Hall/Rooms/RoomLevelLayer.h"

#include <cmath>
#include <map>
#include <memory>

#include "Core/Bridge/Analytics.h"
#include "Core/Registry.h"
#include "Core/View/WindowUtil.h"
#include "Features/Hall/Entry/EntryFace.h"
#include "Features/Hall/Entry/PlayEntries.h"
#include "Features/Hall/Rooms/MorePlaysCard.h"
#include "Features/Hall/Rooms/RoomLevelItem.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/LocalStorageModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "UI/Bars/RoomTopMenu.h"
#include "UI/Lists/ScrollViewMenu.h"
#include "UI/Lists/TitleBtns.h"

using namespace engine;

namespace {

constexpr int REPORT_QUICK_ENTER = 2211;
constexpr Size CARD{225, 403};
constexpr float CARD_PITCH = 252;
constexpr float STRIP_MARGIN = 8.5;

/// The list of attached games brings this mediator with it.
void removeAttachedMediator() { AppView::getInstance()->removeMediator("AttachedMediator"); }

void onRoomCellButtonClick(PLAYERTYPE entry) {
  // The entry chosen and the count of its taps are written together.
  const util::ReaderWriter::Together oneWrite;
  models().getLocalStorageModel()->setMoreSelectPlayType(entry);
  reportEntryTap(RoomLevelLayer::NAME, entry);
}

}  // namespace

RoomLevelLayer::RoomLevelLayer() : root_(place(group()).at(device().center).scale(fitScale()).in(this)) {
  addTabs();
  place(create<RoomTopMenu>(TOPMENUTYPE::Online)).z(100).in(this);
  // Comes after addTabs(), because showing a tab also marks it in tabs_.
  onShowMenu(models().getRoomModel()->getCurSelectType());
}

void RoomLevelLayer::onExit() { removeAttachedMediator(); }

// Titles and ids run in parallel. The ids carry the tab's own value rather than its place in the
// list, so leaving out the attached tab does not shift the meaning of the one after it.
void RoomLevelLayer::addTabs() {
  const AppProtection* switches = AppProtection::getInstance();
  std::vector<std::string> titles;
  std::vector<int> ids;
  auto offer = [&](ROME_SELECT_TYPE tab, const char* title) {
    titles.emplace_back(title);
    ids.push_back(static_cast<int>(tab));
  };
  offer(ROME_SELECT_TYPE::Classic, "经典玩法");
  offer(ROME_SELECT_TYPE::BottomUp, "炒底玩法");
  if (switches->isShowAttached() || switches->isShowH5Game()) offer(ROME_SELECT_TYPE::Attached, "找刺激");
  offer(ROME_SELECT_TYPE::More, "更多玩法");

  auto onTitleClick = [this](int id) { onShowMenu(static_cast<ROME_SELECT_TYPE>(id)); };
  tabs_ = place(create<TitleBtnsVertical>(titles, onTitleClick, ids))
              .anchor(Anchor::Left)
              .scale(fitScale())
              .at(device().zeroXAdp, device().center.y - 21 * fitScale())
              .in(this);
}

void RoomLevelLayer::onShowMenu(ROME_SELECT_TYPE tab) {
  // Done on each change, since the tab being left may have brought the mediator; removing the
  // children alone would leave it registered.
  removeAttachedMediator();
  tabs_->setCurNum(static_cast<int>(tab));
  root_->removeChildren();
  switch (tab) {
    case ROME_SELECT_TYPE::Classic:
      return updateRooms(quickPlayType_ = PLAYTYPE::Classic);
    case ROME_SELECT_TYPE::BottomUp:
      return updateRooms(quickPlayType_ = PLAYTYPE::BottomUp);
    case ROME_SELECT_TYPE::Attached:
      return updateAttached();
    case ROME_SELECT_TYPE::More:
      return updateMoreGame();
    default:
      return updateRooms(PLAYTYPE::Classic);
  }
}

void RoomLevelLayer::updateRooms(PLAYTYPE playType) {
  auto rooms = models().getRoomModel()->getListRoomInfo(playType, ROOMTYPE::Online);
  // Without rooms the page stays empty, and the quick entry button is left out too.
  if (rooms.empty()) return;
  // Read before the list is moved into the lambda below. Calling size() among the same call's
  // arguments could find the list already emptied, as their order is not fixed.
  const int count = static_cast<int>(rooms.size());
  addStrip({-407, -231.5}, 1041, count,
           // The page's age is told in the frames' time: the cards made with the page are made at its opening, and
           // the first of them lights at once.
           [rooms = std::move(rooms), count, opened = engine::clock().frameSeconds()](int position) -> RefPtr<Node> {
             return create<RoomLevelItem>(rooms[position], position, count, engine::clock().frameSeconds() - opened);
           });
  addQuickEnter();
}

void RoomLevelLayer::updateAttached() {
  if (registry().has("AttachedGameList")) place(registry().createAddOn("AttachedGameList")).at(-419, -242).in(root_);
}

void RoomLevelLayer::updateMoreGame() {
  auto plays = models().getRoomModel()->getMoreRoomList();
  const int count = static_cast<int>(plays.size());
  addStrip({-419, -195.5}, 1021, count, [plays = std::move(plays)](int index) -> RefPtr<Node> {
    return create<MorePlaysCard>(plays[index], [entry = plays[index].playerType] { onRoomCellButtonClick(entry); });
  });
}

// Lays the cards out by index alone, so a card's place is known without making the others. The
// content is never narrower than the strip itself.
void RoomLevelLayer::addStrip(Point corner, float width, int count, std::function<RefPtr<Node>(int index)> card) {
  ScrollView* strip = place(create<ScrollView>(Size(width, CARD.height), Direction::Horizontal)).at(corner).in(root_);
  Menu* items = place(create<ScrollViewMenu>(strip)).in(strip->content());
  const float cardsWidth = count == 0 ? 0 : CARD_PITCH * (count - 1) + CARD.width;
  // A few cards that leave the strip half empty stand in its middle.
  const float first = std::max(STRIP_MARGIN, (width - cardsWidth) / 2);
  strip->setInnerSize({std::max(width, cardsWidth + 2 * STRIP_MARGIN), CARD.height});
  // Shared, so that copies of the handler work on one record of the cards now in the strip. The
  // pointers do not own the cards; an entry must go when its card is removed.
  auto shown = std::make_shared<std::map<int, Node*>>();
  auto fill = [strip, items, width, count, first, card = std::move(card), shown] {
    // The left edge of the visible part, measured from the first card's left edge.
    const float left = -strip->offset().x - first;
    // The first card whose right edge lies beyond the left of the view, and below it the last that
    // starts before the view's end. At an offset of -600 with a first of 8.5, left is 591.5: from
    // is 2, as card 1 ends at 477 and card 2 at 729, and in a width of 1041 to is 6, which starts
    // at 1512. With no cards to is -1 and nothing is made.
    const int from = std::max(0, static_cast<int>(std::floor((left - CARD.width) / CARD_PITCH)) + 1);
    const int to = std::min(count - 1, static_cast<int>(std::floor((left + width) / CARD_PITCH)));
    std::erase_if(*shown, [&](const auto& entry) {
      if (entry.first >= from && entry.first <= to) return false;
      entry.second->remove();
      return true;
    });
    for (int index = from; index <= to; ++index) {
      if (shown->contains(index)) continue;
      // Held here until the strip's menu has taken the card in; the map then keeps only the plain
      // pointer.
      RefPtr<Node> made = card(index);
      place(made).anchor(Anchor::BottomLeft).at(first + CARD_PITCH * index, 0).in(items);
      (*shown)[index] = made.get();
    }
  };
  // The first cards are made by hand, before any scrolling, and before the handler is moved away.
  fill();
  strip->setOnScroll(std::move(fill));
}

void RoomLevelLayer::addQuickEnter() {
  auto face = create<EntryFace>("home/btn_quick_enter_new.png");
  place(playing("Ani_pm_sr_quickstart")).at(-132, -31).in(face->inside());
  // The play type is read at the tap, not when the button is built.
  auto quickEnter = [this] {
    reportAction(REPORT_QUICK_ENTER);
    umeng::MobClickCpp::event("hall_quick_enter");
    dispatchEvent(EVT_QUICK_ENTER, static_cast<int>(quickPlayType_));
  };
  place(create<TintButton>(face, quickEnter)).anchor(Anchor::BottomLeft).at(302, -343).inMenuOf(root_);
}
