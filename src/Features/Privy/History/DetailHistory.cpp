#include "Features/Privy/History/DetailHistory.h"

#include <fmt/format.h>

#include <algorithm>

#include "Features/Privy/History/PrivyHistory.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/PropIds.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Size BOX{1155, 632};
constexpr float VIEW_WIDTH = 1150, VIEW_HEIGHT = 509;
constexpr Size ROW{1099, 126};
constexpr float ROW_STEP = ROW.height + 14;
constexpr Color WON{144, 83, 18}, LOST{13, 121, 199}, SCORE{238, 20, 11}, BEANS{15, 186, 0};
constexpr int THREE_LEVELS = 3;
constexpr int PRACTICE = 1;
constexpr int PLAY_ONE_DECK = 3;

const char* playTypeTitle(int playType) {
  switch (playType) {
    case 1:
      return "经典玩法：";
    case 2:
      return "炒底玩法：";
    case 3:
      return "一副牌玩法：";
    default:
      return "";
  }
}

const char* mainTypeText(int mainType) {
  switch (mainType) {
    case 0:
      return "从2打到A";
    case 1:
      return "随机主";
    case 2:
      return "5,10,K";
    default:
      return "";
  }
}

const char* propMark(int propId) {
  if (propId == PropId::DoubleScore) return "game/icon_game_double.png";
  if (propId == PropId::Amulet) return "game/icon_game_amulet.png";
  return nullptr;
}

/// A label followed by another, the pair's first one left-anchored at `x`.
Label* pair(Node* row, const std::string& title, const std::string& value, float x, float y, Color titleInk,
            Color valueInk, float valueSize = 22) {
  auto* first = place(label(title, 22, titleInk)).anchor(Anchor::Left).at(x, y).in(row);
  return place(label(value, valueSize, valueInk)).anchor(Anchor::Left).at(x + first->width(), y).in(row);
}

/// One hand. The players that the record lacks are left out, and their names stay empty.
RefPtr<Node> detailItem(const ZZPRIVYHISTORY& hand, std::uint64_t me) {
  const ZZPRIVYHISTORYUSER own = PrivyModel::getUserInfo(hand.users, me);
  const bool present = own.userid != 0;
  const ZZPRIVYHISTORYUSER partner =
      present ? PrivyModel::getPartnerInfo(hand.users, own.seatid) : ZZPRIVYHISTORYUSER{};
  std::vector<ZZPRIVYHISTORYUSER> others =
      present ? PrivyModel::getOtherInfo(hand.users, own.seatid) : std::vector<ZZPRIVYHISTORYUSER>{};
  others.resize(2);
  const bool ownBanker =
      present && (hand.bankerseat == own.seatid || (partner.userid != 0 && hand.bankerseat == partner.seatid));
  const bool won = ownBanker ? hand.bankerGrade > 0 : hand.bankerGrade <= 0;
  const Color ink = won ? WON : LOST;

  RefPtr<Node> row = group(ROW);
  place(sprite(won ? "common/icon_win_item.png" : "common/icon_lose_item.png")).anchor(Anchor::BottomLeft).in(row);
  place(nineSlice("home/bg_room_level_normal.png", ROW, {30, 50, 1, 1})).anchor(Anchor::BottomLeft).z(1).in(row);
  Node* face = place(group(ROW)).anchor(Anchor::BottomLeft).z(2).in(row);
  place(sprite(won ? "common/icon_history_win.png" : "common/icon_history_lose.png"))
      .anchor(Anchor::TopLeft)
      .at(0, ROW.height)
      .in(face);

  const ZZPRIVYHISTORYUSER* players[] = {&own, &partner, &others[0], &others[1]};
  const Point places[] = {{67, 93}, {67, 38}, {421, 93}, {421, 38}};
  Point banker{0, 0};
  for (int i = 0; i < 4; ++i) {
    const ZZPRIVYHISTORYUSER& player = *players[i];
    auto* nick = place(create<Nickname>(player.nick, Nickname::Type::Colored, 24, ink))
                     .anchor(Anchor::Left)
                     .at(places[i])
                     .in(face);
    nick->setNameLength(120);
    if (player.userid == 0) continue;
    const float right = places[i].x + nick->width();
    if (const char* mark = propMark(player.prop_id); mark && hand.costmode != PRACTICE)
      place(sprite(mark)).scale(0.88f).anchor(Anchor::Left).at(right + 2, places[i].y).in(face);
    if (player.seatid == hand.bankerseat) banker = {right, places[i].y};
  }
  for (const auto& [id, player] : hand.users)
    if (player.seatid == hand.bankerseat && player.prop_id != 0) banker.x += 37;
  place(sprite("offlineuserinfo/icon_banker.png")).scale(0.78f).anchor(Anchor::Left).at(banker).in(face);

  // The own side's face on the left, the other's on the right; the winner's in gold.
  const std::string bankerFace = historyFaceName(hand.bankerface), freeFace = historyFaceName(hand.freeface);
  const bool bankerWon = hand.bankerGrade > 0;
  const Point ownAt{315, 68}, otherAt{384, 68};
  place(styledLabel(bankerFace, bankerWon ? "txt/fnt_yellow_37.fnt" : "txt/fnt_blue_36.fnt"))
      .at(ownBanker ? ownAt : otherAt)
      .in(face);
  place(styledLabel(freeFace, bankerWon ? "txt/fnt_blue_36.fnt" : "txt/fnt_yellow_37.fnt"))
      .at(ownBanker ? otherAt : ownAt)
      .in(face);
  place(label("对", 22, ink)).at(349.5f, 68).in(face);
  if (ownBanker && won) {
    const bool big = hand.bankerGrade >= THREE_LEVELS && hand.playtype != PLAY_ONE_DECK;
    place(sprite(big ? "common/icon_win_big.png" : "common/icon_win_small.png")).at(349.5f, 103.5f).in(face);
  }

  const std::string base = hand.costmode == PRACTICE ? "练习场" : fmt::format("底分：{}", hand.btmoney);
  const std::string river = hand.playtype == PLAY_ONE_DECK ? "" : hand.main5_river ? "过河" : "不过河";
  pair(face, playTypeTitle(hand.playtype), mainTypeText(hand.maintype), 660, 75, ink, ink);
  place(label(base + river, 22, ink)).anchor(Anchor::Left).at(881, 75).in(face);
  pair(face, "积分变化：", own.score_chg >= 0 ? fmt::format("+{}", own.score_chg) : std::to_string(own.score_chg), 660,
       36, ink, SCORE);
  const std::string beans = config::getCalculateMoney(static_cast<std::uint64_t>(std::abs(own.money_chg)));
  pair(face, "游戏豆变化：", (own.money_chg >= 0 ? "+" : "-") + beans, 881, 36, ink, BEANS, 21);
  for (const float x : {71.f, 431.f}) {
    place(nineSlice(won ? "common/icon_privy_line.png" : "common/icon_privy_line_lose.png", {104, 2}, {0, 0, 1, 1}))
        .anchor(Anchor::BottomLeft)
        .at(x, 64)
        .in(face);
  }
  return row;
}

}  // namespace

DetailHistory::DetailHistory(const std::string& gameId) : CommonPopDialog(POPTYPE::Big, BOX, "详  情") {
  std::vector<ZZPRIVYHISTORY> hands = models().getPrivyModel()->getHistoryList();
  std::ranges::reverse(hands);
  std::erase_if(hands, [&](const ZZPRIVYHISTORY& hand) { return hand.game_id != gameId; });
  if (hands.empty()) {
    addEmptyHistoryTip(container());
    return;
  }

  const float total = ROW_STEP * hands.size();
  const float shown = std::min(total, VIEW_HEIGHT);
  list_ = place(create<ScrollView>(Size{VIEW_WIDTH, shown}))
              .at(BOX.width / 2 - VIEW_WIDTH / 2, 539 - shown)
              .z(4)
              .in(container());
  list_->setTouchEnabled(total >= VIEW_HEIGHT);
  list_->setInnerSize({VIEW_WIDTH, total});
  const std::uint64_t me = models().getUserModel()->getMyUserId();
  for (std::size_t i = 0; i < hands.size(); ++i) {
    place(detailItem(hands[i], me))
        .anchor(Anchor::Center)
        .at(ROW.width / 2 + 27, total - ROW.height / 2 - ROW_STEP * i - 10)
        .in(list_->content());
  }
  list_->jumpToBottom();
}
