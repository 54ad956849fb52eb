/*
 * Shows the adventure gift's offer with a running countdown and passes a purchase on to
 * offer::buy(). AdventureGiftMediator builds the window from the model's offer when the open event
 * comes. The window does not take itself down: buying, closing and running out each send the close
 * event, and the mediator answers it. Only close() also sends EVT_AUTO_START_VIEWS, which lets the
 * hall's pop-ups go on.
 */
#include "Features/Rewards/Offers/AdventureGift.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Config/ShopTables.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Color DIM{0, 0, 0, 147}, VALUE_INK{140, 52, 21};
constexpr Size CONTENT{730, 536}, BUY{247, 87};
constexpr float BOX_STEP = 73;
constexpr char CLOCK_FONT[] = "txt/fnt_yellow_40.fnt";

struct Split {
  std::int64_t hours, minutes, seconds;
};

// Negative times count as 0. Hours are not wrapped into days: 3725 gives 1, 2 and 5, and 90000
// gives 25, 0 and 0.
Split split(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

RefPtr<Node> buyFace(const ZZSHOPITEMINFO& goods, int price) {
  auto face = group(BUY);
  place(nineSlice("button/btn_yellow_buy.png", BUY, {100, 0, 1, 87})).at(BUY.center()).in(face);
  place(styledLabel(fmt::format("￥ {}", goods.cost), "txt/fnt_yellow_5.fnt")).at(BUY.width / 2 - 3, 54).in(face);
  const Point valueAt{BUY.width / 2, 20};
  // The value is shown as the server sends it.
  place(label(fmt::format("价值{}元", price), 22, VALUE_INK)).at(valueAt).in(face);
  place(sprite("bg/bg_horizon_red_line.png")).at(valueAt).in(face);
  return face;
}

}  // namespace

// countdown_ reads the member offer_, since the parameter has been moved from by then. This relies
// on offer_ being declared ahead of countdown_ in the class, as members are initialised in that
// order.
AdventureGift::AdventureGift(ZZREWARDPURCHASEINFO offer)
    : ModalLayer(DIM), offer_(std::move(offer)), countdown_(offer_.dueTime) {
  content_ = place(group(CONTENT))
                 .anchor(Anchor::Center)
                 .at(device().width / 2, device().height / 2 - 7 * device().scaleY)
                 .scale(fitScale())
                 .in(this);
  place(sprite("bg/bg_adventure_gift.png")).at(CONTENT.center()).in(content_);
  auto* title = place(sprite("txt/txt_discount_countdown.png")).anchor(Anchor::Left).at(268, 348).in(content_);
  const ZZSHOPITEMINFO goods = config::getShopItemInfo(offer_.goods);
  const Point discountAt{CONTENT.width / 2 + 60, title->position().y - 36};
  // Without the offer's value there is no discount to tell.
  if (offer_.price != 0) {
    // The 折 figure is the tenths of the full value still to pay: a cost of 30 against a price of
    // 100 gives 3.0. The 10.0 keeps the calculation in floating point.
    const double tenths = goods.cost * 10.0 / offer_.price;
    discount_ = place(styledLabel(fmt::format("{:.1f}折限购1次", tenths), "txt/fnt_yellow_red_41.fnt"))
                    .at(discountAt)
                    .in(content_);
  }
  addPackages(goods, discountAt);

  auto* buttons = place(menu()).in(content_);
  closeButton_ = place(LabelButton::createClickedGrayButton("button/btn_adventure_close.png", [this] { close(); }))
                     .at(CONTENT.width - 14, CONTENT.height - 50)
                     .in(buttons);
  buyButton_ = place(LabelButton::createClickedGrayButtonByNode(buyFace(goods, offer_.price), [this] { buy(); }))
                   .at(CONTENT.width / 2 + 60, 81)
                   .in(buttons);
  addCountdown(title);
  // Comes after addCountdown() because tick() writes to the clock labels made there.
  schedule(&AdventureGift::tick);
  dispatchEvent(EVT_ADVENTURE_GITF_STARTED);
  dispatchEvent(EVT_ACTIVITY_VIEW_ONSCREEN);
  listenToBack([this] {
    close();
    return true;
  });
}

void AdventureGift::addPackages(const ZZSHOPITEMINFO& goods, Point discountAt) {
  const Point plus{discountAt.x, discountAt.y - 87};
  place(sprite("icon/icon_yellow_red_add.png")).at(plus).in(content_);
  const auto box = [this](Point at, const char* icon, std::string text) {
    auto* ground = place(sprite("bg/bg_purple_adventure.png")).at(at).in(content_);
    place(sprite(icon)).at(ground->width() / 2, 102).scale(0.8f).in(ground);
    place(styledLabel(std::move(text), "txt/fnt_red_42.fnt")).at(ground->width() / 2, 31).in(ground);
    return ground;
  };
  box({plus.x - 88, plus.y - 9}, "props/icon_money_2.png", goods.name);
  const auto beans = std::ranges::find(offer_.reward, PropId::Beans, &ZAWARDPROPINFO::id);
  // Without beans among the rewards, the plus sign and the first box stand alone and no second box
  // is made.
  if (beans == offer_.reward.end()) return;
  // A negative count is raised to 0 before the cast, as -1 would turn into a huge unsigned number.
  extraBeans_ = box({plus.x + 88, plus.y - 9}, "props/icon_money_4.png",
                    config::getCalculateMoney(static_cast<std::uint64_t>(std::max(beans->num, 0))) + "豆");
}

void AdventureGift::addCountdown(Node* title) {
  const float y = title->position().y + 2;
  for (std::size_t i = 0; i < clock_.size(); ++i) {
    auto* box = place(sprite("bg/bg_purple_countdown.png")).in(content_);
    // The first box starts 6 past the title's right edge and the others follow 73 apart, with a
    // colon after the first two only.
    const float x = title->box().right() + 6 + box->width() / 2 + static_cast<float>(i) * BOX_STEP;
    box->setPosition({x, y});
    clock_[i] = place(styledLabel("00", CLOCK_FONT)).at(x, y).in(content_);
    if (i < clock_.size() - 1) place(styledLabel(":", CLOCK_FONT)).at(x + 34, y + 3).in(content_);
  }
  // Replaces the 00 placeholders at once instead of waiting for a tick.
  showTime(countdown_.shown());
}

std::string AdventureGift::countdownText() const {
  return fmt::format("{}:{}:{}", clock_[0]->text(), clock_[1]->text(), clock_[2]->text());
}

// Empty when the offer had no price and so got no discount label.
std::string AdventureGift::discountText() const { return discount_ ? discount_->text() : ""; }

void AdventureGift::showTime(std::int64_t seconds) {
  const Split time = split(seconds);
  clock_[0]->setText(fmt::format("{:02}", time.hours));
  clock_[1]->setText(fmt::format("{:02}", time.minutes));
  clock_[2]->setText(fmt::format("{:02}", time.seconds));
}

void AdventureGift::onEnter() {
  ModalLayer::onEnter();
  setOpacity(0);
  // 147 is also the alpha of DIM, so the fade ends at the shade the layer was built with.
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  EffectUtil::setEnableRecursiveCascading(content_, true);
  EffectUtil::doFadeInAndScaleTo(content_, 0.3f, 255, 1.05f * fitScale(), fitScale());
}

void AdventureGift::onExit() {
  unscheduleAll();
  ModalLayer::onExit();
}

void AdventureGift::tick() {
  switch (countdown_.step()) {
    case OfferCountdown::Step::Same:
      return;
    case OfferCountdown::Step::Changed:
      return showTime(countdown_.shown());
    case OfferCountdown::Step::Ended:
      showTime(0);
      // Unscheduled before the close event, because the mediator closes the window in answer to
      // it; nothing of this object is used after the dispatch.
      unschedule(&AdventureGift::tick);
      // Running out does not let the hall's pop-ups go on.
      dispatchEvent(NTF_ADVENTURE_GITF_CLOSE);
      return;
  }
}

void AdventureGift::buy() {
  offer::buy(REWARDPURCHASE_TYPE::Adventure);
  dispatchEvent(NTF_ADVENTURE_GITF_CLOSE);
}

void AdventureGift::close() {
  dispatchEvent(EVT_AUTO_START_VIEWS);
  dispatchEvent(NTF_ADVENTURE_GITF_CLOSE);
}

void AdventureGiftMediator::addObserver() {
  addEventListener(NTF_ADVENTURE_GITF_OPEN, &AdventureGiftMediator::onOpen);
  addEventListener(NTF_ADVENTURE_GITF_CLOSE, [this] { closeWindows(); });
}

void AdventureGiftMediator::onOpen() {
  // A repeated open event replaces the window with one built from the current offer; when the
  // model has none, the old window is closed all the same.
  gift_.close();
  if (const auto offer = models().getRewardPurchaseModel()->getRewardPurchase(REWARDPURCHASE_TYPE::Adventure)) {
    gift_.open(*offer);
  }
}
