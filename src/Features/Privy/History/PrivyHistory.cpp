/*
 * Gathers the hands of the history into rooms and shows one pressable row per room. The
 * constructor groups the hands by game id, lets PrivyModel sum up each group as seen by the
 * logged-in user, sorts the sums by time and builds the rows from them. A press does not open the
 * detail directly: it sends VIEW_PRIVY_HISTORY_DETAIL with the game id, and showDetail puts the
 * hands of that room on top. The level names and the empty tip are free functions because
 * DetailHistory uses them too.
 */
#include "Features/Privy/History/PrivyHistory.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>

#include "Core/Util/TimeUtil.h"
#include "Features/Privy/History/DetailHistory.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/PrivyEvents.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Lists/ScrollViewMenu.h"
#include "UI/Numbers/Num.h"
#include "UI/Players/Head.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Size BOX{1155, 632};
constexpr Size VIEW{1099, 513};
constexpr Size ROW{1099, 146};
constexpr float ROW_STEP = 156;
constexpr Color BROWN{144, 83, 18}, GAIN{0, 169, 36}, LOSS{239, 32, 24};
constexpr Size HEAD{75, 75};
constexpr int TWO_OPPONENTS = 2;

std::string sideText(int wins, int begin, int end, int levels) {
  return fmt::format("{}胜 从{}打到{} 升{}级", wins, historyFaceName(begin), historyFaceName(end), levels);
}

// The formatter is given an unsigned amount, so the sign is split off first and put back in front.
// A score of 0 gets a plus.
std::string scoreText(int score) {
  const std::string amount = config::getCalculateMoney(static_cast<std::uint64_t>(std::abs(score)));
  return fmt::format("{}{}分", score >= 0 ? "+" : "-", amount);
}

// All offsets are taken from the point given, which is the left edge of the head at its middle
// height; name and score stand 92 to the right, above and below that height.
void addPlayer(Node* row, const ZZPRIVYHISTORYUSER& player, Point at, Color scoreInk) {
  auto* head = place(create<Head>(HEAD, HEAD_STYLE::HallRound)).at(at.x + HEAD.width / 2, at.y).in(row);
  head->updateAvatar(player.avatar, player.avatarurl);
  auto* nick = place(create<Nickname>(player.nick, Nickname::Type::Colored, 20, BROWN))
                   .anchor(Anchor::Left)
                   .at(at.x + 92, at.y + 29)
                   .in(row);
  nick->setNameLength(120);
  place(label(scoreText(player.score_chg), 22, scoreInk)).anchor(Anchor::Left).at(at.x + 92, at.y - 20).in(row);
}

/// One room: when it was played, how each side fared, and the players with their sums.
RefPtr<Node> historyItem(const ZZPRIVYROOMHISTORY& room, std::uint64_t me) {
  RefPtr<Node> row = group(ROW);
  place(nineSlice("common/bg_privy_total.png", ROW, {30, 73, 1, 1})).anchor(Anchor::BottomLeft).in(row);
  place(nineSlice("common/bg_privy_total_top.png", {1093, 34}, {165, 17, 1, 1}))
      .anchor(Anchor::TopLeft)
      .at(1, ROW.height)
      .in(row);
  place(label(util::TimeUtil::GetMMDDHHMM(static_cast<std::uint32_t>(room.ntime)), 22, BROWN))
      .anchor(Anchor::Left)
      .at(22, 126)
      .in(row);
  place(label(sideText(room.ownWins, room.ownBeginFace, room.ownEndFace, room.ownLevels), 22, BROWN))
      .anchor(Anchor::Right)
      .at(ROW.width / 2 - 23, 126)
      .in(row);
  place(label(sideText(room.oppWins, room.oppBeginFace, room.oppEndFace, room.oppLevels), 22, BROWN))
      .anchor(Anchor::Left)
      .at(ROW.width / 2 + 23, 126)
      .in(row);
  place(nineSlice("common/icon_privy_line.png", {2, 140})).at(ROW.width / 2, 57).in(row);
  const ZZPRIVYHISTORYUSER own = PrivyModel::getUserInfo(room.userinfo, me);
  // The ink tells the side, not the sign of the score: the own pair is drawn in GAIN and the
  // opponents in LOSS.
  addPlayer(row, own, {28, 57}, GAIN);
  addPlayer(row, PrivyModel::getPartnerInfo(room.userinfo, own.seatid), {281, 57}, GAIN);
  const auto others = PrivyModel::getOtherInfo(room.userinfo, own.seatid);
  // Both opponents or neither: with any other count the right half stays without players, and the
  // indexes below stay in range.
  if (others.size() == TWO_OPPONENTS) {
    addPlayer(row, others[0], {573, 57}, LOSS);
    addPlayer(row, others[1], {825, 57}, LOSS);
  }
  return row;
}

}  // namespace

// The two jokers are named here, before the cast to CARD_FACE; other faces are left to Num.
std::string historyFaceName(int face) {
  if (face == FACE_SMALL_JOKER) return "小王";
  if (face == FACE_BIG_JOKER) return "大王";
  return Num::getStringByFaceBig(static_cast<CARD_FACE>(face));
}

// Centres on the size of whichever node it is given, so that node must have its size already.
void addEmptyHistoryTip(Node* content) {
  const Point middle{content->width() / 2, content->height() / 2};
  place(sprite("commontip/icon_stare.png")).scale(0.7f).at(middle.x, middle.y + 40).in(content);
  place(styledLabel("您近期未在私人场中玩游戏，快去邀请好友来玩吧！", "txt/txt_prop_blue.fnt"))
      .at(middle.x, middle.y - 60)
      .in(content);
}

PrivyHistory::PrivyHistory() : CommonPopDialog(POPTYPE::Big, BOX, "战绩总览") {
  // The hands come oldest first; a room is the hands of one game id, wherever they lie.
  std::vector<ZZPRIVYHISTORY> hands = models().getPrivyModel()->getHistoryList();
  // Each room's group therefore holds its latest hand first, and that is the order in which
  // getPrivyRoomInfo receives it.
  std::ranges::reverse(hands);
  std::map<std::string, std::vector<ZZPRIVYHISTORY>> rooms;
  // The game id is still intact when it serves as the key: std::move only casts, and the hand is
  // emptied inside push_back, after the group has been found. The hands must not be read after
  // this loop.
  for (ZZPRIVYHISTORY& hand : hands) rooms[hand.game_id].push_back(std::move(hand));
  const std::uint64_t me = models().getUserModel()->getMyUserId();
  // Without a user id there is no own side to sum up for, so no rows are made and the empty tip
  // appears.
  if (me != 0) {
    for (const auto& [gameId, played] : rooms) rows_.push_back(PrivyModel::getPrivyRoomInfo(played, me));
  }
  // The map yields rooms in the order of their ids, so the order by time is made here. Rooms with
  // the same time keep the order of their ids.
  std::ranges::stable_sort(rows_, std::ranges::greater(),
                           [](const ZZPRIVYROOMHISTORY& room) { return static_cast<std::uint64_t>(room.ntime); });
  if (rows_.empty()) {
    addEmptyHistoryTip(container());
    return;
  }

  auto* view = place(create<ScrollView>(VIEW))
                   .anchor(Anchor::BottomLeft)
                   .at(BOX.width / 2 - VIEW.width / 2 - 1, 37)
                   .in(container());
  // Never lower than the view, so that a few rows hang from the top: three need 468 and get 513,
  // while four need 624 and scroll.
  const float height = std::max(VIEW.height, ROW_STEP * rows_.size());
  view->setInnerSize({VIEW.width, height});
  view->setOffset({0, view->minOffset().y});
  auto* rowsMenu = place(create<ScrollViewMenu>(view)).in(view->content());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // The handler holds its own copy of the game id and so does not depend on rows_ or the loop
    // variable.
    place(create<TintButton>(historyItem(rows_[i], me),
                             [gameId = rows_[i].game_id] { dispatchEvent(VIEW_PRIVY_HISTORY_DETAIL, gameId); }))
        .anchor(Anchor::TopLeft)
        .at(0, height - ROW_STEP * i)
        .in(rowsMenu);
  }
}

void PrivyHistory::showDetail(const std::string& gameId) {
  // The reference is weak because the detail can close by itself; get() then gives null and there
  // is nothing to remove.
  if (DetailHistory* open = detail_.get()) open->remove();
  detail_ = place(create<DetailHistory>(gameId)).z(10).in(this);
}
