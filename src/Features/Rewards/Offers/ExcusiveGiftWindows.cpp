/*
 * Builds the exclusive gift list and the detail window of one gift, and the mediators that open
 * them. When a check finishes, the list mediator opens the list, which makes one tile for each
 * gift in ExcusiveGiftModel. A tile's button stores its gift as the model's current one and opens
 * the detail window, whose mediator reads that gift back. The claim button there only sends an
 * event; the detail mediator reacts to the outcome. Both windows take their opening animation and
 * their closing by touch or Back key from the shared base.
 */
#include "Features/Rewards/Offers/ExcusiveGiftWindows.h"

#include <fmt/format.h>

#include "Core/ScreenRequests.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/GiftTable.h"
#include "Models/Config/PropTable.h"
#include "Models/Rewards/ExcusiveGiftModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/PageScrollView.h"
#include "UI/Lists/ScrollViewMenu.h"

using namespace engine;

namespace {

constexpr Color TITLE{255, 222, 0}, NAME_INK{73, 53, 33}, HEADING{230, 205, 52};
constexpr float TILE_STEP = 270, LIST_HEIGHT = 424;
constexpr Size CELL{137, 146};

// Builds one reward cell for the page grid. Beans use a fixed picture, and any other prop takes
// its icon from the prop table by id.
RefPtr<Node> contentCell(const EXCUSIVEGIFTITEM& item) {
  auto cell = group(CELL);
  place(sprite("common/bg_reward_blue.png")).at(CELL.center()).in(cell);
  const std::string icon = item.id == PropId::Beans ? "props/icon_money_2.png" : config::getPropIconFile(item.id);
  place(sprite(icon)).at(CELL.width / 2, CELL.height / 2 + 12).scale(0.72f).in(cell);
  place(styledLabel(fmt::format("x{}", item.num), "txt/txt_prop_blue.fnt"))
      .anchor(Anchor::Bottom)
      .at(CELL.width / 2, CELL.height / 2 - 62)
      .scale(0.78f)
      .kerning(1)
      .in(cell);
  return cell;
}

}  // namespace

ExcusiveGiftWindow::ExcusiveGiftWindow() {
  // close() is pure virtual in this class, so it must not be called from this constructor itself.
  // The lambda runs later, when the derived window is complete and its override is reached.
  listenToBack([this] {
    close();
    return true;
  });
}

void ExcusiveGiftWindow::setBackground(Node* background) { background_ = background; }

void ExcusiveGiftWindow::onEnter() {
  ModalLayer::onEnter();
  // The layer starts invisible and fades to 147, which leaves the scene behind it dimmed and not
  // hidden.
  setOpacity(0);
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  // Opacity has to cascade to the descendants, or the panel's labels and buttons would not fade in
  // together with the background.
  EffectUtil::setEnableRecursiveCascading(background_, true);
  // The scale settles from 1.05 times the fitted size to fitScale(), the scale that the derived
  // constructors gave the background.
  EffectUtil::doFadeInAndScaleTo(background_, 0.3f, 255, 1.05f * fitScale(), fitScale());
}

void ExcusiveGiftWindow::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

bool ExcusiveGiftWindow::onTouchBegan(const Touch& touch) {
  // Only the start of the touch is recorded here. A drag that begins on the panel and ends outside
  // therefore doesn't close the window, and neither does one that goes the other way.
  beganOutside_ = !background_->worldBox().contains(touch.location);
  return true;
}

void ExcusiveGiftWindow::onTouchEnded(const Touch& touch) {
  if (beganOutside_ && !background_->worldBox().contains(touch.location)) close();
}

// The record is moved into gift_ first, so the body must read gift_ and not the parameter, which
// has been emptied by then.
ExcusiveGiftItem::ExcusiveGiftItem(EXCUSIVEGIFTINFO gift, ScrollView* list) : gift_(std::move(gift)) {
  auto* ground = place(sprite("shop/shop_propbg.png")).in(this);
  // The tile takes the size of its ground picture, and everything below is placed from that size,
  // so this has to come first.
  setSize(ground->size());
  setAnchor(Anchor::Center);
  ground->setPosition(size().center());
  const float x = width() / 2 - 5, y = height() / 2;
  place(sprite("shop/shop_prop_light.png")).at(x, y + 68).in(this);
  const ZZGIFTITEMINFO info = config::getGiftInfo(gift_.rewdid);
  // A gift without an icon in the gift table gets a tile with no picture instead of a sprite with
  // an empty path.
  if (!info.icon.empty()) place(sprite(info.icon)).at(x, y + 78).in(this);
  place(label(info.name, 30, NAME_INK)).at(x, y - 50).in(this);
  auto* buttons = place(create<ScrollViewMenu>(list)).in(this);
  claim_ = place(LabelButton::createDisabledButton(LabelButtonStyle::GreenXS, "领 取", 200,
                                                   [this] {
                                                     // The order matters: the detail mediator's onOpen
                                                     // builds its window from getCurrInfo(), so the
                                                     // current gift must be set before the window is
                                                     // opened.
                                                     models().getExcusiveGiftModel()->setCurrInfo(gift_);
                                                     openWindow(ExcusiveGiftInfoLayer::MEDIATOR);
                                                   }))
               .at(x, y - 160)
               .in(buttons);
}

ExcusiveGiftLayer::ExcusiveGiftLayer() {
  // The list opens at the end of a check, so the overlay is taken down here too, whichever way the
  // window was opened.
  hideWaiting();
  auto* background =
      place(nineSlice("bg/bg_lucency.png", {870, 572}, {30, 30, 1, 1})).at(device().center).scale(fitScale()).in(this);
  setBackground(background);
  const Point panel{431, 285};
  place(nineSlice("notice/notice_bg.png", {835, 538}, {25, 83, 1, 1})).at(panel).in(background);
  place(label("QQ游戏启动特权礼包", 36, TITLE)).at(background->width() / 2, 515).in(background);
  place(LabelButton::createClickedGrayButton("common/btn_close.png", [this] { close(); }))
      .at(845, 545)
      .inMenuOf(background);
  container_ = place(group()).in(background);
  list_ = place(create<ScrollView>(Size{820, 480}, Direction::Horizontal))
              .anchor(Anchor::Center)
              .at(panel.x, panel.y - 20)
              .in(container_);
  list_->setBounces(true);
  // Comes last because it uses container_ and list_, which are set just above.
  updateExcusiveGift();
}

// Rebuilds all tiles from the model's present list and scrolls back to the start. It can be called
// again on an open window, since it removes the old tiles first.
void ExcusiveGiftLayer::updateExcusiveGift() {
  container_->setVisible(false);
  list_->content()->removeChildren();
  // The pointers in items_ refer to tiles that were just removed from the list's content, so they
  // must be dropped in the same step.
  items_.clear();
  const std::vector<EXCUSIVEGIFTINFO> gifts = models().getExcusiveGiftModel()->getExcusiveGifts();
  container_->setVisible(true);
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    // Tiles stand 270 apart, starting at 144: three gifts are placed at x = 144, 414 and 684.
    items_.push_back(place(create<ExcusiveGiftItem>(gifts[i], list_))
                         .at(static_cast<float>(i) * TILE_STEP + 144, 219)
                         .in(list_->content()));
  }
  // The inner width follows the number of gifts: three need 810, which fits the view's 820, and
  // four need 1080 and have to be scrolled. With no gifts it is 0.
  list_->setInnerSize({static_cast<float>(gifts.size()) * TILE_STEP, LIST_HEIGHT});
  list_->jumpToPercent(0);
}

void ExcusiveGiftLayer::close() {
  dispatchEvent(NTF_SHOP_HIDE_NEW);
  closeWindow(MEDIATOR);
}

// Shows the contents of the gift passed in. Only its id is kept, for the claim and for the check
// whether it has been received.
ExcusiveGiftInfoLayer::ExcusiveGiftInfoLayer(const EXCUSIVEGIFTINFO& gift) : giftId_(gift.rewdid) {
  auto* background =
      place(nineSlice("bg/bg_lucency.png", {1000, 635}, {54, 54, 1, 1})).at(device().center).scale(fitScale()).in(this);
  setBackground(background);
  place(nineSlice("notice/notice_bg.png", {969, 604}, {25, 83, 1, 1})).at(496, 315.5f).in(background);
  const ZZGIFTITEMINFO info = config::getGiftInfo(gift.rewdid);
  place(label(info.name, 36, TITLE)).at(500, 580).in(background);
  place(label("礼包内容：", 30, HEADING)).anchor(Anchor::Left).outline(HEADING, 1).at(55, 499).in(background);

  // The callbacks may be called after this constructor has returned, when `gift` may be gone, so
  // they hold the count and a copy of the items by value.
  std::vector<EXCUSIVEGIFTITEM> items = gift.reward;
  const PageScrollViewDataSource source{
      .numberOfCellsInPageScrollView = [count = static_cast<int>(items.size())] { return count; },
      .pageCellAtIndex = [items](int index) { return contentCell(items.at(static_cast<std::size_t>(index))); },
  };
  auto* grid = place(create<PageScrollView>(source, Size{857, 310}, true)).at(69, 168).in(background);
  // Two rows of five make ten cells a page, so a gift of 12 items takes two pages. The layout is
  // set before loadPageNode() is called.
  grid->setRowsAndColumns(2, 5);
  grid->setPageIntervalWidth(43);
  grid->setPageMarkPosHeight(-20);
  grid->loadPageNode();

  place(nineSlice("common/bg_clarity_easy_blue.png", {969, 110}, {22, 0, 1, 110}))
      .anchor(Anchor::Bottom)
      .at(496, 17)
      .in(background);
  auto* buttons = place(menu()).in(background);
  place(LabelButton::createClickedGrayButton(
            "common/btn_close.png", [this] { close(); }, true))
      .at(985, 620)
      .in(buttons);
  auto claim = LabelButton::createDisabledButton(LabelButtonStyle::YellowM, "领 取", 220,
                                                 [id = giftId_] { dispatchEvent(EVT_GET_EXCUSIVE_GIFT, id); });
  // Half the button's size is added or taken off so that its right edge stays at 915 and its
  // bottom at 26, whatever its size.
  claim_ = place(claim).at(915 - claim->width() / 2, 26 + claim->height() / 2).in(buttons);
  // A gift that has already been received can still be looked at, but its button starts out
  // disabled.
  setBtnEnable(!models().getExcusiveGiftModel()->checkGIftHasReceive(giftId_));
  place(label(info.period, 24)).anchor(Anchor::TopLeft).at(80, 110).in(background);
}

void ExcusiveGiftInfoLayer::setBtnEnable(bool enabled) { claim_->setEnabled(enabled); }

void ExcusiveGiftInfoLayer::close() { closeWindow(MEDIATOR); }

// Every BEGIN that shows the overlay is answered by FAILED or FINISH, and both must hide it. The
// window opens on FINISH only, when the model holds the new list.
void ExcusiveGiftMediator::addObserver() {
  addEventListener(NTF_CHECK_EXCUSIVE_GIFT_BEGIN, [] { showWaiting(); });
  addEventListener(NTF_CHECK_EXCUSIVE_GIFT_FAILED, [] { hideWaiting(); });
  addEventListener(NTF_CHECK_EXCUSIVE_GIFT_FINISH, [this] {
    hideWaiting();
    onOpen();
  });
}

// Names the detail window's mediator, which the tile buttons open by this same name, as a
// companion of this one.
void ExcusiveGiftMediator::onRegister() { registerCompanions({ExcusiveGiftInfoLayer::MEDIATOR}); }

void ExcusiveGiftMediator::onOpen() { view_.open(); }

void ExcusiveGiftInfoMediator::addObserver() {
  addEventListener(NTF_GET_EXCUSIVE_GIFT_BEGIN, [] { showWaiting(); });
  addEventListener(NTF_GET_EXCUSIVE_GIFT_FAILED, [] { hideWaiting(); });
  addEventListener(NTF_GET_EXCUSIVE_GIFT_FINISH, [this] {
    hideWaiting();
    showToast("领取成功请在我的背包中查看");
    // The claim starts from an open detail window, which may have been closed while it was under way.
    if (view_) view_->setBtnEnable(false);
  });
}

// Relies on the current gift that the pressed tile stored just before asking for this window.
void ExcusiveGiftInfoMediator::onOpen() { view_.open(models().getExcusiveGiftModel()->getCurrInfo()); }
