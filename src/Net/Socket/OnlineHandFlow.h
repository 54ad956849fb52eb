// What the game channel calls on the flow of an online hand. The server decides everything; the flow
// keeps the hand's state and timers and tells the table.
#pragma once

#include <functional>

#include "Platform/Engine/Base/Object.h"
#include "Records/Hand.h"
#include "Records/Places.h"

/// Seats are real seats, NO_SEAT for a user who has none. Cards are card ids, times whole seconds.
/// Any call may end the table. The flow is held until that call returns and gets none after `destory`.
class OnlineHandFlow : public engine::Object {
 public:
  using CardsBySeat = std::map<int, CardIds>;
  /// Makes a flow that is ready for calls. It is asked for `Classic`, `BottomUp` and `OneSet` only.
  using Factory = std::function<RefPtr<OnlineHandFlow>(PLAYTYPE)>;

  /// The channel is ending. It may come after the flow has ended itself.
  virtual void destory() = 0;

  /// The result of an answer that went through.
  static constexpr int RESULT_OK = 0;
  /// The result of a join when the player has a seat at this table already.
  static constexpr int RESULT_REJOINED = 7;

  // Answers to the player's requests
  virtual void connect(bool ok, int result) = 0;
  virtual void reconnect(bool ok, int result) = 0;
  virtual void connectPrivy(bool ok, int result) = 0;
  virtual void sitDown(bool ok, int result) = 0;
  virtual void standUp(bool ok, int result) = 0;
  virtual void exchangeSeat(bool ok, int result) = 0;
  virtual void ready(bool ok, int result) = 0;
  virtual void leave(int result) = 0;
  virtual void escape(int result) = 0;

  // The table
  virtual void updateSeatState(int seat) = 0;
  virtual void clearSeat(int seat) = 0;
  virtual void kick(std::uint64_t kicker, std::uint64_t kicked, int reason, int seat) = 0;
  virtual void offline(std::uint64_t userId) = 0;
  /// Any code but `Enter` means that the seat plays itself.
  virtual void trusteeship(int seat, TRUSTEESHIP code) = 0;
  virtual void updateWaitReadyLeftTime(int seconds) = 0;
  virtual void privyContinueNum(int count) = 0;

  // From the deal to the first lead
  virtual void initGame(CARD_FACE faceTeamA, CARD_FACE faceTeamB, int bankerSeat, int continueNum) = 0;
  virtual void setDealCards(const CardIds& cards) = 0;
  virtual void deal() = 0;
  virtual void updateToken(TOKEN_TYPE type, std::uint64_t userId, int seconds) = 0;
  virtual TOKEN_TYPE getTokenGlobal() const = 0;
  virtual void updateGrabMain(int seconds) = 0;
  virtual void updateMainStatus(const ZZMAINSTATUS& status, int multiple) = 0;
  virtual void updateBottomUpMainStatus(const ZZMAINSTATUS& status, int multiple) = 0;
  virtual void abandon() = 0;
  virtual void cover(int seconds) = 0;
  virtual void bottomUp() = 0;
  virtual void bottomUpCover(int seconds) = 0;
  /// A seat has buried: only the burier is told the cards.
  virtual void coverEnd(int seat, const CardIds& cards) = 0;
  virtual void showBottomCard() = 0;
  virtual void showCoverCard() = 0;
  virtual void updateMain5RiverInfo(int type, std::uint64_t from, std::uint64_t to, const CardIds& cards) = 0;

  // Tricks and the result
  virtual void updatePlayed(const CardIds& valid, const CardIds& invalid, int seat) = 0;
  virtual void updateFollowed(int seat, PLAY_TYPE playType, const CardIds& cards) = 0;
  virtual void updateScoreChange(SCORE_TYPE type, int change, int total, const CardIds& cards) = 0;
  virtual void throwFail(std::uint64_t from, std::uint64_t to, int punish, int makeUp) = 0;
  virtual void digOut() = 0;
  virtual void result() = 0;
  virtual void practiceTotalResult(const ZZPRACTICETOTALRESULT& result) = 0;
  virtual void moneyChange(std::uint64_t userId, int change, int reason, std::int64_t current) = 0;
  virtual void freeCharge(const FREECHARGEINFO& charge) = 0;

  // Rebuilding a hand after a rejoin
  virtual void updateBoardProcess(TOKEN_TYPE type) = 0;
  virtual void updateBoardDeals(const CardIds& remaining, bool declaringOpen) = 0;
  virtual void initHandDeck() = 0;
  virtual void updateBoardBottom(const CardIds& bottom, std::uint64_t turnUser, TOKEN_TYPE type, int seconds) = 0;
  virtual void updateGivenCards(const CardIds& riverCards) = 0;
  virtual void updateBoardCards(const CardsBySeat& lastTrick, const CardsBySeat& currentTrick, int firstSeat,
                                int maxSeat) = 0;
  virtual void updateBoardScore(int scoreThrow, int scoreTotal) = 0;
};
