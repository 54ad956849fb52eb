// The private tables at the game stand-in: the join to a room that the web stand-in made, the seats that the player
// chooses, changes and leaves, the watcher who looks on, the practice that ends after its hands, and the history.
#include <ctime>

#include "Models/Config/Faces.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Support/Servers/Game/BotTable.h"
#include "Support/Servers/Game/GameStandIn.h"
#include "Support/Servers/Web/Replies.h"

namespace support {
namespace {

// Must stay zero: onPrivySitDown takes any other value from privySeatRefusal as a refusal.
constexpr int OK = 0;
enum JoinResult { JOIN_REFUSED = 4 };
enum SitDownResult { SIT_HAND_UNDER_WAY = 4, SIT_NOT_JOINED = 5, SIT_SEAT_TAKEN = 7 };
// The same number means different things in these enums: 7 is a taken seat when sitting down, but
// a player without a seat when exchanging. Codes must not be passed from one request to another.
enum ExchangeResult {
  EXCHANGE_HAND_UNDER_WAY = 4,
  EXCHANGE_NOT_JOINED = 5,
  EXCHANGE_NOT_SEATED = 7,
  EXCHANGE_TAKEN = 8
};
enum StandUpResult { STAND_NOT_SEATED = 2, STAND_HAND_UNDER_WAY = 3 };
constexpr int KICK_PRACTICE_END = 12;
/// The game server's room that holds the private tables.
constexpr int PRIVY_ROOM_ID = 501;
/// The watcher says something a while after the player has come to the table, and again after each hand played.
constexpr float WATCHER_CHAT_SECONDS = 20;
constexpr int WATCHER_PHRASE = 2;

// Starts from a copy of room 101's rules, which must therefore exist, and replaces what the
// private room sets itself. What isn't assigned here stays as in room 101.
RoomRules rulesOf(const PrivyRoom& room) {
  RoomRules rules = *RoomRules::of(101);
  rules.roomId = PRIVY_ROOM_ID;
  rules.roomType = 2;
  rules.playType = room.playType;
  rules.river = room.river;
  // A practice room plays for nothing: base and fee are both 0, whatever the room holds. The same
  // base goes into the listing below, so the rules and the listing agree.
  rules.basePoint = room.isPractice() ? 0 : room.baseScore;
  // The room's own stake and fee, as the web stand-in lists it.
  engine::ValueMap listing = sharedReply("privy")["roominfo"].asMap();
  listing["base_point"] = rules.basePoint;
  listing["cost"] = room.isPractice() ? 0 : room.fee;
  listing["money_min"] = room.entryBeans;
  listing["costmode"] = room.costMode;
  rules.listing = listing;
  return rules;
}

template <class Message>
Message parsed(const Frame& frame) {
  Message message;
  message.ParseFromString(frame.body);
  return message;
}

}  // namespace

void GameStandIn::onPrivyJoin(const Frame& frame) {
  const auto message = parsed<REQPrivyJoinGame>(frame);
  if (refused(frame.id)) return;
  const std::optional<PrivyRoom> room = account_.privyRooms.find(message.table_id());
  // The room must be known, and both the user id and the session key must match; a mismatch in any
  // of them gets the same answer.
  const bool expected = room && static_cast<std::uint64_t>(message.user_id()) == account_.player().id &&
                        message.session_key() == SESSION_KEY;
  if (!expected) return answer(frame.id, JOIN_REFUSED);
  // Coming back to the table that the player sits at finds it as it stands.
  if (!table_ || privyRoom_.number != room->number) {
    // A new table starts a new series, so the hand count, the practice scores and the watcher's
    // clock all start afresh. The room is copied, and the later handlers read this copy.
    privyRoom_ = *room;
    privyHands_ = 0;
    practiceScores_.clear();
    table_ =
        std::make_unique<BotTable>(rulesOf(*room), room->number, options, log_, account_,
                                   [this](MsgId id, const google::protobuf::MessageLite& sent) { send(id, sent); });
    table_->chooseSeats({.watcher = WATCHER});
    sinceWatcherChat_ = 0;
    watcherHasSpoken_ = false;
    table_->charmOf = [this](const Person& person) { return charmOf(person); };
    // This is how a finished hand reaches the history and the practice scores. The callbacks hold
    // a plain pointer to this object, so the table must not outlive it.
    table_->finished = [this](const PlayedHand& hand) { recordPrivyHand(hand); };
  }
  account_.privyRooms.setPlayerRoom(room->number);
  answer(frame.id, OK);
  // The count goes first: it tells the client that the seats which follow are those of a table it comes back to, and
  // a player who sits there, not ready, is offered the ready button again.
  NTFContinueCount count;
  count.set_cnt(privyHands_);
  send(MsgId::NTFContinueCount, count);
  table_->describeTable();
  // The table is described first, and the board follows if the player has come back in the middle
  // of a hand.
  if (table_->isPlaying()) table_->describeBoard();
}

// Shared by sitting down and exchanging. The caller must have checked that there is a table with
// chosen seats, as both are dereferenced here.
int GameStandIn::privySeatRefusal(int seat) const {
  if (!isSeat(seat)) return SIT_SEAT_TAKEN;
  ChosenSeats& seats = *table_->chosenSeats();
  if (table_->botAt(seat)) return SIT_SEAT_TAKEN;
  // options.playerSeat keeps its old value after the player stands up, so it counts while seated
  // is true. A player who left seat 2 may take it again, but one who sits there can't exchange to
  // it.
  return seats.seated && seat == options.playerSeat ? SIT_SEAT_TAKEN : OK;
}

void GameStandIn::onPrivySitDown(const Frame& frame) {
  const int seat = parsed<REQPrivySitDown>(frame).seat_id();
  if (!table_ || !table_->chosenSeats()) return answer(frame.id, SIT_NOT_JOINED);
  if (table_->isPlaying()) return answer(frame.id, SIT_HAND_UNDER_WAY);
  // The code is passed on as it is, since privySeatRefusal speaks in the numbers of SitDownResult.
  if (const int refusal = privySeatRefusal(seat)) return answer(frame.id, refusal);
  options.playerSeat = seat;
  table_->chosenSeats()->seated = true;
  answer(frame.id, OK);
  // The answer goes out before the event, here as in the exchange and the standing up. With no
  // seat left behind, the event holds the sitting down alone.
  privySeatMoved(NO_SEAT, seat);
}

void GameStandIn::onPrivyExchangeSeat(const Frame& frame) {
  const int seat = parsed<REQPrivyExchangeSeat>(frame).to_seat_id();
  if (!table_ || !table_->chosenSeats()) return answer(frame.id, EXCHANGE_NOT_JOINED);
  if (!table_->chosenSeats()->seated) return answer(frame.id, EXCHANGE_NOT_SEATED);
  if (table_->isPlaying()) return answer(frame.id, EXCHANGE_HAND_UNDER_WAY);
  // The refusal's own number is dropped, because 7 would tell the client here that the player has
  // no seat.
  if (privySeatRefusal(seat)) return answer(frame.id, EXCHANGE_TAKEN);
  // Kept before the new seat overwrites it, for the event must name the seat left.
  const int from = options.playerSeat;
  options.playerSeat = seat;
  answer(frame.id, OK);
  privySeatMoved(from, seat);
}

void GameStandIn::onPrivyStandUp(const Frame& frame) {
  if (!table_ || !table_->chosenSeats() || !table_->chosenSeats()->seated) return answer(frame.id, STAND_NOT_SEATED);
  if (table_->isPlaying()) return answer(frame.id, STAND_HAND_UNDER_WAY);
  table_->chosenSeats()->seated = false;
  answer(frame.id, OK);
  // The seat number is still there after seated is cleared, and it tells the table which seat
  // became free.
  privySeatMoved(options.playerSeat, NO_SEAT);
}

/// The table hears of a seat left and one taken.
void GameStandIn::privySeatMoved(int from, int to) {
  NTFTableEvent event;
  const auto player = static_cast<std::int64_t>(account_.player().id);
  // An exchange from seat 1 to 3 gives a standing up from 1 and then a sitting down on 3. With
  // exchangeBySitDownAlone the first is left out; a plain standing up is still told, since it has
  // no new seat.
  if (isSeat(from) && !(exchangeBySitDownAlone && isSeat(to))) {
    TableEventItem* item = event.add_event_list();
    item->set_event_type(static_cast<int>(TABLE_EVENT::StandUp));
    item->set_user_id(player);
    item->set_seat_id(from);
  }
  if (isSeat(to)) {
    TableEventItem* item = event.add_event_list();
    item->set_event_type(static_cast<int>(TABLE_EVENT::SitDown));
    item->set_user_id(player);
    item->set_seat_id(to);
  }
  send(MsgId::NTFTableEvent, event);
}

void GameStandIn::watcherTakesTheWaitingSeat() {
  if (!table_ || !table_->chosenSeats() || !table_->chosenSeats()->watcher) return;
  ChosenSeats& seats = *table_->chosenSeats();
  // Copied before watcherSeated is set, so that the event names the person who held the seat until
  // now. The leaving goes ahead of the sitting down in the list, as the seat must be free first.
  const Person leaving = table_->personAt(BotTable::WAITING_BOT_SEAT);
  seats.watcherSeated = true;
  NTFTableEvent event;
  TableEventItem* left = event.add_event_list();
  left->set_event_type(static_cast<int>(TABLE_EVENT::LeaveTable));
  left->set_user_id(static_cast<std::int64_t>(leaving.id));
  TableEventItem* sat = event.add_event_list();
  sat->set_event_type(static_cast<int>(TABLE_EVENT::SitDown));
  sat->set_user_id(static_cast<std::int64_t>(seats.watcher->id));
  sat->set_seat_id(BotTable::WAITING_BOT_SEAT);
  send(MsgId::NTFTableEvent, event);
}

/// Once the player is ready the bots take the free seats and are ready too.
void GameStandIn::onPrivyReady() {
  // Dereferenced unchecked: the caller must make sure that there is a table with chosen seats.
  ChosenSeats& seats = *table_->chosenSeats();
  if (!seats.seated) return answer(MsgId::REQReady, SIT_NOT_JOINED);
  // The seats are filled and described at the first ready; a later one goes straight to
  // table_->ready().
  if (!seats.filled) {
    seats.filled = true;
    table_->describeTable();
  }
  table_->ready();
}

void GameStandIn::recordPrivyHand(const PlayedHand& hand) {
  // Raised before the record is written, so the first hand is stored as number 1.
  ++privyHands_;
  // Lets the watcher speak once more. The clock isn't touched here: it stood at 0 since the last
  // phrase, or runs on if nothing had been said yet.
  watcherHasSpoken_ = false;
  // Used as an index into the two faces, so it must be 0 or 1; 1 - bankTeam is then the other
  // side.
  const int bankTeam = teamOf(hand.banker);
  engine::ValueList users;
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const Person& person = hand.people[seat];
    // Summed by person and not by seat, so a score follows a player who changes seats between
    // hands. The record below shows a score change of 0 in practice, which leaves this sum as the
    // source for endPractice.
    if (privyRoom_.isPractice()) practiceScores_[person.id] += hand.scoreChanges[seat];
    users.push_back(
        engine::ValueMap{{"userid", person.id},
                         {"nick", person.nick},
                         {"seatid", seat},
                         {"ngender", person.gender},
                         {"avatar", person.avatarUrl.empty() ? config::getCommonAvatarName(person.portrait) : ""},
                         {"avatarurl", person.avatarUrl},
                         {"money_chg", hand.moneyChanges[seat]},
                         {"score_chg", privyRoom_.isPractice() ? 0 : hand.scoreChanges[seat]},
                         {"prop_id", 0}});
  }
  // endPractice reads game_id, bankerGrade, bankerseat and the userid and seatid of each user back
  // from this record, so these keys must stay the same in both places.
  account_.privyRooms.record(engine::ValueMap{{"game_id", privyRoom_.gameId()},
                                              {"ntime", static_cast<std::int64_t>(std::time(nullptr))},
                                              {"roomid", PRIVY_ROOM_ID},
                                              {"bankerGrade", hand.bankerGrade},
                                              {"bankerface", static_cast<int>(hand.faces[bankTeam])},
                                              {"freeface", static_cast<int>(hand.faces[1 - bankTeam])},
                                              {"bankerseat", hand.banker},
                                              {"playgames", privyRoom_.games},
                                              {"games_num", privyHands_},
                                              {"main5_river", privyRoom_.river ? 1 : 0},
                                              {"roominfo", engine::ValueMap{{"playtype", privyRoom_.playType},
                                                                            {"continueplay", 1},
                                                                            {"btmoney", privyRoom_.baseScore},
                                                                            {"maintype", privyRoom_.randomMain ? 1 : 0},
                                                                            {"costmode", privyRoom_.costMode}}},
                                              {"userinfo", users}});
}

/// After its last hand a practice room shows the series and sends everybody away.
void GameStandIn::endPractice() {
  NTFPraFinalResult series;
  series.set_time(static_cast<std::int64_t>(std::time(nullptr)));
  series.set_tablenick(privyRoom_.owner);
  // Sums of the room's hands: their wins and losses, which the history holds newest first, and what they were worth.
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const Person person = table_->personAt(seat);
    const int score = practiceScores_[person.id];
    int wins = 0, losses = 0;
    for (const engine::Value& hand : account_.privyRooms.hands()) {
      // The history may hold hands of other rooms, which don't belong to this series.
      if (hand["game_id"].asString() != privyRoom_.gameId()) continue;
      for (const engine::Value& user : hand["userinfo"].asList()) {
        // Matched by id, and the team is then taken from the seat of that hand, which need not be
        // the seat held now.
        if (user["userid"].asUint64() != person.id) continue;
        // A grade above 0 means that the bank won. With grade 2 and the bank at seat 0, the bank's
        // team gets a win and the others a loss; with grade 0 both comparisons turn round, and the
        // defenders get the win.
        const bool bankerWon = hand["bankerGrade"].asInt() > 0;
        const bool banker = teamOf(user["seatid"].asInt()) == teamOf(hand["bankerseat"].asInt());
        (bankerWon == banker ? wins : losses) += 1;
      }
    }
    NTFPraFinalResult::meta* row = series.add_results();
    row->set_userid(static_cast<std::int64_t>(person.id));
    row->set_score(score);
    row->set_win(wins);
    row->set_lose(losses);
    row->set_beginface(0);
    row->set_endface(table_->teamFaces()[seat % 2]);
  }
  send(MsgId::NTFPraFinalResult, series);
  // Comes after the results, so that the player has them before being sent away.
  kickPlayer(KICK_PRACTICE_END);
}

void GameStandIn::watcherChats(float seconds) {
  if (!table_ || !table_->chosenSeats() || !table_->chosenSeats()->watcher || watcherHasSpoken_) return;
  // Time counts while the watcher still has something to say; after the phrase the early return
  // above holds the clock at 0 until a hand is recorded. Steps of 0.5 seconds bring the phrase at
  // the fortieth call.
  sinceWatcherChat_ += seconds;
  if (sinceWatcherChat_ < WATCHER_CHAT_SECONDS) return;
  sinceWatcherChat_ = 0;
  watcherHasSpoken_ = true;
  chatAs(*table_->chosenSeats()->watcher, WATCHER_PHRASE, false);
}

}  // namespace support
