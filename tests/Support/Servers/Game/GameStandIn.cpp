#include "Support/Servers/Game/GameStandIn.h"

#include <algorithm>

#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Records/Horn.h"
#include "Records/PropIds.h"
#include "Support/Servers/Game/BotTable.h"
#include "Support/Servers/Game/Mutation.h"

namespace support {
namespace {

constexpr int OK = 0;
/// Of a login
constexpr int REFUSED = 1;
/// Of a join, rejoin, ready and leave
enum TableResult { JOIN_FAILED = 4, LEAVE_DURING_HAND = 5, REJOINED = 7 };
/// Of a search for a table
enum MatchTableResult { STILL_PLAYING = 2, TOO_FEW_BEANS = 3, TOO_MANY_BEANS = 4, RELIEF_DUE = 10, UNKNOWN_ROOM = 12 };
/// Of a horn
enum HornResult { NO_HORN = 1, TOO_FEW_GAMES = 3 };
constexpr int TOO_FEW_PROPS = 1;
constexpr int FEWEST_GAMES_FOR_HORN = 10;
/// Table numbers start here, so that a table id is never taken for a seat or a result.
constexpr int FIRST_TABLE = 101;
/// An escape from a hand costs so many times the table's base, in beans and in points. A hand's points are its beans
/// before the base, so that the points that an escape costs are the same number of times one.
constexpr std::int64_t ESCAPE_FINE_TIMES = 30;
constexpr int MONEY_OF_AN_ESCAPE = 2;

/// Its kind byte says answer; service and code are the request's.
MsgId answerTo(MsgId request) {
  // The answer to a tournament's rejoin comes as a notification.
  if (request == MsgId::REQRejoinMatch) return MsgId::ACKRejoinMatch;
  return MsgId{(static_cast<std::uint32_t>(request) & 0x00FFFFFF) | 0x02000000};
}

/// Bytes that no parser takes for a message: a number whose last byte never comes.
constexpr char GARBLED_BODY[] = "\xff\xff\xff\xff";

/// What a table's answers say about its room.
RoomInfo roomInfoOf(const RoomRules& rules) {
  const engine::Value& room = rules.listing;
  RoomInfo info;
  info.set_roomid(rules.roomId);
  info.set_roomtype(rules.roomType);
  info.set_playtype(rules.playType);
  info.set_cost(room["cost"].asInt());
  info.set_base_point(rules.basePoint);
  info.set_money_min(room["money_min"].asInt());
  info.set_money_max(room["money_max"].asInt());
  info.set_onebyone(room["onebyone"].asInt());
  info.set_riselevels(room["rise_levels"].asInt());
  info.set_gamelevels(room["game_levels"].asInt());
  info.set_randommain(room["random_main"].asInt());
  info.set_maintype(room["main_type"].asInt());
  info.set_doubletype(room["double_type"].asInt());
  info.set_main5river(rules.river ? 1 : 0);
  info.set_floatpoint(room["dynamic_score"].asInt());
  info.set_roomname(room["roomname"].asString());
  return info;
}

}  // namespace

GameStandIn::GameStandIn(Account& account, int port) : account_(account), line_(port) {}

GameStandIn::~GameStandIn() = default;

void GameStandIn::serve() {
  line_.pump();
  if (fault_ == GameFault::Refuse && line_.isConnected()) {
    ++struck_;
    line_.hangUp();
  }
  if (line_.connections() != connection_) {
    // Whoever connects anew has to log in again.
    connection_ = line_.connections();
    loggedIn_ = false;
    beforeLogin_.clear();
    delayed_.clear();  // what the old connection asked for goes unanswered
  }
  while (const std::optional<Frame> frame = line_.nextFrame()) receive(*frame);
  line_.pump();
}

void GameStandIn::advance(float seconds) {
  for (auto& [left, frame] : delayed_) left -= seconds;
  const auto due = std::ranges::partition(delayed_, [](const auto& held) { return held.first > 0; });
  std::vector<std::pair<float, Frame>> heardNow(due.begin(), due.end());
  delayed_.erase(due.begin(), due.end());
  for (const auto& [left, frame] : heardNow) hear(frame);
  if (table_) table_->advance(seconds);
  advanceMatch(seconds);
  watcherChats(seconds);
  blowHallHorns(seconds);
  const bool practiceOver = privyRoom_.isPractice() && privyHands_ >= privyRoom_.games;
  if (table_ && privyRoom_.number != 0 && practiceOver && !table_->isPlaying()) endPractice();
  line_.pump();
}

void GameStandIn::leaveTable() {
  table_.reset();
  missedEnding_.clear();
  privyRoom_ = {};
  account_.privyRooms.setPlayerRoom(0);
}

void GameStandIn::receive(const Frame& frame) {
  std::deque<std::string>& kind = heard_[frame.id];
  kind.push_back(frame.body);
  if (kind.size() > REQUESTS_KEPT) kind.pop_front();
  if (fault_ == GameFault::Stall) {
    ++struck_;
    return;
  }
  if (const auto ignored = ignored_.find(frame.id); ignored != ignored_.end()) {
    ++struck_;
    if (--ignored->second <= 0) ignored_.erase(ignored);
    return;
  }
  if (const auto late = late_.find(frame.id); late != late_.end()) {
    delayed_.emplace_back(late->second.seconds, frame);
    if (--late->second.times <= 0) late_.erase(late);
    return;
  }
  hear(frame);
}

void GameStandIn::hear(const Frame& frame) {
  const bool loggingIn = frame.id == MsgId::REQUserLogin;
  if (!loggedIn_ && !loggingIn && frame.id != MsgId::KeepAlive) return beforeLogin_.push_back(frame);
  dispatch(frame);
  if (loggingIn && loggedIn_) {
    for (const Frame& early : std::exchange(beforeLogin_, {})) dispatch(early);
  }
}

void GameStandIn::dispatch(const Frame& frame) {
  switch (frame.id) {
    case MsgId::KeepAlive: {
      ACKIsTimeout alive;
      alive.set_result_id(OK);
      return send(MsgId::ACKIsTimeout, alive);
    }
    case MsgId::REQUserLogin:
      return onLogin(frame);
    case MsgId::REQMatchTable:
      return onMatchTable(frame);
    case MsgId::REQJoinGame:
      return onJoin(frame);
    case MsgId::REQRejoinGame:
      return onRejoin(frame);
    case MsgId::REQReady:
      if (refused(frame.id)) return;
      if (!table_) return answer(frame.id, JOIN_FAILED);
      if (table_->chosenSeats()) return onPrivyReady();
      if (isInMatch()) return onMatchReady();
      table_->ready();
      return;
    case MsgId::REQLeaveGame:
      if (refused(frame.id)) return;
      if (table_ && table_->isPlaying()) return answer(frame.id, LEAVE_DURING_HAND);
      answer(frame.id, OK);
      // A match's table stays the stage's, and its hands wait for the player: the start is told again when he comes
      // back, so that he joins it once more.
      if (isInMatch()) {
        match_.awaitsJoin = true;
        return;
      }
      return leaveTable();
    case MsgId::REQEscape:
      if (refused(frame.id)) return;
      if (table_ && table_->isPlaying()) {
        // Leaving a hand under way costs thirty times the table's base in beans and in points, as the client warns,
        // and the client hears of its beans before the answer.
        // A practice table has no base, and its escape costs neither.
        const std::int64_t base = table_->room().basePoint;
        const std::int64_t fine = std::min(account_.player().beans, ESCAPE_FINE_TIMES * base);
        account_.change(cause::ESCAPE, [fine, base](Person& player) {
          ++player.escapes;
          player.beans -= fine;
          if (base > 0) player.score -= ESCAPE_FINE_TIMES;
        });
        NTFMoneyChange money;
        money.set_user_id(static_cast<std::int64_t>(account_.player().id));
        money.set_money_chg(static_cast<int>(-fine));
        money.set_chg_reason(MONEY_OF_AN_ESCAPE);
        money.set_curr_money(account_.player().beans);
        send(MsgId::NTFMoneyChange, money);
      }
      answer(frame.id, OK);
      return leaveTable();
    case MsgId::REQJoinMatch:
      return onJoinMatch(frame);
    case MsgId::REQRejoinMatch:
      return onRejoinMatch(frame);
    case MsgId::REQQuitMatch:
      return onQuitMatch(frame);
    case MsgId::REQPrivyJoinGame:
      return onPrivyJoin(frame);
    case MsgId::REQPrivySitDown:
      return onPrivySitDown(frame);
    case MsgId::REQPrivyExchangeSeat:
      return onPrivyExchangeSeat(frame);
    case MsgId::REQPrivyStandUp:
      return onPrivyStandUp(frame);
    case MsgId::REQUseHorn:
      return onHorn(frame);
    case MsgId::REQTrusteeship: {
      REQTrusteeship message;
      message.ParseFromString(frame.body);
      if (table_) table_->trusteeship(message.code() == 0);
      return;
    }
    case MsgId::REQChat:
    case MsgId::REQVipChat:
      return onChat(frame);
    case MsgId::REQUseProp:
      return onUseProp(frame);
    case MsgId::AttachedMsg:
      return onAttachedMsg(frame);
    default:
      if (table_) table_->request(frame);
      return;
  }
}

bool GameStandIn::refused(MsgId request) {
  const auto refusal = refusals_.find(request);
  if (refusal == refusals_.end()) return false;
  const int result = refusal->second.result;
  if (--refusal->second.times <= 0) refusals_.erase(refusal);
  answer(request, result);
  return true;
}

void GameStandIn::answer(MsgId request, int result) {
  // Every answer that this server gives carries its result as the first field.
  ACKUserLogin answer;
  answer.set_result_id(result);
  send(answerTo(request), answer);
}

void GameStandIn::onLogin(const Frame& frame) {
  REQUserLogin message;
  message.ParseFromString(frame.body);
  if (refused(frame.id)) return;
  loggedIn_ =
      static_cast<std::uint64_t>(message.user_id()) == account_.player().id && message.session_key() == SESSION_KEY;
  answer(frame.id, loggedIn_ ? OK : REFUSED);
  if (loggedIn_) startHallHorns();
}

void GameStandIn::onMatchTable(const Frame& frame) {
  REQMatchTable message;
  message.ParseFromString(frame.body);
  if (refused(frame.id)) return;
  const std::optional<RoomRules> rules = RoomRules::of(message.roomid());
  if (!rules) return answer(frame.id, UNKNOWN_ROOM);
  if (table_ && table_->isPlaying()) return answer(frame.id, STILL_PLAYING);
  const Person player = account_.player();
  const std::int64_t beans = player.beans;
  const int most = rules->listing["money_max"].asInt();
  if (beans < rules->listing["money_min"].asInt())
    return answer(frame.id, player.reliefDue() ? RELIEF_DUE : TOO_FEW_BEANS);
  if (most >= 0 && beans > most) return answer(frame.id, TOO_MANY_BEANS);

  const RoomInfo room = roomInfoOf(*rules);
  ACKMatchTable accepted;
  accepted.set_resultid(OK);
  *accepted.mutable_ri() = room;
  send(MsgId::ACKMatchTable, accepted);

  seatPlayer(rules->roomId);
  NTFMatchTable found;
  found.set_resultid(OK);
  found.set_roomid(rules->roomId);
  found.set_tableid(table_->tableId());
  found.set_seatid(options.playerSeat);
  found.set_money(account_.player().beans);
  *found.mutable_ri() = room;
  send(MsgId::NTFMatchTable, found);
  // The assignment seats the player; a join is only needed to come back to a table.
  table_->describeTable();
}

void GameStandIn::seatPlayer(int roomId) {
  table_ =
      std::make_unique<BotTable>(*RoomRules::of(roomId), FIRST_TABLE + tablesOpened_++, options, log_, account_,
                                 [this](MsgId id, const google::protobuf::MessageLite& message) { send(id, message); });
  table_->charmOf = [this](const Person& person) { return charmOf(person); };
}

void GameStandIn::onJoin(const Frame& frame) {
  REQJoinGame message;
  message.ParseFromString(frame.body);
  if (refused(frame.id)) return;
  const bool expected = table_ && message.table_id() == table_->tableId() && message.seat_id() == options.playerSeat &&
                        message.session_key() == SESSION_KEY;
  if (!expected) return answer(frame.id, JOIN_FAILED);
  if (isInMatch()) {
    match_.joined = true;
    match_.awaitsJoin = false;
  }
  answer(frame.id, std::exchange(joinAnswer_, OK));
  table_->describeTable();
  // A match's hand may have begun while the player was away from its table: he finds it as it stands.
  if (isInMatch() && table_->isPlaying()) table_->describeBoard();
  // In a room of floating stakes the search for a table was the player's ready: the hand starts once he is there.
  if (!isInMatch() && table_->room().listing["dynamic_score"].asInt() != 0) table_->startWithPlayer();
}

void GameStandIn::onRejoin(const Frame& frame) {
  REQRejoinGame message;
  message.ParseFromString(frame.body);
  if (refused(frame.id)) return;
  const bool expected = table_ && message.table_id() == table_->tableId() && message.session_key() == SESSION_KEY;
  if (!expected) return answer(frame.id, JOIN_FAILED);
  answer(frame.id, REJOINED);
  table_->describeTable();
  table_->describeBoard();
  tellMissedEnding();
}

void GameStandIn::tellMissedEnding() {
  for (const auto& [id, body] : std::exchange(missedEnding_, {})) {
    line_.send({id, body}, ++lastSeqId_);
    if (line_.isConnected()) lastSentSeqId_ = lastSeqId_;
  }
}

void GameStandIn::send(MsgId id, const google::protobuf::MessageLite& message) {
  if (fault_ != GameFault::None) ++struck_;
  if (fault_ == GameFault::Stall) return;
  bool garbled = fault_ == GameFault::Garble;
  if (const auto once = garbled_.find(id); once != garbled_.end()) {
    garbled = true;
    ++struck_;
    if (--once->second <= 0) garbled_.erase(once);
  }
  const bool connected = line_.isConnected();
  const auto* full = fault_ == GameFault::Mutate ? dynamic_cast<const google::protobuf::Message*>(&message) : nullptr;
  const std::string body = garbled ? std::string(GARBLED_BODY)
                           : full  ? mutated(*full, faultPercent_, faultChance_)
                                   : message.SerializeAsString();
  ++lastSeqId_;
  jumbled(fault_ == GameFault::Jumble, {id, body});
  if (connected) lastSentSeqId_ = lastSeqId_;
  // The end of a hand, from the count of the bottom to the result, is told again to a player who missed it.
  if (id == MsgId::NTFGameInit) missedEnding_.clear();
  if (id == MsgId::NTFDigOut) inEnding_ = true;
  if (inEnding_ && !connected) missedEnding_.emplace_back(id, body);
  if (id == MsgId::NTFResult) inEnding_ = false;
  if (cutAfter_ == id) {
    cutAfter_.reset();
    cut();
  }
}

/// Sends the frame as the last of the sequence; a jumbling server may lose it, send it twice, or hold it back until
/// after the next.
void GameStandIn::jumbled(bool jumbling, const Frame& frame) {
  const auto held = std::exchange(heldBack_, std::nullopt);
  const int whim = jumbling && faultChance_.between(1, 100) <= faultPercent_ ? faultChance_.between(1, 3) : 0;
  if (whim == 3) {
    heldBack_.emplace(frame, lastSeqId_);
  } else if (whim != 1) {
    line_.send(frame, lastSeqId_);
    if (whim == 2) line_.send(frame, lastSeqId_);
  }
  if (held) line_.send(held->first, held->second);
}

void GameStandIn::broadcastHorn(const Person& bot, const std::string& text, int linkType, const std::string& link) {
  PlayerHorn line;
  line.set_from_user_nick(bot.nick);
  line.set_content(text);
  line.set_user_id(static_cast<std::int64_t>(bot.id));
  line.set_player_horn_type(linkType);
  line.set_player_horn_content(link);
  NTFHorn horn;
  horn.set_horn_type(static_cast<int>(ENUM_HORN_TYPE::Player));
  horn.set_horn_content(line.SerializeAsString());
  send(MsgId::NTFHorn, horn);
}

/// A horn costs one of the bag's and needs ten games played; every player hears it.
void GameStandIn::onHorn(const Frame& frame) {
  if (hornsUnanswered_ > 0) {
    --hornsUnanswered_;
    return;
  }
  if (refused(frame.id)) return;
  REQUseHorn message;
  message.ParseFromString(frame.body);
  int result = OK;
  account_.change(cause::PROP_USED, [&](Person& player) {
    HeldProp& horns = player.hold(PropId::Horn);
    if (player.games() < FEWEST_GAMES_FOR_HORN) {
      result = TOO_FEW_GAMES;
    } else if (horns.num < 1) {
      result = NO_HORN;
    } else {
      --horns.num;
    }
  });
  answer(frame.id, result);
  if (result == OK) broadcastHorn(account_.player(), message.horn_content());
}

void GameStandIn::onChat(const Frame& frame) {
  if (refused(frame.id) || !table_) return;
  REQChat message;  // both carry the message id in the last field that they share
  if (frame.id == MsgId::REQChat) {
    message.ParseFromString(frame.body);
  } else {
    REQVipChat vip;
    vip.ParseFromString(frame.body);
    message.set_chat_msg_id(vip.chat_msg_id());
  }
  chatAs(account_.player(), message.chat_msg_id(), frame.id == MsgId::REQVipChat);
}

void GameStandIn::chatAs(const Person& speaker, int messageId, bool vip) {
  const auto say = [&](MsgId id, auto chat) {
    chat.set_send_user_id(static_cast<std::int64_t>(speaker.id));
    chat.set_chat_msg_id(messageId);
    send(id, chat);
    if (table_) table_->record(id, chat);
  };
  vip ? say(MsgId::NTFVipChat, NTFVipChat()) : say(MsgId::NTFChat, NTFChat());
}

std::uint64_t GameStandIn::seatedAt(int seat) const { return table_ ? table_->personAt(seat).id : 0; }

void GameStandIn::botChat(int seat, int messageId) {
  if (table_) chatAs(table_->personAt(seat), messageId, messageId > 4000);
}

void GameStandIn::botThrow(int seat, int targetSeat, int propId, int count, int superProp) {
  if (table_) throwAs(table_->personAt(seat).id, table_->personAt(targetSeat).id, propId, count, superProp);
}

/// A thrown prop comes out of the player's bag; the whole table sees it fly.
void GameStandIn::onUseProp(const Frame& frame) {
  if (refused(frame.id)) return;
  REQUseProp message;
  message.ParseFromString(frame.body);
  int left = -1;
  if (table_) {
    account_.change(cause::PROP_USED, [&](Person& player) {
      HeldProp& held = player.hold(message.prop_id());
      if (message.prop_num() > 0 && held.num >= message.prop_num()) left = held.num -= message.prop_num();
    });
  }
  if (left < 0) return answer(frame.id, TOO_FEW_PROPS);
  ACKUseProp used;
  used.set_result_id(OK);
  used.set_used_prop_id(message.prop_id());
  used.set_left_prop_num(left);
  send(MsgId::ACKUseProp, used);
  throwAs(account_.player().id, static_cast<std::uint64_t>(message.to_user_id()), message.prop_id(), message.prop_num(),
          message.super_propv2());
}

/// A kiss or a rose charms the target, the other props cost it charm; the thrower always gains.
void GameStandIn::throwAs(std::uint64_t from, std::uint64_t to, int propId, int count, int superProp) {
  NTFUseProp thrown;
  thrown.set_send_user_id(static_cast<std::int64_t>(from));
  thrown.set_to_user_id(static_cast<std::int64_t>(to));
  thrown.set_prop_id(propId);
  thrown.set_prop_num(count);
  thrown.set_super_propv2(superProp);
  send(MsgId::NTFUseProp, thrown);
  const bool kind = propId == 1004 || propId == 1015;
  changeCharm(to, kind ? count : -count);
  changeCharm(from, count);
}

void GameStandIn::changeCharm(std::uint64_t userId, int change) {
  int now = 0;
  if (userId == account_.player().id) {
    account_.change(cause::PROFILE, [&](Person& player) { now = player.charm += change; });
  } else {
    auto [entry, added] = charms_.try_emplace(userId, Person{}.charm);
    now = entry->second += change;
  }
  NTFCharmChg charm;
  charm.set_user_id(static_cast<std::int64_t>(userId));
  charm.set_charm_chg(change);
  charm.set_curr_charm(now);
  send(MsgId::NTFCharmChg, charm);
}

int GameStandIn::charmOf(const Person& person) const {
  const auto changed = charms_.find(person.id);
  return changed == charms_.end() ? person.charm : changed->second;
}

int GameStandIn::tableId() const { return table_ ? table_->tableId() : 0; }

const HandState& GameStandIn::hand() const {
  static const HandState none;
  return table_ ? table_->hand() : none;
}

bool GameStandIn::awaitsPlayer(TOKEN_TYPE turn) const { return table_ && table_->awaitsPlayer(turn); }

bool GameStandIn::isInTrusteeship() const { return table_ && table_->isInTrusteeship(); }

CardIds GameStandIn::advice() const { return table_ ? table_->advice() : CardIds(); }

std::vector<std::string> GameStandIn::requests(MsgId id) const {
  const auto kind = heard_.find(id);
  if (kind == heard_.end()) return {};
  return {kind->second.begin(), kind->second.end()};
}

void GameStandIn::kickPlayer(int reason) {
  NTFTableEvent event;
  TableEventItem* item = event.add_event_list();
  item->set_event_type(static_cast<int>(TABLE_EVENT::KickOff));
  // A bot at the table sends the player away.
  const int botSeat = options.playerSeat == 0 ? 1 : 0;
  item->set_user_id(static_cast<std::int64_t>(table_ ? seatedAt(botSeat) : BOTS[0].id));
  item->set_kicked_user_id(static_cast<std::int64_t>(account_.player().id));
  item->set_kick_reason(reason);
  item->set_seat_id(options.playerSeat);
  send(MsgId::NTFTableEvent, event);
  leaveTable();
}

void GameStandIn::logInElsewhere() {
  send(MsgId::NTFMultipleLogin, NTFMultipleLogin());
  loggedIn_ = false;
}

void GameStandIn::refuse(MsgId request, int result, int times) { refusals_[request] = {result, times}; }

void GameStandIn::cut() {
  ++struck_;
  line_.hangUp();
  loggedIn_ = false;
}

void GameStandIn::misbehave(GameFault fault, int percent, std::uint64_t seed) {
  fault_ = fault;
  heldBack_.reset();
  faultPercent_ = percent;
  faultChance_.seed(seed);
  if (fault == GameFault::Refuse) line_.hangUp();
}

}  // namespace support
