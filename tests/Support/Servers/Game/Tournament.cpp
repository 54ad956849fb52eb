// The tournament at the game stand-in: the sign-up while the match fills, its stages played hand by hand at bot
// tables, the standings between hands, promotion, knock-out and the final ranking, kicks, quits and rejoins.
#include <algorithm>

#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/PropIds.h"
#include "Support/Servers/Game/BotTable.h"
#include "Support/Servers/Game/GameStandIn.h"
#include "Support/Servers/Web/Replies.h"

namespace support {
namespace {

constexpr int OK = 0;
constexpr int JOIN_REFUSED = 4;
constexpr int QUIT_DURING_MATCH = 5;
enum UserState { WAITING = 1, PLAYING = 2 };
enum Token { SIGNING_UP = 0, FIRST_STAGE = 1, LATER_STAGE = 3, FINAL_STAGE = 4 };
enum IsOut { OUT = 0, GOES_ON = 1 };
/// Table numbers of the tournament, apart from those of the rooms.
constexpr int FIRST_MATCH_TABLE = 601;
/// After a hand the next waits so long past the room's result time, and a knock-out is told after this.
constexpr float AFTER_RESULT_SECONDS = 1;
constexpr float OUT_SECONDS = 1;
/// The client plays the hand's banner once the room's result time is over.
constexpr float BANNER_SECONDS = 2;
/// The promotion's animation plays in less.
constexpr float PROMOTION_SECONDS = 6;
/// The others of the standings who sit at none of the player's tables.
constexpr std::uint64_t FIRST_ENTRANT = 7'100'001;

const engine::Value& tournament() { return sharedReply("tournament"); }

template <class Message>
Message parsed(const Frame& frame) {
  Message message;
  message.ParseFromString(frame.body);
  return message;
}

RoomRules tournamentRules() { return RoomRules::read(tournament()["roominfo"]); }

/// The stage's players, as its line of the tournament names them; without a number, half as many as before.
int playersOf(int stage) {
  const int everybody = tournament()["num"].asInt();
  const auto listed = static_cast<std::size_t>(std::max(stage, 0));
  const engine::ValueList& stages = tournament()["processcfg"].asList();
  if (listed < stages.size() && stages[listed]["players"].asInt() >= SEAT_COUNT)
    return std::min(everybody, stages[listed]["players"].asInt());
  return std::max(SEAT_COUNT, everybody >> std::max(stage, 0));
}

int stageCount() { return std::max<int>(1, tournament()["processcfg"].asList().size()); }

int tokenOf(int stage) {
  if (stage < 0) return SIGNING_UP;
  if (stage == 0) return FIRST_STAGE;
  return stage == stageCount() - 1 ? FINAL_STAGE : LATER_STAGE;
}

/// The beans of the prize for the rank; none past the prize list.
std::int64_t prizeBeans(int rank) {
  const engine::ValueList& prizes = tournament()["reward"].asList();
  if (rank < 1 || rank > static_cast<int>(prizes.size())) return 0;
  std::int64_t beans = 0;
  for (const engine::Value& item : prizes[rank - 1].asList())
    if (item["id"].asInt() == PropId::Beans) beans += item["num"].asInt64();
  return beans;
}

/// Points below this knock a player out of the first stage: twice the base, lost.
std::int64_t outScore() { return -2 * tournament()["roominfo"]["base_point"].asInt64(); }

}  // namespace

/// The plan's hands of the stage, or else those that the tournament's line of the stage names.
int GameStandIn::matchHands(int stage) const {
  if (stage < 0) return 1;
  const auto listed = static_cast<std::size_t>(stage);
  if (listed < matchPlan.hands.size()) return std::max(1, matchPlan.hands[listed]);
  const engine::ValueList& stages = tournament()["processcfg"].asList();
  return listed < stages.size() ? std::max(1, stages[listed]["hands"].asInt()) : 1;
}

void GameStandIn::later(float seconds, std::function<void()> deed) {
  later_.emplace_back(matchClock_ + seconds, std::move(deed));
}

void GameStandIn::advanceMatch(float seconds) {
  matchClock_ += seconds;
  if (match_.roomId != 0 && !match_.started()) {
    const int goal = 1 + (matchPlan.signUps < 0 ? tournament()["num"].asInt() - 1 : matchPlan.signUps);
    match_.sinceSignUp += seconds;
    while (match_.signedUp < goal && match_.sinceSignUp >= matchPlan.signUpSeconds) {
      match_.sinceSignUp -= matchPlan.signUpSeconds;
      ++match_.signedUp;
      tellSignUps();
    }
    if (match_.signedUp >= tournament()["num"].asInt()) startStage(0);
  }
  // What is due runs in order; a deed may end the match and drop the rest.
  while (true) {
    const auto due = std::ranges::find_if(later_, [&](const auto& deed) { return deed.first <= matchClock_; });
    if (due == later_.end()) break;
    const std::function<void()> deed = std::move(due->second);
    later_.erase(due);
    deed();
  }
}

void GameStandIn::tellSignUps() {
  NTFCurPlays count;
  count.set_player_num(match_.signedUp);
  send(MsgId::NTFCurPlays, count);
}

void GameStandIn::onJoinMatch(const Frame& frame) {
  const auto message = parsed<REQJoinMatch>(frame);
  // A player whom the match does not let in has not signed up: what the web server took for it comes back, as the
  // game never heard of it being taken.
  const auto giveBackTheFee = [this] {
    if (isInMatch()) return;
    account_.change(cause::TOURNAMENT, [](Person& player) { player.beans += std::exchange(player.matchFee, 0); });
  };
  if (refused(frame.id)) return giveBackTheFee();
  const int room = tournament()["roominfo"]["roomid"].asInt();
  const bool expected = message.room_id() == room &&
                        static_cast<std::uint64_t>(message.user_id()) == account_.player().id &&
                        message.session_key() == SESSION_KEY;
  if (!expected) {
    giveBackTheFee();
    return answer(frame.id, JOIN_REFUSED);
  }
  // Signing up again for the match that the player is in finds it as it stands.
  const bool fresh = match_.roomId != room;
  if (fresh) {
    match_ = {.roomId = room, .signedUp = 1};
    later_.clear();
    // The web server's login tells a player who comes back that he is in the match.
    account_.change(cause::TOURNAMENT, [&](Person& player) {
      player.matchRoom = room;
      player.atMatchTable = false;
    });
  }
  ACKJoinMatch joined;
  joined.set_result_id(OK);
  joined.set_player_num(match_.signedUp);
  joined.set_can_chat(1);
  joined.set_degree(0);
  joined.set_user_state(match_.started() && table_ && table_->isPlaying() ? PLAYING : WAITING);
  joined.set_match_token(tokenOf(match_.stage));
  send(MsgId::ACKJoinMatch, joined);
  // The web server took the fee as the player signed up, once for each sign-up: the game hears of what it has not yet.
  const std::int64_t untold = account_.player().matchFee - match_.feeTold;
  if (fresh || untold != 0) tellMatchMoney(-untold);
  match_.feeTold += untold;
  if (match_.awaitsJoin && table_) tellMatchStart();
  syncMatch(WAITING);
  if (!match_.started()) tellSignUps();
}

void GameStandIn::onRejoinMatch(const Frame& frame) {
  const auto message = parsed<REQRejoinMatch>(frame);
  if (refused(frame.id)) return;
  const bool expected = match_.roomId != 0 && message.roomid() == match_.roomId &&
                        static_cast<std::uint64_t>(message.user_id()) == account_.player().id &&
                        message.session_key() == SESSION_KEY;
  if (!expected) return answer(frame.id, JOIN_REFUSED);
  answer(frame.id, OK);
  // A start that named a table the player has not joined is told again: its join may have been lost with the link.
  if (match_.awaitsJoin && table_) tellMatchStart();
  syncMatch(table_ && table_->isPlaying() ? PLAYING : WAITING);
  if (!match_.started()) tellSignUps();
}

void GameStandIn::onQuitMatch(const Frame& frame) {
  if (refused(frame.id)) return;
  if (match_.started()) return answer(frame.id, QUIT_DURING_MATCH);
  // Leaving before the start costs nothing: what the sign-up took comes back while the match still hears the player.
  if (const std::int64_t fee = account_.player().matchFee) {
    account_.change(cause::TOURNAMENT, [&](Person& player) { player.beans += fee; });
    tellMatchMoney(fee);
  }
  answer(frame.id, OK);
  leaveMatch();
}

void GameStandIn::leaveMatch() {
  match_ = {};
  later_.clear();
  table_.reset();
  account_.change(cause::TOURNAMENT, [](Person& player) {
    player.matchRoom = 0;
    player.atMatchTable = false;
    player.matchTable = 0;
    player.matchFee = 0;
  });
}

/// A stage begins at a table of its own, with the bots of the player's first table.
void GameStandIn::startStage(int stage) {
  match_.stage = stage;
  match_.handsInStage = 0;
  table_ = std::make_unique<BotTable>(tournamentRules(), FIRST_MATCH_TABLE + tablesOpened_++, options, log_, account_,
                                      [this](MsgId id, const google::protobuf::MessageLite& sent) { send(id, sent); });
  table_->settles = [this](const NTFResult& result) { onMatchHandEnd(result); };
  table_->charmOf = [this](const Person& person) { return charmOf(person); };
  tellMatchStart();
}

/// Sends the player to the table; the join that follows, and the player's ready, start the hand.
void GameStandIn::tellMatchStart() {
  NTFMatchStart start;
  start.set_host("127.0.0.1");
  start.set_port(port());
  start.set_roomid(match_.roomId);
  start.set_tableid(table_->tableId());
  start.set_seatid(options.playerSeat);
  match_.joined = false;
  match_.awaitsJoin = true;
  account_.change(cause::TOURNAMENT, [&](Person& player) {
    player.atMatchTable = true;
    player.matchTable = table_->tableId();
  });
  ScoreItem* mine = start.add_score_list();
  mine->set_user_id(static_cast<std::int64_t>(account_.player().id));
  mine->set_cur_score(static_cast<int>(match_.score));
  send(MsgId::NTFMatchStart, start);
}

/// A hand starts once the player has joined the table that the start named, and is ready there.
void GameStandIn::onMatchReady() {
  if (table_->isPlaying()) return static_cast<void>(table_->ready());
  if (!std::exchange(match_.joined, false)) return answer(MsgId::REQReady, JOIN_REFUSED);
  syncMatch(PLAYING);
  table_->ready();
}

void GameStandIn::syncMatch(int userState) {
  const int stage = std::max(match_.stage, 0);
  const engine::ValueList& stages = tournament()["processcfg"].asList();
  const int base = tournament()["roominfo"]["base_point"].asInt();
  NTFSyncMatch sync;
  sync.set_match_token(tokenOf(match_.stage));
  sync.set_user_state(userState);
  sync.set_out_score(static_cast<int>(outScore()));
  sync.set_cur_games(match_.handsInStage + (userState == PLAYING ? 1 : 0));
  sync.set_cur_round(match_.handsInStage + (userState == PLAYING ? 1 : 0));
  sync.set_match_progress(static_cast<std::size_t>(stage) < stages.size() ? stages[stage]["processname"].asString()
                                                                          : "");
  sync.set_base_score(base);
  sync.set_table_num(userState == PLAYING ? playersOf(stage) / SEAT_COUNT : match_.tablesLeft);
  sync.set_match_process(stage);
  if (match_.started()) {
    for (const auto& [entrant, points] : standings(playersOf(stage))) {
      NTFPlayInfo* entry = sync.add_play_info();
      entry->set_user_id(static_cast<std::int64_t>(entrant.id));
      entry->set_nick(entrant.nick);
      entry->set_score(static_cast<int>(points));
    }
  }
  send(MsgId::NTFSyncMatch, sync);
}

/// Those who have sat at the player's table have the points of the hands they played. Without a planned rank the
/// others stand at 0 and the player where his points put him, above those who have as many. At a planned rank those
/// who have met him stand above him when they have more, as far as there is room, and the others fill the places
/// round them.
std::vector<std::pair<Entrant, std::int64_t>> GameStandIn::standings(int players) const {
  using Standing = std::pair<Entrant, std::int64_t>;
  const std::int64_t mine = match_.score;
  const Entrant me{account_.player().id, account_.player().nick};
  std::vector<Standing> met, others;
  for (int index = 0; index < players - 1; ++index) {
    const Entrant entrant = entrantAt(index);
    bool seated = false;
    for (int seat = 0; seat < SEAT_COUNT && table_; ++seat)
      seated = seated || (seat != options.playerSeat && table_->personAt(seat).id == entrant.id);
    const auto points = match_.points.find(entrant.id);
    if (seated || points != match_.points.end())
      met.emplace_back(entrant, points == match_.points.end() ? 0 : points->second);
    else
      others.emplace_back(entrant, 0);
  }
  std::ranges::stable_sort(met, std::greater{}, &Standing::second);
  if (matchPlan.rank <= 0) {
    std::vector<Standing> list = met;
    list.insert(list.end(), others.begin(), others.end());
    std::ranges::stable_sort(list, std::greater{}, &Standing::second);
    list.insert(std::ranges::find_if(list, [mine](const Standing& s) { return s.second <= mine; }), {me, mine});
    return list;
  }
  const int place = std::clamp(matchPlan.rank, 1, players) - 1;
  const auto firstBelow = std::ranges::find_if(met, [mine](const Standing& s) { return s.second <= mine; });
  const int metAbove = std::min<int>(static_cast<int>(firstBelow - met.begin()), place);
  const int othersAbove = std::min<int>(place - metAbove, static_cast<int>(others.size()));
  const std::int64_t top = std::max(mine, met.empty() ? mine : met.front().second);
  const std::int64_t bottom = std::min(mine, met.empty() ? mine : met.back().second);

  std::vector<Standing> list;
  for (int index = 0; index < othersAbove; ++index)
    list.emplace_back(others[index].first, top + 10 * (othersAbove - index));
  list.insert(list.end(), met.begin(), met.begin() + metAbove);
  list.emplace_back(me, mine);
  list.insert(list.end(), met.begin() + metAbove, met.end());
  for (int index = othersAbove; index < static_cast<int>(others.size()); ++index)
    list.emplace_back(others[index].first, bottom - 10 * (index - othersAbove + 1));
  return list;
}

int GameStandIn::matchRank() const {
  if (matchPlan.rank > 0) return matchPlan.rank;
  const auto list = standings(playersOf(std::max(match_.stage, 0)));
  const auto mine =
      std::ranges::find(list, account_.player().id, [](const auto& standing) { return standing.first.id; });
  return static_cast<int>(mine - list.begin()) + 1;
}

Entrant GameStandIn::entrantAt(int index) const {
  if (index < static_cast<int>(BOTS.size())) return {BOTS[index].id, BOTS[index].nick};
  const int number = index - static_cast<int>(BOTS.size()) + 1;
  return {FIRST_ENTRANT + number - 1, "选手" + std::to_string(number)};
}

/// The hand's result carries the match points; then the player waits for the other tables, or leaves the match.
void GameStandIn::onMatchHandEnd(const NTFResult& result) {
  ++match_.handsInStage;
  for (const ResultItem& line : result.result_list()) {
    if (static_cast<std::uint64_t>(line.user_id()) == account_.player().id)
      match_.score += line.money_play_chg();
    else
      match_.points[static_cast<std::uint64_t>(line.user_id())] += line.money_play_chg();
  }
  const bool stageOver = match_.handsInStage >= matchHands(match_.stage);
  const bool finalHand = stageOver && match_.stage == stageCount() - 1;
  const int rank = matchRank();
  const bool planned = matchPlan.rank > 0 || matchPlan.outAfterStage >= 0;
  // The first stage knocks out at once whoever falls below its knock-out points, as its notice bar tells.
  const bool below = match_.stage == 0 && !finalHand && match_.score < outScore();
  const bool out = planned ? stageOver && matchPlan.outAfterStage == match_.stage
                           : below || (stageOver && !finalHand && rank > playersOf(match_.stage + 1));

  NTFMatchGameResult notice;
  for (const ResultItem& line : result.result_list()) {
    ResultItem* item = notice.add_result_list();
    *item = line;
    item->set_score_chg(line.money_play_chg());
    const bool player = static_cast<std::uint64_t>(line.user_id()) == account_.player().id;
    item->set_is_out(player && out ? OUT : GOES_ON);
  }
  notice.set_win_team(result.win_team());
  notice.set_upgrade_team_a(result.upgrade_team_a());
  notice.set_upgrade_team_b(result.upgrade_team_b());
  notice.set_face_team_a(result.face_team_a());
  notice.set_face_team_b(result.face_team_b());
  notice.set_banker_seat_id(result.banker_seat_id());
  notice.set_countdown(result.countdown());
  notice.set_rank(rank);
  notice.set_total(playersOf(match_.stage));
  notice.set_score(static_cast<int>(match_.score));
  send(MsgId::NTFMatchGameResult, notice);

  if (out) {
    // The standings that put him out come first.
    match_.tablesLeft = 0;
    later(AFTER_RESULT_SECONDS, [this] { syncMatch(WAITING); });
    return later(std::max(OUT_SECONDS, AFTER_RESULT_SECONDS), [this] { endMatch(); });
  }
  const float resultSeconds = static_cast<float>(tournamentRules().resultTime) + AFTER_RESULT_SECONDS;
  const float waiting = resultSeconds + BANNER_SECONDS;
  if (finalHand) return later(waiting, [this] { endMatch(); });

  // The standings come at once, while the table shows the result. After the result and its banner the player
  // waits: a passed stage promotes him, the other tables finish one by one, and the next hand waits for the last.
  const int nextStage = stageOver ? match_.stage + 1 : match_.stage;
  match_.tablesLeft = playersOf(match_.stage) / SEAT_COUNT - 1;
  later(AFTER_RESULT_SECONDS, [this] { syncMatch(WAITING); });
  // A sync closes the match's dialogs, so the tables wait until the promotion has played.
  if (stageOver) later(waiting, [this] { send(MsgId::NTFPromotion, NTFPromotion()); });
  const float countdown = waiting + (stageOver ? PROMOTION_SECONDS : 0);
  const int tables = match_.tablesLeft;
  for (int table = 1; table <= tables; ++table) {
    later(countdown + table * matchPlan.tableSeconds, [this] {
      match_.tablesLeft = std::max(0, match_.tablesLeft - 1);
      syncMatch(WAITING);
    });
  }
  later(countdown + tables * matchPlan.tableSeconds + AFTER_RESULT_SECONDS, [this, nextStage, stageOver] {
    if (stageOver) return startStage(nextStage);
    tellMatchStart();
  });
}

/// The player's final rank, with its prize, ends the match.
void GameStandIn::endMatch() {
  const int rank = matchRank();
  NTFMatchOut out;
  out.set_rank(rank);
  send(MsgId::NTFMatchOut, out);
  const std::int64_t prize = prizeBeans(rank);
  account_.change(cause::TOURNAMENT, [&](Person& player) {
    player.beans += prize;
    const PlayedMatch played{.endedAt = engine::clock().seconds(), .rank = rank, .prizeBeans = prize};
    player.matches.insert(player.matches.begin(), played);
  });
  if (prize) tellMatchMoney(prize);
  leaveMatch();
}

void GameStandIn::tellMatchMoney(std::int64_t change) {
  NTFMatchMoneyChange money;
  money.set_user_id(static_cast<std::int64_t>(account_.player().id));
  money.set_money_chg(static_cast<int>(change));
  money.set_chg_reason(0);
  money.set_curr_money(account_.player().beans);
  send(MsgId::NTFMatchMoneyChange, money);
}

void GameStandIn::kickFromMatch(int reason) { tellMatchKick(account_.player().id, reason); }

void GameStandIn::otherFleesMatch() { tellMatchKick(BOTS[1].id, 1); }

void GameStandIn::tellMatchKick(std::uint64_t userId, int reason) {
  NTFTableEvent event;
  TableEventItem* item = event.add_event_list();
  item->set_event_type(static_cast<int>(TABLE_EVENT::KickOff));
  item->set_user_id(static_cast<std::int64_t>(BOTS[0].id));
  item->set_kicked_user_id(static_cast<std::int64_t>(userId));
  item->set_kick_reason(reason);
  item->set_seat_id(options.playerSeat);
  send(MsgId::NTFMatchTableEvent, event);
  if (userId == account_.player().id) leaveMatch();
}

}  // namespace support
