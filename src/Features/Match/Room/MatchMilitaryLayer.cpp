/*
 * Builds a table of the player's matches from the model's record. With no entry it shows a picture
 * and a hint, with up to five a still list, and with more a scrolling one; both lists are filled
 * by addRows(), which turns the model's order round. Closing, by the cross or through the dialog's
 * own onClose(), ends in one event.
 */
#include "Features/Match/Room/MatchMilitaryLayer.h"

#include <fmt/format.h>

#include "Core/Util/TimeUtil.h"
#include "Features/Match/Common/MatchViews.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/MatchEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size PANEL{909, 551}, LIST{854, 340};
constexpr Color INK{145, 60, 38}, HEADING{255, 244, 223};
// Five rows of 60 make 300 and fit the list's 340; a sixth would make 360.
constexpr std::size_t MOST_STILL_ROWS = 5;
constexpr int CLOSE_BUTTON_Z = 4;

}  // namespace

MatchMilitaryItem::MatchMilitaryItem(const ZZMATCHMILITARYINFO& entry) {
  setSize(SIZE);
  // The columns start empty and the setters below fill them, so they have to exist first. Their x
  // counts from the row's left edge, which stands at 27.5 in the panel: 110 comes out at 137.5,
  // under the heading at 133. Move a column and its heading together.
  const auto column = [this](float x) { return place(label("", 26, INK)).at(x, SIZE.height / 2).in(this); };
  time_ = column(110);
  content_ = column(352);
  rank_ = column(566);
  reward_ = column(743);
  auto divider = sprite("match/icon_match_split_line.png");
  // Turned by a quarter, the picture gets its length from the y scale: 820, which leaves 17 free
  // on each side of a row 854 wide.
  place(divider).scale(1, 820 / divider->height()).rotation(90).at(427, 1).in(this);
  // The server tells Beijing's time; the table's clock and the replays tell the device's.
  setMatchTime(util::TimeUtil::localFromBeijing(entry.date));
  setMatchContent(entry.matchname);
  setMatchRank(entry.rank);
  setMatchReward(entry.reward);
}

void MatchMilitaryItem::setMatchTime(std::string text) { time_->setText(std::move(text)); }
void MatchMilitaryItem::setMatchContent(std::string text) { content_->setText(std::move(text)); }
void MatchMilitaryItem::setMatchRank(int rank) { rank_->setText(fmt::format("{}", rank)); }
void MatchMilitaryItem::setMatchReward(std::string text) { reward_->setText(std::move(text)); }

MatchMilitaryLayer::MatchMilitaryLayer() : BoxDialog(PANEL) {
  Node* root = container();
  match::addYellowFrame(root, {.band = {885, 90}, .bandBelowTop = 50});
  match::addRibbons(root, {PANEL.width / 2, PANEL.height + 20}, {PANEL.width / 2, PANEL.height - 10});
  // The button goes in before the list, so it needs its z to stay above what initView() adds
  // later.
  place(LabelButton::createClickedGrayButton("common/btn_close.png", [this] { onMenuClose(); }))
      .at(PANEL.width - 5, PANEL.height - 5)
      .z(CLOSE_BUTTON_Z)
      .inMenuOf(root);
  place(styledLabel("我的战绩", "txt/txt_label_yellow.fnt")).at(PANEL.width / 2, 535).in(root);
  initView();
}

void MatchMilitaryLayer::initView() {
  Node* root = container();
  place(nineSlice("match/bg_match_military.png", {854, 410}, {30, 70, 1, 1})).at(454.5f, 234).in(root);
  initLabels();
  const std::vector<ZZMATCHMILITARYINFO> entries = models().getMatchModel()->getMatchMilitaryInfo();
  if (entries.empty()) {
    const Point centre = PANEL.center();
    place(sprite("commontip/icon_stare.png")).at(centre.x, centre.y - 20).in(root);
    place(styledLabel("呀！空的，快去参加比赛赢奖励吧！", "txt/txt_label_yellow.fnt"))
        .scale(0.7f)
        .at(centre.x, centre.y - 120)
        .in(root);
  } else if (entries.size() <= MOST_STILL_ROWS) {
    showMilitaryByVector(entries);
  } else {
    showMilitaryByScrollView(entries);
  }
}

void MatchMilitaryLayer::initLabels() {
  for (const auto& [text, x] : {std::pair{"日期", 133.f}, {"场次", 375.f}, {"名次", 589.f}, {"奖励", 766.f}})
    place(label(text, 28, HEADING)).at(x, 412).in(container());
}

void MatchMilitaryLayer::showMilitaryByVector(const std::vector<ZZMATCHMILITARYINFO>& entries) {
  Node* list = place(group(LIST)).anchor(Anchor::Top).at(454.5f, 360).in(container());
  // The list reaches from 20 to 360 in the panel. A first row centred at 330 has its upper edge at
  // 380 there, the same height as in the scrolling list.
  addRows(list, entries, 330);
}

void MatchMilitaryLayer::showMilitaryByScrollView(const std::vector<ZZMATCHMILITARYINFO>& entries) {
  auto* view = place(create<ScrollView>(LIST)).anchor(Anchor::Top).at(454.5f, 380).in(container());
  view->setBounces(true);
  const float inner = MatchMilitaryItem::SIZE.height * static_cast<float>(entries.size());
  view->setInnerSize({LIST.width, inner});
  // Six rows make 360 and are centred from 330 down to 30, filling the content from end to end.
  addRows(view->content(), entries, inner - 30);
  view->jumpToTop();
}

void MatchMilitaryLayer::addRows(Node* list, const std::vector<ZZMATCHMILITARYINFO>& entries, float firstMiddle) {
  // The last match played heads the list.
  float middle = firstMiddle;
  // rows_ follows the screen from the top down. Nothing clears it, so a second call would add its
  // rows after the earlier ones.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    rows_.push_back(place(create<MatchMilitaryItem>(*entry)).anchor(Anchor::Center).at(427, middle).in(list));
    middle -= MatchMilitaryItem::SIZE.height;
  }
}

void MatchMilitaryLayer::onMenuClose() { dispatchEvent(EVT_CLOSE_MATCH_MILITARY_LAYER); }
