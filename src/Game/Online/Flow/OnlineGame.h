// The hand flow of an online table. The game server decides everything: the channel turns each of its messages
// into a call here, and the flow writes the models, keeps the turn timers and tells the table.
#pragma once

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Game/Game.h"
#include "Game/Online/Flow/HandBook.h"
#include "Net/Socket/OnlineHandFlow.h"
#include "Records/TableMode.h"

class GameModel;
class TableModel;
enum class MsgId : std::uint32_t;
class UserModel;

/// What every online variant shares: joining, seats, kicks, money, the tricks as the server announces them, and
/// the rebuilding of a hand after a rejoin. Seats in calls are real seats.
class OnlineGame : public OnlineHandFlow, public Game, public EventWrapper, public TimeTick {
 public:
  OnlineGame();

  /// The flow of a play type; null for one that has none.
  static RefPtr<OnlineHandFlow> create(PLAYTYPE type);

  void destory() override;
  void start() override {}

  void connect(bool ok, int result) override;
  void reconnect(bool ok, int result) override;
  void connectPrivy(bool ok, int result) override;
  void sitDown(bool ok, int result) override;
  void standUp(bool ok, int result) override;
  void exchangeSeat(bool ok, int result) override;
  void ready(bool ok, int result) override;
  void leave(int result) override;
  void escape(int result) override;

  void updateSeatState(int seat) override;
  void clearSeat(int seat) override;
  void kick(std::uint64_t kicker, std::uint64_t kicked, int reason, int seat) override;
  void offline(std::uint64_t userId) override;
  void trusteeship(int seat, TRUSTEESHIP code) override;
  void updateWaitReadyLeftTime(int seconds) override;
  void privyContinueNum(int count) override;

  void initGame(CARD_FACE faceTeamA, CARD_FACE faceTeamB, int bankerSeat, int continueNum) override;
  void setDealCards(const CardIds& cards) override;
  void deal() override {}
  void updateToken(TOKEN_TYPE type, std::uint64_t userId, int seconds) override;
  TOKEN_TYPE getTokenGlobal() const override { return tokenGlobal_; }
  TOKEN_TYPE getTokenMine() const { return tokenMine_; }
  const ZZMAINSTATUS& getMainStatus() const { return mainStatus_; }
  void updateGrabMain(int seconds) override;
  void updateMainStatus(const ZZMAINSTATUS&, int) override {}
  void updateBottomUpMainStatus(const ZZMAINSTATUS&, int) override {}
  void abandon() override;
  void cover(int) override {}
  void bottomUp() override {}
  void bottomUpCover(int) override {}
  void coverEnd(int seat, const CardIds& cards) override;
  void showBottomCard() override {}
  void showCoverCard() override {}
  void updateMain5RiverInfo(int, std::uint64_t, std::uint64_t, const CardIds&) override {}

  void updatePlayed(const CardIds& valid, const CardIds& invalid, int seat) override;
  void updateFollowed(int seat, PLAY_TYPE playType, const CardIds& cards) override;
  void updateScoreChange(SCORE_TYPE type, int change, int total, const CardIds& cards) override;
  void throwFail(std::uint64_t from, std::uint64_t to, int punish, int makeUp) override;
  void digOut() override;
  void result() override;
  void practiceTotalResult(const ZZPRACTICETOTALRESULT& result) override;
  void moneyChange(std::uint64_t userId, int change, int reason, std::int64_t current) override;
  void freeCharge(const FREECHARGEINFO& charge) override;

  void updateBoardProcess(TOKEN_TYPE type) override;
  void updateBoardDeals(const CardIds& remaining, bool declaringOpen) override;
  void initHandDeck() override;
  void updateBoardBottom(const CardIds& bottom, std::uint64_t turnUser, TOKEN_TYPE type, int seconds) override;
  void updateGivenCards(const CardIds& riverCards) override;
  void updateBoardCards(const CardsBySeat& lastTrick, const CardsBySeat& currentTrick, int firstSeat,
                        int maxSeat) override;
  void updateBoardScore(int scoreThrow, int scoreTotal) override;

  int dealIndex() const { return dealIndex_; }
  int dealCount() const { return dealCount_; }

 protected:
  /// The decks that the table plays with.
  virtual int decks() const { return card::kTwoDecks; }
  /// Empties the hand's own state for a new hand.
  void clear();
  /// The game server has told of a hand that this flow cannot play, as a deal or a burial of the wrong size: the
  /// player is told, and the table is left rather than played on with a wrong hand.
  void leaveForAWrongHand(const char* action, MsgId message, std::size_t cards);
  /// Leaves the table: the channel and this flow go.
  void disconnect(float = 0);
  void clearOtherSeats();

  void doReady();
  void doMainEnd();
  void doTrusteeship(TRUSTEESHIP code);
  void doLeave();
  void doEscape();
  void onReady();
  void onLeave();

  /// Keeps the own cards, to be revealed in an order of their own.
  void takeDealCards(const CardIds& cards);
  /// The own hand as shown, less one copy of each of `removed`.
  void refreshDeck(const Seqs& hand, const Seqs& removed);
  /// The own hand as the game model holds it.
  void redrawOwnHand();
  /// Shows every own card that has not been revealed yet, at once.
  void revealRest();
  /// The seqs of all own cards dealt so far.
  Seqs dealtSeqs() const;
  /// What a turn offers to the own seat, without buttons while it is in trusteeship.
  ZZOPTIONS options(PROCESS process, int seconds, ViewSeat viewSeat, std::vector<OPTION_TYPE> buttons) const;
  bool inTrusteeship() const;
  ViewSeat viewSeat(int realSeat) const;
  int realSeatOf(std::uint64_t userId) const;
  bool isMine(int realSeat) const { return realSeat == mySeat_ && isSeat(realSeat); }
  void notifyInvalid(PROCESS process, std::vector<OPTION_TYPE> buttons);
  void notifyScoreBreak(int total, int breakPoints);
  /// Calls `then` after the score change with the record of what it changed.
  void changeScore(SCORE_TYPE type, int change, int total, const CardIds& cards, int breakPoints);
  void updateDealCards();
  /// The room's times for the hand to come.
  void readRoomTimes();
  /// Marks when the own turn's time runs out, by the clock, which goes on while the game is in the background and
  /// its timers stand still.
  void startTurnClock(int seconds);
  /// Whether the own turn ran out while the game was away: the server has played it for the seat, or is about to,
  /// and a choice of ours would come after its turn.
  bool turnRanOutAway() const;

  /// The models outlive every flow, so that a call can go on after the table has ended.
  static TableModel& table();
  static UserModel& users();
  static GameModel& hand();
  static std::uint64_t myUserId();
  /// The mode of the table that the hand is played at.
  static const TableMode& mode();
  /// The players choose their seats, and the flow keeps the seat that the player holds.
  static bool choosesSeats();

  HandBook book_;

  TOKEN_TYPE tokenGlobal_ = TOKEN_TYPE::None;
  TOKEN_TYPE tokenMine_ = TOKEN_TYPE::None;
  ZZMAINSTATUS mainStatus_;
  CardIds dealCards_;
  int dealIndex_ = 0;
  int dealCount_ = 0;
  CardIds bottomCards_;
  int mySeat_ = NO_SEAT;
  std::vector<CARD_SUIT> availableMainSuits_;
  bool scoreBreakShown_ = false;
  bool joined_ = false;

  int dealTime_ = 0;
  int abandonTime_ = 0;
  int mainMakeTime_ = 0;
  int grabTime_ = 0;
  int bottomUpTime_ = 0;
  int riverBackTime_ = 0;
  int digoutTime_ = 0;
  int resultTime_ = 0;

 private:
  void leaveTable(float = 0);
  void delayCreatePrivyReadyMenu(float = 0);
  void delayPrivyContinueNum(float = 0);
  void afterKick(std::uint64_t kicker, std::uint64_t kicked, int reason);
  void rejoinSend(const ZZMYOPTION& option);
  void checkRewardPurchase();

  bool destroyed_ = false;
  double turnEnds_ = 0;
};
