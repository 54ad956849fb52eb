/*
 * Draws eight figures of the player's games as four rows of two on one panel. Entering the layer
 * subscribes to NTF_RECORD_UPDATE and draws at once; leaving it drops the subscription. A redraw
 * empties the panel and builds it again from a fresh copy of the user model's data, so no label
 * has to be kept between updates.
 */
#include "Features/Account/UserCenter/RecordLayer.h"

#include <fmt/format.h>

#include "Core/Bridge/Analytics.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Config/WinRate.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ProfileEvents.h"

using namespace engine;

namespace {

constexpr Size PANEL{1280, 674};
constexpr Color TITLE_INK{144, 83, 18}, VALUE_INK{255, 126, 0};
constexpr int REPORT_OPEN = 1130;
constexpr float FIRST_ROW = 535, ROW_GAP = 112;
// Index 0 is the left column and index 1 the right one, matching the second index of entries.
constexpr float ICON_X[] = {333, 880}, TITLE_X[] = {371, 918};

struct Figure {
  const char* icon;
  const char* title;
  std::string value;
};

std::string times(int count) { return fmt::format("{}次", count); }

// The clamp must come before the cast: -1 turned straight into an unsigned 64-bit number would be
// 18446744073709551615.
std::string money(int count) { return config::getCalculateMoney(static_cast<std::uint64_t>(std::max(count, 0))); }

}  // namespace

RecordLayer::RecordLayer() : Node(util::WindowUtil::sizeDesign) {
  // Under the top bar, a little left of the middle, as the other pages are.
  panel_ = place(group(PANEL)).anchor(Anchor::Top).at(PANEL.width / 2 - 27, height() - 76).in(this);
}

// Updates sent while the layer was off the stage were not heard, so entering always redraws.
void RecordLayer::onEnter() {
  reportAction(REPORT_OPEN);
  addEventListener(NTF_RECORD_UPDATE, &RecordLayer::updateView);
  updateView();
}

void RecordLayer::updateView() {
  panel_->removeChildren();
  const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  // Widened before the addition, so two large counts cannot overflow an int.
  const std::int64_t games = std::int64_t{me.win} + me.lose;
  const Figure entries[4][2] = {
      {{"offlineuserinfo/icon_trophy.png", "胜率：",
        fmt::format("{} ({}胜/{}负)", config::getWinRate(me.win, games), money(me.win), money(me.lose))},
       {"offlineuserinfo/icon_streak.png", "最高连胜：", fmt::format("{}局", me.win_streak)}},
      {{"offlineuserinfo/icon_main.png", "叫庄成功：", times(me.succ_mains)},
       {"offlineuserinfo/icon_banker.png", "坐庄：", times(me.banker)}},
      {{"offlineuserinfo/icon_no_score.png", "大光胜利：", times(me.noscore_win)},
       {"offlineuserinfo/icon_low_score.png", "小光胜利：", times(me.lessscore_win)}},
      {{"offlineuserinfo/icon_score.png", "单局最大分：", fmt::format("{}分", me.single_scoremax)},
       {"offlineuserinfo/icon_digout.png", "抠底成功：", times(me.digout)}},
  };
  // Taller screens spread the rows apart.
  const float gap = ROW_GAP * device().scaleY / fitScale();
  for (int row = 0; row < 4; ++row) {
    // Rows go downwards: with a gap of 112 they stand at 535, 423, 311 and 199.
    const float y = FIRST_ROW - gap * row;
    place(nineSlice("usercenter/bg_user_record.png", {971, 71})).at(783, y).in(panel_);
    for (int column = 0; column < 2; ++column) {
      const Figure& entry = entries[row][column];
      place(sprite(entry.icon)).at(ICON_X[column], y).in(panel_);
      Label* title = place(label(entry.title, 30, TITLE_INK)).anchor(Anchor::Left).at(TITLE_X[column], y).in(panel_);
      // The title is anchored at its left edge, so x plus width is where the value begins: 371 +
      // 90 gives 461.
      place(label(entry.value, 30, VALUE_INK)).anchor(Anchor::Left).at(title->x() + title->width(), y).in(panel_);
    }
  }
}
