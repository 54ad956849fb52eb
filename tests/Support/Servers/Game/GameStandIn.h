// Stands in for the game server, on 127.0.0.1: logs the player in, finds a table with three bots and referees
// its hands. It has no thread and no clock of its own: nothing happens between calls.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "Platform/Engine/Base/Random.h"
#include "Records/MessageIds.h"
#include "Support/Servers/Game/HandState.h"
#include "Support/Servers/Game/Line.h"
#include "Support/Servers/Game/TableOptions.h"
#include "Support/Servers/Game/Tournament.h"
#include "Support/Servers/People.h"

class NTFResult;

namespace support {

struct PlayedHand;

enum class GameFault {
  None,
  Refuse,  ///< hangs up, now and on every new connection
  Stall,   ///< hears nothing and says nothing, while the hand goes on
  Garble,  ///< every body that it sends is no valid message
  Mutate,  ///< some of the fields of what it sends hold unfit values
  Jumble,  ///< some of what it sends is lost, sent twice, or held back until after the next message
};

class GameStandIn {
 public:
  /// The beans that a card turned in the script game wins.
  static constexpr std::int64_t ATTACHED_PRIZE = 1000;

  /// Port 0 is any free one.
  explicit GameStandIn(Account& account, int port = 0);
  ~GameStandIn();

  int port() const { return line_.port(); }
  const Line& line() const { return line_; }
  /// Takes what has arrived and answers it.
  void serve();
  /// The sequence number of the latest message that went to a connected client; 0 before any.
  std::uint32_t lastSentSeqId() const { return lastSentSeqId_; }
  /// The messages that a fault struck, the requests that it left unheard and the connections that it cut: what they
  /// said may not have reached the game, nor the game's requests the server.
  int struck() const { return struck_; }
  /// Lets time pass for the bots and the time limits.
  void advance(float seconds);

  /// The seed, the player's seat, fixed deals and the bots' pace.
  TableOptions options;

  // What a test may look at

  bool isLoggedIn() const { return loggedIn_; }
  bool isSeated() const { return table_ != nullptr; }
  /// Of the player's table; 0 without one.
  int tableId() const;
  /// The id of who sits at the seat of the player's table; 0 without a table.
  std::uint64_t seatedAt(int seat) const;
  /// The number of the private room whose table the player has joined; 0 for none.
  int privyRoom() const { return privyRoom_.number; }
  /// The hand under way or last played; empty when there is no table.
  const HandState& hand() const;
  /// Whether the server waits for the player to take a turn of this kind.
  bool awaitsPlayer(TOKEN_TYPE turn) const;
  bool isInTrusteeship() const;
  /// What a bot would declare, fry, bury, hand over, lead or follow with in the player's place now.
  CardIds advice() const;
  /// Hands played to their result, at all tables.
  int handsFinished() const { return log_.handsFinished; }
  /// A line for each play of the player that broke the rules.
  const std::vector<std::string>& fouls() const { return log_.fouls; }
  /// For a test that made the player's turns absurd on purpose.
  void forgetFouls() { log_.fouls.clear(); }
  /// The bodies of the latest requests of one kind, at most `REQUESTS_KEPT`, oldest first.
  std::vector<std::string> requests(MsgId id) const;
  static constexpr std::size_t REQUESTS_KEPT = 256;

  // What a test may make happen

  /// Sends any message of the protocol.
  void send(MsgId id, const google::protobuf::MessageLite& message);
  /// A horn line that the bot blows, as every player in the hall hears it; with a link of that kind, such as 2 for an
  /// invitation to a match whose id is `link`.
  void broadcastHorn(const Person& bot, const std::string& text, int linkType = 0, const std::string& link = {});
  /// While the player is logged in, others of the hall blow horns now and then, as in a busy hall: the first a few
  /// seconds after the login, then one every 20 to 40 seconds, of the kinds that a hall hears in turn.
  void hearTheHall() { hallHorns_ = true; }
  /// The horns that the others of the hall have blown.
  int hallHornsBlown() const { return hallHornsBlown_; }
  /// What the bot at the seat says: a phrase, an expression or, from 4001, a members' expression.
  void botChat(int seat, int messageId);
  /// The bot at the seat throws so many of a prop at the player in the other seat, super or not.
  void botThrow(int seat, int targetSeat, int propId, int count, int superProp = 0);
  /// Throws the player off the table. Reason 8 is a member's kick card, used by the first bot at the table.
  void kickPlayer(int reason);
  void logInElsewhere();
  /// The next `times` requests of this kind (login, match, join, rejoin, ready, leave, escape, horn, chat, thrown prop)
  /// are only answered with this result.
  void refuse(MsgId request, int result, int times = 1);
  /// The next join is answered with this result and seats the player all the same, as a damaged answer would.
  void misanswerJoin(int result) { joinAnswer_ = result; }
  /// The next `times` messages of this kind that it sends have bodies that are no valid message.
  void garble(MsgId sent, int times = 1) { garbled_[sent] += times; }
  /// The next `times` requests of this kind are heard and never answered, while the connection stays alive.
  void ignore(MsgId request, int times = 1) { ignored_[request] += times; }
  /// Ends the connection once. The table keeps the seat, and the hand goes on.
  void cut();
  /// Ends the connection once, right after the next message of this kind has gone out.
  void cutAfter(MsgId sent) { cutAfter_ = sent; }
  /// The next `times` requests of this kind are heard and answered only after so many seconds, if their connection
  /// lasts.
  void answerLate(MsgId request, float seconds, int times = 1) { late_[request] = {seconds, times}; }
  /// A seat that the player changes is told by the sit-down event alone, with no stand-up before it.
  bool exchangeBySitDownAlone = false;
  /// At a private table before the first hand: the bot who waits with the player leaves, and the watcher sits down in
  /// its seat.
  void watcherTakesTheWaitingSeat();
  /// The next `times` horns that the player blows get no answer at all.
  void silenceHorns(int times = 1) { hornsUnanswered_ += times; }
  /// Of a mutating fault, `percent` is the share of fields struck and the seed decides which, and how.
  void misbehave(GameFault fault, int percent = 10, std::uint64_t seed = 0);

  // The tournament

  /// How the match goes for the player.
  MatchPlan matchPlan;
  const MatchRun& match() const { return match_; }
  bool isInMatch() const { return match_.roomId != 0; }
  /// Throws the player out of the match: reason 0 for too few beans, 1 for being away, 4 for coming too late.
  void kickFromMatch(int reason);
  /// Another player of the table runs off.
  void otherFleesMatch();

 private:
  struct Refusal {
    int result;
    int times;
  };

  void receive(const Frame& frame);
  void hear(const Frame& frame);
  /// Sends again what a client that was cut off missed of the end of the latest hand.
  void tellMissedEnding();
  bool refused(MsgId request);
  void dispatch(const Frame& frame);
  void onLogin(const Frame& frame);
  void onMatchTable(const Frame& frame);
  void onJoin(const Frame& frame);
  void onRejoin(const Frame& frame);
  void seatPlayer(int roomId);
  // At a private table: PrivyTable.cpp
  void leaveTable();
  void onPrivyJoin(const Frame& frame);
  void onPrivySitDown(const Frame& frame);
  void onPrivyExchangeSeat(const Frame& frame);
  void onPrivyStandUp(const Frame& frame);
  void onPrivyReady();
  /// 0, or why the player may not sit there.
  int privySeatRefusal(int seat) const;
  void privySeatMoved(int from, int to);
  void recordPrivyHand(const PlayedHand& hand);
  void endPractice();
  void watcherChats(float seconds);
  void onHorn(const Frame& frame);
  /// The first horn of the hall comes soon after the first login.
  void startHallHorns();
  void blowHallHorns(float seconds);
  void onChat(const Frame& frame);
  void chatAs(const Person& speaker, int messageId, bool vip);
  void onUseProp(const Frame& frame);
  void onAttachedMsg(const Frame& frame);
  void throwAs(std::uint64_t from, std::uint64_t to, int propId, int count, int superProp);
  void changeCharm(std::uint64_t userId, int change);
  int charmOf(const Person& person) const;
  void answer(MsgId request, int result);
  // In a tournament: Tournament.cpp
  void onJoinMatch(const Frame& frame);
  void onRejoinMatch(const Frame& frame);
  void onQuitMatch(const Frame& frame);
  void onMatchReady();
  void advanceMatch(float seconds);
  /// Runs the deed after so many game seconds, unless the match ends first.
  void later(float seconds, std::function<void()> deed);
  int matchHands(int stage) const;
  void tellSignUps();
  void startStage(int stage);
  void tellMatchStart();
  void syncMatch(int userState);
  Entrant entrantAt(int index) const;
  /// The standings of a stage of so many players, from the top.
  std::vector<std::pair<Entrant, std::int64_t>> standings(int players) const;
  /// The player's place in the standings of the stage, counted from 1.
  int matchRank() const;
  void onMatchHandEnd(const NTFResult& result);
  void endMatch();
  void leaveMatch();
  void tellMatchMoney(std::int64_t change);
  void tellMatchKick(std::uint64_t userId, int reason);
  void jumbled(bool jumbling, const Frame& frame);

  Account& account_;
  Line line_;
  GameFault fault_ = GameFault::None;
  int struck_ = 0;
  int faultPercent_ = 0;
  engine::Random faultChance_{0};
  /// What a jumbling server holds back, with its sequence number, to send after the next message.
  std::optional<std::pair<Frame, std::uint32_t>> heldBack_;
  bool loggedIn_ = false;
  int connection_ = 0;
  std::uint32_t lastSeqId_ = 0;
  std::uint32_t lastSentSeqId_ = 0;
  int tablesOpened_ = 0;
  /// The cards turned in the script game so far.
  int attachedTurns_ = 0;
  int joinAnswer_ = 0;
  /// The client sends what it asked for while connecting ahead of its login.
  std::vector<Frame> beforeLogin_;
  std::map<MsgId, std::deque<std::string>> heard_;
  std::optional<MsgId> cutAfter_;
  struct Lateness {
    float seconds;
    int times;
  };
  std::map<MsgId, Lateness> late_;
  /// Requests held back, with the seconds until they are heard.
  std::vector<std::pair<float, Frame>> delayed_;
  /// What of the end of the latest hand went to no connection: the count of the bottom, the money and the result.
  std::vector<std::pair<MsgId, std::string>> missedEnding_;
  bool inEnding_ = false;
  std::map<MsgId, Refusal> refusals_;
  std::map<MsgId, int> garbled_;
  std::map<MsgId, int> ignored_;
  int hornsUnanswered_ = 0;
  bool hallHorns_ = false;
  int hallHornsBlown_ = 0;
  float toNextHallHorn_ = 0;
  engine::Random hallChance_{1};
  /// Of the bots, once props have been thrown at them; the player's is the account's.
  std::map<std::uint64_t, int> charms_;
  TableLog log_;
  std::unique_ptr<class BotTable> table_;
  /// Of the private table joined; its number is 0 when there is none.
  PrivyRoom privyRoom_;
  int privyHands_ = 0;
  /// What each player's hands of a practice room would have been worth: only its final statement counts them.
  std::map<std::uint64_t, int> practiceScores_;
  float sinceWatcherChat_ = 0;
  /// Since the player came to the table or the last hand there ended.
  bool watcherHasSpoken_ = false;
  MatchRun match_;
  double matchClock_ = 0;
  std::vector<std::pair<double, std::function<void()>>> later_;
};

}  // namespace support
