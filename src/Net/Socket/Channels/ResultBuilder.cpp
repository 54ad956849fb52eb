/*
 * Turns the server's result messages into the records that the models keep, for ordinary tables
 * and tournaments alike. The result of the hand joins the message with the banker, faces and
 * scores still held by the game model, and is arranged by banker and opponents instead of teams A
 * and B. Each player's line becomes an item, from which that player's new totals can then be
 * computed. Nothing is stored here, so callers have to build result and items before they update
 * the models, and store what they get.
 */
#include "Net/Socket/Channels/ResultBuilder.h"

#include <utility>

#include "Models/GameModel.h"
#include "Net/Socket/Channels/Reading.h"

namespace {

// One body for both message types, which share these field names. It reads the hand from the game
// model, so it must run before that hand is reset. The items stay empty: the caller fills them
// through resultItemOf.
template <class Message>
ZZGAMERESULT buildResult(const char* handler, const Message& message) {
  engine::log("{} >>> win_team={},up_a={},up_b={},face_a={},face_b={},next_banker_seat={}", handler, message.win_team(),
              message.upgrade_team_a(), message.upgrade_team_b(), message.face_team_a(), message.face_team_b(),
              message.banker_seat_id());
  for (const ResultItem& item : message.result_list())
    engine::log("{} >>> userid={},is_bust={}", handler, item.user_id(), item.is_bust() == 1);

  const GameModel* hand = models().getGameModel();
  const BANK_TEAM bankTeam = teamOf(hand->getBankerCurr());
  // These are the faces held until now, kept beside those of the message so that the two can be
  // compared.
  const ZZFACES played = hand->getFaces();
  // Filled as if team A held the bank; the swap below corrects it for team B. bankerLost and the
  // seats do not depend on that and are right from the start.
  ZZGAMERESULT result{
      .bankerFace = message.face_team_a(),
      .otherFace = message.face_team_b(),
      .playedBankerFace = played.faceTeamA,
      .playedOtherFace = played.faceTeamB,
      .bankerLost = bankTeam != message.win_team(),
      .bankerUpgrade = message.upgrade_team_a(),
      .otherUpgrade = message.upgrade_team_b(),
      .nextBankerSeat = message.banker_seat_id(),
      .bankerSeat = hand->getBankerCurr(),
      .scoreGrabbed = hand->getScoreGrabbed(),
      .scoreEight = hand->getScoreEight(),
      .scoreThrow = hand->getScoreThrow(),
      .multipleDigOut = hand->getMultipleDigOut(),
      .temporary = message.temporary(),
      .countdown = message.countdown(),
  };
  // The sum is made in 64 bits, so two large scores cannot overflow an int before scoreWithBottom
  // takes them. scoreEight goes in separately, together with its multiple, and is not part of the
  // sum.
  result.scoreTotal = wire::scoreWithBottom(std::int64_t{result.scoreGrabbed} + result.scoreThrow, result.scoreEight,
                                            result.multipleDigOut);
  // Each field that came from a team's side must be swapped here, or it would be credited to the
  // wrong side. With upgrades of 0 for A and 2 for B and the bank at B, bankerUpgrade starts as 0
  // and ends as 2, and otherUpgrade becomes 0.
  if (bankTeam == TEAM_B) {
    std::swap(result.bankerFace, result.otherFace);
    std::swap(result.playedBankerFace, result.playedOtherFace);
    std::swap(result.bankerUpgrade, result.otherUpgrade);
  }
  return result;
}

}  // namespace

// The text only names the handler in the log.
ZZGAMERESULT resultOf(const NTFResult& message) { return buildResult("OnlineGameChannel::OnNTFResult", message); }

ZZGAMERESULT resultOf(const NTFMatchGameResult& message) {
  return buildResult("MatchChannel::OnNTFMatchGameResult", message);
}

// Call it before the player's new figures are stored, because newBestStreak compares with the best
// streak so far. With a stored best of 3, a current streak of 4 is a new best. With 0 stored, a
// streak of 1 is not, as it has to exceed at least 1.
ZZGAMERESULTITEM resultItemOf(const ResultItem& item, int seat, int winningTeam) {
  const int bestStreak = models().getUserModel()->getGameInfo(item.user_id()).win_streak;
  // The lost field has three values: 1 for lost, 0 for won, and -1 when the seat is invalid and so
  // belongs to no team. The numbers pass through the wire helpers, so later sums start from values
  // already brought into range.
  return {
      .seatId = seat,
      .userId = static_cast<std::uint64_t>(item.user_id()),
      .lost = isSeat(seat) ? teamOf(seat) != winningTeam : -1,
      .isBust = item.is_bust() == 1,
      .isFreeCharge = item.is_free_charge() == 1,
      .moneyStatus = item.money_status(),
      .moneyPlayChange = wire::beansOf(item.money_play_chg()),
      .scoreChange = wire::bigAmountOf(item.score_chg()),
      .gameChange = wire::countOf(item.game_chg()),
      .winChange = wire::countOf(item.win_chg()),
      .loseChange = wire::countOf(item.lose_chg()),
      .breakChange = wire::countOf(item.break_chg()),
      .escapeChange = wire::countOf(item.escape_chg()),
      .noScoreWinChange = wire::countOf(item.no_score_win_chg()),
      .noScoreLoseChange = wire::countOf(item.no_score_lose_chg()),
      .lessScoreWinChange = wire::countOf(item.less_score_win_chg()),
      .lessScoreLoseChange = wire::countOf(item.less_score_lose_chg()),
      .digOutMulMax = wire::multipleOf(item.digout_mul_max()),
      .digOutScoreMax = wire::scoreOf(item.digout_score_max()),
      .digOutChange = wire::countOf(item.digout_chg()),
      .succMainChange = wire::countOf(item.succ_main_chg()),
      .singleScoreMax = wire::pointsOf(item.single_score_max()),
      .bankerChange = wire::countOf(item.banker_chg()),
      .curWinStreak = wire::countOf(item.cur_win_streak()),
      .newBestStreak = item.cur_win_streak() > std::max(1, bestStreak),
      .winStreakMax = wire::countOf(item.win_streak_max()),
      .userName = item.user_name(),
      .props = listOf(item.props()),
  };
}

// Works on a copy and leaves the user model unchanged until the caller stores the result. Calling
// it again after that would add the same hand twice.
ZZGAMEINFO figuresAfter(const ZZGAMERESULTITEM& item) {
  ZZGAMEINFO figures = models().getUserModel()->getGameInfo(item.userId);
  // The counts that a hand changes, each beside its change; a count stays within its range however many hands have
  // added to it.
  static constexpr std::pair<int ZZGAMEINFO::*, int ZZGAMERESULTITEM::*> COUNTS[] = {
      {&ZZGAMEINFO::game, &ZZGAMERESULTITEM::gameChange},
      {&ZZGAMEINFO::win, &ZZGAMERESULTITEM::winChange},
      {&ZZGAMEINFO::lose, &ZZGAMERESULTITEM::loseChange},
      {&ZZGAMEINFO::escape, &ZZGAMERESULTITEM::escapeChange},
      {&ZZGAMEINFO::break_counter, &ZZGAMERESULTITEM::breakChange},
      {&ZZGAMEINFO::noscore_win, &ZZGAMERESULTITEM::noScoreWinChange},
      {&ZZGAMEINFO::noscore_lose, &ZZGAMERESULTITEM::noScoreLoseChange},
      {&ZZGAMEINFO::lessscore_win, &ZZGAMERESULTITEM::lessScoreWinChange},
      {&ZZGAMEINFO::lessscore_lose, &ZZGAMERESULTITEM::lessScoreLoseChange},
      {&ZZGAMEINFO::digout, &ZZGAMERESULTITEM::digOutChange},
      {&ZZGAMEINFO::banker, &ZZGAMERESULTITEM::bankerChange},
      {&ZZGAMEINFO::succ_mains, &ZZGAMERESULTITEM::succMainChange},
  };
  // Adds in 64 bits and narrows afterwards, so a count at the top of int does not overflow. With
  // 120 games stored and a change of 1, the result is 121.
  for (const auto& [count, change] : COUNTS)
    figures.*count = wire::countOf(std::int64_t{figures.*count} + item.*change);
  // These four are replaced, not added: the message brings the new total maximum, not a change. No
  // comparison is made, so a stored 200 becomes 180 if the message says 180. The win_streak set
  // here is the best streak that resultItemOf reads at the next hand.
  figures.single_scoremax = item.singleScoreMax;
  figures.digout_mulmax = item.digOutMulMax;
  figures.digout_scoremax = item.digOutScoreMax;
  figures.win_streak = item.winStreakMax;
  return figures;
}
