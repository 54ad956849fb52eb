/*
 * Shows the membership tab: a notice above, a row of cards in a sideways list, each with a buy
 * button and perhaps a gift button, and buttons to further pages. reSetList rebuilds the whole row
 * and may be called again; the rest is built once. A touch on a card's icon goes out as an event
 * that ShopVipNode listens to, while the gift button calls showGiftReward directly, and both ways
 * end in one tip laid over the cards.
 */
#include "Features/Store/Shop/ShopVipNode.h"

#include <fmt/format.h>

#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/EffectUtil.h"
#include "Features/Store/Membership/VIPPrivilegeInShopDialog.h"
#include "Models/AppModel.h"
#include "Models/Config/PropTable.h"
#include "Models/Config/ShopTables.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/Horn.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Horn/ScrollNotice.h"
#include "UI/Lists/ScrollViewMenu.h"
#include "UI/Widgets/PropIcon.h"

using namespace engine;

namespace {

constexpr float ICON_RISE = 24, YEAR_ICON_RISE = 40;

constexpr Size LIST{990, 425};
constexpr float LIST_HEIGHT = 431, CARD_Y = 115, OVERLAP = 25, CARD_SHIFT = 17;
constexpr float GIFT_PITCH = 120, PAGE_PITCH = 120;

bool isYearCard(const ZZSHOPITEMINFO& item) { return item.buypropid == PropId::YearVip; }

std::vector<ZZSHOPITEMINFO> membershipItems() {
  std::vector<ZZSHOPITEMINFO> cards;
  for (const ZZSHOPITEMINFO& item : models().getShopModel()->getShopInfo(SHOP_TYPE::Membership))
    if (item.type == SHOP_TYPE::Membership) cards.push_back(item);
  return cards;
}

}  // namespace

// The gifts come from the renewal table for a member and from the first-purchase table otherwise,
// both keyed by the item's id. An id without an entry still gives the sentence, with no gifts
// named.
std::string membershipNotice(const ZZSHOPITEMINFO& item) {
  const VIPModel* vip = models().getVIPModel();
  const ZZVIPCONFIGINFO config = vip->getVIPConfigInfo();
  const auto& table = vip->getIsMyVIP() ? config.renewalfee : config.firstbuyreward;
  std::string gifts;
  if (const auto found = table.find(item.id); found != table.end()) {
    for (const ZZPROPINFO& gift : found->second) {
      if (!gifts.empty()) gifts += "、";
      gifts += fmt::format("{}X{}", config::getPropName(gift.id), gift.num);
    }
  }
  if (vip->getIsMyVIP()) return fmt::format("再次购买{}赠送：{}", item.name, gifts);
  // Only a first purchase tells of the growth per day, which the year card has at its own rate.
  const std::string growth = fmt::format("{}成长值／天", isYearCard(item) ? config.yearpoint : config.datepoint);
  return fmt::format("首次购买{}赠送：{}，{}", item.name, growth, gifts);
}

VipRewardNode::VipRewardNode() {
  // Accepting the touch at its start is what brings its end here; not swallowing it lets the
  // button or card below still react to the same touch.
  listenToTouches(
      {.began = [](const Touch&) { return true; }, .ended = [this](const Touch&) { hide(); }, .swallows = false});
}

void VipRewardNode::setInfo(const std::vector<ZZPROPINFO>& props, bool yearCard) {
  if (props.empty()) return;
  // Three gifts make 3 * 120 + 40 = 400, with centres at 80, 200 and 320, so 80 lies between the
  // outer centres and either end.
  setSize({props.size() * GIFT_PITCH + 40, 150});
  const Rect insets = yearCard ? Rect{39, 16, 1, 1} : Rect{16, 16, 1, 1};
  place(nineSlice("sign/bg_sign_gift_info.png", size(), insets)).anchor(Anchor::BottomLeft).in(this);
  for (int index = 0; index < std::ssize(props); ++index)
    place(getAwardProp(props[index].id, props[index].num)).at(index * GIFT_PITCH + 80, 90).in(this);
}

RefPtr<Node> VipRewardNode::getAwardProp(int propId, int count) {
  auto gift = group();
  place(sprite("sign/bg_light_money.png")).scale(1.2f).in(gift);
  if (propId == PropId::Beans) {
    place(sprite("sign/icon_money.png")).in(gift);
  } else {
    place(sprite(config::getPropIconFile(propId))).scale(0.6f).in(gift);
  }
  place(label(fmt::format("×{}", count), 28)).at(0, -55).in(gift);
  return gift;
}

ShopVipItem::ShopVipItem(const ZZSHOPITEMINFO& item) : item_(item) {
  Sprite* card = place(sprite("shop/shop_vip_base.png")).anchor(Anchor::BottomLeft).in(this);
  setSize(card->size());
  const bool year = isYearCard(item);
  // The year card stands higher, so that its ribbon runs below the card's words rather than over them.
  const float iconRise = year ? YEAR_ICON_RISE : ICON_RISE;
  // Children added later are drawn over earlier ones: this part of the ribbon goes behind the icon
  // and the other, added after the icon, in front, so that it seems to wrap round it.
  if (year) place(sprite("shop/shop_vip_ribbonside.png")).at(width() / 2, height() / 2 - 38).in(this);
  icon_ = place(create<PropIcon>(item.buypropid, item.icon))
              .scale(0.95f)
              .anchor(Anchor::Center)
              .centeredIn(this, {0, iconRise});
  if (year) place(sprite("shop/shop_vip_ribbon.png")).at(width() / 2, height() / 2 - 42).in(this);
  place(styledLabel(item.name, "txt/fnt_blue_4.fnt")).anchor(Anchor::Top).at(width() / 2, height() - 18).in(this);
  listenToTouches({.began = [](const Touch&) { return true; },
                   .ended =
                       [this](const Touch& touch) {
                         // Judged where the finger lifts, in world coordinates, since the list may
                         // have scrolled the card meanwhile. isShown keeps a hidden card from
                         // answering.
                         if (isShown() && icon_->worldBox().contains(touch.location))
                           dispatchEvent(NTF_SHOW_SHOP_VIP_REWARD, item_);
                       },
                   .swallows = false});
}

ShopVipNode::ShopVipNode() : Node(SIZE) {
  place(nineSlice("shop/bg_gradient_blue.png", SIZE, {100, 100, 1, 1})).anchor(Anchor::BottomLeft).in(this);
  place(nineSlice("shop/bg_clarity_blue.png", {SIZE.width - 25, 100}))
      .anchor(Anchor::BottomRight)
      .at(SIZE.width - 12, 12)
      .in(this);
  list_ = place(create<ScrollView>(LIST, Direction::Horizontal)).anchor(Anchor::Bottom).at(SIZE.width / 2, 90).in(this);
  list_->setBounces(true);
  tips_ = place(group()).z(10).in(list_->content());

  Menu* pages = place(menu()).in(this);
  const struct {
    const char* picture;
    std::function<void()> open;
  } buttons[] = {
      {"vip/btn_vip_package.png", [] { dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG); }},
      {"vip/btn_vip_level.png", [] { dispatchEvent(NTF_SHOW_VIP_LEVEL_DIALOG, 1); }},
      {"vip/btn_vip_privilege.png", [] { openWindow(VIPPrivilegeInShopDialog::MEDIATOR); }},
  };
  for (int index = 0; index < std::ssize(buttons); ++index) {
    place(LabelButton::createClickedGrayButton(buttons[index].picture, buttons[index].open))
        .at(SIZE.width - 310 + index * PAGE_PITCH, 41)
        .in(pages);
  }
  addNotice();
  reSetList();
}

void ShopVipNode::addNotice() {
  std::vector<ZZHORNINFO> notices;
  for (const ZZSHOPITEMINFO& item : models().getShopModel()->getShopInfo(SHOP_TYPE::Membership))
    notices.push_back({.type = ENUM_HORN_TYPE::LocalNotice, .content = membershipNotice(item)});
  place(create<SingleScrollNotice>()).at(SIZE.width / 2, SIZE.height + 24).in(this)->onHorn(notices);
}

void ShopVipNode::reSetList() {
  // cards_ keeps references of its own, so emptying the content alone would leave old cards for
  // showGiftReward to find.
  for (const RefPtr<ShopVipItem>& card : cards_) card->remove();
  cards_.clear();
  list_->content()->removeChildren();
  // The former tip layer went with the content's children, so tips_ needs a new node before the
  // next tip. Its z of 10 keeps tips over the buttons at 5 and the present's words at 6.
  tips_ = place(group()).z(10).in(list_->content());
  const std::vector<ZZSHOPITEMINFO> items = membershipItems();
  float cardWidth = sprite("shop/shop_vip_base.png")->width();
  // Cards overlap, so each adds its width less 25 and the last one its remaining 25: four cards
  // 260 wide would need 4 * 235 + 25 = 965.
  list_->setInnerSize({items.size() * (cardWidth - OVERLAP) + OVERLAP, LIST_HEIGHT});
  Menu* buttons = place(create<ScrollViewMenu>(list_)).z(5).in(list_->content());
  for (int index = 0; index < std::ssize(items); ++index) {
    const ZZSHOPITEMINFO& item = items[index];
    const Point origin{index * (cardWidth - OVERLAP) - CARD_SHIFT, CARD_Y};
    cards_.push_back(place(create<ShopVipItem>(item)).at(origin).in(list_->content()));
    const float middle = origin.x + cardWidth / 2;

    auto face = LabelButton::createButtonSprite(LabelButtonStyle::BlueMNew, "", 220);
    Sprite* coin = place(sprite("icon/icon_coin_new.png")).at(50, face->height() / 2 - 1).in(face);
    place(styledLabel(std::to_string(item.cost), "txt/fnt_blue_26.fnt"))
        .scale(0.9f)
        .anchor(Anchor::Left)
        .at(coin->position().x + coin->width() / 2 + 3, face->height() / 2)
        .in(face);
    place(
        create<LabelButton>(face.get(), [buy = PropOffer{item.buypropid, 1}] { dispatchEvent(NTF_SHOW_BUY_VIP, buy); }))
        .at(middle, origin.y - 42)
        .in(buttons);

    const std::string package = config::getVipRewardPackageRes(item.id);
    // What follows is for the gift alone; anything that every card needs must stand above this
    // line.
    if (package.empty()) continue;
    const Point at{origin.x + cardWidth - 118, origin.y + 80};
    // The press keeps a copy of the item, since items ends with this method while the button lives
    // on.
    auto* gift = place(LabelButton::createClickedGrayButton(
                           package,
                           [this, item] {
                             playClick();
                             showGiftReward(item);
                           },
                           true))
                     .scale(1.2f)
                     .at(at)
                     .in(buttons);
    EffectUtil::doShakeAnimation(gift, false);
    place(sprite("txt/txt_vip_present.png")).anchor(Anchor::Bottom).at(at.x + 30, at.y - 27).z(6).in(list_->content());
  }
  list_->jumpToPercent(0);
}

// At most one tip stands: the former goes first, and an item with no card on show leaves none.
void ShopVipNode::showGiftReward(const ZZSHOPITEMINFO& item) {
  tips_->removeChildren();
  const auto card = std::ranges::find_if(cards_, [&](const auto& shown) { return shown->getItemData().id == item.id; });
  if (card == cards_.end()) return;
  const bool year = isYearCard(item);
  const VIPModel* vip = models().getVIPModel();
  auto tip = create<VipRewardNode>();
  tip->setInfo(vip->getIsFirstBuy() ? vip->getFirstBuyVIPReward(item.id) : vip->getRenewalVIPReward(item.id), year);
  // The cards and tips_ both hang in the list's content, so a card's position serves for the tip,
  // which scrolls with it.
  const Point origin = (*card)->position();
  // The year card's tip grows to the right from 35 past the card's left edge; the others grow to
  // the left from 280 past it. For a card at 453 and a tip 400 wide, the latter covers 333 to 733.
  place(tip)
      .anchor(year ? Anchor::BottomLeft : Anchor::BottomRight)
      .at(origin + (year ? Point(35, 125) : Point(280, 125)))
      .in(tips_);
}

void ShopVipNode::onEnter() {
  addEventListener(NTF_SHOW_SHOP_VIP_REWARD, [this](const ZZSHOPITEMINFO& item) { showGiftReward(item); });
}
