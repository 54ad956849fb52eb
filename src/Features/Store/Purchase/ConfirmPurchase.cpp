/*
 * Shows the first-charge offer as a modal board with a scrolling grid of rewards. The mediator
 * holds the window and opens or removes it on two events. The dialog never closes itself: its back
 * key, close button and buy button dispatch NTF_REMOVE_CONFIRM_PURCHASE, and the mediator then
 * reports the closing and drops the window. The rewards and the goods to pay for both come from
 * getFirstChargeReward(), read once while the dialog is built and again when the buy button is
 * tapped.
 */
#include "Features/Store/Purchase/ConfirmPurchase.h"

#include <fmt/format.h>

#include "Core/Bridge/Analytics.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/Store/Payment/Payment.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/SlideModule.h"
#include "UI/Widgets/PropIcon.h"

using namespace engine;

namespace {

/// Fixed in the art, whatever the price.
constexpr int SHOWN_VALUE = 285;
constexpr float DIGIT_PITCH = 36, DIGITS_X = 286, DIGITS_Y = 450;
constexpr Size LIST{406, ConfirmPurchaseDialog::LIST_HEIGHT};
constexpr Point LIST_AT{375, 124};
// COLUMNS is a float, so the cell arithmetic in initPropsList casts it to int before using % and
// /.
constexpr float ROW_GAP = 18, COLUMN_GAP = 30, EDGE = 12, COLUMNS = 3;
constexpr int REPORT_OPEN = 1010, REPORT_CLOSE = 1011, REPORT_BUY = 1012;
// Serves both as the alpha of the layer's colour and as the opacity that onEnter fades to.
constexpr int SHADE = 147;
constexpr float ENTRANCE_SECONDS = 0.3f;

std::string getPriceIcon(int digit) { return fmt::format("firstcharge/text_price_{}.png", digit); }

}  // namespace

PropDiscribe::PropDiscribe(int propId, int count) : Node({SIDE, SIDE}) {
  setAnchor(Anchor::Center);
  place(nineSlice("firstcharge/bg_prop_bottom.png", size(), {14, 14, 1, 1})).anchor(Anchor::BottomLeft).in(this);
  place(create<PropIcon>(propId))
      .anchor(Anchor::Center)
      .scale(propId == PropId::Beans ? 0.6f : 0.5f)
      .at(SIDE / 2, SIDE / 2 + 10)
      .in(this);
  place(label(fmt::format("x{}", count), 28)).anchor(Anchor::Bottom).at(51, 3).in(this);
}

ConfirmPurchaseDialog::ConfirmPurchaseDialog() : ModalLayer(Color(0, 0, 0, SHADE)) {
  initView();
  listenToBack([this] {
    onClose();
    return true;
  });
}

void ConfirmPurchaseDialog::initView() {
  background_ = sprite("firstcharge/bg_firstcharge.png");
  place(background_).anchor(Anchor::Center).scale(fitScale()).at(device().center).in(this);
  Sprite* description =
      place(sprite("firstcharge/txt_firstcharge_des.png")).anchor(Anchor::BottomLeft).at(318, 428).in(background_);
  // One sprite per digit, each DIGIT_PITCH right of the last: 285 puts its digits at x 604, 640
  // and 676, counted from the description's x of 318.
  const std::string digits = std::to_string(SHOWN_VALUE);
  for (int index = 0; index < std::ssize(digits); ++index) {
    place(sprite(getPriceIcon(digits[index] - '0')))
        .at(description->position().x + DIGITS_X + index * DIGIT_PITCH, DIGITS_Y)
        .in(background_);
  }
  Menu* buttons = place(menu()).in(background_);
  // Payment is started before the removal event. The mediator reports every closing, so a purchase
  // logs REPORT_BUY and then REPORT_CLOSE.
  place(LabelButton::createClickedGrayButton("common/btn_soon_getaward.png",
                                             [] {
                                               reportAction(REPORT_BUY);
                                               Payment::getInstance()->pay(
                                                   models().getRemoteModel()->getFirstChargeReward().goods);
                                               dispatchEvent(NTF_REMOVE_CONFIRM_PURCHASE);
                                             }))
      .at(560, 61)
      .in(buttons);
  place(LabelButton::createClickedGrayButton("firstcharge/btn_balloon_close.png", [this] { onClose(); }))
      .at(949.5f, 466)
      .in(buttons);
  initPropsList();
}

void ConfirmPurchaseDialog::initPropsList() {
  // A copy, so moving the beans to the front leaves the model's own order alone.
  std::vector<ZAWARDPROPINFO> rewards = models().getRemoteModel()->getFirstChargeReward().reward;
  // The beans take the first cell, wherever the list has them.
  if (const auto beans = std::ranges::find(rewards, PropId::Beans, &ZAWARDPROPINFO::id); beans != rewards.end())
    std::rotate(rewards.begin(), beans, beans + 1);
  // Rounds up to whole rows: 3 rewards give 5 / 3, cut to 1 row, and 4 give 6 / 3 = 2.
  const int rows = static_cast<int>((rewards.size() + COLUMNS - 1) / COLUMNS);
  // One row needs 102 + 24 = 126 and fits the 240 of the list; two need 204 + 18 + 24 = 246 and
  // scroll. An empty list takes the full height, as the formula would count a negative gap.
  const float content = rewards.empty() ? LIST.height : rows * PropDiscribe::SIDE + (rows - 1) * ROW_GAP + 2 * EDGE;
  const float shown = std::min(content, LIST.height);
  // A list shorter than LIST is raised by the difference, so its top edge stays put: one row sits
  // at y 124 + 240 - 126 = 238.
  list_ =
      place(create<ScrollView>(Size{LIST.width, shown})).at(LIST_AT.x, LIST_AT.y + LIST.height - shown).in(background_);
  list_->setInnerSize({LIST.width, content});
  list_->setBounces(content >= LIST.height);
  // Centre of the top left cell. Cells are laid out from the top of the content downwards, so y
  // starts at the content height and falls with each row.
  const Point first{PropDiscribe::SIDE / 2 + 20, content - EDGE - PropDiscribe::SIDE / 2};
  for (int cell = 0; cell < std::ssize(rewards); ++cell) {
    const int column = cell % static_cast<int>(COLUMNS), row = cell / static_cast<int>(COLUMNS);
    place(create<PropDiscribe>(rewards[cell].id, rewards[cell].num))
        .at(first.x + column * (PropDiscribe::SIDE + COLUMN_GAP), first.y - row * (PropDiscribe::SIDE + ROW_GAP))
        .in(list_->content());
  }
  list_->jumpToTop();
  auto* bar = place(create<SlideModule>("", "common/icon_scroll_bar.png", shown, list_))
                  .at(LIST_AT.x + LIST.width, list_->position().y + shown / 2)
                  .in(background_);
  bar->setSlideView(content - shown, PropDiscribe::SIDE, shown, 30);
}

void ConfirmPurchaseDialog::onClose() {
  playClick();
  dispatchEvent(NTF_REMOVE_CONFIRM_PURCHASE);
}

void ConfirmPurchaseDialog::onEnter() {
  // Starts from nothing so that the shade fades in. The board's scale has to end at fitScale(),
  // the value initView gave it.
  setOpacity(0);
  run(act::fadeTo(ENTRANCE_SECONDS, SHADE));
  EffectUtil::setEnableRecursiveCascading(background_, true);
  EffectUtil::doFadeInAndScaleTo(background_, ENTRANCE_SECONDS, 255, 1.05f * fitScale(), fitScale());
}

void ConfirmPurchaseMediator::addObserver() {
  // Whoever asks, and whatever name comes with the request.
  addEventListener(NTF_SHOW_CONFIRM_PURCHASE, [this] {
    // A request while the dialog is open replaces it, which logs a closing before the new opening.
    onClose();
    dialog_.open();
    reportAction(REPORT_OPEN);
  });
  addEventListener(NTF_REMOVE_CONFIRM_PURCHASE, &ConfirmPurchaseMediator::onClose);
}

void ConfirmPurchaseMediator::onClose() {
  // Without this check, the close before each opening would report a closing that never took
  // place.
  if (!dialog_) return;
  reportAction(REPORT_CLOSE);
  dialog_.close();
}
