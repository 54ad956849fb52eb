/*
 * Shows the trial offer as a grid of cards, keeps the player's choice of privileges and passes it
 * on for confirmation. The constructor lays out the fixed parts, fills the changing ones from the
 * membership model and then makes a first choice for the player. Later redraws rebuild the cards
 * but keep the choice, which lives in the dialog and not in the cards. A tap that chooses a card
 * sends an event the dialog itself listens to, and there the oldest choice gives way to a third.
 * The mediator opens, redraws and closes the dialog, and turns its button clicks into reports and
 * requests.
 */
#include "Features/Store/Membership/VIPExpLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Features/Store/Membership/VIPPrivilegeInShopDialog.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Config/PropTable.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MembershipEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Messages/PromptText.h"

using namespace engine;

namespace {

constexpr Size PANEL{1236, 670};
constexpr Color OFFER{255, 87, 6};
constexpr int REPORT_OPEN = 1030, REPORT_CLOSE = 1031, REPORT_CONFIRM = 1032, REPORT_BECOME_MEMBER = 1033;
// The hint in the constructor spells this number out in words, so the two must change together.
constexpr int MOST_CHOSEN = 2;
// Cards stand 165 apart from x = 461, so the fifth is centred at 461 + 4 * 165 = 1121, inside the
// panel's 1236.
constexpr int PER_ROW = 5;
// The last label of updateOffer names the same number in its text.
constexpr int GIFT_BAGS_A_MONTH = 4;

/// The grid's cards, in order.
const std::array<PrivilegeCardInfo, 10>& cardTable() {
  // Built once, on the first call, and kept for the whole run, so pointers into it stay valid. The
  // order of the rows is the order of the cards on the page, whatever order the offer comes in.
  static const std::array<PrivilegeCardInfo, 10> table{
      PrivilegeCardInfo::make("vip/icon_card_flag.png", "自动标绝门", "自动标记绝门", "游戏更轻松",
                              PrivilegeId::VoidSuitMarks),
      PrivilegeCardInfo::make("vip/icon_privilege_redname.png", "至尊红名", "游戏中红色", "显示您的大名",
                              PrivilegeId::ColouredNick),
      PrivilegeCardInfo::make("vip/icon_privilege_nameplate.png", "身份铭牌", "拥有尊贵", "会员身份铭牌",
                              PrivilegeId::Nameplate),
      PrivilegeCardInfo::make("vip/icon_privilege_expression.png", "专属会员表情", "尊享高端大气", "酷炫表情",
                              PrivilegeId::Expressions),
      PrivilegeCardInfo::make("vip/icon_vip_supper_expression.png", "超级表情", "超级大表情", "砸人更爽",
                              PrivilegeId::SuperExpression),
      PrivilegeCardInfo::make("vip/icon_privilege_giftbag.png", "", "每周会员日领取", "海量游戏豆和表情",
                              PrivilegeId::GiftBag),
      PrivilegeCardInfo::make("vip/icon_privilege_sign.png", "签到多得", "每日签到最多", "+6000豆",
                              PrivilegeId::MoreBeansPerSignIn),
      PrivilegeCardInfo::make("vip/icon_privilege_broke.png", "救济金多领", "救济金最多", "+10000豆",
                              PrivilegeId::MoreRelief),
      PrivilegeCardInfo::make("vip/icon_privilege_recharge.png", "充豆多送", "每次购买豆最多", "+50%",
                              PrivilegeId::MoreBeansPerPurchase),
      PrivilegeCardInfo::make("vip/privilege_more.png", "", "", "", MORE_PRIVILEGES),
  };
  return table;
}

// Null for an id without a row; callers must check before reading through it.
const PrivilegeCardInfo* cardOf(int id) {
  const auto& table = cardTable();
  const auto found = std::ranges::find(table, id, &PrivilegeCardInfo::id);
  return found == table.end() ? nullptr : &*found;
}

const PrivilegeCard::Look LOOK{.size = {179, 156},
                               .background = "bg/bg_prop_blue_circle.png",
                               .iconScale = 0.7f,
                               .nameFont = "txt/fnt_blue_4.fnt",
                               .nameScale = 0.69f,
                               .panel = {240, 79},
                               .checkMark = true};

std::string imagePath(int id, int itemCanGet) {
  const PrivilegeCardInfo* info = cardOf(id);
  if (!info) return "vip/privilege_more.png";
  const ZZVIPEXPERIENCEINFO& offer = models().getVIPModel()->getExperienceInfo();
  // Cards turn gray only while there is an offer to compare them with. With canget 1, an item
  // whose own canget is 0 is gray; with canget 0 and nothing taken today, every card keeps its
  // colours.
  const bool offered = offer.status == ZZVIPEXPERIENCEINFO::TakenToday || offer.canget == 1;
  return offered && itemCanGet != 1 ? info->grayImage : info->image;
}

/// The month membership of the shop; none when the shop sells none.
std::optional<ZZSHOPITEMINFO> monthMembership() {
  for (const ZZSHOPITEMINFO& item : models().getShopModel()->getShopInfo(SHOP_TYPE::Membership))
    if (item.buypropid == PropId::MonthVip) return item;
  return std::nullopt;
}

}  // namespace

// The privileges that can be chosen for a trial. The others in the table, such as the gift bag or
// the extra sign-in beans, only explain themselves when tapped.
bool VIPExpLayer::isPrivilegeCanCheck(int id) {
  using namespace PrivilegeId;
  return id == VoidSuitMarks || id == ColouredNick || id == Nameplate || id == Expressions || id == SuperExpression;
}

// True for the card of further privileges too, since it has a row. updateItems relies on this test
// before it dereferences cardOf.
bool VIPExpLayer::isPrivilegeValid(int id) { return cardOf(id) != nullptr; }

VIPExpLayer::VIPExpLayer() : BoxDialog(PANEL, {0, 0, 0, 147}) {
  Node* box = container();
  place(nineSlice("bg/bg_pop_deep_blue_big.png", PANEL, {72, 313, 1, 1})).anchor(Anchor::BottomLeft).in(box);
  place(nineSlice("bg/bg_pop_content_blue.png", {1210, 578}, {113.5f, 113, 1, 1}))
      .anchor(Anchor::Bottom)
      .at(618, 18)
      .in(box);
  place(sprite("common/icon_red_title.png")).anchor(Anchor::BottomRight).at(PANEL.width / 2, PANEL.height - 28).in(box);
  // The same image mirrored: both halves meet at the panel's middle, x = 618.
  place(sprite("common/icon_red_title.png"))
      .flippedX()
      .anchor(Anchor::BottomLeft)
      .at(PANEL.width / 2, PANEL.height - 28)
      .in(box);
  place(sprite("txt/txt_vip_exper.png")).at(622, 660).in(box);
  tip_ = place(label("", 26, DialogInk::Blue)).at(618, 562).in(box);
  place(nineSlice("bg/bg_light_blue.png", {328, 500}, {30, 30, 1, 1})).at(189.5f, 285.5f).in(box);
  place(nineSlice("bg/bg_light_blue.png", {835, 500}, {30, 30, 1, 1})).at(772.5f, 285.5f).in(box);
  place(label("点击图标可切换，只能任选两项", 24, DialogInk::Blue)).anchor(Anchor::Left).at(390, 504).in(box);
  // The offer and the cards get groups of their own, so that a redraw can empty them without
  // touching the fixed parts.
  offer_ = place(group(PANEL)).in(box);
  grid_ = place(group(PANEL)).in(box);
  place(create<TintButton>(sprite("button/btn_close_yellow.png"), [this] { onMenuClick(CLOSE); }))
      .at(1221, 655)
      .inMenuOf(box);
  confirm_ = place(LabelButton::createDisabledButton(LabelButtonStyle::YellowMNew, "领取特权", 220,
                                                     [this] { onMenuClick(CONFIRM); }))
                 .anchor(Anchor::BottomRight)
                 .at(900, 57)
                 .inMenuOf(box);
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "成为会员", 220,
                                          [this] { onMenuClick(BECOME_MEMBER); }))
      .anchor(Anchor::BottomLeft)
      .at(72, 57)
      .inMenuOf(box);
  // Needs the tip, both groups and the confirm button, so it runs after all of them exist. The
  // first choice comes after it because it walks the cards built here; later redraws do not repeat
  // that choice.
  updateView();
  preselect();
}

void VIPExpLayer::onEnter() {
  BoxDialog::onEnter();
  // The dialog hears its own event here: onItemTap sends it and onPrivilegeSelect keeps the list.
  addEventListener(NTF_VIP_EXP_SELECT_PRIVILEGE, &VIPExpLayer::onPrivilegeSelect);
  addEventListener(NTF_GET_VIP_AWARD_FINISH, [this] {
    util::MusicUtil::PlayEffectMusic("music/sfx_money.mp3");
    toast("领取成功请在我的背包中查看", 3);
    confirm_->setEnabled(false);
  });
}

void VIPExpLayer::updateView() {
  updateTip();
  updateItems();
  updateOffer();
}

void VIPExpLayer::updateTip() {
  const ZZVIPEXPERIENCEINFO& offer = models().getVIPModel()->getExperienceInfo();
  confirm_->setEnabled(offer.status != ZZVIPEXPERIENCEINFO::TakenToday && offer.canget == 1);
  // Having taken the trial today outranks canget, both for the text and for the button above.
  if (offer.status == ZZVIPEXPERIENCEINFO::TakenToday) {
    tip_->setText("您已领取特权（当天有效），点击下方图标查看特权详情");
  } else if (offer.canget == 0) {
    tip_->setText("亲爱的玩家，点击下方图标查看特权详情，周三会员日可以免费领取特权哦~");
  } else {
    tip_->setText("亲爱的玩家，恭喜您获得免费体验会员特权资格，快去选择吧！");
  }
}

void VIPExpLayer::updateItems() {
  grid_->removeChildren();
  // The pointers refer to the cards just removed, so the list has to be emptied along with the
  // grid.
  items_.clear();
  const VIPModel* vip = models().getVIPModel();
  std::vector<ZZVIPEXPERIENCEITEM> options;
  // Walking the table on the outside puts the options into its order and drops those without a
  // row. Each option is copied, so its two lines of text can be filled in without changing the
  // model.
  for (const PrivilegeCardInfo& row : cardTable()) {
    for (ZZVIPEXPERIENCEITEM option : vip->getExperienceInfo().options) {
      if (option.privilegeid != row.id) continue;
      option.describe = row.firstLine;
      option.prize = row.secondLine;
      options.push_back(std::move(option));
    }
  }
  options.push_back({.privilegeid = MORE_PRIVILEGES, .name = "更多特权"});

  const std::vector<int> taken = vip->getVIPExpPrivilegeIds();
  // Centre of the first card's bottom edge. The first five stand at y = 323, the sixth starts a
  // new row at x = 461, y = 163.
  Point at{461, 323};
  for (const ZZVIPEXPERIENCEITEM& option : options) {
    if (!isPrivilegeValid(option.privilegeid)) continue;
    PrivilegeCardInfo info = *cardOf(option.privilegeid);
    // The name comes from the offer, while the two lines below it are the table's own, copied into
    // the option above.
    info.name = option.name;
    info.firstLine = option.describe;
    info.secondLine = option.prize;
    auto* item = place(create<PrivilegeCard>(LOOK, info, imagePath(option.privilegeid, option.canget),
                                             [this, canGet = option.canget](PrivilegeCard& tapped) {
                                               // A choosable privilege that is not on offer ignores
                                               // taps; the rest go on to onItemTap. The flag is
                                               // captured by value because the list of options ends
                                               // with this method.
                                               if (canGet == 1 || !isPrivilegeCanCheck(tapped.getPrivilegeId()))
                                                 onItemTap(tapped);
                                             }))
                     .anchor(Anchor::Bottom)
                     .at(at)
                     .in(grid_);
    const bool wasTaken = std::ranges::count(taken, option.privilegeid) > 0;
    // New cards start without the old marks, so the check is restored from what was taken and from
    // the choice still held.
    item->setItemCheck(wasTaken || std::ranges::count(selected_, option.privilegeid) > 0);
    // A privilege already taken shows in full colour, even where imagePath picked the gray image.
    if (wasTaken) item->setIconContent(info.image);
    items_.push_back(item);
    at.x += 165;
    // Tested after the card was added, so the row breaks behind the fifth card and not before it.
    if (items_.size() % PER_ROW == 0) at = {461, at.y - 160};
  }
}

void VIPExpLayer::updateOffer() {
  offer_->removeChildren();
  const VIPModel* vip = models().getVIPModel();
  // Without the month membership in the shop there is nothing to offer, and without its rewards no bonus.
  std::vector<ZZPROPINFO> rewards;
  if (const auto month = monthMembership()) {
    // The cost is in hundredths: 1800 gives 18.0 and is written without decimals, 1850 gives 18.5
    // and keeps one.
    const double yuan = month->cost / 100.0;
    const std::string price = yuan == std::floor(yuan) ? fmt::format("{}元成为月会员解锁特权", static_cast<int>(yuan))
                                                       : fmt::format("{:.1f}元成为月会员解锁特权", yuan);
    place(label(price, 24, OFFER)).anchor(Anchor::Left).at(61, 502).in(offer_);
    rewards = vip->getIsFirstBuy() ? vip->getFirstBuyVIPReward(month->id) : vip->getRenewalVIPReward(month->id);
  }
  std::int64_t beans = 0;
  // The beans get a line of their own beside the icon, so they leave the list, which is a local
  // copy. Without beans among the rewards the amount stays 0.
  if (const auto found = std::ranges::find(rewards, PropId::Beans, &ZZPROPINFO::id); found != rewards.end()) {
    beans = found->num;
    rewards.erase(found);
  }
  for (const float y : {441.f, 246.f})
    place(sprite("bg/bg_blue_bottom.png")).anchor(Anchor::BottomLeft).at(59, y).in(offer_);
  place(label("并且立即获得：", 26, DialogInk::Blue)).anchor(Anchor::BottomLeft).at(61, 444).in(offer_);
  place(label("共额外多领：", 26, DialogInk::Blue)).anchor(Anchor::BottomLeft).at(61, 249).in(offer_);
  for (const float y : {384.f, 189.f})
    place(sprite("icon/icon_money_small.png")).anchor(Anchor::BottomLeft).at(64, y).in(offer_);
  place(label(config::getCalculateMoney(beans), 24, OFFER)).anchor(Anchor::Left).at(129, 406).in(offer_);
  // Each further reward sits 42 lower: 354, 312, 270.
  for (int j = 0; j < std::ssize(rewards); ++j) {
    place(label(fmt::format("{}x{}", config::getPropName(rewards[j].id), rewards[j].num), 24, OFFER))
        .anchor(Anchor::Left)
        .at(64, 354 - 42.f * j)
        .in(offer_);
  }
  // The beans received at once plus the weekly extra for each gift bag: 10000 and a weekly 20000
  // make 10000 + 4 * 20000 = 90000. The factor is widened first so the product is computed in 64
  // bits.
  const std::int64_t total = beans + std::int64_t{GIFT_BAGS_A_MONTH} * vip->getWeekExtraMoney();
  place(label(config::getCalculateMoney(total), 24, OFFER)).anchor(Anchor::Left).at(129, 214).in(offer_);
  place(label("4个会员大礼包", 24, OFFER)).anchor(Anchor::Left).at(64, 166).in(offer_);
}

// Chooses the first privileges on offer in the order of the cards, until the limit is reached. It
// writes to the choice directly, without the event, and so has to keep to the limit itself.
void VIPExpLayer::preselect() {
  const ZZVIPEXPERIENCEINFO& offer = models().getVIPModel()->getExperienceInfo();
  if (offer.canget != 1) return;
  for (PrivilegeCard* item : items_) {
    if (std::ssize(selected_) >= MOST_CHOSEN) break;
    const auto option = std::ranges::find(offer.options, item->getPrivilegeId(), &ZZVIPEXPERIENCEITEM::privilegeid);
    if (option == offer.options.end() || option->canget != 1 || !isPrivilegeCanCheck(option->privilegeid)) continue;
    selected_.push_back(option->privilegeid);
    item->setItemCheck(true);
  }
}

void VIPExpLayer::onItemTap(PrivilegeCard& item) {
  const int id = item.getPrivilegeId();
  if (id == MORE_PRIVILEGES) return openWindow(VIPPrivilegeInShopDialog::MEDIATOR);
  util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3");
  const bool choosable = isPrivilegeCanCheck(id) && models().getVIPModel()->getExperienceInfo().canget == 1;
  const bool taken = models().getVIPModel()->getExperienceInfo().status == ZZVIPEXPERIENCEINFO::TakenToday;
  // A checked card is left as it is, so a tap never takes a choice back and no id enters the list
  // twice. A choice ends only when a newer one pushes it out.
  if (choosable && !taken && !item.isChecked()) {
    item.setItemCheck(true);
    dispatchEvent(NTF_VIP_EXP_SELECT_PRIVILEGE, id);
  }
  // The explanation opens whether or not the tap chose anything.
  item.showUpPanel();
}

// Adds first and trims afterwards. With two privileges held, a third makes the list three long;
// the first loses its check and its panel and is erased, which leaves the second and the third.
void VIPExpLayer::onPrivilegeSelect(int id) {
  selected_.push_back(id);
  if (std::ssize(selected_) <= MOST_CHOSEN) return;
  const int oldest = selected_.front();
  for (PrivilegeCard* item : items_) {
    if (item->getPrivilegeId() != oldest) continue;
    item->setItemCheck(false);
    item->hidePanel();
  }
  selected_.erase(selected_.begin());
}

// The dialog does not close itself; it only reports which button was pressed, and the mediator
// acts on it.
void VIPExpLayer::onMenuClick(Button type) {
  if (type == CLOSE) dispatchEvent(EVT_AUTO_START_VIEWS);
  dispatchEvent(VIEW_CLICK_BUTTON, ButtonClick{.name = NAME, .type = type});
}

void VIPExpLayerMediator::addObserver() {
  addEventListener(NTF_VIP_EXP_OPTIONS_FINISH, [this] {
    // An open dialog is only redrawn, which keeps the player's choice and does not report a second
    // opening.
    if (page_) return page_.get()->updateView();
    reportAction(REPORT_OPEN);
    page_.open();
  });
  addEventListener(NTF_CLOSE_WINDOW, [this](const std::string& name) {
    if (name == getName()) page_.close();
  });
  // Once the player is a valid member the trial has no purpose, so the dialog goes, without a
  // report of its closing.
  addEventListener(NTF_MY_INFO_UPDATE, [this] {
    if (models().getVIPModel()->getMyVIPValid()) page_.close();
  });
  addEventListener(VIEW_CLICK_BUTTON, &VIPExpLayerMediator::onButton);
}

void VIPExpLayerMediator::onButton(const ButtonClick& click) {
  // Button clicks of other windows can arrive through the same event, so the name is compared. The
  // check of the slot keeps the confirm case from reading a dialog that is gone.
  if (click.name != VIPExpLayer::NAME || !page_) return;
  switch (click.type) {
    case VIPExpLayer::CLOSE:
      reportAction(REPORT_CLOSE);
      return page_.close();
    case VIPExpLayer::BECOME_MEMBER:
      reportAction(REPORT_BECOME_MEMBER);
      // The dialog stays open during the purchase and closes when the membership becomes valid.
      return dispatchEvent(NTF_SHOW_BUY_VIP, PropOffer{.propId = PropId::MonthVip, .num = 1});
    case VIPExpLayer::CONFIRM:
      // The page's choice, oldest first.
      reportAction(REPORT_CONFIRM);
      return dispatchEvent(EVT_VIP_EXP_CONFIRM_OPTIONS, page_.get()->selected());
    default:
      return;
  }
}
