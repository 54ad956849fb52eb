// A table of the stand-in game server: the player and three bots, and the hands that they play. The table referees
// every play with the card rules, and a bot, or the server for a player in trusteeship, chooses with the computer
// player's heuristics.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "Platform/Engine/Base/Value.h"
#include "Records/MessageIds.h"
#include "Records/Places.h"
#include "Records/Replay.h"
#include "Records/Seats.h"
#include "Rules/Computer/AIOpt.h"
#include "Rules/Computer/PlayMemory.h"
#include "Support/Servers/Game/HandState.h"
#include "Support/Servers/Game/Line.h"
#include "Support/Servers/Game/TableOptions.h"
#include "Support/Servers/People.h"

namespace google::protobuf {
class MessageLite;
}
class NTFMain5River;
class NTFResult;
class NTFTableEvent;
struct ZZGAMERESULT;

namespace support {

/// What a room of the web server's list decides about its tables.
struct RoomRules {
  int roomId = 0;
  int roomType = 1;
  int playType = 1;
  bool river = false;
  int basePoint = 100;
  // Seconds
  int dealTime = 8;
  int mainMakeTime = 14;
  int coverTime = 40;
  int bottomUpTime = 10;
  int coverBottomUpTime = 40;
  int playTime = 20;
  int followTime = 15;
  int resultTime = 15;
  /// The room as the web server lists it.
  engine::Value listing;

  /// From the web stand-in's room list; nothing for an unknown room.
  static std::optional<RoomRules> of(int roomId);
  /// From a room as the web server describes it.
  static RoomRules read(const engine::Value& room);
  int deckCount() const { return PLAYTYPE(playType) == PLAYTYPE::OneSet ? 1 : 2; }
};

/// A hand played to its result, as the history of a private room keeps it.
struct PlayedHand {
  int banker = 0;
  /// Of the teams before the hand.
  std::array<CARD_FACE, 2> faces{};
  /// Above 0 the bankers won and climb as many levels; else the defenders won and climb its absolute value.
  int bankerGrade = 0;
  std::array<Person, SEAT_COUNT> people;
  /// What each purse moved by, the room's fee of the hand taken.
  std::array<std::int64_t, SEAT_COUNT> moneyChanges{};
  std::array<int, SEAT_COUNT> scoreChanges{};
};

/// At a private table the player chooses a seat. Until the player is first ready one bot sits across from seat 0 and
/// the others wait; then they fill the other seats. A watcher may stand aside.
struct ChosenSeats {
  bool seated = false;
  bool filled = false;
  std::optional<Person> watcher;
  /// The watcher has taken the seat of the bot who waited with the player, who has left.
  bool watcherSeated = false;
};

class BotTable {
 public:
  using Send = std::function<void(MsgId, const google::protobuf::MessageLite&)>;

  BotTable(const RoomRules& room, int tableId, TableOptions& options, TableLog& log, Account& account, Send send);

  int tableId() const { return tableId_; }
  const RoomRules& room() const { return room_; }
  const HandState& hand() const { return hand_; }
  bool isPlaying() const { return stage_ != Stage::Waiting; }
  bool isInTrusteeship() const { return trusteeship_; }
  bool awaitsPlayer(TOKEN_TYPE turn) const;
  CardIds advice() const;
  /// The player or a bot.
  Person personAt(int seat) const;
  /// Of the two teams, as the next hand starts them.
  std::array<CARD_FACE, 2> teamFaces() const { return faces_; }
  /// Only at a private table; the player's seat is the options' while seated.
  void chooseSeats(ChosenSeats seats) { chosen_ = std::move(seats); }
  std::optional<ChosenSeats>& chosenSeats() { return chosen_; }
  /// Whether a bot sits there.
  bool botAt(int seat) const;
  /// The seat of the bot who keeps the player company at a private table until the player is first ready.
  static constexpr int WAITING_BOT_SEAT = 2;
  /// Told of every hand played to its result.
  std::function<void(const PlayedHand&)> finished;
  /// Of a person at the table now, when props thrown at the table have changed it.
  std::function<int(const Person&)> charmOf;
  /// A tournament settles its hands itself: given the result, it tells it in its own way, and no beans change hands.
  std::function<void(const NTFResult&)> settles;

  /// Tells the player who is at the table.
  void describeTable();
  /// What a rejoin sees: the table, and the hand as it stands.
  void describeBoard();
  /// 0, or the refusal.
  int ready();
  /// The player is ready without asking, as at a table that the server found for him: the hand starts.
  void startWithPlayer();
  void trusteeship(bool on);
  /// The player's requests about the hand. A play out of turn or against the rules is noted as a foul.
  void request(const Frame& frame);
  void advance(float seconds);
  /// The player has escaped or been thrown off: a hand under way is given up.
  void abandonHand();
  /// Adds what the table heard besides its own messages, such as a chat, to the recording of the hand under way.
  void record(MsgId id, const google::protobuf::MessageLite& message);

 private:
  enum class Stage { Waiting, Dealing, Declaring, Burying, Frying, FryBurying, River, RiverBack, Tricks };

  // The hand's course
  void startHand();
  void revealUpTo(int count);
  void endDeclaring();
  void turnUpBottom();
  void offerBottom(int seat, TOKEN_TYPE turn);
  void startFrying(int seat);
  void startRiver();
  void offerRiver(int fromSeat);
  void startTricks(int leader);
  void finishHand();
  /// What a hand at this table costs each player: a tournament's fee is its entry.
  std::int64_t fee() const { return settles ? 0 : room_.listing["cost"].asInt64(); }
  void chargeFees();
  /// Ends the hand, finished or given up, and the player's trusteeship with it.
  void endHand();

  // Moves, for any seat; false when the rules refuse them
  bool declare(int seat, const CardIds& cards);
  /// What the seat's declaration in `suit` would reach against `against`; `MAIN_NONE` when it would be refused.
  MAIN_STATUS declaration(const ZZMAINSTATUS& against, int seat, CARD_SUIT suit, const CardIds& holding) const;
  bool showsOneSuit(const CardIds& cards) const;
  /// Whether a refused declaration would have stood against the declaring before the latest of the others'.
  bool lostRace(int seat, const CardIds& cards) const;
  /// With what the seat holds, or has been dealt so far.
  bool declareSuit(int seat, CARD_SUIT suit, const CardIds& holding);
  bool bury(int seat, const CardIds& cards);
  bool fry(int seat, const CardIds& cards);
  bool river(int seat, int option, const CardIds& cards);
  bool lead(int seat, const CardIds& cards);
  bool follow(int seat, const CardIds& cards);

  // The card guessing: Guessing.cpp
  struct Guess {
    int type = -1;
    int num = 0;
    int total = 0;
    int judged = 0;
  };
  void offerGuesses();
  void buyGuess(const Frame& frame);
  void judgeGuess();

  // The turns
  void hand(TOKEN_TYPE turn, int seat, int seconds);
  void actForTurn();
  CardIds choose(int seat) const;
  /// What the computer player needs to know of the declaring so far, for one seat.
  AIOpt::DeclareSituation declareSituation(int seat) const;
  bool isPlayerAt(int seat) const { return seat == options_.playerSeat; }
  bool botPlays(int seat) const { return !isPlayerAt(seat) || trusteeship_; }
  void foul(const std::string& what);

  // What the seats know
  Seqs seqsOf(const CardIds& ids) const;
  ZZHANDDECK deckOf(int seat) const;
  std::vector<ZZHANDDECK> allDecks() const;
  int trumpCount(int seat) const;
  std::uint64_t userAt(int seat) const;
  /// Which of the bots sits there.
  int botIndex(int seat) const;
  std::vector<std::int64_t> everybody() const;
  CARD_FACE faceOf(int seat) const { return hand_.faces[seat % 2]; }
  NTFTableEvent tableEvent(const std::vector<TABLE_EVENT>& types) const;

  // What the player hears and the recording keeps: TableRecording.cpp
  /// Sends the message to the player and records it.
  void tell(MsgId id, const google::protobuf::MessageLite& message);
  /// A message for the seat alone: the player hears it only there, and the recording always.
  void tellSeat(int seat, MsgId id, const google::protobuf::MessageLite& message);
  /// A river message has a copy for each seat, with the cards only for the two partners.
  void tellRiver(NTFMain5River& notice, int seat, const CardIds& cards);
  /// Turns the recording into a package that the web server lists.
  void keepRecording(const ZZGAMERESULT& result);
  /// A practice room counts no points: only its final statement sums what its hands were worth.
  bool practises() const { return room_.listing["costmode"].asInt() == 1; }

  RoomRules room_;
  std::optional<ChosenSeats> chosen_;
  int tableId_;
  TableOptions& options_;
  TableLog& log_;
  Account& account_;
  Send send_;
  /// Seconds that the table has run; a seed repeats a recording's time stamps.
  double clock_ = 0;
  int handsRecorded_ = 0;
  /// Played to their result at this table.
  int seriesHands_ = 0;
  /// Of the hand under way, for all four seats.
  struct HandRecording {
    double handBegan = 0;
    std::vector<ZZPLAYFRAME> frames;
  };
  std::optional<HandRecording> recording_;

  Stage stage_ = Stage::Waiting;
  HandState hand_;
  std::array<CARD_FACE, 2> faces_{FACE_2, FACE_2};
  int nextBanker_ = -1;
  bool trusteeship_ = false;
  bool playerReady_ = false;
  /// Of the turn under way: how long until its seat acts by itself.
  float wait_ = 0;
  int turnSeconds_ = 0;
  float dealt_ = 0;
  int revealed_ = 0;
  CardsBySeat dealtCards_;
  bool playerEndedDeclaring_ = false;
  int passesSinceFry_ = 0;
  /// Of the others' latest declarations, one close after another: how long ago, and what they declared against.
  float sinceOthersDeclared_ = 0;
  float sinceDeclaringEnded_ = std::numeric_limits<float>::max();
  ZZMAINSTATUS mainBeforeOthers_;
  /// Seats that have been offered the river.
  std::vector<bool> riverOffered_;
  int riverFrom_ = -1;
  CardIds riverCards_;
  ZZCARDSET largest_;
  PLAY_TYPE largestType_ = PLAY_BIGGER;
  Seqs played_;
  AIOpt::PlayMemory memory_;
  Guess guess_;
  /// Of the bots, by user id: the beans won at this table, less its fees.
  std::map<std::uint64_t, std::int64_t> botWinnings_;
  /// Of the bots, by user id: their records as the hands here left them.
  std::map<std::uint64_t, HandRecord> botRecords_;
  /// The bots who sit here, in the order of their seats.
  std::vector<Person> company_;
};

/// A hand that three bots play with the player at a table of its own, the server playing for the player, and its
/// recording under the given id: what a recording server delivers of a hand that it has finished uploading. Nothing
/// changes for the account. Nothing comes back when the hand does not end.
std::optional<Recording> playRecordedHand(const RoomRules& room, int tableId, const Person& player,
                                          const std::string& playbackid);

}  // namespace support
