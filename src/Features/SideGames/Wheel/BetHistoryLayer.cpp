/*
 * Builds the pop-up with two tabs on the betting wheel, the prizes won and the explanation of each
 * prize. A tab change goes through showTag: the prize tab is built at once from the model, while
 * the record tab only sends EVT_BET_RECORD and is drawn when NTF_BET_RECORD comes back. Both pages
 * end in showPage, which swaps the one child of content_. The pages are scrolling tables whose
 * rows are handed back as spares to be filled again.
 */
#include "Features/SideGames/Wheel/BetHistoryLayer.h"

#include <fmt/format.h>

#include <ctime>

#include "Core/Bridge/PlatformFunction.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/EffectUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/RemoteModel.h"
#include "Models/SideGames/BetModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/TableView.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/TitleBtns.h"

using namespace engine;

namespace {

constexpr Color BLUE{13, 121, 199}, LIGHT_BLUE{46, 171, 245}, ORANGE{254, 146, 45};
constexpr Size ROW{770, 104};
constexpr float WRAP = 452;

// The picture is stretched to the row's width and a height of 2. The lower bound of 1 keeps the
// division valid if the sprite reports no size.
RefPtr<Node> separator() {
  auto line = sprite("icon/icon_seprete_blue_line.png");
  line->setScale(ROW.width / std::max(1.f, line->width()), 2 / std::max(1.f, line->height()));
  line->setPosition(385, 1);
  return line;
}

std::string shownTime(int seconds) {
  // The tm fields count years from 1900 and months from 0, hence the two offsets: tm_year 124 and
  // tm_mon 0 print as 2024-01.
  const std::tm local = engine::clock().localTime(seconds);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour, local.tm_min);
}

/// One prize won.
RefPtr<Node> recordRow(const ZZBETRECORD& record, Node* spare) {
  // A spare is a row that this function built earlier, so its three labels are found by tag and
  // only their texts change. The tags 1, 2 and 3 must stay in step with those given below.
  if (spare) {
    spare->childWithTag<Label>(1)->setText(record.cost);
    spare->childWithTag<Label>(2)->setText(shownTime(record.time));
    spare->childWithTag<Label>(3)->setText(record.awards);
    return RefPtr<Node>(spare);
  }
  auto row = group(ROW);
  row->add(separator());
  place(label("消耗", 26, BLUE)).anchor(Anchor::BottomLeft).at(20, 57).in(row);
  place(label(record.cost, 26, ORANGE)).tag(1).anchor(Anchor::BottomLeft).at(105, 57).in(row);
  place(label(shownTime(record.time), 22, LIGHT_BLUE)).tag(2).anchor(Anchor::TopLeft).at(20, 40).in(row);
  place(label(record.awards, 26, ORANGE)).tag(3).anchor(Anchor::Right).at(756, 52).in(row);
  return row;
}

/// What a prize is.
RefPtr<Node> prizeRow(int id, Node* spare) {
  RefPtr<Node> row(spare);
  if (!row) row = group(ROW);
  // Unlike a record row, a spare is emptied and built anew, because the icon and the place of the
  // texts depend on the prize.
  row->removeChildren();
  row->add(separator());
  const PropInfoConfig& prop = config::getPropInfoConfig(id);
  auto* holder = place(group()).at(70, 52).in(row);
  if (!prop.icon.empty()) place(sprite(config::getPropIconFile(id))).scale(0.7f).in(holder);
  // A long description wraps at WRAP, and name and description then both move up to leave room for
  // the further lines.
  const bool wide = label(prop.desc, 26)->width() > WRAP;
  place(label(prop.name, 26, BLUE)).anchor(Anchor::BottomLeft).at(158, wide ? 71.3f : 57).in(row);
  auto desc = label(prop.desc, 22, LIGHT_BLUE);
  if (wide) desc->setDimensions(WRAP);
  place(desc).anchor(Anchor::TopLeft).at(158, wide ? 67.3f : 40).in(row);
  return row;
}

RefPtr<Node> recordPage() {
  auto page = group(BetHistoryLayer::PAGE);
  place(nineSlice("bet/bg_bet_blue_line.png", {BetHistoryLayer::PAGE.width - 2, 4}))
      .anchor(Anchor::Bottom)
      .at(398, 121)
      .in(page);
  const int coupons = models().getPropsModel()->getPropNum(PropId::ExchangeCoupon);
  // With coupons in hand the footer leads to the exchange; without them its button just closes
  // this window.
  if (coupons > 0) {
    auto* left = place(label("剩余兑换券：", 34, BLUE)).anchor(Anchor::Left).at(33, 62).in(page);
    place(label(fmt::format("{}张", coupons), 32, ORANGE)).anchor(Anchor::Left).at(33 + left->width(), 62).in(page);
    place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "立即兑换", 200,
                                            [] {
                                              dispatchEvent(EVT_GET_EXCHANG_FEE_INFO, 0);
                                              // The wheel listens to NTF_BET_CLOSE too, so this
                                              // closes both windows, whereas BETRECORD_CLOSE below
                                              // closes the history alone.
                                              dispatchEvent(NTF_BET_CLOSE);
                                            }))
        .at(671, 63)
        .inMenuOf(page);
  } else {
    place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "继续啪啪乐", 234,
                                            [] { dispatchEvent(BETRECORD_CLOSE); }))
        .at(398, 63)
        .inMenuOf(page);
  }
  // The list is a copy, and the table's callbacks capture copies of their own, so a later change
  // of the model cannot shift the rows under a table already shown.
  const std::vector<ZZBETRECORD> records = models().getBetModel()->getRecords();
  if (records.empty()) {
    place(label("您当前的获奖记录为空，去啪一下吧！", 32, BLUE)).at(398, 187).in(page);
    place(sprite("icon/icon_cat.png")).scale(1.18f).at(398, 357).in(page);
    return page;
  }
  auto* list = place(create<TableView>(
                         Size{770, 407},
                         TableSource{.count = [records] { return static_cast<int>(records.size()); },
                                     .cellSize = [](int) { return ROW; },
                                     .cell = [records](int i, Node* spare) { return recordRow(records[i], spare); }}))
                   .at(13, 121)
                   .in(page);
  list->reload();
  return page;
}

RefPtr<Node> prizePage() {
  auto page = group(BetHistoryLayer::PAGE);
  const std::vector<int> ids = models().getBetModel()->getPropIds();
  auto* list =
      place(create<TableView>(Size{770, 506},
                              TableSource{.count = [ids] { return static_cast<int>(ids.size()); },
                                          .cellSize = [](int) { return ROW; },
                                          .cell = [ids](int i, Node* spare) { return prizeRow(ids[i], spare); }}))
          .at(13, 16)
          .in(page);
  list->reload();
  return page;
}

}  // namespace

BetHistoryLayer::BetHistoryLayer() : CommonPopDialog(POPTYPE::Small, SIZE) {
  Node* box = container();
  place(nineSlice("bg/bg_pop_content_blue.png", {SIZE.width - 32, SIZE.height - 88}, {113.5f, 113, 1, 1}))
      .anchor(Anchor::Bottom)
      .at(SIZE.width / 2, 19)
      .in(box);
  content_ = place(group()).in(box);
  tabs_ = place(create<TitleBtns>(std::vector<std::string>{"获奖记录", "奖品说明"},
                                  [this](int tab) {
                                    playClick();
                                    showTag(tab);
                                  }))
              .anchor(Anchor::Top)
              .at(SIZE.width / 2, SIZE.height - 18)
              .in(box);
  tabs_->setIsFirstShow(true);
  // The button for the odds appears only when an address for them is configured.
  if (!models().getRemoteModel()->getPublicUrl().empty()) {
    place(LabelButton::createBMLabelButton(
              "概率公示", [] { PlatformFunction::openURL(models().getRemoteModel()->getPublicUrl()); },
              "txt/fnt_blue_10.fnt", 1.1818181f))
        .at(713, 586)
        .inMenuOf(box);
  }
  // Comes last, since showTag uses tabs_ and the page that follows goes into content_.
  showTag(0);
}

void BetHistoryLayer::onEnter() {
  CommonPopDialog::onEnter();
  addEventListener(NTF_BET_RECORD, &BetHistoryLayer::showRecords);
  addEventListener(NTF_BET_CLOSE, [this] { remove(); });
  addEventListener(BETRECORD_CLOSE, [this] { remove(); });
}

void BetHistoryLayer::onExit() {
  removeAllEventListeners();
  CommonPopDialog::onExit();
}

void BetHistoryLayer::showTag(int tab) {
  tab_ = tab;
  tabs_->setCurNum(tab);
  // The prizes need no request. For the records the page shown so far stays until showRecords
  // replaces it.
  if (tab == 1) return showPage(prizePage());
  dispatchEvent(EVT_BET_RECORD);
}

// Records that come after the player has turned to the prizes wait for the next visit.
void BetHistoryLayer::showRecords() {
  if (tab_ == 0) showPage(recordPage());
}

void BetHistoryLayer::showPage(RefPtr<Node> page) {
  // Removing the old page first keeps content_ at one page, however often the records arrive.
  content_->removeChildren();
  // A page that comes while the window fades in fades with it, rather than standing bare over the wheel.
  EffectUtil::setEnableRecursiveCascading(page, true);
  place(page).anchor(Anchor::Bottom).at(SIZE.width / 2, 19).in(content_);
}
