/*
 * Builds a table of privileges that scrolls under a fixed heading bar, one row per title and one
 * column per level. The constructor makes the table and the bag menu first and then fills the
 * rows, since the rows are placed into both. A cell shows the text of figure(), or a check mark
 * where that text is empty; the gift row has bag buttons instead. The bags and the tip's button
 * all end in onMenuCall, which tells them apart by tag.
 */
#include "Features/Store/Membership/VIPPrivilegeInShopDialog.h"

#include <fmt/format.h>

#include <array>

#include "Core/View/EffectUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/RemoteModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Lists/ScrollViewMenu.h"
#include "UI/Lists/SlideModule.h"

using namespace engine;

namespace {

constexpr Size BOX{960, 633};
constexpr float W = BOX.width;
constexpr Size WINDOW{910, 445};
// The sum of the rows: 17 × 69 + 30 for the gift row = 1203. A new row or another row height must
// change it too.
constexpr float CONTENT_HEIGHT = 1203;
constexpr float ROW_HEIGHT = 69, GIFT_ROW_EXTRA = 30;
constexpr int LEVELS = 7;
// Indexes into TITLES, as are the cases of figure(). A title inserted further up shifts them all.
constexpr int GIFT_ROW = 2, FREE_ROOM_ROW = 3;
// Bag tags run from 10 to 16, clear of the tip's 1.
constexpr int TIP_TAG = 1, FIRST_BAG_TAG = 10;
constexpr Color ORANGE{254, 146, 45};
constexpr char TIP[] = "会员日全天任意场次房费全免";

constexpr std::array<const char*, VIPPrivilegeInShopDialog::ROWS> TITLES{
    "至尊红名",   "身份铭牌", "会员礼包\n(含豆)", "房间免费", "入场无上限", "周末房费\n折扣",
    "充豆多送",   "签到多得", "救济金多得",       "会员表情", "超级表情",   "踢人",
    "自动标绝门", "会员任务", "自定义头像",       "暂停计时", "查看录像"};

/// The last column ends clear of the scroll bar at the table's right edge.
float columnX(int column) { return 62 + 110.f * column; }

}  // namespace

VIPPrivilegeInShopDialog::VIPPrivilegeInShopDialog() : CommonPopDialog(POPTYPE::Big, BOX, "会员特权") {
  addHeader();
  table_ = place(create<ScrollView>(WINDOW)).at((W - WINDOW.width) / 2, 44).in(container());
  table_->setInnerSize({WINDOW.width, CONTENT_HEIGHT});
  // Rows are laid out from the top of the content downwards, so the table starts at its lowest
  // offset to show the first ones.
  table_->setOffset({0, table_->minOffset().y});
  auto* slide =
      place(create<SlideModule>("bg/bg_common_blue_slide.png", "common/icon_scroll_bar.png", WINDOW.height, table_))
          .at(933, 44 + WINDOW.height / 2)
          .in(container());
  // The slide covers the hidden part of the content: 1203 - 445 = 758.
  slide->setSlideView(CONTENT_HEIGHT - WINDOW.height, 60, WINDOW.height / 2, 150);
  bags_ = place(create<ScrollViewMenu>(table_)).in(table_->content());
  addRows();
}

void VIPPrivilegeInShopDialog::addHeader() {
  // Raised to z 1 because the light panel below is added later and reaches up to the bar's top
  // edge, 516 + 32. The headings take their x from columnX, as the cells do.
  auto* bar = place(nineSlice("bg/bg_blue_top.png", {W - 46, 64}, {25, 23, 1, 1})).z(1).at(W / 2, 516).in(container());
  const char* headings[] = {"会员特权", "1级", "2级", "3级", "4级", "5级", "6级", "7级"};
  for (int i = 0; i < 8; ++i) place(label(headings[i], 24, DialogInk::Blue)).at(columnX(i), bar->height() / 2).in(bar);
  place(nineSlice("bg/bg_light_blue.png", {W - 46, 524}, {30, 30, 1, 1}))
      .anchor(Anchor::Top)
      .at(W / 2, 516 + 32)
      .in(container());
}

void VIPPrivilegeInShopDialog::addRows() {
  // Starts half a row above the content, so the first step lands on a row's centre: 1237.5 - 69 =
  // 1168.5. The last row comes to 34.5 and ends exactly at 0.
  float y = CONTENT_HEIGHT + ROW_HEIGHT / 2;
  for (int row = 0; row < ROWS; ++row) {
    // The extra goes in before the row after the gifts, which leaves the room under the gift row.
    y -= ROW_HEIGHT + (row == FREE_ROOM_ROW ? GIFT_ROW_EXTRA : 0);
    addRow(row, y);
  }
}

void VIPPrivilegeInShopDialog::addRow(int row, float y) {
  Node* content = table_->content();
  if (row % 2 == 1) {
    place(nineSlice("common/icon_blue_interval.png", {W - 46, ROW_HEIGHT})).at(455, y).in(content);
  }
  // The gift title sits between the bag at y and the beans at y - 40.
  place(label(TITLES[row], 24, DialogInk::Blue))
      .wrapped(0, Align::Center)
      .at(columnX(0), row == GIFT_ROW ? y - 18 : y)
      .in(content);
  if (row == GIFT_ROW) return addGiftBags(y);
  // Creates tip_, which onTouchEnded and isTipShown use without a null check, so this row must
  // stay in the table.
  if (row == FREE_ROOM_ROW) addTip();
  for (int level = 1; level <= LEVELS; ++level) {
    const std::string text = figure(row, level);
    if (text.empty()) {
      place(sprite("common/btn_check.png")).at(columnX(level), y).in(content);
    } else {
      place(label(text, 24, ORANGE)).at(columnX(level), y).in(content);
    }
  }
}

// Cases are row indexes. The gift row would also give an empty text, but addRow returns before
// asking for it.
std::string VIPPrivilegeInShopDialog::figure(int row, int level) {
  const VIPModel* vip = models().getVIPModel();
  const auto privilege = [&](int id) { return vip->getPrivilegeInfo(level, id); };
  switch (row) {
    case 5:
      // The discount is in tenths, and shows whole tenths only.
      return fmt::format("{}折", privilege(PrivilegeId::RoomFeeDiscount).discount / 10);
    case 6:
      return fmt::format("{}%", privilege(PrivilegeId::MoreBeansPerPurchase).per);
    case 7:
      return fmt::format("+{}豆", privilege(PrivilegeId::MoreBeansPerSignIn).money);
    case 8:
      return fmt::format("+{}豆", config::getCalculateMoneyWan(privilege(PrivilegeId::MoreRelief).money));
    case 15:
      return fmt::format("{}次", privilege(PrivilegeId::PauseTimers).pausetime);
    case 16:
      return fmt::format("{}局", privilege(PrivilegeId::MoreReplays).maxnum);
    default:
      return "";
  }
}

int VIPPrivilegeInShopDialog::getVIPGiftTag(int level) {
  // Level 1 gives 10 and level 7 gives 16; onMenuCall turns the tag back into the level with tag -
  // 10 + 1.
  return level >= 1 && level <= LEVELS ? level + FIRST_BAG_TAG - 1 : -1;
}

void VIPPrivilegeInShopDialog::addGiftBags(float y) {
  const VIPModel* vip = models().getVIPModel();
  for (int level = 1; level <= LEVELS; ++level) {
    const std::int64_t beans = vip->getVIPGiftBagInfo(level).money;
    // Lies below the row's own half height of 34.5 and needs the extra 30 there.
    place(label(fmt::format("{}豆", config::getCalculateMoneyWan(beans)), 24, ORANGE))
        .at(columnX(level), y - 40)
        .in(table_->content());
    const int tag = getVIPGiftTag(level);
    place(create<ImageButton>(
              fmt::format("vip/icon_bag_{}.png", level), [this, tag] { onMenuCall(tag); }, 30, 30))
        .tag(tag)
        .at(columnX(level), y)
        .in(bags_);
  }
}

void VIPPrivilegeInShopDialog::addTip() {
  tipY_ = CONTENT_HEIGHT - 207 - 20;
  place(create<ImageButton>(
            "common/icon_exclamation.png", [this] { onMenuCall(TIP_TAG); }, 30, 30))
      .anchor(Anchor::Top)
      .at(135, tipY_)
      .inMenuOf(table_->content());
  RefPtr<Label> text = label(TIP, 22);
  const float width = std::max(37.f, text->width() + 13);
  tip_ = place(nineSlice("bg/bg_common_black_scale9.png", {width, 52}, {17, 16, 1, 1}))
             .anchor({0.3f, 0})
             .at(120.5f, tipY_)
             .z(1)
             .cascading()
             .hidden()
             .in(table_->content());
  place(text).centeredIn(tip_);
  place(sprite("bg/bg_common_black_triangle.png")).anchor(Anchor::Top).at(0.3f * (text->width() + 20), 0).in(tip_);
}

void VIPPrivilegeInShopDialog::onMenuCall(int tag) {
  models().getRemoteModel()->setFromPrivilege(true);
  if (tag == TIP_TAG) {
    // Back to the starting point before each run, so that repeated taps do not add up the
    // movement.
    tip_->setPosition({120.5f, tipY_});
    tip_->setVisible(true);
    EffectUtil::doFadeInAndMoveAction(tip_, 0.3f, 255, 5);
  } else if (tag >= FIRST_BAG_TAG && tag < FIRST_BAG_TAG + LEVELS) {
    dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG, tag - FIRST_BAG_TAG + 1);
  }
}

void VIPPrivilegeInShopDialog::onTouchEnded(const Touch& touch) {
  tip_->setVisible(false);
  CommonPopDialog::onTouchEnded(touch);
}

void VIPPrivilegeInShopDialog::menuCloseCallBack() { closeWindow(MEDIATOR); }
