/*
 * Lets the player put together the rules of a new private room and sends them as EVT_PRIVY_CREATE.
 * The choices live in plain fields, not in the buttons: a tap changes a field, then showRules()
 * clears rules_ and draws the rows anew from the fields. Switching the play type first resets the
 * fields to their defaults. The configuration's costmode decides whether the first row offers
 * numbers of games or base scores.
 */
#include "Features/Privy/Hall/PrivyCreateRoomDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/PrivyEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/LeftNavigateMenu.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

constexpr Size BOX{960, 631};
constexpr Color CHOICE_INK{46, 171, 245};
constexpr float NAME_X = 267, FIRST_X = 404, STEP_X = 153;
constexpr float FIRST_ROW = 472, TRUMP_ROW = 386, OTHER_ROW = 300;
/// How far the rows under the base scores go down, to leave the chosen score's tip between.
constexpr float ROOM_FOR_TIP = 14;
constexpr Size TIP{257, 37};
// Values as the model lists them: 1 among the mains is random trump, 1 among the rivers is the
// extra rule with the check box.
constexpr int RANDOM_MAIN = 1, RIVER = 1;

bool offers(const std::vector<int>& choices, int value) { return std::ranges::find(choices, value) != choices.end(); }

/// From 2 to A unless only random trump is offered.
bool startsRandom(int playType) {
  const auto mains = models().getPrivyModel()->getMainsByPlayType(playType);
  // A list with only 1 starts random; one with both 0 and 1, or with neither, does not.
  return offers(mains, RANDOM_MAIN) && !offers(mains, 0);
}

}  // namespace

PrivyCreateRoomDialog::PrivyCreateRoomDialog(ZZPRIVYCONFIG config)
    : CommonPopDialog(POPTYPE::Big, BOX, "创建房间"), config_(std::move(config)) {
  place(nineSlice("bg/bg_common_blue_new.png", {680, 502}, {41, 41, 1, 1}))
      .anchor(Anchor::BottomLeft)
      .at(238, 30)
      .in(container());
  // The rows have a group of their own, so that a redraw leaves the menu and the create button
  // alone. It must exist before onSwitch() runs at the end of the constructor.
  rules_ = place(group()).in(container());
  std::vector<ZZLEFTNAVIGATEMENU> playTypes;
  // Reads config_, since the parameter has been moved from. The tabs go down by 94 each: 487.5,
  // 393.5, 299.5.
  for (std::size_t i = 0; i < config_.rule.size(); ++i) {
    const int playType = config_.rule[i].playtype;
    const std::string name = game::getPlayTypeName(static_cast<PLAYTYPE>(playType), true);
    auto normal = nineSlice("button/btn_navigate_normal.png", {190, 78});
    auto selected = nineSlice("button/btn_navigate_select.png", {190, 78});
    place(styledLabel(name, "txt/fnt_yellow_32.fnt")).centeredIn(normal.get());
    place(styledLabel(name, "txt/fnt_yellow_2.fnt")).at(95 + 3, 39 + 5).in(selected.get());
    playTypes.push_back({normal,
                         selected,
                         [this, playType] { onSwitch(playType); },
                         {127.5f, 487.5f - 94 * static_cast<float>(i)},
                         playType});
  }
  // An empty rule list would make front() undefined, so the play type falls back to 0.
  const int first = config_.rule.empty() ? 0 : config_.rule.front().playtype;
  place(create<LeftNavigateMenu>(playTypes, first)).in(container());
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "创建房间", 212,
                                          [this] {
                                            // The choices are gathered at the tap, so they hold
                                            // the latest state of the fields. The dialog goes only
                                            // after they are sent.
                                            dispatchEvent(EVT_PRIVY_CREATE, choices());
                                            remove();
                                          }))
      .anchor(Anchor::BottomLeft)
      .at(484, 63)
      .inMenuOf(container());
  playType_ = first;
  // Sets the defaults and draws the first rows.
  onSwitch(first);
}

ZZPRIVYGAME PrivyCreateRoomDialog::choices() const {
  // Both baseScore_ and games_ are sent in either mode, though only one of them has a row; the
  // other keeps the default from onSwitch().
  return {.createnick = models().getUserModel()->getMyUserInfo().nick,
          .playtype = playType_,
          .maintype = randomMain_ ? 1 : 0,
          .continuetype = 0,
          .btmoney = baseScore_,
          .main5river = river_ ? 1 : 0,
          .playgames = games_,
          .costmode = config_.costmode};
}

void PrivyCreateRoomDialog::onSwitch(int playType) {
  playType_ = playType;
  // The first entry offered is the default, and 0 stands in for an empty list. A choice made under
  // another play type is not carried over.
  baseScore_ = config_.btmoneys.empty() ? 0 : config_.btmoneys.front().btmoney;
  games_ = config_.games.empty() ? 0 : config_.games.front();
  randomMain_ = startsRandom(playType);
  river_ = false;
  showRules();
}

void PrivyCreateRoomDialog::showRules() {
  // Marks and tips are never updated in place: the old rows must go first, or the new ones would
  // lie on top of them.
  rules_->removeChildren();
  const PrivyModel* privy = models().getPrivyModel();
  if (config_.costmode == PKROOM::PracticeCostMode) {
    addRow(PrivyLabel::Games, FIRST_ROW);
    for (std::size_t i = 0; i < config_.games.size(); ++i) {
      // Copied into a local so that the tap's function holds the number itself and not the loop's
      // state.
      const int games = config_.games[i];
      addChoice(fmt::format("{}局", games), FIRST_X + STEP_X * i, FIRST_ROW, games == games_,
                [this, games] { games_ = games; });
    }
  } else {
    addRow("底分：", FIRST_ROW);
    for (std::size_t i = 0; i < config_.btmoneys.size(); ++i) {
      const ZZPRIVYBTMONEY& choice = config_.btmoneys[i];
      addChoice(
          std::to_string(choice.btmoney), FIRST_X + STEP_X * i, FIRST_ROW, choice.btmoney == baseScore_,
          [this, score = choice.btmoney] { baseScore_ = score; },
          fmt::format("{}豆准入 {}房间费", choice.moneymin, choice.cost));
    }
  }
  // Under the base scores the chosen one's tip hangs: the rows below it keep clear of it.
  const float below = config_.costmode == PKROOM::PracticeCostMode ? 0 : ROOM_FOR_TIP;
  // With base scores the rows stand at 372 and 286 instead of 386 and 300. The tip's lower edge is
  // at 472 - 20 - 26 - 18.5 = 407.5, and the trump row's top moves from 406 down to 392.
  const float trumpRow = TRUMP_ROW - below, otherRow = OTHER_ROW - below;
  addRow("主牌选择：", trumpRow);
  std::vector<int> mains = privy->getMainsByPlayType(playType_);
  // Reversed in a local copy: if the model lists 0 before 1, random trump comes first in the row.
  std::ranges::reverse(mains);
  float x = FIRST_X;
  for (const int main : mains) {
    // Only the two kinds that randomMain_ can tell apart are offered. The skip comes before x
    // moves on, so it leaves no gap in the row.
    if (main != 0 && main != RANDOM_MAIN) continue;
    const bool random = main == RANDOM_MAIN;
    addChoice(PrivyModel::getMainName(main), x, trumpRow, random == randomMain_,
              [this, random] { randomMain_ = random; });
    x += STEP_X;
  }
  // The row, caption included, appears only for play types that offer the rule; elsewhere river_
  // stays false from onSwitch().
  if (offers(privy->getRiversByPlayType(playType_), RIVER)) {
    addRow("其  他：", otherRow);
    addCheckBox(PrivyModel::getRiverName(RIVER), FIRST_X, otherRow - 2, river_, [this] { river_ = !river_; });
  }
}

void PrivyCreateRoomDialog::addRow(const char* name, float y) {
  place(label(name, 28, DialogInk::Blue)).anchor(Anchor::Left).at(NAME_X, y).in(rules_);
}

namespace {

/// A mark and its text, which a tap anywhere on them chooses.
RefPtr<Node> markedFace(std::string_view ground, std::string_view mark, const std::string& text, bool marked) {
  // The face is 143 wide, ten less than the step between choices, so neighbours in a row do not
  // overlap. The mark is added even when hidden, and only its visibility tells the state.
  RefPtr<Node> face = group({STEP_X - 10, 40});
  place(sprite(ground)).at(20, 20).in(face);
  place(sprite(mark)).at(20, 20).visible(marked).in(face);
  place(label(text, 28, CHOICE_INK)).anchor(Anchor::Left).at(51, 20).in(face);
  return face;
}

}  // namespace

void PrivyCreateRoomDialog::addChoice(const std::string& text, float x, float y, bool chosen,
                                      std::function<void()> choose, const std::string& tip) {
  RefPtr<Node> face = markedFace("bg/bg_select_cir.png", "icon/icon_privy_dot.png", text, chosen);
  if (chosen && !tip.empty()) {
    const RefPtr<Label> words = label(tip, 23);
    // The tip is at least 257 wide and grows with its text: words of 300 make it 320. Placing its
    // centre at width / 2 - 20 keeps the left edge at -20 for any width, so the arrow at 40 points
    // at the round mark, centred at 20.
    const float width = std::max(TIP.width, words->width() + 20);
    Node* bubble = place(nineSlice("bg/bg_privy_bottom_score.png", {width, TIP.height}, {12, 12, 1, 1}))
                       .at(width / 2 - 20, -26)
                       .in(face);
    place(sprite("icon/icon_privy_bottom_score_arrow.png")).anchor(Anchor::Bottom).at(40, TIP.height - 2).in(bubble);
    place(words).centeredIn(bubble);
  }
  // The field must change before the redraw, which reads it to decide which choice is marked.
  // Tapping the chosen one again just draws the same rows.
  place(create<TintButton>(face,
                           [this, choose = std::move(choose)] {
                             choose();
                             showRules();
                           }))
      .anchor(Anchor::Left)
      .at(x + 12, y)
      .inMenuOf(rules_);
}

void PrivyCreateRoomDialog::addCheckBox(const std::string& text, float x, float y, bool checked,
                                        std::function<void()> flip) {
  RefPtr<Node> face = markedFace("bg/bg_select_sqr.png", "icon/icon_privy_right.png", text, checked);
  // Unlike a choice, a second tap takes the mark away again, because the function passed in flips
  // the field instead of setting it.
  place(create<TintButton>(face,
                           [this, flip = std::move(flip)] {
                             flip();
                             showRules();
                           }))
      .anchor(Anchor::Left)
      .at(x + 12, y)
      .inMenuOf(rules_);
}
