/*
 * Shows the total of a practice room's hands: a line about the room, one row for each team and the
 * buttons below. The constructor builds everything once from the result and room it is given. The
 * seats are read from the table model at that moment to find the player's partner, so the rows
 * appear only while the player is seated. The menu has a group of its own, so that sharing can
 * hide the buttons while the picture is taken.
 */
#include "Features/Privy/Table/PracticeTotalResultDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/SeatEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Numbers/Num.h"
#include "UI/Players/Head.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Size BOX{938, 605};
/// The panel with its title above it and its back arrow beside it.
constexpr Size SPREAD{1280, 720};
// Centres the box across the spread: (1280 - 938) / 2 = 171 on either side. The right margin holds
// the back arrow.
constexpr Point PANEL_AT{(SPREAD.width - BOX.width) / 2, 20};
constexpr Size ROW{865, 178};
constexpr Color BROWN{155, 76, 41}, BLUE{17, 121, 181};
// Counts the players in a result, two to a team, and not the rows drawn.
constexpr int TEAM_ROWS = 4;

}  // namespace

// Both arguments are moved into members, so the body must read result_ and room_; the parameters
// are empty shells by then.
PracticeTotalResultDialog::PracticeTotalResultDialog(ZZPRACTICETOTALRESULT result, PKROOM room)
    : BoxDialog(SPREAD), result_(std::move(result)), room_(std::move(room)) {
  // Set before anything else, because addTeams and addMenu hang their nodes on panel_.
  Node* box = panel_ = place(group(BOX)).anchor(Anchor::BottomLeft).at(PANEL_AT).in(container());
  place(nineSlice("match/bg_escape.png", BOX, {30, 30, 20, 20})).anchor(Anchor::BottomLeft).in(box);
  // One picture makes both halves of the title: it ends at the middle of the box, and its mirrored
  // copy begins there.
  place(sprite("common/icon_red_title.png")).anchor(Anchor::Right).at(BOX.width / 2, BOX.height + 53).in(box);
  place(sprite("common/icon_red_title.png")).anchor(Anchor::Left).flippedX().at(BOX.width / 2, BOX.height + 53).in(box);
  place(sprite("txt/txt_yellow_record.png")).at(BOX.width / 2, BOX.height + 14).in(box);
  const std::string roomLine =
      fmt::format("{}的房间，{}，共{}局", result_.tableName, roomText(room_), room_.game_levels);
  place(label(roomLine, 24, BROWN)).anchor(Anchor::Left).at(42, BOX.height - 76).in(box);
  place(label(result_.time, 24, BROWN)).anchor(Anchor::Right).at(BOX.width - 50, BOX.height - 76).in(box);
  addTeams();
  addMenu();
}

// The words about the river are left out for OneSet; the words about the main card's choice follow
// for every play type.
std::string PracticeTotalResultDialog::roomText(const PKROOM& room) {
  const auto playType = static_cast<PLAYTYPE>(room.playtype);
  std::string text = game::getPlayTypeName(playType, false);
  if (playType != PLAYTYPE::OneSet) text += room.main5_river ? "过河" : "不过河";
  return text + (room.random_main ? "随机主" : "从2打到A");
}

// The own team above the other. Without the local player, or without a seat to find the partner by, there are
// no teams to tell apart.
void PracticeTotalResultDialog::addTeams() {
  const std::vector<ZZPRACTICERESULTITEM>& rows = result_.items;
  // With any other number of items no rows are drawn, while the title, the room line and the
  // buttons still appear.
  if (rows.size() != TEAM_ROWS) return;
  const std::uint64_t me = models().getUserModel()->getMyUserId();
  const TableModel* table = models().getTableModel();
  const int seat = table->getMyRealSeat();
  if (!isSeat(seat)) return;
  const std::uint64_t partner = table->getUserInRealSeat(partnerSeat(seat));
  // Items are matched by user id, so their order in the result does not matter.
  const auto own = std::ranges::find(rows, me, &ZZPRACTICERESULTITEM::userId);
  const auto mate = std::ranges::find(rows, partner, &ZZPRACTICERESULTITEM::userId);
  // Stops if either player is absent from the result, or if both searches end at the same item.
  if (own == rows.end() || mate == rows.end() || own == mate) return;
  // Two different items out of four are taken, so exactly two remain and both indexes below are
  // valid. The pointers refer to result_.items and are used only within this method.
  std::vector<const ZZPRACTICERESULTITEM*> others;
  for (const ZZPRACTICERESULTITEM& row : rows)
    if (&row != &*own && &row != &*mate) others.push_back(&row);
  addTeam(*own, *mate, 419);
  addTeam(*others[0], *others[1], 223);
}

// The figures of the row, meaning hands won and lost, faces and score, come from `first` alone and
// stand for the team. Of `second` only the head, nick and id are shown, so both must belong to one
// team.
Node* PracticeTotalResultDialog::addTeam(const ZZPRACTICERESULTITEM& first, const ZZPRACTICERESULTITEM& second,
                                         float y) {
  // Only a negative score counts as behind: 0 gets the yellow row.
  const bool behind = first.scoreChange < 0;
  const Color ink = behind ? BLUE : BROWN;
  Node* row = place(nineSlice(behind ? "bg/bg_light_blue_round.png" : "bg/bg_yellow_round.png", ROW, {30, 80, 1, 1}))
                  .at(BOX.width / 2, y)
                  .in(panel_);
  addPlayer(row, first, 95, ink);
  // Moves the partner to the right by half a scaled head and 100 more.
  addPlayer(row, second, 95 + Head::DEFAULT_SIZE.width * 0.96f / 2 + 100, ink);
  place(sprite(behind ? "bg/bg_practice_blue_line.png" : "bg/bg_practice_yellow_line.png")).at(353, 89).in(row);
  const float middle = ROW.height / 2;
  const auto text = [&](const std::string& words, Point at, Point anchor) {
    place(label(words, 34, ink)).anchor(anchor).at(at).outline(ink, 1).in(row);
  };
  text(fmt::format("胜：{}局", first.win), {ROW.width / 2 - 8, middle + 33}, Anchor::Left);
  text(fmt::format("负：{}局", first.lose), {ROW.width / 2 - 8, middle - 33}, Anchor::Left);
  const float faceX = ROW.width - 136;
  text(fmt::format("从{}打到{}", Num::getStringByFaceBig(first.beginFace), Num::getStringByFaceBig(first.endFace)),
       {faceX, middle + 33}, Anchor::Center);
  // A negative number brings its own sign, the others get one: -5 stays "-5", 5 becomes "+5" and 0
  // becomes "+0".
  const std::string score = behind ? std::to_string(first.scoreChange) : fmt::format("+{}", first.scoreChange);
  place(create<Num>(score, behind ? "num/num_score_blue_%c.png" : "num/num_score_yellow_%c.png"))
      .scale(1.58f)
      .at(faceX, middle - 33)
      .in(row);
  return row;
}

// Everything hangs from a top line at 167: the head's upper edge lies on it, the nick begins at
// 167 - 91 = 76 and the id at 76 - 32 = 44.
void PracticeTotalResultDialog::addPlayer(Node* row, const ZZPRACTICERESULTITEM& player, float x, Color ink) {
  auto* head = place(create<Head>(Head::DEFAULT_SIZE, HEAD_STYLE::Framed)).scale(0.96f).in(row);
  head->updateAvatar(player.avatar, player.avatarUrl);
  head->hideFrame();
  const float top = 167;
  // The head is scaled to 0.96, so half of its scaled height is taken off, not half of its own.
  head->setPosition({x, top - head->height() * 0.96f / 2});
  auto* nick = place(create<Nickname>(player.nick, Nickname::Type::Colored, 24, ink))
                   .anchor(Anchor::Top)
                   .at(x, top - 91)
                   .in(row);
  nick->setNameLength(120);
  place(label(fmt::format("{}", player.userId), 24, ink)).anchor(Anchor::Top).at(x, top - 91 - 32).in(row);
}

void PracticeTotalResultDialog::addMenu() {
  // All three buttons hang on this group, so one call hides or shows them together.
  menu_ = place(group(BOX)).anchor(Anchor::BottomLeft).in(panel_);
  const auto button = [this](LabelButtonStyle style, const char* text, int code, float x) {
    // The code is captured by value, because the tap comes long after this helper has returned.
    auto item = LabelButton::createDisabledButton(style, text, 220, [this, code] { onMenuClick(code); });
    item->getButtonLabel()->setScale(0.85f);
    place(item).at(x, 77).inMenuOf(menu_);
  };
  button(LabelButtonStyle::GreenM, "分享战绩", Share, BOX.width / 2 - 177);
  button(LabelButtonStyle::YellowM, "再打一圈", Again, BOX.width / 2 + 177);
  // Lies outside the box, at 938 + 118 = 1056 from its left edge. With the box at 171 that is
  // 1227, still within the spread of 1280.
  place(LabelButton::createClickedGrayButton("common/btn_arrow_back.png", [this] { onMenuClick(Back); }))
      .at(BOX.width + 118, BOX.height + 47)
      .inMenuOf(menu_);
}

void PracticeTotalResultDialog::onMenuClick(int code) {
  switch (code) {
    case Share:
      // The picture is taken while the request is heard, without the buttons.
      menu_->setVisible(false);
      dispatchEvent(VIEW_SCREENSHOT_SHARE, {.platforms = {0, 2}});
      // The buttons return as soon as the dispatch is over, so a listener must take the picture
      // before it returns.
      menu_->setVisible(true);
      return;
    case Again:
    case Back:
      return dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::Leave);
    default:
      return;
  }
}
