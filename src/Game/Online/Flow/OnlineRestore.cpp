// Rebuilding a running hand from what the server says about it after a rejoin.
#include "Game/Online/Flow/OnlineGame.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HandEvents.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"

void OnlineGame::updateBoardProcess(TOKEN_TYPE type) {
  static constexpr std::pair<TOKEN_TYPE, PROCESS> STEPS[] = {
      {TOKEN_TYPE::Deal, PROCESS::Deal},
      {TOKEN_TYPE::Main, PROCESS::Main},
      {TOKEN_TYPE::Cover, PROCESS::Cover},
      {TOKEN_TYPE::BottomUp, PROCESS::BottomUp},
      {TOKEN_TYPE::BottomUpCover, PROCESS::BottomUpCover},
      {TOKEN_TYPE::Lead, PROCESS::Lead},
      {TOKEN_TYPE::Follow, PROCESS::Follow},
      {TOKEN_TYPE::River, PROCESS::River},
      {TOKEN_TYPE::RiverBack, PROCESS::RiverBack},
      {TOKEN_TYPE::RiverEnd, PROCESS::RiverEnd},
  };
  // A token missing from the table leaves None, which is stored too, so an earlier step never
  // lingers.
  PROCESS process = PROCESS::None;
  for (const auto& [token, step] : STEPS) {
    if (token == type) process = step;
  }
  hand().setProcess(process);
}

void OnlineGame::updateBoardDeals(const CardIds& remaining, bool declaringOpen) {
  engine::log("OnlineGame::updateBoardDeals >>> {} cards, dealing={}", remaining.size(), declaringOpen);
  mySeat_ = table().getMyRealSeat();
  // What is left of the hand, which tricks may have made smaller than a deal.
  takeDealCards(remaining);
  // While declaring is still open, the deal goes on from these cards and the full reveal below is
  // skipped.
  if (declaringOpen) return deal();
  // The whole hand is shown at once, so the deal has nothing left to reveal.
  dealCards_ = remaining;
  dealIndex_ = 0;
  revealRest();
}

void OnlineGame::updateBoardBottom(const CardIds& bottom, std::uint64_t turnUser, TOKEN_TYPE type, int seconds) {
  hand().setBottomCard(bottom);
  // The bottom is stored whatever the token; only the two burying steps also have a turn to
  // restore.
  if (type != TOKEN_TYPE::Cover && type != TOKEN_TYPE::BottomUpCover) return;
  updateToken(type, turnUser, seconds);
  const bool frying = type == TOKEN_TYPE::BottomUpCover;
  // The player's own turn reopens the burying with the seconds given. For another player, only the
  // waiting is shown, at his seat as seen from this one.
  if (turnUser == users().getMyUserId()) {
    frying ? bottomUpCover(seconds) : cover(seconds);
  } else {
    dispatchEvent(NTF_OPTIONS,
                  {{frying ? PROCESS::BottomUpCover : PROCESS::Cover, seconds, viewSeat(realSeatOf(turnUser))},
                   {OPTION_TYPE::Cover}});
  }
}

void OnlineGame::updateGivenCards(const CardIds& riverCards) { hand().setMain5RiverBackCards(book_.seqs(riverCards)); }

// Lays down the finished trick, plays the current one over it in seat order, and finally lets the
// server's word decide who is ahead.
void OnlineGame::updateBoardCards(const CardsBySeat& lastTrick, const CardsBySeat& currentTrick, int firstSeat,
                                  int maxSeat) {
  engine::log("OnlineGame::updateBoardCards >>> last={}, current={}, first={}, max={}", lastTrick.size(),
              currentTrick.size(), firstSeat, maxSeat);
  GameModel& game = hand();
  dispatchEvent(NTF_COVER_END);
  // A last trick that lacks a seat's cards is not laid down at all.
  if (lastTrick.size() == SEAT_COUNT) {
    // Laid down as if they were the trick under way, so that the first lead below moves them into the last trick.
    for (const auto& [seat, cards] : lastTrick) {
      // The seat that leads the current trick is marked as the bigger play of the last one; the
      // other seats get PLAY_INVALID.
      const bool led = seat == firstSeat;
      game.updatePlaySeq(seat, {led ? PLAY_BIGGER : PLAY_INVALID, PATTERN_INVALID, seat, book_.seqs(cards), led});
    }
  }
  // Without two valid seats and at least one card played, no current trick is laid, but the hand
  // deck below is still set up.
  if (isSeat(firstSeat) && isSeat(maxSeat) && !currentTrick.empty()) {
    game.setSeatFst(firstSeat);
    if (auto led = currentTrick.find(firstSeat); led != currentTrick.end()) updatePlayed(led->second, {}, firstSeat);
    // Seats follow in playing order, wrapping round: with four seats and firstSeat 2, the order is
    // 3, 0, 1. A seat that has not played yet is skipped.
    for (int step = 1; step < SEAT_COUNT; ++step) {
      const int seat = (firstSeat + step) % SEAT_COUNT;
      const auto followed = currentTrick.find(seat);
      if (followed == currentTrick.end()) continue;
      updateFollowed(seat, book_.judgeFollow(book_.seqs(followed->second)), followed->second);
    }
    // The plays above have worked out a leading seat of their own. Where it differs from maxSeat,
    // the server's seat replaces it, and the set to beat is rebuilt from that seat's cards, if it
    // has played any.
    if (game.getSeatMax() != maxSeat) {
      engine::log("OnlineGame::updateBoardCards >>> Bug! Algrithms of C&S are different!!!");
      game.setPreSeatMax(maxSeat);
      game.setSeatMax(maxSeat);
      if (auto best = currentTrick.find(maxSeat); best != currentTrick.end())
        game.setSetMax(RuleCardSet::getCoverted(game.getSetMax(), game.getMainSuit(), book_.seqs(best->second)));
    }
  }
  initHandDeck();
}

// The total already includes the throw penalty, so the rest counts as grabbed: with 10 from throws
// and a total of 35, the changes are 10 and 25. Both calls carry the full 35 as total, and no
// cards.
void OnlineGame::updateBoardScore(int scoreThrow, int scoreTotal) {
  updateScoreChange(SCORE_TYPE::ThrowPenalty, scoreThrow, scoreTotal, {});
  updateScoreChange(SCORE_TYPE::Grabbed, scoreTotal - scoreThrow, scoreTotal, {});
}
