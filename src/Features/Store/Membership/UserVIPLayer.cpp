/*
 * Builds the membership page from the shared models: a header with the player's name, nameplate,
 * growth, dates and buttons, and below it a paged grid of privilege cards. installUserVipInfo()
 * has to run before updatePrivilegeItemInfo(), because it creates the grid that the second one
 * fills. Both run again on entering and on each NTF_MY_INFO_UPDATE, so the page is rebuilt rather
 * than patched. cards() prepares the texts, cell() turns one entry into a card when the scroll
 * view asks for it, and the buttons meet in onMenuCall().
 */
#include "Features/Store/Membership/UserVIPLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Core/View/WindowUtil.h"
#include "Features/Store/Membership/GrowthBar.h"
#include "Features/Store/Membership/VIPPrivilegeInShopDialog.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MembershipEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/PageScrollView.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Size PANEL{1280, 601};
constexpr Color BROWN{144, 83, 18}, RED{193, 77, 40}, STATUS{214, 112, 4}, GREEN{7, 177, 27};
constexpr Color MORE_INK{204, 183, 50};
constexpr int BEST_LEVEL = 7;
constexpr int MONTHS_A_YEAR = 12;
constexpr int REPORT_OPEN = 1120, REPORT_JOIN = 1122, REPORT_PRIVILEGES = 1123;
constexpr int PER_ROW = 5;
// moreRows() says how many of these are shown, counted from the top, so it must not return more
// than the three that stand here.
constexpr const char* MORE_LINES[] = {"● 快速换桌无时间间隔", "● 聊天发送无时间间隔", "● 专享年会员成长任务"};

// The base texts in their default order. cards() replaces the ones that depend on the membership,
// such as the gift bag's empty name, and cell() writes the lines of the last card itself.
std::vector<PrivilegeCardInfo> cardTable() {
  using namespace PrivilegeId;
  return {
      PrivilegeCardInfo::make("vip/icon_privilege_giftbag.png", "", "(每周三领取礼包)", "", GiftBag),
      PrivilegeCardInfo::make("vip/icon_privilege_sign.png", "签到多得", "每日签到额外最多", "", MoreBeansPerSignIn),
      PrivilegeCardInfo::make("vip/icon_privilege_broke.png", "救济金多领", "每次救济金最多多领", "", MoreRelief),
      PrivilegeCardInfo::make("vip/icon_privilege_recharge.png", "充豆多送", "每次购买豆额外最多", "",
                              MoreBeansPerPurchase),
      PrivilegeCardInfo::make("vip/icon_privilege_free.png", "会员日免房费", "每周三全天任意场次", "房费全免", AnyRoom),
      PrivilegeCardInfo::make("vip/icon_vip_task_double.png", " 双倍任务奖励", "普通每日任务", "奖励翻倍",
                              DoubleTaskRewards),
      PrivilegeCardInfo::make("vip/icon_card_flag.png", "自动标绝门", " 自动标记", "其他玩家绝门花色", VoidSuitMarks),
      PrivilegeCardInfo::make("vip/icon_privilege_redname.png", "至尊红名", "游戏中红色", "显示您的大名", ColouredNick),
      PrivilegeCardInfo::make("vip/icon_privilege_nameplate.png", "身份铭牌", "拥有尊贵", "会员身份铭牌", Nameplate),
      PrivilegeCardInfo::make("vip/icon_vip_supper_expression.png", "超级表情", "超级大表情", "砸人更爽",
                              SuperExpression),
      PrivilegeCardInfo::make("vip/icon_privilege_expression.png", "专属会员表情", "尊享高端大气", "酷炫表情",
                              Expressions),
      PrivilegeCardInfo::make("vip/icon_more_bag.png", "专属任务", "简单有趣", "奖励丰厚的会员任务", MemberTasks),
      PrivilegeCardInfo::make("vip/icon_privilege_kick.png", "踢人", "踢走烦心人", "寻找好对家", Kick),
      PrivilegeCardInfo::make("vip/icon_privilege_pause_clock.png", "暂停计时", "双倍卡，护身符好伴侣",
                              "分秒时间不浪费", PauseTimers),
      PrivilegeCardInfo::make("vip/icon_privilege_video.png", "更多牌局录像", "保留并可以查看", "最多35局的对局记录",
                              MoreReplays),
      PrivilegeCardInfo::make("vip/icon_privilege_upload.png", "自定义头像", "想美就美", "想帅就帅", CustomAvatar),
      PrivilegeCardInfo::make("vip/privilege_more.png", "", "", "", MORE_PRIVILEGES),
  };
}

const PrivilegeCard::Look LOOK{.size = {132, 169},
                               .background = "usercenter/bg_privilege_item.png",
                               .iconScale = 0.77f,
                               .iconRise = 37,
                               .nameSize = 22,
                               .nameDrop = 103,
                               .panel = {270, 112}};

/// Stretches the design's heights on screens taller than it.
float tall() { return device().scaleY / fitScale(); }

/// The lines of the more card: three without a level, else as many as the membership's kind grants.
int moreRows() {
  const VIPModel* vip = models().getVIPModel();
  if (!vip->getIsMyVIP()) return 3;
  if (vip->getMyVIPType() == VipType::Year) return 3;
  if (vip->getMyVIPType() == VipType::Month) return 2;
  // For a type that is neither year nor month the year status decides: -1 gives all three lines,
  // other values give two.
  return vip->getYearVIPStatus() == -1 ? 3 : 2;
}

}  // namespace

std::vector<PrivilegeCardInfo> UserVIPLayer::cards() {
  const VIPModel* vip = models().getVIPModel();
  // A player without membership is shown the figures of the best level, which is why the captions
  // below then say "at most" (最多).
  const int level = vip->getIsMyVIP() ? vip->getMyVIPLevel() : BEST_LEVEL;
  std::vector<PrivilegeCardInfo> table = cardTable();
  for (PrivilegeCardInfo& info : table) {
    using namespace PrivilegeId;
    const ZZPRIVILEGEINFO privilege = vip->getPrivilegeInfo(level, info.id);
    switch (info.id) {
      case MoreBeansPerPurchase:
        info.firstLine = vip->getIsMyVIP() ? "每次购买豆额外" : "每次购买豆额外最多";
        // Without a positive rate the second line stays empty instead of reading "+0%". A rate of
        // 20 gives "+20%豆".
        if (privilege.per > 0) info.secondLine = fmt::format("+{}%豆", privilege.per);
        break;
      case MoreBeansPerSignIn:
        info.firstLine = vip->getIsMyVIP() ? "每日签到额外" : "每日签到额外最多";
        if (privilege.money != 0) info.secondLine = fmt::format("+{}豆", privilege.money);
        break;
      case MoreRelief:
        info.firstLine = vip->getIsMyVIP() ? "每次救济金多领" : "每次救济金最多多领";
        if (privilege.money != 0) info.secondLine = fmt::format("{}豆", privilege.money);
        break;
      case GiftBag:
        info.name = "专属会员礼包";
        break;
      case ColouredNick:
        if (vip->getMyVIPType() == VipType::Year) {
          // The whole entry is made anew so that the grey picture's name follows the new picture.
          // The second line and the id are copied into the call before the assignment overwrites
          // the entry.
          info = PrivilegeCardInfo::make("vip/icon_privilege_purplename.png", "至尊紫名", "游戏中紫色", info.secondLine,
                                         info.id);
        }
        break;
      default:
        break;
    }
  }
  // The privileges held come first, each part in the table's order.
  const std::vector<ZAWARDPROPINFO> held = vip->getMyPrivilegesInfo();
  std::vector<PrivilegeCardInfo> ordered;
  std::size_t firstOther = 0;
  for (PrivilegeCardInfo& info : table) {
    const bool holds = std::ranges::any_of(held, [&](const ZAWARDPROPINFO& p) { return p.id == info.id; });
    if (holds) {
      // firstOther is both the number of held cards so far and the place where the next one goes.
      // For a table A, B, C with B and C held, the list grows as A, then B A, then B C A. With
      // nothing held the table's order is unchanged.
      ordered.insert(ordered.begin() + static_cast<std::ptrdiff_t>(firstOther++), std::move(info));
    } else {
      ordered.push_back(std::move(info));
    }
  }
  return ordered;
}

// Chooses what the level change button offers to buy. The order of the tests matters: the year
// status is asked first, then a valid membership that lacks less than a year, and a single year
// membership is what remains.
PropOffer UserVIPLayer::levelChangeOrder() {
  const VIPModel* vip = models().getVIPModel();
  if (vip->getYearVIPStatus() == 1) {
    return {.propId = PropId::YearVip, .num = vip->getNextYear(), .ghostYearVip = true};
  }
  // The offer is made in months here: a count of 9 asks for nine month memberships. A count of 12
  // or more falls through to the one year below.
  if (vip->getMyVIPValid() && vip->getMonthToYear() < MONTHS_A_YEAR) {
    return {.propId = PropId::MonthVip, .num = vip->getMonthToYear(), .ghostYearVip = true};
  }
  return {.propId = PropId::YearVip, .num = 1};
}

UserVIPLayer::UserVIPLayer() {
  setSize(util::WindowUtil::sizeDesign);
  // The header hangs from its top edge at 603, and its height of 601 brings its lower edge to 2.
  header_ = place(group(PANEL)).anchor(Anchor::Top).at(640, 720 - 117).in(this);
  installUserVipInfo();
  updatePrivilegeItemInfo();
}

void UserVIPLayer::onEnter() {
  addEventListener(NTF_GET_VIP_INFO_FINISH, [] {});
  addEventListener(NTF_MY_INFO_UPDATE, &UserVIPLayer::onUpdateUserInfo);
  // Updates are heard only between onEnter() and onExit(), so the page reads the models once here
  // to catch changes made before it was entered.
  onUpdateUserInfo();
  reportAction(REPORT_OPEN);
}

// The references are weak and do not keep a card alive, so a card that is already gone yields null
// and is left out.
std::vector<PrivilegeCard*> UserVIPLayer::cells() const {
  std::vector<PrivilegeCard*> live;
  for (const WeakRef<PrivilegeCard>& cell : cells_)
    if (PrivilegeCard* shown = cell.get()) live.push_back(shown);
  return live;
}

void UserVIPLayer::onExit() {
  // Panels are closed on leaving, so that the page does not come back with one still open.
  for (PrivilegeCard* cell : cells()) cell->hidePanel();
  removeAllEventListeners();
}

void UserVIPLayer::onUpdateUserInfo() {
  installUserVipInfo();
  updatePrivilegeItemInfo();
}

void UserVIPLayer::installUserVipInfo() {
  // bar_, grid_ and the cards are descendants of the header, so the old ones leave with it. The
  // pointers must not be used until they are set again further down.
  header_->removeChildren();
  const VIPModel* vip = models().getVIPModel();
  const float s = tall();
  // Heights are measured down from the panel's top and stretched by tall(): a factor of 1 puts the
  // name at 555, a factor of 1.2 at 545.8.
  const float nameX = 272, nameY = PANEL.height - 46 * s;
  // White counts as no colour of its own, and the name is then written in brown.
  const Color nickColor = vip->getVIPNickColor();
  auto* nick = place(create<Nickname>(models().getUserModel()->getMyDisplayedInfo().name, Nickname::Type::Colored, 24,
                                      nickColor == Color::White ? BROWN : nickColor))
                   .anchor(Anchor::Left)
                   .at(nameX, nameY)
                   .in(header_);
  // Makes a new plate on each call, because a node can hang in one place only and a current
  // member's plate is shown twice: beside the name and in the status line.
  const auto nameplate = [vip] {
    RefPtr<VIPNameplateNode> plate = create<VIPNameplateNode>();
    plate->updateNameplateFrame(vip->getMyVIPType(), vip->getMyVIPLevel(), vip->getYearVIPStatus(),
                                vip->isPrivilegeIdValid(PrivilegeId::Nameplate));
    plate->setNameplateView("", 20);
    return plate;
  };
  // The row is chained from left to right, each node starting at the right edge of the one before
  // it. The nodes must be placed in this order, and a longer name pushes all that follows.
  auto* plate = place(nameplate()).anchor(Anchor::Left).at(nick->box().right() + 10, nameY).in(header_);
  bar_ = place(create<GrowthBar>(GrowthBar::Look{.track = "task/icon_task_bar_down.png",
                                                 .fill = "task/icon_task_bar_up.png",
                                                 .width = 265,
                                                 .fontSize = 20,
                                                 .minimumFill = 21}))
             .anchor(Anchor::Left)
             .at(plate->box().right() + 15, nameY)
             .in(header_);

  if (vip->getIsMyVIP()) {
    // A player can still count as a member while the type is None. The days then count down to a
    // lower level instead of a higher one.
    const bool lapsed = vip->getMyVIPType() == VipType::None;
    const std::string days = lapsed ? vip->getDegradeOfDays() : vip->getUpgradeOfDays();
    // With no days to show, both the number and its caption are left out.
    if (!days.empty()) {
      auto* count = place(label(days, 20, RED)).anchor(Anchor::Left).at(bar_->box().right() + 14, nameY).in(header_);
      place(label(lapsed ? "天后降级" : "天后升级", 20, RED))
          .anchor(Anchor::Left)
          .at(count->box().right() + 3, nameY)
          .in(header_);
    }
  }

  // The line about the membership, just above the cards.
  const float gridY = PANEL.height - 381 * s;
  const float statusY = gridY + 95 * s + 120;
  // Three states are told apart: not a member, a member whose type has run out, and a current
  // member. Only the last one gets the date rows.
  if (!vip->getIsMyVIP()) {
    place(label("好遗憾，您还不是会员，无法尊享以下特权！", 20, STATUS)).at(640, statusY).in(header_);
  } else if (vip->getMyVIPType() == VipType::None) {
    place(label("您的会员特权已到期，无法尊享以下特权", 20, STATUS)).at(640, statusY).in(header_);
    // The daily loss matters only while there is growth left to lose. The line takes the place of
    // the first date row, which is free because addDates() is not called in this state.
    if (vip->getMyVIPGrowingPoint() > 0) {
      place(label(fmt::format("您的会员成长值将每日减少{}点", vip->getLessPoint()), 20, BROWN))
          .anchor(Anchor::Left)
          .at(nameX, nameY - 50 * s)
          .in(header_);
    }
  } else {
    auto* before = place(label("您是尊贵的", 20, STATUS)).anchor(Anchor::Left).at(559, statusY).in(header_);
    auto* second = place(nameplate()).anchor(Anchor::Left).at(before->box().right() + 10, statusY).in(header_);
    place(label("会员，可以尊享以下特权", 20, STATUS))
        .anchor(Anchor::Left)
        .at(second->box().right() + 10, statusY)
        .in(header_);
    addDates(nameY, nameX);
  }
  addButtons(nameX, nameY);

  place(nineSlice("usercenter/bg_vip_privilege.png", {987, 396}, {19, 0, 1, 396})).z(4).at(755.2f, gridY).in(header_);
  // The grid has the same size and centre as its background and a higher z, so the cards are drawn
  // over the picture.
  grid_ = place(group({987, 396})).z(5).anchor(Anchor::Center).at(755.2f, gridY).in(header_);
}

void UserVIPLayer::addDates(float nameY, float nameX) {
  const VIPModel* vip = models().getVIPModel();
  const float s = tall();
  // Draws a caption and its date, and returns the date's label so that a button can be placed
  // after its right edge.
  const auto row = [&](float y, const char* caption, const std::string& date) {
    place(label(caption, 20, BROWN)).anchor(Anchor::Left).at(nameX, y).in(header_);
    return place(label(date, 20, RED)).anchor(Anchor::Left).at(nameX + 115, y + 1).in(header_);
  };
  const float first = nameY - 50 * s;
  Label* change = nullptr;
  const auto changeButton = [&](const char* text, const Label* after, float gap) {
    // The button stands on the height of the date it follows, so the row has to be placed first.
    place(LabelButton::createLabelButton(
              text, [this] { onMenuCall(LEVEL_CHANGE); }, GREEN, 22))
        .anchor(Anchor::Left)
        .at(after->box().right() + gap, after->y())
        .inMenuOf(header_);
  };
  // A year member sees two dates, the year's end and, 37 lower before stretching, the membership's
  // own end. Other types see just the latter.
  if (vip->getMyVIPType() == VipType::Year) {
    change = row(first, "年会员到期：", vip->getEndYearDate());
    row(first - 37 * s, "会员到期：", vip->getEndDate());
    // The upgrade is offered up to level 6; at level 7 there is no higher one to reach.
    if (vip->getMyVIPLevel() <= BEST_LEVEL - 1) changeButton("升级会员", change, 30);
  } else {
    change = row(first, "会员到期：", vip->getEndDate());
    changeButton("一键年会员", change, 32);
  }
}

void UserVIPLayer::addButtons(float nameX, float nameY) {
  const VIPModel* vip = models().getVIPModel();
  const float x = nameX + 638, y = nameY - 41 * tall();
  // The purchase button depends on this switch. The green button below is placed in either case
  // and keeps its position when the other is absent.
  if (AppProtection::getInstance()->isShowVIP()) {
    place(LabelButton::createDisabledButton("usercenter/button_yellow_shadow.png",
                                            vip->getMyVIPValid() ? "续费会员" : "开通会员", 130,
                                            [this] { onMenuCall(JOIN); }, {.fontSize = 24}))
        .at(x, y)
        .inMenuOf(header_);
  }
  // The value is captured by the callback, so the button does what its caption says even if the
  // membership changes before the page is rebuilt.
  const bool valid = vip->getMyVIPValid();
  place(LabelButton::createDisabledButton("usercenter/button_green_shadow.png", valid ? "我的成长值" : "会员特权", 155,
                                          [this, valid] { onMenuCall(valid ? GROWTH : PRIVILEGES); }, {.fontSize = 24}))
      .scale(0.95f)
      .at(x + 161, y - 1)
      .inMenuOf(header_);
}

void UserVIPLayer::updatePrivilegeItemInfo() {
  // The entries are stored in a member because the scroll view's callbacks read them through this.
  // They have to be ready before loadPageNode() asks for the count and the cells.
  cards_ = cards();
  // The list must be emptied with the grid, or it would grow by a full set of dead references on
  // each update.
  cells_.clear();
  grid_->removeChildren();
  const PageScrollViewDataSource source{
      .numberOfCellsInPageScrollView = [this] { return static_cast<int>(cards_.size()); },
      .pageCellAtIndex = [this](int index) { return cell(index); },
  };
  auto* pages =
      place(create<PageScrollView>(source, Size{987, 557}, true, Size{929, 370})).at(987.f / 2 - 494, 9).in(grid_);
  // Two rows of five make ten cards a page, so the table's 17 entries fill one page and put seven
  // on the next. The layout is set before the pages are loaded.
  pages->setRowsAndColumns(2, PER_ROW);
  pages->setPageIntervalWidth(50);
  pages->setPageMarkPosHeight(10);
  pages->loadPageNode();
}

RefPtr<Node> UserVIPLayer::cell(int index) {
  const PrivilegeCardInfo& info = cards_.at(index);
  const VIPModel* vip = models().getVIPModel();
  // A card is grey only if the membership is not valid and the privilege is not valid by itself
  // either. A privilege that the model still grants keeps its colours after the membership ends.
  const bool gray = !vip->getMyVIPValid() && !vip->isPrivilegeIdValid(info.id);
  RefPtr<PrivilegeCard> item =
      create<PrivilegeCard>(LOOK, info, gray ? info.grayImage : info.image, [](PrivilegeCard& tapped) {
        // The gift bag has a dialog of its own, so its card never opens the panel.
        if (tapped.getPrivilegeId() == PrivilegeId::GiftBag) {
          dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG);
        } else {
          tapped.showUpPanel();
        }
      });
  item->title()->setColor(RED);
  item->title()->setOutline(RED, 1);
  NineSlice* panel = item->panel();
  // Panels of the first column open to the right, so that they stay on the page.
  if (index % PER_ROW == 0) {
    // These are the cards 0, 5, 10 and 15. The test relies on cells being laid out row by row with
    // PER_ROW columns, as updatePrivilegeItemInfo() sets them.
    panel->setPosition(panel->position() + Point{110, 0});
    panel->setInsets({39, 16, 1, 1});
  }
  // This card lists several lines instead of the usual two, so the panel is resized and its
  // standard labels are hidden.
  if (info.id == MORE_PRIVILEGES) {
    const int rows = moreRows();
    // Each line takes 35, with 38 for the margins: three lines give a height of 143, two give 108.
    panel->setSize({303, rows * 35.f + 38});
    item->describe()->setVisible(false);
    item->prize()->setVisible(false);
    for (int row = 0; row < rows; ++row) {
      // Lines are placed from the top down. In a panel of 143 they stand at 111, 76 and 41, and in
      // one of 108 at 76 and 41, so the last line keeps its distance from the lower edge.
      place(label(MORE_LINES[row], 24, MORE_INK))
          .anchor(Anchor::Left)
          .at(30, panel->height() - 32 - 35.f * row)
          .in(panel);
    }
  }
  // Remembered so that onExit() can close the card's panel.
  cells_.push_back(item);
  return item;
}

// Carries out the header's buttons. Joining and changing the level send the same report and the
// same event, and differ in the offer that goes with it.
void UserVIPLayer::onMenuCall(Button tag) {
  switch (tag) {
    case JOIN:
      reportAction(REPORT_JOIN);
      return dispatchEvent(NTF_SHOW_BUY_VIP, PropOffer{.propId = PropId::MonthVip, .num = 1});
    case PRIVILEGES:
      reportAction(REPORT_PRIVILEGES);
      return openWindow(VIPPrivilegeInShopDialog::MEDIATOR);
    case GROWTH:
      return dispatchEvent(NTF_SHOW_VIP_LEVEL_DIALOG, 2);
    case LEVEL_CHANGE:
      reportAction(REPORT_JOIN);
      // The offer is worked out at the tap, so it follows the membership as it is then and not as
      // it was when the button was built.
      return dispatchEvent(NTF_SHOW_BUY_VIP, levelChangeOrder());
  }
}
