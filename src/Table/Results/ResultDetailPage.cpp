/*
 * Builds the sheet behind a result and folds a table of each seat's beans and score out over it.
 * The constructor lays everything out once from the hand's outcome; afterwards the arrow button
 * drives the state. `toggle()` flips `open_` and tweens a share between 0 and 1, `unfoldTo()`
 * turns that share into opacities, positions and the clipped region, and `onToggled()` settles the
 * end. `busy_` is set for the whole run, so a second press cannot start a competing tween. The
 * summary has to be given, since the constructor itself already sets its opacity.
 */
#include "Table/Results/ResultDetailPage.h"

#include <fmt/format.h>

#include "Core/View/EffectUtil.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "Table/Results/ResultButton.h"
#include "UI/Buttons/ImageButton.h"

using namespace engine;

namespace {

constexpr Size TABLE{545, 264};
constexpr float SEPARATOR_Y = 367.5;
// Folded, the separator stands at 367.5; open, at 367.5 - 258 = 109.5, close to the table's lower
// edge at 237 - 132 = 105.
constexpr float TRAVEL = 258;
constexpr float NAME_X = 131, MONEY_X = 286, SCORE_X = 441;
/// The `moneyStatus` of a win that was cut because the player carried few beans.
constexpr int WIN_CUT = 2;

}  // namespace

ResultDetailPage::ResultDetailPage(const HandOutcome& outcome, Content content) : content_(std::move(content)) {
  const bool won = outcome.isLocalWin();
  place(sprite(won ? "bg/bg_result_common_red.png" : "bg/bg_result_common_blue.png"))
      .anchor(Anchor::Top)
      .at(310, 453)
      .in(this);
  // Lies over the common sheet at the same place, so that fading it in changes the background
  // without a gap.
  detailBackground_ = place(sprite(won ? "bg/bg_result_detail_red.png" : "bg/bg_result_detail_blue.png"))
                          .anchor(Anchor::Top)
                          .at(310, 453)
                          .in(this);
  // Has to exist before the headings, rows and tip, which are all added to it.
  table_ = place(create<ClipRect>(TABLE)).anchor(Anchor::Center).at(310, 237).hidden().in(this);
  addHeadings(outcome);
  addRows(outcome);
  if (won && outcome.mine().moneyStatus == WIN_CUT) addShortfallTip();

  const char* line = won ? "icon/icon_result_separation_line_yellow.png" : "icon/icon_result_separation_line_black.png";
  separator_ = place(sprite(line)).at(310, SEPARATOR_Y).in(this);
  arrow_ = placeButton(create<ImageButton>(
                           "icon/icon_yellow_arrow_detail.png", [this] { toggle(); }, 30, 30))
               .at(310, 0)
               .inMenuOf(this);
  // Comes last because it touches the detail background, table, separator and arrow, which must
  // all be set by then.
  unfoldTo(0);
}

void ResultDetailPage::addCell(std::string text, Point position, float fontSize, Color color) {
  constexpr float room = 180;
  Node* cell = place(label(std::move(text), fontSize, color)).at(position).in(table_);
  // Only shrinks: a text 240 wide is scaled by 180 / 240 = 0.75, and a shorter one keeps its size.
  if (cell->width() > room) cell->setScale(room / cell->width());
}

void ResultDetailPage::addHeadings(const HandOutcome& outcome) {
  const bool won = outcome.isLocalWin();
  place(nineSlice(won ? "bg/bg_result_detail_title_red.png" : "bg/bg_result_detail_title_blue.png", {494, 46}))
      .at(TABLE.width / 2, 241)
      .in(table_);
  constexpr Color gold{255, 224, 140};
  const int points = content_.freePoints.value_or(models().getGameModel()->getTotalScore());
  addCell(fmt::format("闲家{}分", points), {NAME_X, 241}, 20, gold);
  addCell(fmt::format("输赢基数{}", std::abs(outcome.mine().freeScore)), {MONEY_X, 241}, 20, gold);
  addCell(fmt::format("底分{}", content_.basePoint), {SCORE_X, 241}, 20, gold);

  const Color ink = won ? Color(255, 170, 150) : Color(160, 188, 232);
  addCell("昵称", {NAME_X, 200}, 20, ink);
  addCell("游戏豆", {MONEY_X, 200}, 20, ink);
  addCell("积分", {SCORE_X, 200}, 20, ink);
  place(sprite(won ? "icon/icon_result_detail_line_red.png" : "icon/icon_result_detail_line_blue.png"))
      .scale(167, 1)
      .at(TABLE.width / 2, 180)
      .in(table_);
}

void ResultDetailPage::addRows(const HandOutcome& outcome) {
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const ZZGAMERESULTITEM item = outcome.item(seat);
    const Color ink = outcome.isSeatWin(seat) ? Color(255, 223, 48) : Color::White;
    // Seat 0 gets the top row at 156, and seat 3 the lowest at 156 - 111 = 45.
    const float y = 156 - 37 * seat;
    addCell(content_.names[seat], {NAME_X, y}, 22, ink);
    addCell(std::to_string(item.moneyPlayChange), {MONEY_X, y}, 22, ink);
    addCell(std::to_string(item.scoreChange), {SCORE_X, y}, 22, ink);
  }
}

void ResultDetailPage::addShortfallTip() {
  constexpr float x = 380;
  Node* tip = place(group({285, 64})).anchor(Anchor::Bottom).at(x, 175).cascading().hidden().in(table_);
  place(nineSlice("icon/icon_yellow_rect_not_enougth.png", {285, 53})).at(142.5, 37.5).in(tip);
  place(sprite("icon/icon_yellow_arrow_not_enougth.png")).anchor(Anchor::Top).at(142.5, 11).in(tip);
  place(label("因为您携豆数量少赢豆了", 22, {153, 68, 17})).at(142.5, 37.5).in(tip);

  const auto showTip = [tip](MenuItem* button) {
    // Keeps a second press from starting the fade again.
    button->setEnabled(false);
    EffectUtil::doFadeInAndMoveAction(tip, 0.3, 255, 10);
  };
  placeButton(create<ImageButton>("icon/icon_sigh.png", showTip, 30, 30)).at(x, 156).inMenuOf(table_);
  listenToTouches({.ended = [tip](const Touch&) { tip->setVisible(false); }, .swallows = false});
}

void ResultDetailPage::toggle() {
  if (busy_) return;
  busy_ = true;
  // Flipped before the tween is made, so that it runs from the old state to the new: 0 to 1 when
  // opening, 1 to 0 when closing.
  open_ = !open_;
  // Needed when opening, as the folded table is hidden and would otherwise appear only at the end.
  table_->setVisible(true);
  for (MenuItem* button : content_.buttons) button->setEnabled(false);
  EffectUtil::setEnableRecursiveCascading(content_.summary, true);
  const Action fold = act::tween(0.6, !open_, open_, [this](float share) { unfoldTo(share); });
  run(act::sequence(act::eased(ease::expoInOut, fold), [this] { onToggled(); }));
}

void ResultDetailPage::onToggled() {
  busy_ = false;
  unfoldTo(open_);
  table_->setVisible(open_);
  arrow_->setRotation(open_ ? 180 : 0);
  for (MenuItem* button : content_.buttons) button->setEnabled(!open_);
}

// The table is uncovered from its top downwards, with the cut edge following the separator. At a
// share of 0.5 the region starts at 132 and is 132 high, both backdrop and summary are half faded,
// and separator and arrow meet at 238.5.
void ResultDetailPage::unfoldTo(float share) {
  detailBackground_->setOpacity(255 * share);
  content_.summary->setOpacity(255 * (1 - share));
  table_->setRegion({0, TABLE.height * (1 - share), TABLE.width, TABLE.height * share});
  separator_->setY(SEPARATOR_Y - TRAVEL * share);
  // It hangs under the line while folded, and stands on it while open.
  arrow_->setY(separator_->y() + std::lerp(-12.f, 12.f, share));
}
