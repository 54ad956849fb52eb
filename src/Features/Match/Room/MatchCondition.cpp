/*
 * Lists the entry fee of the current room's match in a box whose height follows the number of
 * rows. The constructor gathers a row for each prop, ticket and physical item, then picks one of
 * three layouts: a single line for free entry, up to three still rows, or a scrolling list. The
 * room is read once, so a later change of room does not reach an open box.
 */
#include "Features/Match/Room/MatchCondition.h"

#include <fmt/format.h>

#include "Models/AppModel.h"
#include "Models/Config/PropTable.h"
#include "Models/Match/MatchModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"

using namespace engine;

namespace {

constexpr Color INK{148, 68, 49};
constexpr float FONT_SIZE = 28, TOP_MARGIN = 12.5f, SEPARATOR_LENGTH = 668, SCROLL_HEIGHT = 300;
constexpr int MOST_STILL_ROWS = 3;
constexpr char MARK[] = "match/icon_match_exclamatory_mark.png", SEPARATOR[] = "match/icon_match_split_line.png";

// One row gives 112 + 15 = 127, the same as the free-entry line, and two give 239. From three on
// the height stays at 354, which is why a fourth row has to scroll.
float heightFor(std::size_t rows) {
  if (rows == 0) return 127;
  if (rows <= 2) return static_cast<float>(rows) * MatchCondition::ROW_HEIGHT + 15;
  return 354;
}

/// Across the box, between two rows.
RefPtr<Node> separator() {
  auto line = sprite(SEPARATOR);
  line->setRotation(90);
  // The picture is turned by a quarter, so its y scale sets the length across the box: one 334
  // high would be doubled to reach 668.
  line->setScale(1, SEPARATOR_LENGTH / line->height());
  return line;
}

}  // namespace

RefPtr<Node> MatchCondition::createMatchCondition(const std::string& line1, const std::string& line2) {
  auto row = group({WIDTH, ROW_HEIGHT});
  place(sprite(MARK)).at(36, 73).in(row);
  place(label(line1, FONT_SIZE, INK)).anchor(Anchor::TopLeft).at(66, 88).in(row);
  place(label(line2, FONT_SIZE, INK)).anchor(Anchor::TopLeft).at(66, 51).in(row);
  return row;
}

MatchCondition::MatchCondition() {
  const PKMATCHRCONFIG cost = models().getRoomModel()->getCurrentRoomInfo().matchinfo.cost;
  std::vector<RefPtr<Node>> rows;
  for (const ZAWARDPROPINFO& prop : cost.props) {
    rows.push_back(createMatchCondition(fmt::format("报名费用：{}x{}", config::getPropName(prop.id), prop.num),
                                        "获取方法：" + MatchModel::getWay(prop.id)));
  }
  for (const PKMATCHTICKET& ticket : cost.tickets) {
    rows.push_back(createMatchCondition(fmt::format("报名费用：{}x{}", ticket.name, ticket.num),
                                        "获取方法：" + MatchModel::getWay(ticket.id)));
  }
  // Physical items are looked up with id 0, not with one of their own.
  for (const ZREALAWARDPROPINFO& item : cost.realprops) {
    rows.push_back(createMatchCondition(fmt::format("报名费用：{}x{}", item.name, item.num),
                                        "获取方法：" + MatchModel::getWay(0)));
  }

  const Size size{WIDTH, heightFor(rows.size())};
  setSize(size);
  box_ = place(group(size)).in(this);
  place(nineSlice("match/bg_match_sign_condition.png", size, {32, 53, 1, 1})).anchor(Anchor::BottomLeft).in(box_);
  if (rows.empty()) {
    place(sprite(MARK)).at(36, 58).in(box_);
    place(label("报名费用：免费报名", FONT_SIZE, INK)).anchor(Anchor::TopLeft).at(66, 73).in(box_);
  } else if (rows.size() <= MOST_STILL_ROWS) {
    // With three rows the middles fall at 285.5, 173.5 and 61.5, and the first separator at 229.5,
    // halfway between its neighbours.
    float middle = size.height - TOP_MARGIN - ROW_HEIGHT / 2;
    for (std::size_t i = 0; i < rows.size(); ++i, middle -= ROW_HEIGHT) {
      place(rows[i]).anchor(Anchor::Center).at(size.width / 2, middle).in(box_);
      if (i > 0) place(separator()).at(size.width / 2, middle + ROW_HEIGHT / 2).in(box_);
    }
  } else {
    auto* view = place(create<ScrollView>(Size{size.width - 20, SCROLL_HEIGHT})).at(10, 10).in(box_);
    view->setBounces(true);
    // Four rows make 448 - 22 = 426, with middles from 381 down to 45, so the outer rows reach 11
    // past each end.
    const float inner = ROW_HEIGHT * static_cast<float>(rows.size()) - 22;
    view->setInnerSize({size.width - 20, inner});
    // The last row at the foot, the first at the head.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const float middle = inner - ROW_HEIGHT / 2 - ROW_HEIGHT * static_cast<float>(i) + 11;
      place(rows[i]).anchor(Anchor::Center).at(size.width / 2 - 10, middle).in(view->content());
      if (i > 0) place(separator()).at(size.width / 2 - 10, middle + ROW_HEIGHT / 2).in(view->content());
    }
    view->jumpToTop();
  }
  // Claiming the touch at its start brings its end here too, and swallowing keeps it from the
  // window beneath. Only the end counts: a drag from outside into the box leaves it open.
  listenToTouches({.began = [](const Touch&) { return true; },
                   .ended =
                       [this](const Touch& touch) {
                         if (!box_->covers(touch.location)) remove();
                       },
                   .swallows = true});
}
