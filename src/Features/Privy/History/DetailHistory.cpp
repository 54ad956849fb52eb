/*
 * Lists the hands of one game id, each as a row seen from the side of the logged-in user. The
 * constructor copies the whole history from PrivyModel, keeps the hands whose id matches and has
 * detailItem build a row for each. detailItem first finds the user's own seat, because partner,
 * opponents, winner and the order of the levels are all worked out from it. With no matching hand
 * the dialog shows the shared empty tip and has no list.
 */
#include "Features/Privy/History/DetailHistory.h"

#include <fmt/format.h>

#include <algorithm>

#include "Features/Privy/History/PrivyHistory.h"
#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/PropIds.h"
#include "UI/Lists/HandRow.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Size BOX{1155, 632};
constexpr float VIEW_WIDTH = 1150, VIEW_HEIGHT = 509;
constexpr Size ROW{1099, 126};
constexpr float ROW_STEP = ROW.height + 14;
constexpr Color WON{144, 83, 18}, LOST{13, 121, 199};
constexpr int THREE_LEVELS = 3;
constexpr int PRACTICE = 1;
constexpr int PLAY_ONE_DECK = 3;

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

// Null means that no mark is drawn, which covers a player without a prop and one with any other
// prop.
const char* propMark(int propId) {
  if (propId == PropId::DoubleScore) return "game/icon_game_double.png";
  if (propId == PropId::Amulet) return "game/icon_game_amulet.png";
  return nullptr;
}

/// One hand. The players that the record lacks are left out, and their names stay empty.
RefPtr<Node> detailItem(const ZZPRIVYHISTORY& hand, std::uint64_t me) {
  const ZZPRIVYHISTORYUSER own = PrivyModel::getUserInfo(hand.users, me);
  // A userid of 0 stands for a player who was not found. Seats are then not looked up at all,
  // since the seat of an empty record would point at somebody else's partner.
  const bool present = own.userid != 0;
  const ZZPRIVYHISTORYUSER partner =
      present ? PrivyModel::getPartnerInfo(hand.users, own.seatid) : ZZPRIVYHISTORYUSER{};
  std::vector<ZZPRIVYHISTORYUSER> others =
      present ? PrivyModel::getOtherInfo(hand.users, own.seatid) : std::vector<ZZPRIVYHISTORYUSER>{};
  // Pads with empty players, or cuts, to exactly two, because others[0] and others[1] are read
  // below without a check.
  others.resize(2);
  // The bank belongs to a side, so the partner's bank counts as the own one. The check on the
  // partner's userid keeps an empty record's seat from matching the banker's.
  const bool ownBanker =
      present && (hand.bankerseat == own.seatid || (partner.userid != 0 && hand.bankerseat == partner.seatid));
  // The banker's side wins only with a grade above 0. At grade 0 the other side has won: a user
  // whose side held no bank gets true here, the banker and partner get false. A user missing from
  // the hand is treated as being on the side without the bank.
  const bool won = ownBanker ? hand.bankerGrade > 0 : hand.bankerGrade <= 0;
  const Color ink = won ? WON : LOST;

  RefPtr<Node> row = group(ROW);
  place(sprite(won ? "common/icon_win_item.png" : "common/icon_lose_item.png")).anchor(Anchor::BottomLeft).in(row);
  place(nineSlice("home/bg_room_level_normal.png", ROW, {30, 50, 1, 1})).anchor(Anchor::BottomLeft).z(1).in(row);
  Node* face = place(group(ROW)).anchor(Anchor::BottomLeft).z(2).in(row);
  HandRow::addOutcomeRibbon(face, won);

  const ZZPRIVYHISTORYUSER* players[] = {&own, &partner, &others[0], &others[1]};
  const auto names = HandRow::addNames(face, {own.nick, partner.nick, others[0].nick, others[1].nick}, ink);
  Point banker{0, 0};
  for (int i = 0; i < 4; ++i) {
    const ZZPRIVYHISTORYUSER& player = *players[i];
    // Skipping absent players also keeps their default seat from being taken for the banker's.
    if (player.userid == 0) continue;
    const Point at = names[i]->position();
    const float right = at.x + names[i]->width();
    if (const char* mark = propMark(player.prop_id); mark && hand.costmode != PRACTICE)
      place(sprite(mark)).scale(0.88f).anchor(Anchor::Left).at(right + 2, at.y).in(face);
    if (player.seatid == hand.bankerseat) banker = {right, at.y};
  }
  for (const auto& [id, player] : hand.users)
    if (player.seatid == hand.bankerseat && player.prop_id != 0) banker.x += 37;
  place(sprite("offlineuserinfo/icon_banker.png")).scale(0.78f).anchor(Anchor::Left).at(banker).in(face);

  // The own side's level on the left, the other's on the right. The banker side's is gold when the own side won.
  const std::string bankerFace = historyFaceName(hand.bankerface), freeFace = historyFaceName(hand.freeface);
  HandRow::addLevels(face, ownBanker ? bankerFace : freeFace, ownBanker ? freeFace : bankerFace, ownBanker == won, ink);
  // The mark is for winning with the bank, not for beating it. Its three-level form is withheld in
  // one-deck play, whatever the grade.
  if (ownBanker && won) HandRow::addWinMark(face, hand.bankerGrade >= THREE_LEVELS && hand.playtype != PLAY_ONE_DECK);

  const std::string base = hand.costmode == PRACTICE ? "练习场" : fmt::format("底分：{}", hand.btmoney);
  const std::string river = hand.playtype == PLAY_ONE_DECK ? "" : hand.main5_river ? "过河" : "不过河";
  const Label* type =
      place(label(HandRow::playTypeTitle(hand.playtype), 22, ink)).anchor(Anchor::Left).at(660, 75).in(face);
  // Placed by the measured width of the label before it, so the two texts read as one whatever the
  // play type's title is.
  place(label(mainTypeText(hand.maintype), 22, ink)).anchor(Anchor::Left).at(660 + type->width(), 75).in(face);
  place(label(base + river, 22, ink)).anchor(Anchor::Left).at(881, 75).in(face);
  HandRow::addChanges(face, own.score_chg, own.money_chg, won, ink);
  return row;
}

}  // namespace

DetailHistory::DetailHistory(const std::string& gameId)
    : CommonPopDialog(POPTYPE::Big, BOX, "详  情"), gameId_(gameId) {
  std::vector<ZZPRIVYHISTORY> hands = models().getPrivyModel()->getHistoryList();
  std::ranges::reverse(hands);
  // Filters a copy, so the model's history keeps its order and its other rooms.
  std::erase_if(hands, [&](const ZZPRIVYHISTORY& hand) { return hand.game_id != gameId; });
  if (hands.empty()) {
    addEmptyHistoryTip(container());
    return;
  }

  const float total = ROW_STEP * hands.size();
  // The view shrinks to its rows but keeps its top edge at 539. With a step of 140, three hands
  // take 420 and start at y 119; four need 560, are cut to 509, start at y 30 and can be dragged.
  const float shown = std::min(total, VIEW_HEIGHT);
  list_ = place(create<ScrollView>(Size{VIEW_WIDTH, shown}))
              .at(BOX.width / 2 - VIEW_WIDTH / 2, 539 - shown)
              .z(4)
              .in(container());
  list_->setTouchEnabled(total >= VIEW_HEIGHT);
  list_->setInnerSize({VIEW_WIDTH, total});
  const std::uint64_t me = models().getUserModel()->getMyUserId();
  for (std::size_t i = 0; i < hands.size(); ++i) {
    // Counts down from the top of the content, as y grows upward: of three rows the first is
    // centred at 420 - 63 - 10 = 347 and the last at 67.
    place(detailItem(hands[i], me))
        .anchor(Anchor::Center)
        .at(ROW.width / 2 + 27, total - ROW.height / 2 - ROW_STEP * i - 10)
        .in(list_->content());
  }
  list_->jumpToBottom();
}
