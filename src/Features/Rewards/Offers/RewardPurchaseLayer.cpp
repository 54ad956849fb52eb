/*
 * Builds the dialog for the four offer types listed in LOOKS and handles its countdown, purchase
 * and closing. The constructor picks the row for the offer's type, and that row decides the texts,
 * the price line, the rewards shown and what closing does. bundleOf() merges the first charge
 * reward with the offer's own, and addBundle() turns the result into a row of tiles. A tick
 * follows OfferCountdown until the end, when some types close the dialog by themselves. Buying
 * hands over to offer::buy and closes the window.
 */
#include "Features/Rewards/Offers/RewardPurchaseLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "Core/CommonWindowMediator.h"
#include "Core/Util/TimeUtil.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/ShopTables.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/PromptText.h"
#include "UI/Widgets/PropIcon.h"

using namespace engine;
using enum REWARDPURCHASE_TYPE;

/// What one kind of offer dialog looks like and does.
struct OfferLook {
  REWARDPURCHASE_TYPE type;
  const char* title;
  Point titleAt;  ///< From the top middle of the background.
  // Null for a type without one, which also moves the price line up to y = 460 from 451.
  const char* slogan;
  /// The price says what the package costs in the shop's own bean packages (true) or the goods' price.
  bool priceInBeanPackages;
  // Whether the first charge reward is shown among the tiles while the player still has the chance
  // of it.
  bool withFirstCharge;
  // Null where no message follows the purchase.
  const char* boughtToast;
  // Whether the close button sends EVT_AUTO_START_VIEWS, so that the hall's pop-up queue goes on.
  bool closeResumesQueue;
  // If false, the dialog stays open with its clock at zero.
  bool closesAtEnd;
};

namespace {

constexpr Color DIM{0, 0, 0, 147}, BROWN{126, 63, 25}, ORANGE{246, 99, 41}, CLOCK{248, 220, 83};
constexpr Color TILE_INK{196, 108, 23};
constexpr float PRICE_SIZE = 26, LIST_WIDTH = 820, LIST_HEIGHT = 179, TILE_WIDTH = 144, TILE_GAP = 15;

// The values are matched to OfferLook's fields by position, so a field added there needs its value
// at the same place in every row. Adventure and UnlimitedRelief have no row, and this dialog can't
// be built for them.
constexpr OfferLook LOOKS[] = {
    {WinStreak,
     "txt/txt_yougou_winningstreak.png",
     {42, 16.5f},
     "史无前例大优惠! 只给获得成功的你!",
     false,
     true,
     "礼包当天只生效一次，支付成功后将下发至邮箱，请注意领取。",
     false,
     true},
    {LevelUp,
     "txt/txt_yougou_upgrade.png",
     {42, 16.5f},
     "史无前例大优惠! 只给获得成功的你!",
     false,
     true,
     "礼包当天只生效一次，支付成功后将下发至邮箱，请注意领取。",
     false,
     true},
    {Small,
     "txt/txt_limited_buy.png",
     {-4, 2.5f},
     nullptr,
     false,
     false,
     "系统判定支付成功后，礼包将下发至邮箱，请注意领取。",
     true,
     false},
    {Broke,
     "txt/txt_broke_buy.png",
     {42, 16.5f},
     "超神路上怎能没豆？转运助力越战越勇！",
     true,
     true,
     nullptr,
     true,
     false},
};

// Gives null for a type without a row, which is how sells() tells the types apart.
const OfferLook* lookOf(REWARDPURCHASE_TYPE type) {
  const auto look = std::ranges::find(LOOKS, type, &OfferLook::type);
  return look == std::end(LOOKS) ? nullptr : look;
}

/// Beans go to the front of their group, the last of them standing for all.
void addGroup(std::vector<ZZREWARDPURCHASEDISPLAY>& list, const std::vector<ZAWARDPROPINFO>& rewards, bool firstCharge,
              std::size_t beansAt) {
  // Held back until the loop is over, so that a later bean entry replaces an earlier one: entries
  // of 100 and 200 beans leave one tile of 200.
  std::optional<ZAWARDPROPINFO> beans;
  for (const ZAWARDPROPINFO& reward : rewards) {
    if (reward.id == PropId::Beans) {
      beans = reward;
    } else {
      list.push_back({reward, firstCharge});
    }
  }
  // `beansAt` must not be greater than the list's size. The one non-zero value used, 1, is passed
  // only when the first group has already put its beans in the list.
  if (beans) list.insert(list.begin() + static_cast<std::ptrdiff_t>(beansAt), {*beans, firstCharge});
}

}  // namespace

// Lists the rewards in display order. For a first charge of A, beans, B and an offer of C, beans,
// the result is first charge beans, offer beans, A, B, C, with the first charge entries marked.
std::vector<ZZREWARDPURCHASEDISPLAY> bundleOf(const ZZREWARDPURCHASEINFO& offer, bool withFirstCharge) {
  std::vector<ZZREWARDPURCHASEDISPLAY> list;
  // The offer alone is shown item for item, as the reply lists them.
  if (!withFirstCharge) {
    for (const ZAWARDPROPINFO& reward : offer.reward) list.push_back({reward, false});
    return list;
  }
  const RemoteModel* remote = models().getRemoteModel();
  bool firstBeans = false;
  if (withFirstCharge && remote->hasFirstChargeChance()) {
    const std::vector<ZAWARDPROPINFO> first = remote->getFirstChargeReward().reward;
    addGroup(list, first, true, 0);
    firstBeans = std::ranges::any_of(first, [](const ZAWARDPROPINFO& prop) { return prop.id == PropId::Beans; });
  }
  // The offer's beans go right behind the first charge beans where there are any, and to the very
  // front otherwise.
  addGroup(list, offer.reward, false, firstBeans ? 1 : 0);
  return list;
}

RewardPurchaseProp::RewardPurchaseProp(const ZZREWARDPURCHASEDISPLAY& item, int index) : index_(index) {
  auto* ground = place(sprite("bg/bg_yellow_yougou.png")).in(this);
  // The tile takes the size of its ground picture, on which all positions below depend.
  setSize(ground->size());
  ground->setPosition(size().center());
  const Point iconAt{width() * 0.5f, height() * 0.5f + 18};
  const int id = item.prop.id;
  if (id == PropId::Beans) {
    place(sprite("props/icon_money_4.png")).at(iconAt).scale(0.85f).in(this);
  } else {
    // The two VIP cards are drawn at a smaller scale than the other props.
    const bool card = id == PropId::MonthVip || id == PropId::YearVip;
    place(create<PropIcon>(id)).anchor(Anchor::Center).at(iconAt).scale(card ? 0.6f : 0.85f).in(this);
  }
  const std::string count =
      id == PropId::Beans ? fmt::format("{}豆", item.prop.num) : fmt::format("x{}", item.prop.num);
  place(label(count, 24, TILE_INK)).at(width() * 0.5f, 24).in(this);
  if (item.firstCharge) {
    place(sprite("common/icon_first_charge.png")).anchor(Anchor::TopLeft).at(0.2f, height() + 3.5f).in(this);
  }
}

bool RewardPurchaseLayer::sells(REWARDPURCHASE_TYPE type) { return lookOf(type) != nullptr; }

// The type must be one that sells() accepts, because the result of lookOf is dereferenced
// unchecked. Members are initialised in the order of their declaration, so countdown_, which reads
// offer_, has to be declared after it.
RewardPurchaseLayer::RewardPurchaseLayer(ZZREWARDPURCHASEINFO offer)
    : ModalLayer(DIM), look_(*lookOf(offer.type)), offer_(std::move(offer)), countdown_(offer_.dueTime) {
  background_ = place(sprite("bg/bg_yougou.png"))
                    .at(device().width / 2 - 10 * device().scaleX, device().height / 2 - 18 * device().scaleY)
                    .scale(fitScale())
                    .in(this);
  const Size size = background_->size();
  place(sprite(look_.title))
      .anchor(Anchor::Top)
      .at(size.width * 0.5f + look_.titleAt.x, size.height + look_.titleAt.y)
      .in(background_);
  if (look_.slogan) place(label(look_.slogan, 26, BROWN)).at(size.width * 0.5f + 10, 490).in(background_);
  addPriceLine();

  auto* buttons = place(menu()).in(background_);
  auto closing = LabelButton::createClickedGrayButton("button/btn_red_close.png",
                                                      [this] { this->close(look_.closeResumesQueue); });
  closeButton_ = place(closing).anchor(Anchor::Left).at(size.width - 54, size.height - 121).in(buttons);
  buyButton_ =
      place(LabelButton::createDisabledButton(LabelButtonStyle::YellowMNew, "立即购买", 228, [this] { buy(false); }))
          .at(size.width * 0.5f + 20, 127)
          .in(buttons);
  // Decided once, when the dialog is built. The link is placed 20 to the left of the buy button,
  // so that button has to be there first.
  if (offer::offersOtherWays()) {
    place(LabelButton::createLabelButton(
              "切换支付方式", [this] { buy(true); }, {7, 177, 27}, 26))
        .anchor(Anchor::Right)
        .at(buyButton_->box().x - 20, 127)
        .in(buttons);
  }
  addBundle();

  countdownLabel_ = place(label(util::TimeUtil::GetHHMMSSStrFromSecond(countdown_.shown()), 40, CLOCK))
                        .anchor(Anchor::Left)
                        .outline(CLOCK, 1)
                        .at(654, 130)
                        .in(background_);
  schedule(&RewardPurchaseLayer::tick);
  // The Back key closes the dialog but never lets the hall's pop-ups go on.
  listenToBack([this] {
    close(false);
    return true;
  });
}

std::string RewardPurchaseLayer::countdownText() const { return countdownLabel_->text(); }

// Writes the price sentence as separate labels, since a label has one colour and the amounts stand
// out in orange.
void RewardPurchaseLayer::addPriceLine() {
  const float y = look_.slogan ? 490 - 39 : 460;
  float x = 275;
  // Puts a part at x and moves x on by its width, so the calls below must stay in reading order.
  const auto add = [&](std::string text, Color color) {
    auto* part = place(label(std::move(text), PRICE_SIZE, color)).anchor(Anchor::Left).at(x, y).in(background_);
    x += part->width();
    return part;
  };
  const GoodsInfo goods = getGoodsInfo(offer_.productid);
  if (look_.priceInBeanPackages) {
    const std::vector<ZZSHOPITEMINFO> packages = config::getMoneyShopConfig();
    const auto package = std::ranges::find(packages, goods.goodsName, &ZZSHOPITEMINFO::goods);
    // If no shop package sells these goods, an empty record is used, so the end of the list is
    // never dereferenced.
    const ZZSHOPITEMINFO shown = package == packages.end() ? ZZSHOPITEMINFO{} : *package;
    add(fmt::format("{}", shown.cost), ORANGE);
    add("元购买", BROWN);
    add(shown.name, ORANGE);
    add("，额外", BROWN);
    add("赠送", BROWN);
    add("超值道具礼包！", BROWN);
    return;
  }
  // Prices are divided by 100 for display: 600 is written as 6.00元.
  add(fmt::format("{}.00元", goods.price / 100), ORANGE);
  x += 7;
  add(fmt::format("购买{}，另附赠价值", goods.name), BROWN);
  add(fmt::format("{}元", offer_.price / 100), ORANGE);
  add("大礼包", BROWN);
}

void RewardPurchaseLayer::addBundle() {
  const std::vector<ZZREWARDPURCHASEDISPLAY> items = bundleOf(offer_, look_.withFirstCharge);
  const auto n = static_cast<float>(items.size());
  // Five tiles need 5 * 144 + 4 * 15 + 10 = 790 and fit in 820; six need 949 and scroll. The 10 is
  // a margin of 5 at each end, and an empty bundle gets 0 to avoid a negative gap.
  const float content = items.empty() ? 0 : n * TILE_WIDTH + (n - 1) * TILE_GAP + 10;
  auto view = create<ScrollView>(Size{LIST_WIDTH, LIST_HEIGHT}, Direction::Horizontal);
  if (content <= LIST_WIDTH) {
    // A short row shrinks the view to its content. As the view is anchored in the middle, this
    // centres the tiles, and with bouncing off they stay still.
    view->setSize({content, LIST_HEIGHT});
    view->setBounces(false);
  }
  bundleView_ = place(view).anchor(Anchor::Bottom).at(background_->width() * 0.5f + 7, 244).in(background_);
  view->setInnerSize({content, LIST_HEIGHT});
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int index = static_cast<int>(i);
    // Each tile starts 159 after the one before: x = 5, 164, 323 and so on.
    tiles_.push_back(place(create<RewardPurchaseProp>(items[i], index))
                         .at(static_cast<float>(i) * (TILE_WIDTH + TILE_GAP) + 5, 5)
                         .in(view->content()));
  }
  view->jumpToPercent(0);
}

void RewardPurchaseLayer::onEnter() {
  ModalLayer::onEnter();
  // Starts invisible and fades up to 147, the same alpha as in DIM.
  setOpacity(0);
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  // Without cascading, the labels, tiles and buttons on the background would not take part in its
  // fade.
  EffectUtil::setEnableRecursiveCascading(background_, true);
  EffectUtil::doFadeInAndScaleTo(background_, 0.3f, 255, 1.05f * fitScale(), fitScale());
}

void RewardPurchaseLayer::onExit() {
  unscheduleAll();
  ModalLayer::onExit();
}

// Scheduled from the constructor. The label is touched only when the countdown reports a change or
// its end.
void RewardPurchaseLayer::tick() {
  switch (countdown_.step()) {
    case OfferCountdown::Step::Same:
      return;
    case OfferCountdown::Step::Changed:
      countdownLabel_->setText(util::TimeUtil::GetHHMMSSStrFromSecond(countdown_.shown()));
      return;
    case OfferCountdown::Step::Ended:
      countdownLabel_->setText(util::TimeUtil::GetHHMMSSStrFromSecond(0));
      // step() would report Ended on every later call, so the tick is stopped to handle the end
      // just once.
      unschedule(&RewardPurchaseLayer::tick);
      if (look_.closesAtEnd) closeWindow(MEDIATOR);
      return;
  }
}

void RewardPurchaseLayer::buy(bool chooseWay) {
  // Passes only the type; the goods to pay for come from the model's present record and not from
  // offer_.
  offer::buy(offer_.type, chooseWay);
  if (look_.boughtToast) toast(look_.boughtToast, TOAST_SECONDS, util::WindowUtil::sizeDesign.height / 2);
  closeWindow(MEDIATOR);
}

void RewardPurchaseLayer::close(bool resumeQueue) {
  // This is the one place in the dialog that lets the queue go on. Buying and running out of time
  // close the window directly and don't pass through here.
  if (resumeQueue) dispatchEvent(EVT_AUTO_START_VIEWS);
  closeWindow(MEDIATOR);
}
