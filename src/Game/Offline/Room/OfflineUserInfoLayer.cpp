/*
 * Shows the offline record as two clipped panes stacked in one box: the figures, and over them the
 * explanations of those figures. The constructor fills both panes, builds the strip with its
 * handle, and then calls unfoldTo(0), which needs all of them to exist. A single fold share from 0
 * to 1 drives the strip's height, the handle's position and both clip regions. Tapping the handle
 * runs toggleDetail, which animates that share from one end to the other.
 */
#include "Game/Offline/Room/OfflineUserInfoLayer.h"

#include <fmt/format.h>

#include "Core/CommonWindowMediator.h"
#include "Models/AppModel.h"
#include "Models/Config/WinRate.h"
#include "Models/OfflineModel.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "Table/Widgets/Cards/CardSet.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

constexpr Size BOX{952, 633};
constexpr Size STRIP{923, 44};
constexpr float STRIP_BOTTOM = 18;
// The strip's top edge when folded: 18 + 44 = 62. Fully open it stands STRIP_TRAVEL higher, at
// 492.
constexpr float STRIP_TOP = STRIP_BOTTOM + STRIP.height;
constexpr float STRIP_TRAVEL = 430;

struct Explanation {
  Point at;
  const char* title;
  const char* text;
};

constexpr Explanation EXPLANATIONS[] = {
    {{42, 450}, "叫主成功次数：", "游戏中该局由玩家定主的次数"},
    {{42, 360}, "大光胜利局数：", "作为庄家打抓分方大光的局数"},
    {{42, 270}, "单局最大分数：", "作为抓分方游戏中抓到的历史\n最高分数"},
    {{42, 145}, "抠底最大牌型：", "自己成功抠底时最大倍数的牌型"},
    {{500, 450}, "坐庄次数：", "游戏中当局玩家自己作为庄家的次数"},
    {{500, 360}, "小光胜利局数：", "作为庄家打抓分方小光的局数"},
    {{500, 270}, "抠底成功次数：", "一局游戏中最后一轮出最大牌成功\n抠底的次数"},
};

// The rate itself comes from the config helper; wins and losses are printed beside it, as in "rate
// (3胜/2负)" for three wins and two losses.
std::string winRate(const ZZOFFLINERECORD& record) {
  return fmt::format("{} ({}胜/{}负)", config::getWinRate(record.win, record.total, 1), record.win, record.lose);
}

std::string times(int count) { return fmt::format("{}次", count); }

// The kind is read off the multiple alone: 2 gives a single card, exactly 4 a pair, and 8 a
// tractor.
const char* digOutKind(int multiple) { return multiple > 4 ? "拖拉机" : multiple == 4 ? "对子" : "单牌"; }

}  // namespace

OfflineUserInfoLayer::OfflineUserInfoLayer()
    : CommonPopDialog(POPTYPE::Big, BOX, "我的战绩"),
      summary_(place(create<ClipRect>(BOX)).in(container())),
      detail_(place(create<ClipRect>(BOX)).z(100).in(container())) {
  initUserInfo(models().getOfflineModel()->getRecord());
  initDetailedInfo();
  initStrip();
  unfoldTo(0);
}

void OfflineUserInfoLayer::menuCloseCallBack() { closeWindow(MEDIATOR); }

void OfflineUserInfoLayer::initUserInfo(const ZZOFFLINERECORD& record) {
  const struct {
    Point at;
    const char* icon;
    const char* title;
    std::string value;
  } figures[] = {
      {{71, 500}, "offlineuserinfo/icon_trophy.png", "胜率：", winRate(record)},
      {{71, 418}, "offlineuserinfo/icon_main.png", "叫庄成功：", times(record.main_succ)},
      {{525, 418}, "offlineuserinfo/icon_banker.png", "坐庄：", times(record.banker_count)},
      {{71, 336}, "offlineuserinfo/icon_no_score.png", "大光胜利：", times(record.fail_other.fail_more_count)},
      {{525, 336}, "offlineuserinfo/icon_low_score.png", "小光胜利：", times(record.fail_other.fail_less_count)},
      {{71, 254}, "offlineuserinfo/icon_score.png", "单局最大分：", fmt::format("{}分", record.max_score)},
      {{525, 254}, "offlineuserinfo/icon_digout.png", "抠底成功：", times(record.dig_out_count)},
  };
  for (const auto& figure : figures) {
    // The value starts where the heading's text ends, so titles of different lengths need no
    // positions of their own.
    const Point valueAt = addHeading(figure.at, figure.icon, figure.title);
    place(label(figure.value, 30, DialogInk::Orange)).anchor(Anchor::Left).at(valueAt).in(summary_);
  }
  addBestDigOut(record);
}

Point OfflineUserInfoLayer::addHeading(Point iconPosition, std::string_view icon, std::string title) {
  place(sprite(icon)).at(iconPosition).in(summary_);
  const Node* heading = place(label(std::move(title), 30, DialogInk::Blue))
                            .anchor(Anchor::Left)
                            .at(iconPosition + Point(50, 0))
                            .in(summary_);
  // The right edge is known only once the label is laid out, so it is read back from the placed
  // node; y stays the icon's, to keep value and title on one line.
  return {heading->box().right(), iconPosition.y};
}

void OfflineUserInfoLayer::addBestDigOut(const ZZOFFLINERECORD& record) {
  const Point at = addHeading({71, 172}, "offlineuserinfo/icon_digout_seq.png", "抠底最大牌型：");
  // Before the first dig-out, the heading says so rather than standing over nothing.
  if (record.max_mul_dig_out.empty()) {
    place(label("暂无", 30, DialogInk::Orange)).anchor(Anchor::Left).at(at).in(summary_);
    return;
  }
  auto cards = create<CardSet>(Card::SIZETYPE::Small, CardSet::DIRECTION::Left, Size(400, 60));
  cards->updateSeqs(record.max_mul_dig_out);
  place(cards).anchor(Anchor::Left).at(at).in(summary_);
  // A multiple of zero or less is left out, and the cards then stand without a note.
  if (const int multiple = record.dig_out_max_mul; multiple > 0) {
    place(label(fmt::format("({}{}倍)", digOutKind(multiple), multiple), 22, {43, 164, 0}))
        .anchor(Anchor::Left)
        .at(cards->box().right() + 14, at.y)
        .in(summary_);
  }
}

void OfflineUserInfoLayer::initDetailedInfo() {
  for (const auto& [at, title, text] : EXPLANATIONS) {
    place(label(title, 26, {7, 150, 27})).anchor(Anchor::Left).at(at).in(detail_);
    // Anchored by its top, 20 below the title's centre, so that a text of two lines grows
    // downwards and not into its title.
    place(label(text, 26, DialogInk::Blue)).anchor(Anchor::TopLeft).at(at - Point(0, 20)).in(detail_);
  }
  place(label("战绩只保存在本设备，更换设备或卸载重装将丢失。", 24, {67, 156, 250})).at(BOX.width / 2, 41).in(detail_);
}

void OfflineUserInfoLayer::initStrip() {
  strip_ = place(nineSlice("common/bg_detailed_info.png", STRIP))
               .anchor(Anchor::BottomLeft)
               .at(14, STRIP_BOTTOM)
               .z(10)
               .in(container());

  auto face = group({STRIP.width, 76});
  place(label("详细说明", 24, DialogInk::Blue)).centeredIn(face, {0, 18});
  // One diamond on each side of the caption, 68 from its centre.
  for (int side : {-1, 1}) place(sprite("offlineuserinfo/bg_txt_diamond.png")).centeredIn(face, {side * 68, 18});
  arrow_ = place(sprite("offlineuserinfo/btn_to_top.png")).centeredIn(face, {0, -18});
  handle_ = place(create<TintButton>(face, [this] { toggleDetail(); })).at(BOX.width / 2, 0);
  container()->add(menu({handle_}), 110);
}

void OfflineUserInfoLayer::toggleDetail() {
  // Taps during the animation are dropped. Otherwise a second tween would start from an end
  // position while the first was still moving the same nodes.
  if (changing_) return;
  changing_ = true;
  detailShown_ = !detailShown_;
  arrow_->setRotation(detailShown_ ? 180 : 0);
  strip_->setPicture(detailShown_ ? "common/bg_detailed_info_select.png" : "common/bg_detailed_info.png");
  // The flag has already been flipped, so its opposite is the share to start from: on opening
  // detailShown_ is true and this sets 0.
  unfoldTo(!detailShown_);
  // The two flags serve as the tween's start and end: 0 to 1 when opening, 1 to 0 when closing.
  const Action fold = act::tween(0.6, !detailShown_, detailShown_, [this](float share) { unfoldTo(share); });
  // The lock is released by the last step of the sequence, so it lasts exactly as long as the
  // fold.
  run(act::sequence(act::eased(ease::expoInOut, fold), [this] { changing_ = false; }));
}

void OfflineUserInfoLayer::unfoldTo(float share) {
  // At a share of 0.5 the rise is 215: the strip is 259 high, the handle stands at 277, and the
  // figures show from 321 up over a height of 215. Their upper limit stays at 536 for every share,
  // since what the bottom gains the height loses.
  const float rise = share * STRIP_TRAVEL;
  strip_->setSize(STRIP.width, STRIP.height + rise);
  handle_->setY(STRIP_TOP + rise);
  // The figures end above the handle, the explanations below it.
  summary_->setRegion({0, STRIP_TOP + rise + 44, BOX.width, STRIP_TRAVEL - rise});
  // Height 0 hides the explanations when folded. Open, the region reaches 18 + 450 = 468, and the
  // extra 20 leaves room for the upper half of the titles placed at 450.
  detail_->setRegion({0, STRIP_BOTTOM, BOX.width, share * (STRIP_TRAVEL + 20)});
}
