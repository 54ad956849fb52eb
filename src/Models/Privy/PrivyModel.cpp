/*
 * Keeps the state of a private room and the rules on offer, and sums up past games. For a summary,
 * `getPrivyRoomInfo` goes through the hands of a room, judges each for the player's side and the
 * opposing one with `sideOf`, and takes the players' totals from `playersWithSums`.
 */
#include "Models/Privy/PrivyModel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Models/Lookup.h"
#include "Models/SeatedRows.h"
#include "Records/WireRanges.h"

namespace {

// Faces count from 0 here, so the whole way from the two to the ace is 12 levels.
constexpr int TWO = 0;
constexpr int ACE = 12;

/// How a hand went for one side.
struct Side {
  bool won = false;
  int faceBefore = 0;
  int faceAfter = 0;
  int levels = 0;
};

Side sideOf(const ZZPRIVYHISTORY& hand, bool bankers) {
  // A grade above zero means that the bankers won; zero or less goes to the defenders.
  Side side{.won = bankers == (hand.bankerGrade > 0), .faceBefore = bankers ? hand.bankerface : hand.freeface};
  // Faces and grades come as the server sent them: what they make is reckoned in 64 bits, and a hand climbs no more
  // than from the two to the ace.
  const std::int64_t before = side.faceBefore;
  // The grade is widened before its sign is dropped, as the lowest int has no positive
  // counterpart. A winner on 11 with a grade of 3 would reach 14 and stops at 12, one level up.
  const std::int64_t after =
      std::min<std::int64_t>(before + (side.won ? std::abs(std::int64_t{hand.bankerGrade}) : 0), ACE);
  side.faceAfter = static_cast<int>(after);
  // The two must be played as bankers, so defenders who stand on it are not credited with a climb.
  bool held = !bankers && side.faceBefore == TWO;
  // Defenders on the two still get their new face, only no levels. The lower bound catches a face
  // sent above the ace, which would otherwise give a negative climb.
  if (side.won && !held) side.levels = static_cast<int>(std::clamp<std::int64_t>(after - before, 0, ACE - TWO));
  return side;
}

PrivyPlayers playersWithSums(const std::vector<ZZPRIVYHISTORY>& hands) {
  // Needs at least one hand, which the caller checks. The newest hand decides who is listed;
  // someone who left earlier does not appear.
  PrivyPlayers players = hands.front().users;
  for (auto& [userId, sum] : players) {
    std::int64_t money = 0, score = 0;
    for (const ZZPRIVYHISTORY& hand : hands) {
      // A player absent from a hand gets an empty row, which adds nothing.
      ZZPRIVYHISTORYUSER row = valueOrEmpty(hand.users, userId);
      money += row.money_chg;
      score += row.score_chg;
    }
    // A room's sums are amounts as each hand's are.
    sum.money_chg = static_cast<int>(std::clamp<std::int64_t>(money, -wire::MOST_AMOUNT, wire::MOST_AMOUNT));
    sum.score_chg = static_cast<int>(std::clamp<std::int64_t>(score, -wire::MOST_AMOUNT, wire::MOST_AMOUNT));
    // The copied row carries the value of the newest hand alone, which has no place in a sum.
    sum.prop_id = 0;
  }
  return players;
}

}  // namespace

void PrivyModel::reset() {
  privyId_ = -1;
  currRealSeat_ = lastRealSeat_ = NO_SEAT;
  currentRoomInfo_ = {};
  privyRoomConfig_ = {};
  practiceTotalResult_ = {};
  privyReconnect_ = false;
}

void PrivyModel::setCurrRealSeat(int seat) { lastRealSeat_ = std::exchange(currRealSeat_, seat); }

std::vector<int> PrivyModel::getMainsByPlayType(int playType) const {
  // A play type without a rule gives an empty list.
  return firstOrEmpty(privyRoomConfig_.rule, playType, &ZZPRIVYCUSTOMRULE::playtype).maintype;
}

std::vector<int> PrivyModel::getRiversByPlayType(int playType) const {
  return firstOrEmpty(privyRoomConfig_.rule, playType, &ZZPRIVYCUSTOMRULE::playtype).rivertype;
}

std::vector<std::string> PrivyModel::getMainNamesByPlayType(int playType) const {
  std::vector<std::string> names;
  for (int mainType : getMainsByPlayType(playType)) names.push_back(getMainName(mainType));
  return names;
}

ZZPRIVYHISTORYUSER PrivyModel::getUserInfo(const PrivyPlayers& players, std::uint64_t userId) {
  return valueOrEmpty(players, userId);
}

ZZPRIVYHISTORYUSER PrivyModel::getPartnerInfo(const PrivyPlayers& players, int seat) {
  return partnerRow(players, seat);
}

std::vector<ZZPRIVYHISTORYUSER> PrivyModel::getOtherInfo(const PrivyPlayers& players, int seat) {
  return opponentRows(players, seat);
}

ZZPRIVYROOMHISTORY PrivyModel::getPrivyRoomInfo(const std::vector<ZZPRIVYHISTORY>& hands, std::uint64_t userId) {
  if (hands.empty()) return {};
  ZZPRIVYROOMHISTORY room{hands.front().game_id, playersWithSums(hands), hands.front().ntime};
  bool oldest = true;
  // Runs from the oldest hand to the newest, so the end faces are overwritten each time and those
  // of the newest remain.
  for (const ZZPRIVYHISTORY& hand : std::views::reverse(hands)) {
    auto me = hand.users.find(userId);
    // Hands without this player count for neither side, and the begin faces wait for the first
    // hand that has them.
    if (me == hand.users.end()) continue;
    // Decided anew for each hand, since both the player's seat and the banker may change.
    bool withBanker = teamOf(me->second.seatid) == teamOf(hand.bankerseat);
    Side own = sideOf(hand, withBanker);
    Side opp = sideOf(hand, !withBanker);
    if (std::exchange(oldest, false)) {
      room.ownBeginFace = own.faceBefore;
      room.oppBeginFace = opp.faceBefore;
    }
    room.ownEndFace = own.faceAfter;
    room.oppEndFace = opp.faceAfter;
    ++(own.won ? room.ownWins : room.oppWins);
    room.ownLevels += own.levels;
    room.oppLevels += opp.levels;
  }
  return room;
}
