/*
 * Runs one card table from the server's side: it deals, lets the seats declare trumps, has the
 * bottom buried, plays the tricks and settles the beans, with bots on the seats that the player
 * leaves. Time comes in through advance(), which counts wait_ down and calls actForTurn() when a
 * turn is due; the player's moves come in through request(). Both end in the same bury(), fry(),
 * river(), lead() and follow(), which check a move, change hand_, send the notices and start the
 * next wait through hand(). stage_ says which kind of move is due, and hand_.turn and
 * hand_.turnSeat whose it is. A hand runs from startHand() to endHand(), while faces_ and
 * nextBanker_ carry the match into the next one.
 */
#include "Support/Servers/Game/BotTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Models/Config/Faces.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Random.h"
#include "Platform/Engine/Base/Value.h"
#include "Records/Seats.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleFollow.h"
#include "Rules/Cards/RuleMain.h"
#include "Rules/Cards/RulePlay.h"
#include "Rules/Cards/RuleResult.h"
#include "Rules/Cards/RuleSeq.h"
#include "Rules/Computer/AIOpt.h"
#include "Support/Paths.h"
#include "Support/ReadFile.h"

namespace support {
namespace {

/// How long past its time limit the server waits for the player, who times out first.
constexpr float GRACE_SECONDS = 2;
/// How long a declaration of another seat, or the end of the declaring, may be on its way to the player, who may have
/// declared against what it knew before.
constexpr float RACE_SECONDS = 1;
// Serves two rules at once: the most trumps a seat may hold and still be offered the river, and
// the number of cards that pass each way.
constexpr int RIVER_CARDS = 5;
// The result of a ready request that starts no hand because relief is due; 0 is the usual answer.
constexpr int READY_RELIEF_DUE = 10;
// Fixed here, unlike the other turn times, which come from the room's listing.
constexpr int RIVER_SECONDS = 15;
/// Of a one-deck burial.
constexpr int MOST_BURIED_POINTS = 25;
constexpr int PLAY_STATE_TRUSTEESHIP = 1;
/// Why the beans changed, as the money notice says: a hand was settled.
constexpr int MONEY_OF_A_HAND = 1, MONEY_OF_A_ROOM_FEE = 2;

/// An item of a table event about one user.
TableEventItem* addItem(NTFTableEvent& event, TABLE_EVENT type, std::uint64_t userId) {
  // The event owns the new item. The pointer goes back to the caller, who may still add a seat or
  // a payload before the event is sent.
  TableEventItem* item = event.add_event_list();
  item->set_event_type(static_cast<int>(type));
  item->set_user_id(static_cast<std::int64_t>(userId));
  return item;
}

/// The same, with the message that describes the user or the table.
void addItem(NTFTableEvent& event, TABLE_EVENT type, std::uint64_t userId, const google::protobuf::Message& about) {
  // The description is copied into the item as bytes, so it may be a local of the caller.
  addItem(event, type, userId)->set_pb_buffer(about.SerializeAsString());
}

/// Three bots whose beans the room takes, or the first of the others where too few do.
std::vector<Person> companyOf(const RoomRules& room, const TableOptions& options, int tableId) {
  // Both limits are inclusive, and a negative maximum means no upper limit: with 1000 and -1 a bot
  // with 5000 beans fits and one with 999 does not.
  const std::int64_t least = room.listing["money_min"].asInt64(), most = room.listing["money_max"].asInt64();
  std::vector<Person> fitting, others;
  for (const Person& bot : TABLE_BOTS) {
    const bool fits = bot.beans >= least && (most < 0 || bot.beans <= most);
    (fits ? fitting : others).push_back(bot);
  }
  // Only the fitting bots are shuffled, and before the others are appended, so one outside the
  // limits never takes the place of one within them. Seed and table number together fix the order,
  // so tables of one run can differ in company.
  if (options.drawCompany)
    engine::Random(std::hash<std::string>{}(fmt::format("{} {}", options.seed, tableId))).shuffle(fitting);
  fitting.insert(fitting.end(), others.begin(), others.end());
  // This cuts the list, but would also fill a short one up with blank people, so TABLE_BOTS needs
  // at least SEAT_COUNT - 1 entries.
  fitting.resize(SEAT_COUNT - 1);
  return fitting;
}

/// Takes each of `cards` out of `from` once. Changes nothing unless all are there.
bool takeOut(CardIds& from, const CardIds& cards) {
  // Works on a copy, so that a card missing halfway leaves the original whole. From 5 5 9, taking
  // 5 9 leaves 5, while taking 9 9 fails at the second 9 and changes nothing. An empty list
  // succeeds.
  CardIds rest = from;
  for (const int card : cards) {
    const auto found = std::find(rest.begin(), rest.end(), card);
    if (found == rest.end()) return false;
    rest.erase(found);
  }
  from = std::move(rest);
  return true;
}

// Appends to a repeated message field without clearing it, so filling the same field twice would
// double the cards.
template <class Field>
void put(Field* field, const CardIds& cards) {
  for (const int card : cards) field->Add(card);
}

CardIds idsOf(const Seqs& seqs) { return game::CardUtil::getCardIdsFromSeqs(seqs); }

// Gives 54 cards a deck, unshuffled. Two decks hold every id twice, which is why takeOut() counts
// copies and fry() can ask for two equal ids.
CardIds wholeDecks(int deckCount) {
  CardIds deck;
  for (int copy = 0; copy < deckCount; ++copy) {
    for (CARD_SUIT suit = SUIT_DIAMOND; suit <= SUIT_SPADE; ++suit)
      for (CARD_FACE face = FACE_2; face <= FACE_A; ++face) deck.push_back(card::makeId(suit, face));
    deck.push_back(CARD_SMALL_JOKER);
    deck.push_back(CARD_BIG_JOKER);
  }
  return deck;
}

// The face of the card that declares a suit: jokers have their own face, and any other suit shows
// the level card.
CARD_FACE shownFace(CARD_SUIT suit, CARD_FACE levelFace) {
  return suit == SUIT_SMALL_JOKER ? FACE_SMALL_JOKER : suit == SUIT_BIG_JOKER ? FACE_BIG_JOKER : levelFace;
}

}  // namespace

std::optional<RoomRules> RoomRules::of(int roomId) {
  // Read at the first call and kept for the life of the process, failure included: if the list
  // could not be read or parsed then, each later call returns nothing as well.
  static const std::optional<engine::Value> rooms = [] {
    const auto text = support::readFile(sourceRoot() / "tests/Support/Servers/Web/Replies/shared/rooms.json");
    return text ? engine::Value::parse(*text) : std::nullopt;
  }();
  if (!rooms) return std::nullopt;
  for (const engine::Value& room : rooms->asList()) {
    if (room["roomid"].asInt() == roomId) return read(room);
  }
  return std::nullopt;
}

// The listing itself is kept beside the fields, because companyOf() and ready() look up the room's
// money limits in it.
RoomRules RoomRules::read(const engine::Value& room) {
  return RoomRules{.roomId = room["roomid"].asInt(),
                   .roomType = room["roomtype"].asInt(),
                   .playType = room["playtype"].asInt(),
                   .river = room["main5_river"].asInt() != 0,
                   .basePoint = room["base_point"].asInt(),
                   .dealTime = room["deal_time"].asInt(),
                   .mainMakeTime = room["main_make_time"].asInt(),
                   .coverTime = room["cover_common_time"].asInt(),
                   .bottomUpTime = room["bottomup_time"].asInt(),
                   .coverBottomUpTime = room["cover_bottomup_time"].asInt(),
                   .playTime = room["play_time"].asInt(),
                   .followTime = room["follow_time"].asInt(),
                   .resultTime = room["result_time"].asInt(),
                   .listing = room};
}

// The company is picked here and not at each hand, so the bots stay the same from hand to hand.
// What they win or lose is booked by id in botWinnings_ and botRecords_, and company_ keeps their
// starting figures.
BotTable::BotTable(const RoomRules& room, int tableId, TableOptions& options, TableLog& log, Account& account,
                   Send send)
    : room_(room),
      tableId_(tableId),
      options_(options),
      log_(log),
      account_(account),
      send_(std::move(send)),
      company_(companyOf(room, options, tableId)) {}

// ---- Who sits here ----

Person BotTable::personAt(int seat) const {
  // Until a private table is filled, WAITING_BOT_SEAT belongs to whoever waits there, even if the
  // player's seat has the same number. A seated watcher takes that place before the bot does.
  const bool waiting = chosen_ && !chosen_->filled;
  if (isPlayerAt(seat) && !(waiting && seat == WAITING_BOT_SEAT)) return account_.player();
  if (chosen_ && chosen_->watcherSeated && seat == WAITING_BOT_SEAT) return *chosen_->watcher;
  // The bots take the other seats in order, with what they have won and lost here.
  Person bot = company_.at(botIndex(seat));
  // The gains go onto the copy that is returned. Adding them to company_ would count them again at
  // every call.
  if (const auto won = botWinnings_.find(bot.id); won != botWinnings_.end()) bot.beans += won->second;
  if (const auto record = botRecords_.find(bot.id); record != botRecords_.end()) bot.record = record->second;
  return bot;
}

int BotTable::botIndex(int seat) const {
  // The seats above the player's move down by one: with the player at seat 2, seats 0 and 1 keep
  // their numbers and seat 3 takes bot 2. The player's own seat must not be asked for.
  if (!chosen_) return seat < options_.playerSeat ? seat : seat - 1;
  // At a private table the bot who waits with the player keeps that seat, across from where the player first looks.
  if (seat == WAITING_BOT_SEAT) return 0;
  // Bot 0 is the waiting one, so the others count from 1, passing over the waiting seat and the
  // player's. If the bot waits at seat 2 and the player sits at 0, seat 1 gets bot 1 and seat 3
  // gets bot 2.
  int index = 1;
  for (int other = 0; other < seat; ++other) index += other != WAITING_BOT_SEAT && !isPlayerAt(other) ? 1 : 0;
  return index;
}

// A number that is no seat gives user 0 instead of reaching company_ with a bad index.
std::uint64_t BotTable::userAt(int seat) const { return isSeat(seat) ? personAt(seat).id : 0; }

std::vector<std::int64_t> BotTable::everybody() const {
  std::vector<std::int64_t> users;
  for (int seat = 0; seat < SEAT_COUNT; ++seat) users.push_back(static_cast<std::int64_t>(userAt(seat)));
  return users;
}

// Before a private table is filled, the other seats are empty rather than held by bots, so the
// waiting seat alone counts.
bool BotTable::botAt(int seat) const {
  if (!chosen_ || chosen_->filled) return !isPlayerAt(seat);
  return seat == WAITING_BOT_SEAT;
}

// Goes round the people once and gives each an item for every described type asked for, in the
// order of the types. Who sits where gathers meanwhile in one separate message, which is added at
// the end if TableInfoChange is wanted.
NTFTableEvent BotTable::tableEvent(const std::vector<TABLE_EVENT>& types) const {
  const auto wanted = [&](TABLE_EVENT type) { return std::ranges::find(types, type) != types.end(); };
  NTFTableEvent event;
  TorvikTableInfo table;
  const auto describe = [&](const Person& person, int seat, USER_STATE state) {
    for (const TABLE_EVENT type : types) {
      if (type == TABLE_EVENT::UserInfoChange) {
        // As the web server describes the person: a built-in portrait, or the uploaded picture instead.
        UserInfo info;
        info.set_gender(person.gender);
        info.set_face(config::FIRST_FACE_ID + person.portrait);
        info.set_nick(person.nick);
        if (person.avatarUrl.empty()) info.set_avatar(config::getCommonAvatarName(person.portrait));
        info.set_avatarurl(person.avatarUrl);
        addItem(event, type, person.id, info);
      } else if (type == TABLE_EVENT::TableInfoShow) {
        UserShow show;
        show.set_viplevel(person.membership.level);
        show.set_viptype(person.membership.type);
        show.set_yearflag(person.membership.yearFlag);
        show.set_signdays(person.signInRun);
        addItem(event, type, person.id, show);
      } else if (type == TABLE_EVENT::GameInfoChange) {
        PelmarGameInfo figures;
        figures.set_user_id(static_cast<std::int64_t>(person.id));
        figures.set_moneys(person.beans);
        figures.set_scores(person.score);
        figures.set_games(person.games());
        figures.set_wins(person.wins);
        figures.set_loses(person.losses);
        figures.set_escapes(person.escapes);
        const HandRecord& record = person.record;
        figures.set_breaks(record.breaks);
        figures.set_no_score_wins(record.noScoreWins);
        figures.set_no_score_loses(record.noScoreLosses);
        figures.set_less_score_wins(record.lessScoreWins);
        figures.set_less_score_loses(record.lessScoreLosses);
        figures.set_digout_mul_max(record.digOutMostMultiple);
        figures.set_digout_score_max(record.digOutMostPoints);
        figures.set_digouts(record.digOuts);
        figures.set_succ_mains(record.declared);
        figures.set_single_score_max(record.mostPoints);
        figures.set_bankers(record.banked);
        figures.set_win_streak_max(record.longestStreak);
        // A hook, where one is set, supplies the charm in place of the person's own figure.
        figures.set_charm(charmOf ? charmOf(person) : person.charm);
        addItem(event, type, person.id, figures);
      }
    }
    // A private table tells everybody's membership with their profile.
    if (chosen_ && wanted(TABLE_EVENT::UserInfoChange) && !wanted(TABLE_EVENT::TableInfoShow)) {
      UserShow show;
      show.set_viplevel(person.membership.level);
      show.set_viptype(person.membership.type);
      show.set_yearflag(person.membership.yearFlag);
      show.set_signdays(person.signInRun);
      addItem(event, TABLE_EVENT::TableInfoShow, person.id, show);
    }
    TableInfoItem* place = table.add_info_list();
    place->set_user_id(static_cast<std::int64_t>(person.id));
    place->set_seat_id(seat);
    place->set_identity_type(0);
    place->set_state_type(static_cast<int>(state));
  };
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    // At a private table the player may have come in without sitting down; such a player is left
    // out here and described after the loop without a seat.
    const bool player = isPlayerAt(seat) && (!chosen_ || chosen_->seated);
    if (!player && !botAt(seat)) continue;
    const bool filling = !chosen_ || chosen_->filled;
    // The order of the tests matters. A running hand makes everybody Playing; between hands the
    // player is Seated until ready, the bots are Ready at once, and whoever waits at a private
    // table that is not yet filled is just Seated.
    const USER_STATE state = isPlaying()               ? USER_STATE::Playing
                             : player && !playerReady_ ? USER_STATE::Seated
                             : player || filling       ? USER_STATE::Ready
                                                       : USER_STATE::Seated;
    describe(personAt(seat), seat, state);
  }
  if (chosen_ && !chosen_->seated) describe(account_.player(), NO_SEAT, USER_STATE::Joined);
  if (chosen_ && chosen_->watcher && !chosen_->watcherSeated) describe(*chosen_->watcher, NO_SEAT, USER_STATE::StoodUp);
  // The seating concerns nobody in particular, so it goes out under the player's id. It has to
  // come last, after the loop and the two lines above have filled it.
  if (wanted(TABLE_EVENT::TableInfoChange)) addItem(event, TABLE_EVENT::TableInfoChange, account_.player().id, table);
  return event;
}

void BotTable::describeTable() {
  send_(MsgId::NTFTableEvent, tableEvent({TABLE_EVENT::UserInfoChange, TABLE_EVENT::TableInfoShow,
                                          TABLE_EVENT::GameInfoChange, TABLE_EVENT::TableInfoChange}));
}

// Sends the state of the table from the player's place: the player's own remaining cards in full,
// and the bottom and the river cards only where that seat may know them.
void BotTable::describeBoard() {
  NTFBoardInfo board;
  board.set_face_team_a(faces_[0]);
  board.set_face_team_b(faces_[1]);
  // Counts the running hand too: with two hands finished, it says 3 during the third and 2 before
  // it starts. Tables that are not private say 0.
  board.set_continue_num(chosen_ ? seriesHands_ + (isPlaying() ? 1 : 0) : 0);
  // Between hands there is no turn and no trump, which -1 tells, and the faces and the banker are
  // those of the hand to come. During a hand the figures of hand_ replace them, since a prepared
  // deal may have set others.
  if (!isPlaying()) {
    board.set_curr_token_type(-1);
    board.set_main_suit(-1);
    board.set_bank_seat_id(nextBanker_);
    return send_(MsgId::NTFBoardInfo, board);
  }
  const int me = options_.playerSeat;
  board.set_face_team_a(hand_.faces[0]);
  board.set_face_team_b(hand_.faces[1]);
  board.set_bank_seat_id(hand_.banker);
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    BoardInfoItem* item = board.add_info_item();
    item->set_user_id(static_cast<std::int64_t>(userAt(seat)));
    item->set_play_state(isPlayerAt(seat) && trusteeship_ ? PLAY_STATE_TRUSTEESHIP : 0);
    put(item->mutable_last_card_id(), hand_.lastTrick[seat]);
    put(item->mutable_curr_card_id(), hand_.trick[seat]);
  }
  board.set_main_user_id(isSeat(hand_.main.seatId) ? static_cast<std::int64_t>(userAt(hand_.main.seatId)) : -1);
  board.set_main_suit(hand_.main.suit);
  board.set_main_status(hand_.main.status);
  board.set_mul_main(hand_.multiple());
  board.set_curr_token_type(static_cast<int>(hand_.turn));
  // A turn without a seat, as in dealing and declaring, belongs to everybody, so all four ids are
  // listed.
  if (isSeat(hand_.turnSeat)) {
    board.add_curr_token_user_id(static_cast<std::int64_t>(userAt(hand_.turnSeat)));
  } else {
    for (const std::int64_t user : everybody()) board.add_curr_token_user_id(user);
  }
  put(board.mutable_remain_card_id(), hand_.cards[me]);
  // In the player's turn to bury, the bottom holds the cards to choose from. Afterwards it holds
  // what the player buried, which stays visible until another seat buries.
  const bool burying = hand_.turnSeat == me && (stage_ == Stage::Burying || stage_ == Stage::FryBurying);
  if (burying || hand_.burier == me) put(board.mutable_bottom_card_id(), hand_.bottom);
  board.set_curr_first_user_id(isSeat(hand_.leader) ? static_cast<std::int64_t>(userAt(hand_.leader)) : -1);
  board.set_curr_max_user_id(isSeat(hand_.winningSeat) ? static_cast<std::int64_t>(userAt(hand_.winningSeat)) : -1);
  board.set_score_throw(hand_.throwPoints);
  board.set_score_total(hand_.grabbedPoints() + hand_.throwPoints);
  // Takes off the grace that hand() added, so that the player sees the limit that was announced.
  // Of 15 seconds 17 are waited; after 4.5 of them 12.5 remain, 10.5 without the grace, and 11 is
  // sent. The lower bound keeps 1 on show during the grace.
  const float left = hand_.turnSeat == me && !trusteeship_ ? wait_ - GRACE_SECONDS : wait_;
  board.set_token_time(std::max(1, static_cast<int>(std::ceil(left))));
  for (std::size_t i = 0; i < hand_.declarations.size(); ++i) {
    const ZZMAINSTATUS& declaration = hand_.declarations[i];
    NTFShowMain* shown = board.add_mmul_item();
    shown->set_user_id(static_cast<std::int64_t>(userAt(declaration.seatId)));
    put(shown->mutable_card_id(), declaration.cardIds);
    shown->set_main_status(declaration.status);
    // Doubles with each declaration: 1 for the first, 2 for the second, 4 for the third.
    shown->set_mul_main(1 << i);
  }
  // While the river is half done, the five cards on their way are known to the giver and the
  // partner, and to nobody else.
  if (stage_ == Stage::RiverBack && (riverFrom_ == me || partnerSeat(riverFrom_) == me))
    put(board.mutable_river_card_id(), riverCards_);
  put(board.mutable_grab_score_card_id(), hand_.grabbedCards);
  send_(MsgId::NTFBoardInfo, board);
}

// ---- Ready, trusteeship and the clock ----

int BotTable::ready() {
  ACKReady answer;
  const Person player = account_.player();
  // Short of beans with relief left: the relief comes before another hand.
  const bool reliefFirst = !isPlaying() && player.beans < room_.listing["money_min"].asInt() && player.reliefDue();
  // A player who is short of beans but has no relief due gets 0 as well, and the hand starts.
  answer.set_result_id(reliefFirst ? READY_RELIEF_DUE : 0);
  send_(MsgId::ACKReady, answer);
  if (reliefFirst) return 0;
  startWithPlayer();
  return 0;
}

void BotTable::startWithPlayer() {
  // A repeated ready request, or one during a hand, does nothing; otherwise it would deal over the
  // cards in play.
  if (isPlaying() || playerReady_) return;
  playerReady_ = true;
  NTFTableEvent event;
  addItem(event, TABLE_EVENT::Ready, userAt(options_.playerSeat))->set_seat_id(options_.playerSeat);
  send_(MsgId::NTFTableEvent, event);
  // Nothing else is waited for, since the bots need no request of their own to be ready.
  startHand();
}

void BotTable::trusteeship(bool on) {
  // Without a change there is no notice, so callers may set the state without asking for it first.
  if (trusteeship_ == on) return;
  trusteeship_ = on;
  NTFTrusteeship notice;
  notice.set_user_id(static_cast<std::int64_t>(userAt(options_.playerSeat)));
  // The code runs against the flag: 0 says that the trusteeship is on, 1 that it is off.
  notice.set_code(on ? 0 : 1);
  tell(MsgId::NTFTrusteeship, notice);
  if (hand_.turnSeat != options_.playerSeat) return;
  // Switching on can only shorten the wait, and switching off can only lengthen it, back to a full
  // turn with its grace. With turns of 15 seconds and 1 for thinking, 9 seconds left become 1, and
  // after switching off 17.
  wait_ = on ? std::min(wait_, options_.thinkingSeconds) : std::max(wait_, turnSeconds_ + GRACE_SECONDS);
}

void BotTable::advance(float seconds) {
  // The clock runs between hands too; the rest of the method matters only during one.
  clock_ += seconds;
  if (stage_ == Stage::Waiting) return;
  if (stage_ == Stage::Dealing) {
    dealt_ += seconds;
    // Every seat holds equally many cards, so the first stands for all. Halfway through the
    // dealing time, hands of 25 show 12 cards, as the half card is cut off. A dealing time of 0
    // shows them all at once.
    const int perSeat = static_cast<int>(hand_.cards[0].size());
    const float share = room_.dealTime > 0 ? dealt_ / room_.dealTime : 1;
    revealUpTo(std::min(perSeat, static_cast<int>(share * perSeat)));
  }
  wait_ -= seconds;
  sinceOthersDeclared_ += seconds;
  sinceDeclaringEnded_ += seconds;
  // A long step plays several turns, each as late as the step left it. Each turn takes time, so this ends.
  while (wait_ <= 0 && stage_ != Stage::Waiting) {
    // The overshoot is negative and is taken off the next wait: 3 seconds late with 1 for thinking
    // gives -2, so the loop goes round again. This keeps the result of one long step close to that
    // of many short ones.
    const float late = wait_;
    actForTurn();
    wait_ += late;
  }
}

// Opens a turn for one seat or, without a seat, for everybody. It overwrites wait_, so a caller
// that wants another wait has to set it afterwards, as startHand() and actForTurn() do.
void BotTable::hand(TOKEN_TYPE turn, int seat, int seconds) {
  hand_.turn = turn;
  hand_.turnSeat = seat;
  turnSeconds_ = seconds;
  NTFToken token;
  if (isSeat(seat)) {
    token.add_user_id(static_cast<std::int64_t>(userAt(seat)));
  } else {
    for (const std::int64_t user : everybody()) token.add_user_id(user);
  }
  token.set_token_type(static_cast<int>(turn));
  token.set_token_time(seconds);
  tell(MsgId::NTFToken, token);
  // The token has told the plain limit; the grace is added to the server's own count alone. A seat
  // played by the computer waits only as long as a bot is said to think.
  wait_ = isSeat(seat) && botPlays(seat) ? options_.thinkingSeconds : seconds + GRACE_SECONDS;
}

// Only notes the mistake. The turn and its clock stay as they are, so a better choice may still
// arrive in time.
void BotTable::foul(const std::string& what) {
  log_.fouls.push_back(fmt::format("table {}, trick {}: {}", tableId_, hand_.tricksPlayed, what));
}

// ---- What the seats know ----

Seqs BotTable::seqsOf(const CardIds& ids) const { return RuleSeq(hand_.main.suit, hand_.mainFace).getMappedSeq(ids); }

// Sorted anew at each call, because both the trump suit and the cards held change in the course of
// a hand.
ZZHANDDECK BotTable::deckOf(int seat) const {
  return RuleDeck::getHandDeck(hand_.main.suit, seqsOf(hand_.cards[seat]));
}

std::vector<ZZHANDDECK> BotTable::allDecks() const {
  std::vector<ZZHANDDECK> decks;
  for (int seat = 0; seat < SEAT_COUNT; ++seat) decks.push_back(deckOf(seat));
  return decks;
}

// Counts on the mapped cards, since which cards are trumps depends on the trump suit and the level
// of the hand.
int BotTable::trumpCount(int seat) const {
  const Seqs seqs = seqsOf(hand_.cards[seat]);
  return static_cast<int>(std::count_if(seqs.begin(), seqs.end(), card::isTrump));
}

// ---- The course of a hand ----

void BotTable::startHand() {
  // A hand lets the paused timers of the player's props run again.
  account_.change(cause::PROP_USED, [](Person& player) {
    for (HeldProp& prop : player.bag) prop.paused = false;
  });
  // Everything from the hand before is wiped here, so what is to last beyond a hand has to live
  // outside hand_.
  hand_ = {};
  hand_.faces = faces_;
  hand_.banker = nextBanker_;
  const int bottomSize = RuleDeal::bottomSize(room_.deckCount());
  if (!options_.deals.empty()) {
    // Prepared deals are used up in order before anything is shuffled. They set the cards, the
    // bottom and the faces, but the banker only if they name one; a negative banker leaves the one
    // the match has reached.
    Deal deal = std::move(options_.deals.front());
    options_.deals.pop_front();
    hand_.cards = std::move(deal.cards);
    hand_.bottom = std::move(deal.bottom);
    if (deal.banker >= 0) hand_.banker = deal.banker;
    hand_.faces = deal.faces;
  } else {
    CardIds deck = wholeDecks(room_.deckCount());
    // The seed goes on from table to table, so that no two hands of a run are dealt alike.
    engine::Random(options_.seed++).shuffle(deck);
    // The bottom is cut from the front of the shuffled deck and the rest is shared out. With two
    // decks and a bottom of 8, 100 cards are left, 25 for each seat.
    hand_.bottom.assign(deck.begin(), deck.begin() + bottomSize);
    const std::vector<CardIds> hands = RuleDeal::getCardIds(CardIds(deck.begin() + bottomSize, deck.end()));
    std::copy(hands.begin(), hands.end(), hand_.cards.begin());
  }
  // The level is that of the bank's side, found by whether the seat number is even or odd: banker
  // 3 plays at the face of side 1. While there is no banker, the first side's face serves.
  hand_.mainFace = isSeat(hand_.banker) ? hand_.faces[hand_.banker % 2] : hand_.faces[0];
  // Starts outside the race window, so that a declaration from an earlier deal excuses nothing and
  // the first one of this deal records what stood before it.
  sinceOthersDeclared_ = RACE_SECONDS + 1;
  // revealUpTo() walks through this copy in the order of dealing.
  dealtCards_ = hand_.cards;
  revealed_ = 0;
  dealt_ = 0;
  playerEndedDeclaring_ = false;
  passesSinceFry_ = 0;
  riverFrom_ = -1;
  riverCards_.clear();
  played_.clear();
  largest_ = {};
  largestType_ = PLAY_BIGGER;
  memory_.initPlayInfo();
  stage_ = Stage::Dealing;
  // A hand dealt again after nobody declared stays in the recording of the hand that it continues, and its fee is
  // paid.
  const bool newHand = !recording_;
  // newHand had to be read before this, because from here on recording_ is set either way.
  if (!recording_) {
    recording_.emplace(HandRecording{.handBegan = clock_});
    record(MsgId::NTFTableEvent,
           tableEvent({TABLE_EVENT::UserInfoChange, TABLE_EVENT::TableInfoShow, TABLE_EVENT::GameInfoChange}));
  }

  NTFGameInit init;
  init.set_face_team_a(hand_.faces[0]);
  init.set_face_team_b(hand_.faces[1]);
  init.set_bank_seat_id(hand_.banker);
  // A private room counts its hands from the first, which tells a practice room's players how far they are.
  init.set_continue_num(chosen_ ? seriesHands_ + 1 : 0);
  tell(MsgId::NTFGameInit, init);
  // The cards of each seat go out separately, addressed to that seat, so that a hand is told only
  // where it belongs.
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    NTFDealCards cards;
    put(cards.mutable_card_id(), hand_.cards[seat]);
    cards.set_user_id(static_cast<std::int64_t>(userAt(seat)));
    tellSeat(seat, MsgId::NTFDealCards, cards);
  }
  if (newHand) chargeFees();
  judgeGuess();
  offerGuesses();
  hand(TOKEN_TYPE::Deal, NO_SEAT, room_.dealTime);
  // hand() has just set the dealing time plus the grace. The grace is for an answer on its way,
  // and dealing awaits none, so it is dropped again.
  wait_ = static_cast<float>(room_.dealTime);
}

/// The room takes its fee as the hand begins, so that what a result shows is what it brings.
void BotTable::chargeFees() {
  // Where settles is set, the accounts are kept by whoever set it, and the table itself takes
  // nothing.
  if (settles || fee() == 0) return;
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    if (isPlayerAt(seat)) {
      account_.change(cause::ROOM_FEE, [&](Person& player) { player.beans -= fee(); });
    } else {
      botWinnings_[userAt(seat)] -= fee();
    }
    NTFMoneyChange money;
    money.set_user_id(static_cast<std::int64_t>(userAt(seat)));
    money.set_money_chg(static_cast<int>(-fee()));
    money.set_chg_reason(MONEY_OF_A_ROOM_FEE);
    // Has to be asked after the fee is booked above, so that the notice shows the lowered balance.
    money.set_curr_money(personAt(seat).beans);
    tell(MsgId::NTFMoneyChange, money);
  }
}

AIOpt::DeclareSituation BotTable::declareSituation(int seat) const {
  return {.seat = seat,
          .banker = hand_.banker,
          .declarer = hand_.main.seatId,
          .mainSuit = hand_.main.suit,
          .mainFace = hand_.mainFace,
          .status = hand_.main.status,
          .bottomFrying = room_.playType == 2,
          .shownCount = static_cast<int>(hand_.main.cardIds.size())};
}

// Lets the bots look at their cards one by one and declare as soon as they want to. revealed_ only
// grows, so no card is judged twice, and a lower count does nothing.
void BotTable::revealUpTo(int count) {
  for (; revealed_ < count; ++revealed_) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
      if (isPlayerAt(seat) || !options_.botsDeclare) continue;
      // Holds the cards up to and including the new one: with 3 revealed, this is the first four,
      // and the last of them is what the bot has just drawn.
      const CardIds seen(dealtCards_[seat].begin(), dealtCards_[seat].begin() + revealed_ + 1);
      // Made afresh for each seat, because a seat before it in the same round may have changed the
      // trump.
      const AIOpt::DeclareSituation situation = declareSituation(seat);
      if (const auto suit = AIOpt::AIAboutMain(seen, seen.back(), situation)) declareSuit(seat, *suit, seen);
    }
  }
}

// Asks whether the holding can outdo a given declaration in this suit, and with what strength.
// MAIN_NONE means that it cannot. Nothing is changed, so lostRace() can ask it about an earlier
// state.
MAIN_STATUS BotTable::declaration(const ZZMAINSTATUS& against, int seat, CARD_SUIT suit, const CardIds& holding) const {
  const ZZMAINCOUNT counts = RuleBottomUpMain::getMainCount(holding, hand_.mainFace);
  return RuleMain::grabMain(against.status, against.suit, against.seatId, counts, seat, suit);
}

bool BotTable::declareSuit(int seat, CARD_SUIT suit, const CardIds& holding) {
  // The caller decides which cards count: a bot brings those it has seen so far, the player the
  // whole hand.
  const MAIN_STATUS status = declaration(hand_.main, seat, suit, holding);
  if (status == MAIN_NONE) return false;
  if (!isPlayerAt(seat)) {
    // Keeps the trump from before a burst of declarations, not from before the last one. With
    // declarations at 0 and 0.6 seconds, the state before the first is kept, and the window then
    // lasts until 1.6.
    if (sinceOthersDeclared_ > RACE_SECONDS) mainBeforeOthers_ = hand_.main;
    sinceOthersDeclared_ = 0;
  }
  hand_.main = {suit, status, seat, RuleMain::getMainCardIds(suit, status, hand_.mainFace)};
  hand_.declarations.push_back(hand_.main);
  NTFShowMain shown;
  shown.set_user_id(static_cast<std::int64_t>(userAt(seat)));
  put(shown.mutable_card_id(), hand_.main.cardIds);
  shown.set_main_status(status);
  shown.set_mul_main(hand_.multiple());
  tell(MsgId::NTFShowMain, shown);
  return true;
}

// True if every card is the declaring card of one and the same suit: at level 7, two sevens of
// hearts pass, but a seven of hearts with a seven of spades does not. An empty list fails, which
// lets callers take the front card after this test.
bool BotTable::showsOneSuit(const CardIds& cards) const {
  if (cards.empty()) return false;
  const CARD_SUIT suit = card::suit(cards.front());
  return std::ranges::all_of(cards,
                             [&](int card) { return card == card::makeId(suit, shownFace(suit, hand_.mainFace)); });
}

bool BotTable::declare(int seat, const CardIds& cards) {
  // The cards sent only choose the suit; the strength of the declaration comes from what the seat
  // holds.
  return showsOneSuit(cards) && declareSuit(seat, card::suit(cards.front()), hand_.cards[seat]);
}

// Judges the cards against the trump that stood before the other seats' latest burst, without
// declaring anything. It helps only within the window after such a declaration.
bool BotTable::lostRace(int seat, const CardIds& cards) const {
  return sinceOthersDeclared_ <= RACE_SECONDS && showsOneSuit(cards) &&
         declaration(mainBeforeOthers_, seat, card::suit(cards.front()), hand_.cards[seat]) != MAIN_NONE;
}

void BotTable::endDeclaring() {
  // Opens the time in which request() passes over a declaration that comes too late.
  sinceDeclaringEnded_ = 0;
  // Without a trump, one deck takes it from the bottom, while two decks are dealt again.
  // recording_ is kept for that second deal, which is how startHand() knows to take no second fee.
  if (hand_.main.suit == SUIT_NONE) {
    if (room_.deckCount() == 1) return turnUpBottom();
    // Nobody has declared: the cards are dealt again.
    tell(MsgId::NTFAbortion, NTFAbortion());
    stage_ = Stage::Waiting;
    return startHand();
  }
  // In a hand without a banker the first to declare takes the bank, even if another seat has since
  // changed the trump.
  if (!isSeat(hand_.banker)) hand_.banker = hand_.declarations.front().seatId;
  offerBottom(hand_.banker, TOKEN_TYPE::Cover);
}

void BotTable::turnUpBottom() {
  // Nobody declared, so there is no declarer to take an open bank; it falls to the player.
  if (!isSeat(hand_.banker)) hand_.banker = options_.playerSeat;
  const int based = RuleGetMainSuit::getMainSuitBasedId(hand_.bottom, hand_.mainFace);
  // The trump belongs to no seat here, so finishHand() credits nobody with a declaration.
  hand_.main = {card::suit(based), MAIN_TURNED_UP, NO_SEAT, {}};
  NTFSingleLastCards shown;
  put(shown.mutable_cards(), hand_.bottom);
  shown.set_cardface(based);
  shown.set_mainstatus(MAIN_TURNED_UP);
  tell(MsgId::NTFSingleLastCards, shown);
  offerBottom(hand_.banker, TOKEN_TYPE::Cover);
}

void BotTable::offerBottom(int seat, TOKEN_TYPE turn) {
  const bool fried = turn == TOKEN_TYPE::BottomUpCover;
  stage_ = fried ? Stage::FryBurying : Stage::Burying;
  const int seconds = fried ? room_.coverBottomUpTime : room_.coverTime;
  hand(turn, seat, seconds);
  NTFBottom bottom;
  put(bottom.mutable_card_id(), hand_.bottom);
  bottom.set_token_time(seconds);
  bottom.set_user_id(static_cast<std::int64_t>(userAt(seat)));
  tellSeat(seat, MsgId::NTFBottom, bottom);
}

bool BotTable::bury(int seat, const CardIds& cards) {
  if (cards.size() != hand_.bottom.size()) return false;
  if (room_.deckCount() == 1 && card::points(cards) > MOST_BURIED_POINTS) return false;
  // The choice is taken from the hand and the bottom together, and what remains is the new hand:
  // 25 and 8 make 33, and burying 8 leaves 25 again. Up to this check nothing has changed, so a
  // refusal leaves the table as it was.
  CardIds pool = hand_.cards[seat];
  pool.insert(pool.end(), hand_.bottom.begin(), hand_.bottom.end());
  if (!takeOut(pool, cards)) return false;
  hand_.cards[seat] = std::move(pool);
  hand_.bottom = cards;
  hand_.burier = seat;

  // Nobody learns what another seat has buried; the recording has it all.
  const auto tellBurial = [&](MsgId id, auto notice) {
    // The notice is this lambda's own copy. For another seat it goes to the player first, with the
    // user but without cards, and only then are the cards put in for the seat itself.
    notice.set_user_id(static_cast<std::int64_t>(userAt(seat)));
    if (!isPlayerAt(seat)) send_(id, notice);
    put(notice.mutable_card_id(), cards);
    tellSeat(seat, id, notice);
  };
  if (stage_ == Stage::FryBurying) {
    tellBurial(MsgId::NTFButtomUpCover, NTFButtomUpCover());
  } else {
    tellBurial(MsgId::NTFCover, NTFCover());
  }
  if (room_.deckCount() == 1) {
    NTFSingleCoverCard buried;
    put(buried.mutable_cards(), cards);
    tellSeat(seat, MsgId::NTFSingleCoverCard, buried);
  }

  // Where frying is played, each burial opens a new round that begins with the next seat, and the
  // passes are counted from zero. Elsewhere the river or the tricks follow at once.
  if (PLAYTYPE(room_.playType) == PLAYTYPE::BottomUp) {
    passesSinceFry_ = 0;
    startFrying(nextSeat(seat));
  } else {
    startRiver();
  }
  return true;
}

void BotTable::startFrying(int seat) {
  stage_ = Stage::Frying;
  hand(TOKEN_TYPE::BottomUp, seat, room_.bottomUpTime);
}

bool BotTable::fry(int seat, const CardIds& cards) {
  NTFButtomUp notice;
  notice.set_user_id(static_cast<std::int64_t>(userAt(seat)));
  // No cards means a pass, which is always accepted and changes nothing but the count and the
  // turn.
  if (cards.empty()) {
    notice.set_main_status(MAIN_NONE);
    notice.set_mul_main(hand_.multiple());
    tell(MsgId::NTFButtomUp, notice);
    // Once all the others have let the last burial stand, the bottom stays where it is.
    if (++passesSinceFry_ >= SEAT_COUNT - 1) {
      startRiver();
    } else {
      startFrying(nextSeat(seat));
    }
    return true;
  }
  const CARD_SUIT suit = card::suit(cards.front());
  // Has to be a pair of one declaring card, which shows as two equal ids. One card, or two level
  // cards of different suits, is refused.
  if (cards.size() != 2 || cards[0] != cards[1] || cards[0] != card::makeId(suit, shownFace(suit, hand_.mainFace)))
    return false;
  const ZZMAINCOUNT counts = RuleBottomUpMain::getMainCount(hand_.cards[seat], hand_.mainFace);
  // Lists the suits in which this hand may outdo the present trump, given how many cards that was
  // shown with; holding a pair is not enough by itself.
  const std::vector<CARD_SUIT> suits =
      RuleBottomUpMain::getAvailableSuits(hand_.main.suit, static_cast<int>(hand_.main.cardIds.size()), counts);
  if (std::find(suits.begin(), suits.end(), suit) == suits.end()) return false;

  hand_.main = {suit, MAIN_BOTTOM_UP, seat, cards};
  hand_.declarations.push_back(hand_.main);
  put(notice.mutable_card_id(), cards);
  notice.set_main_status(MAIN_BOTTOM_UP);
  notice.set_mul_main(hand_.multiple());
  tell(MsgId::NTFButtomUp, notice);
  // Whoever fries takes up the bottom and buries anew, and that burial starts the next round of
  // frying.
  offerBottom(seat, TOKEN_TYPE::BottomUpCover);
  return true;
}

void BotTable::startRiver() {
  riverOffered_.assign(SEAT_COUNT, false);
  // Needs a plain trump suit as well as a room that plays the river; with jokers as trump the
  // banker leads at once.
  if (!room_.river || !card::isPlainSuit(hand_.main.suit)) return startTricks(hand_.banker);
  offerRiver(hand_.banker);
}

// Looks round the table once, from the given seat on, for one whose side has had no offer and
// which holds at most five trumps. It stops at the first, and river() calls it again with the next
// seat, so each side is asked at most once a hand.
void BotTable::offerRiver(int fromSeat) {
  for (int step = 0; step < SEAT_COUNT; ++step) {
    const int seat = (fromSeat + step) % SEAT_COUNT;
    const bool teamDone = riverOffered_[seat] || riverOffered_[partnerSeat(seat)];
    if (teamDone || trumpCount(seat) > RIVER_CARDS) continue;
    // Marked at the offer and not at the gift, so that a side that declines is not asked again.
    riverOffered_[seat] = true;
    riverFrom_ = seat;
    stage_ = Stage::River;
    return hand(TOKEN_TYPE::River, seat, RIVER_SECONDS);
  }
  // Ends the river for everybody; the lead that startTricks() opens replaces this turn at once.
  hand(TOKEN_TYPE::RiverEnd, NO_SEAT, 0);
  startTricks(hand_.banker);
}

bool BotTable::river(int seat, int option, const CardIds& cards) {
  enum { DECLINE = 0, GIVE = 1, GIVE_BACK = 2 };
  const int partner = partnerSeat(seat);
  NTFMain5River notice;
  notice.set_userid(static_cast<std::int64_t>(userAt(seat)));
  // Declining is possible only at the offer. A partner who has received the cards has to give some
  // back, so a 0 at that stage falls through to the refusal below.
  if (stage_ == Stage::River && option == DECLINE) {
    notice.set_type(DECLINE);
    tellRiver(notice, seat, {});
    offerRiver(nextSeat(seat));
    return true;
  }
  const bool giving = stage_ == Stage::River && option == GIVE;
  const bool givingBack = stage_ == Stage::RiverBack && option == GIVE_BACK;
  // Taking the cards out comes last, because it changes the hand; the stage, the option and the
  // number must have passed by then.
  if ((!giving && !givingBack) || cards.size() != RIVER_CARDS || !takeOut(hand_.cards[seat], cards)) return false;
  CardIds& receiver = hand_.cards[partner];
  receiver.insert(receiver.end(), cards.begin(), cards.end());
  notice.set_type(option);
  notice.set_to_userid(static_cast<std::int64_t>(userAt(partner)));
  tellRiver(notice, seat, cards);
  if (giving) {
    // Kept until the partner answers, for the board description and as the cards that actForTurn()
    // returns if nothing else will do.
    riverCards_ = cards;
    stage_ = Stage::RiverBack;
    hand(TOKEN_TYPE::RiverBack, partner, RIVER_SECONDS);
  } else {
    ++hand_.rivers;
    riverCards_.clear();
    // The search goes on from the seat after the giver, not after the partner who has just given
    // back.
    offerRiver(nextSeat(riverFrom_));
  }
  return true;
}

void BotTable::startTricks(int leader) {
  stage_ = Stage::Tricks;
  hand_.leader = hand_.winningSeat = leader;
  hand(TOKEN_TYPE::Lead, leader, room_.playTime);
}

bool BotTable::lead(int seat, const CardIds& cards) {
  if (cards.empty()) return false;
  // A trial on a copy: it shows that the seat holds the cards, but they stay in hand, since a
  // throw may end with only some of them on the table.
  CardIds held = hand_.cards[seat];
  if (!takeOut(held, cards)) return false;
  const Seqs seqs = seqsOf(cards);
  ZZCARDSET set = RuleCardSet::getCardSet(seqs, hand_.main.suit);
  if (set.pattern == PATTERN_INVALID) return false;

  CardIds valid = cards, invalid;
  if (set.pattern == PATTERN_THROW) {
    const std::vector<ZZHANDDECK> decks = allDecks();
    // A throw is measured against all four hands. If one of them can beat a part, a smaller play
    // is forced: of three cards thrown, one may stand, and the other two go back as invalid and
    // never leave the hand.
    const ZZCARDSET forced = RulePlay::getThrowResult(set, seat, decks);
    if (forced.count != set.count) {
      valid = idsOf(RuleCardSet::getSeqsFromCardSet(forced));
      invalid = cards;
      takeOut(invalid, valid);
      set = forced;
      // The side that threw pays: a failed throw of the bank's side adds to the defenders' points.
      const int penalty = ZZPLAYCONFIG{}.throwPenalty;
      // The points are counted from the defenders' side, so a failed throw of their own lowers the
      // total.
      const int change = teamOf(seat) == teamOf(hand_.banker) ? penalty : -penalty;
      hand_.throwPoints += change;
      NTFScoreChange score;
      score.set_score_type(static_cast<int>(SCORE_TYPE::ThrowPenalty));
      score.set_score_change(change);
      score.set_score_total(hand_.grabbedPoints() + hand_.throwPoints);
      tell(MsgId::NTFScoreChange, score);
    }
  }
  takeOut(hand_.cards[seat], valid);
  // The trick on the table becomes the last one only when the next is led. Before the first lead
  // there is none, and an empty one is kept.
  hand_.lastTrick = hand_.tricksPlayed > 0 ? hand_.trick : CardsBySeat{};
  hand_.trick = {};
  hand_.trick[seat] = valid;
  hand_.leader = hand_.winningSeat = seat;
  // The lead is the play to beat; follow() compares with it and replaces it when a better one
  // comes.
  largest_ = set;
  largestType_ = PLAY_BIGGER;
  const Seqs validSeqs = seqsOf(valid);
  played_.insert(played_.end(), validSeqs.begin(), validSeqs.end());

  NTFPlayCards notice;
  notice.set_user_id(static_cast<std::int64_t>(userAt(seat)));
  put(notice.mutable_valid_card_id(), valid);
  put(notice.mutable_invalid_card_id(), invalid);
  tell(MsgId::NTFPlayCards, notice);
  hand(TOKEN_TYPE::Follow, nextSeat(seat), room_.followTime);
  return true;
}

bool BotTable::follow(int seat, const CardIds& cards) {
  // Each seat plays as many cards as stand on the table after the lead, which after a failed throw
  // is the reduced number.
  if (static_cast<int>(cards.size()) != largest_.count) return false;
  CardIds held = hand_.cards[seat];
  if (!takeOut(held, cards)) return false;
  const Seqs seqs = seqsOf(cards);
  // Judged while the cards are still in hand_, because whether a play follows properly depends on
  // everything the seat could have played. They are taken away only after the judgement.
  const ZZCARDSET judged = RuleFollow::getFollowResult(largest_, hand_.main.suit, deckOf(seat), seqs);
  if (judged.pattern == PATTERN_INVALID) return false;
  const PLAY_TYPE relation = RulePlay::getPlayType(largest_, largestType_, judged, hand_.main.suit);
  // Anything below PLAY_BIGGER leaves the earlier play in front. The relation is kept too, since
  // the next comparison needs it.
  if (relation >= PLAY_BIGGER) {
    largest_ = judged;
    largestType_ = relation;
    hand_.winningSeat = seat;
  }
  // Comes after the update above, so that the memory sees who leads the trick with this play
  // counted in.
  memory_.updatePlayedInfo(largest_, hand_.winningSeat, judged, seat, hand_.main.suit);
  hand_.cards[seat] = std::move(held);
  hand_.trick[seat] = cards;
  played_.insert(played_.end(), seqs.begin(), seqs.end());

  NTFFollowCards notice;
  notice.set_user_id(static_cast<std::int64_t>(userAt(seat)));
  put(notice.mutable_card_id(), cards);
  notice.set_play_type(relation);
  tell(MsgId::NTFFollowCards, notice);

  // The round is over when the turn would come back to the leader: with seat 2 leading, seats 3
  // and 0 pass the turn on and seat 1 completes the trick.
  if (nextSeat(seat) != hand_.leader) {
    hand(TOKEN_TYPE::Follow, nextSeat(seat), room_.followTime);
    return true;
  }
  // The trick is complete.
  ++hand_.tricksPlayed;
  CardIds pointCards;
  for (const CardIds& play : hand_.trick)
    for (const int card : play)
      if (card::points(card) > 0) pointCards.push_back(card);
  // Points are kept only when the defenders take the trick; those that the bank's side wins count
  // for nobody.
  if (teamOf(hand_.winningSeat) != teamOf(hand_.banker) && !pointCards.empty()) {
    hand_.grabbedCards.insert(hand_.grabbedCards.end(), pointCards.begin(), pointCards.end());
    NTFScoreChange score;
    score.set_score_type(static_cast<int>(SCORE_TYPE::Grabbed));
    score.set_score_change(card::points(pointCards));
    score.set_score_total(hand_.grabbedPoints() + hand_.throwPoints);
    put(score.mutable_card_id(), pointCards);
    tell(MsgId::NTFScoreChange, score);
  }
  // All seats run out in the same trick, since each has played equally many cards, so looking at
  // the winner's hand is enough.
  if (hand_.cards[hand_.winningSeat].empty()) {
    finishHand();
  } else {
    hand(TOKEN_TYPE::Lead, hand_.winningSeat, room_.playTime);
  }
  return true;
}

// Settles the hand. The order matters: the people's figures are read before they are booked, the
// new balances are told before the result, and endHand() comes last because it drops the
// recording.
void BotTable::finishHand() {
  ++seriesHands_;
  const int bankTeam = teamOf(hand_.banker);
  // largest_ still holds the winning play of the last trick, and its shape gives the multiple. If
  // the bank's side won that trick, the bottom brings nothing.
  hand_.digOutMultiple = teamOf(hand_.winningSeat) != bankTeam ? RuleDigOut::getMultiple(largest_) : 0;
  NTFDigOut digOut;
  put(digOut.mutable_card_id(), hand_.bottom);
  digOut.set_multiple(hand_.digOutMultiple);
  tell(MsgId::NTFDigOut, digOut);

  const HandScore score{.bankFace = hand_.faces[bankTeam],
                        .grabFace = hand_.faces[1 - bankTeam],
                        .banker = hand_.banker,
                        .scoreGrabbed = hand_.grabbedPoints(),
                        .scoreEight = card::points(hand_.bottom),
                        .scoreThrow = hand_.throwPoints,
                        .multipleDigOut = hand_.digOutMultiple,
                        .multipleMain = hand_.multiple(),
                        .base = room_.basePoint};
  const ZZGAMERESULT result =
      room_.deckCount() == 1 ? OneSetRuleResult().getResult({}, score) : RuleResult().getResult({}, score);
  const int winningTeam = result.bankerLost ? 1 - bankTeam : bankTeam;
  const bool twoDecks = room_.deckCount() != 1;
  const auto featsOf = [&](int seat) {
    const bool grabs = teamOf(seat) != bankTeam;
    // The last trick's winner alone is credited, not the partner. A multiple of 2 over a bottom
    // worth 15 points gives 30.
    const bool dugOut = grabs && seat == hand_.winningSeat && hand_.digOutMultiple > 0;
    return HandFeats{.won = teamOf(seat) == winningTeam,
                     .banks = seat == hand_.banker,
                     .bigBald = result.scoreTotal <= 0,
                     .smallBald = result.scoreTotal > 0 && result.scoreTotal < SMALL_BALD_BELOW && twoDecks,
                     .declared = seat == hand_.main.seatId,
                     .broke = grabs && result.bankerLost,
                     .points = grabs ? result.scoreTotal : 0,
                     .digOutMultiple = dugOut ? hand_.digOutMultiple : 0,
                     .digOutPoints = dugOut ? hand_.digOutMultiple * card::points(hand_.bottom) : 0};
  };

  // The fee was taken as the hand began; the result tells it.
  const std::int64_t fee = this->fee();
  const bool practice = practises();
  NTFResult notice;
  std::array<std::int64_t, SEAT_COUNT> beansAfter{};
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const ZZGAMERESULTITEM& line = result.items.at(seat);
    const bool won = teamOf(seat) == winningTeam;
    ResultItem* item = notice.add_result_list();
    item->set_user_id(static_cast<std::int64_t>(userAt(seat)));
    item->set_money_play_chg(line.moneyPlayChange);
    item->set_money_roomcost_chg(static_cast<int>(fee));
    // What the hand is worth before the room's base and the trump multiple.
    item->set_free_score(static_cast<int>(line.scoreChange / std::max(hand_.multiple(), 1)));
    // A practice table shows no change of score, and none is booked below; the beans do change.
    item->set_score_chg(practice ? 0 : line.scoreChange);
    item->set_game_chg(1);
    item->set_win_chg(won ? 1 : 0);
    item->set_lose_chg(won ? 0 : 1);
    // Read before anything is booked for this seat. The changes sent below are the differences
    // between this record and the one after the hand, so reading it later would make them wrong.
    const Person person = personAt(seat);
    const HandRecord& before = person.record;
    const HandRecord record = featsOf(seat).after(before);
    item->set_banker_chg(record.banked - before.banked);
    item->set_break_chg(record.breaks - before.breaks);
    item->set_no_score_win_chg(record.noScoreWins - before.noScoreWins);
    item->set_no_score_lose_chg(record.noScoreLosses - before.noScoreLosses);
    item->set_less_score_win_chg(record.lessScoreWins - before.lessScoreWins);
    item->set_less_score_lose_chg(record.lessScoreLosses - before.lessScoreLosses);
    item->set_digout_chg(record.digOuts - before.digOuts);
    item->set_digout_mul_max(record.digOutMostMultiple);
    item->set_digout_score_max(record.digOutMostPoints);
    item->set_succ_main_chg(record.declared - before.declared);
    item->set_single_score_max(record.mostPoints);
    item->set_cur_win_streak(record.streak);
    item->set_win_streak_max(record.longestStreak);
    item->set_user_name(person.nick);
    // When the settling is done elsewhere, the booking is skipped. beansAfter then stays at 0, and
    // the loop that would tell it is skipped too.
    if (settles) continue;
    if (isPlayerAt(seat)) {
      account_.change(cause::HAND, [&](Person& player) {
        // The fee is not in this sum; chargeFees() has already taken it.
        player.beans += line.moneyPlayChange;
        if (!practice) player.score += line.scoreChange;
        player.beansWon += std::max<std::int64_t>(line.moneyPlayChange, 0);
        player.countHands(room_.roomId, won ? 1 : 0, won ? 0 : 1);
        player.record = record;
      });
    } else {
      botWinnings_[userAt(seat)] += line.moneyPlayChange;
      botRecords_[userAt(seat)] = record;
    }
    beansAfter[seat] = personAt(seat).beans;
  }
  const bool teamABanks = bankTeam == TEAM_A;
  notice.set_win_team(winningTeam);
  notice.set_upgrade_team_a(teamABanks ? result.bankerUpgrade : result.otherUpgrade);
  notice.set_upgrade_team_b(teamABanks ? result.otherUpgrade : result.bankerUpgrade);
  // The result speaks of the bank and the others, while faces_ goes by side, hence the two
  // indices. hand_.faces keeps the faces that were played, for the booking and for the climb
  // reckoned below.
  faces_[bankTeam] = result.bankerFace;
  faces_[1 - bankTeam] = result.otherFace;
  notice.set_face_team_a(faces_[0]);
  notice.set_face_team_b(faces_[1]);
  notice.set_banker_seat_id(result.nextBankerSeat);
  notice.set_countdown(room_.resultTime);
  // Everybody's beans as the hand leaves them, told before the result.
  for (int seat = 0; seat < SEAT_COUNT && !settles; ++seat) {
    NTFMoneyChange money;
    money.set_user_id(static_cast<std::int64_t>(userAt(seat)));
    money.set_money_chg(static_cast<int>(result.items.at(seat).moneyPlayChange));
    money.set_chg_reason(MONEY_OF_A_HAND);
    money.set_curr_money(beansAfter[seat]);
    tell(MsgId::NTFMoneyChange, money);
  }
  account_.bookHand({.tableId = tableId_,
                     .roomId = room_.roomId,
                     .privy = chosen_.has_value(),
                     .playerSeat = options_.playerSeat,
                     .winningTeam = winningTeam,
                     .banker = hand_.banker,
                     .nextBanker = result.nextBankerSeat,
                     .playedFaces = {hand_.faces[0], hand_.faces[1]},
                     .leftFaces = {faces_[0], faces_[1]}});
  // The result goes either to the settler, who then has the telling of it, or straight to the
  // table.
  settles ? settles(notice) : tell(MsgId::NTFResult, notice);
  // Has to happen before endHand(), which throws recording_ away.
  keepRecording(result);
  nextBanker_ = result.nextBankerSeat;
  if (finished) {
    // The history tells the climb of the side that rose, which is what the faces after the hand show.
    const int bankerRise = faces_[bankTeam] - hand_.faces[bankTeam];
    // A climb of the defenders counts as negative: if the bank goes up two faces the grade is 2,
    // if the defenders go up three it is -3, and if nobody climbs it is 0.
    const int defenderRise = faces_[1 - bankTeam] - hand_.faces[1 - bankTeam];
    PlayedHand played{
        .banker = hand_.banker, .faces = hand_.faces, .bankerGrade = bankerRise > 0 ? bankerRise : -defenderRise};
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
      played.people[seat] = personAt(seat);
      // Here the fee is taken off, unlike in the result's own line: 500 won with a fee of 20 is
      // kept as 480.
      played.moneyChanges[seat] = result.items.at(seat).moneyPlayChange - fee;
      played.scoreChanges[seat] = result.items.at(seat).scoreChange;
    }
    finished(played);
  }

  NTFTableEvent event;
  addItem(event, TABLE_EVENT::GameEnd, userAt(options_.playerSeat));
  send_(MsgId::NTFTableEvent, event);

  ++log_.handsFinished;
  endHand();
}

// Ends the hand unsettled: no result is told or booked, and the faces and the next banker stay as
// they were.
void BotTable::abandonHand() { endHand(); }

void BotTable::endHand() {
  stage_ = Stage::Waiting;
  // With this gone, the next startHand() opens a new recording and takes its fee.
  recording_.reset();
  hand_.turn = TOKEN_TYPE::None;
  hand_.turnSeat = NO_SEAT;
  playerReady_ = false;
  // A trusteeship lasts to the end of its hand, as the client takes it: it forgets its own at the result.
  trusteeship_ = false;
}

// ---- Turns ----

bool BotTable::awaitsPlayer(TOKEN_TYPE turn) const {
  if (hand_.turn != turn) return false;
  // These two turns belong to everybody and have no seat, so the player is awaited until they have
  // passed or ended their declaring.
  if (turn == TOKEN_TYPE::Deal || turn == TOKEN_TYPE::Main) return !playerEndedDeclaring_;
  return hand_.turnSeat == options_.playerSeat;
}

CardIds BotTable::advice() const { return choose(options_.playerSeat); }

// Picks a move for the stage without making it, so it can advise the player as well as play for a
// bot. The choice still has to pass the same checks as one that the player sends.
CardIds BotTable::choose(int seat) const {
  const AIOpt::DeclareSituation declaring = declareSituation(seat);
  // The bottom is filled in only for the seat that buried it, so another seat does not play by
  // cards that it could not know.
  const AIOpt::PlaySituation playing{.seat = seat,
                                     .banker = hand_.banker,
                                     .mainSuit = hand_.main.suit,
                                     .mainFace = hand_.mainFace,
                                     .hand = deckOf(seat),
                                     .played = played_,
                                     .bottom = hand_.burier == seat ? seqsOf(hand_.bottom) : Seqs(),
                                     .buriedBottom = hand_.burier == seat,
                                     .scoreGrabbed = hand_.grabbedPoints(),
                                     .scoreThrow = hand_.throwPoints};
  switch (stage_) {
    case Stage::Burying:
      if (room_.deckCount() == 1) {
        // The one-deck choice wants hand and bottom as one pool, while the one below takes them
        // separately.
        CardIds pool = hand_.cards[seat];
        pool.insert(pool.end(), hand_.bottom.begin(), hand_.bottom.end());
        return idsOf(AIOpt::AIOneDeckCover(RuleDeck::getHandDeck(hand_.main.suit, seqsOf(pool))));
      }
      return AIOpt::AICover(deckOf(seat), hand_.main.suit, hand_.mainFace, hand_.bottom);
    case Stage::FryBurying:
      return AIOpt::AIBottomCover(deckOf(seat), declaring, hand_.bottom);
    case Stage::Frying: {
      const ZZMAINSTATUS fried = AIOpt::AIBottomUp(deckOf(seat), declaring);
      // An empty choice is a pass to fry(); otherwise the pair is made up in just the form that it
      // asks for.
      if (fried.suit == SUIT_NONE) return {};
      const int card = card::makeId(fried.suit, shownFace(fried.suit, hand_.mainFace));
      return {card, card};
    }
    case Stage::River:
    case Stage::RiverBack: {
      // Trumps go to the partner, and the weakest side cards come back.
      Seqs seqs = seqsOf(hand_.cards[seat]);
      std::sort(seqs.begin(), seqs.end());
      if (stage_ == Stage::River) std::reverse(seqs.begin(), seqs.end());
      // A hand of fewer than five cards gives them all, a number that river() refuses and that
      // actForTurn() turns into declining the offer.
      seqs.resize(std::min<std::size_t>(seqs.size(), RIVER_CARDS));
      return idsOf(seqs);
    }
    case Stage::Tricks:
      if (hand_.turn == TOKEN_TYPE::Lead) return idsOf(AIOpt::AIPlay(playing, memory_));
      {
        // Gathered by seat number, not in the order of play; who led and who is ahead are passed
        // separately.
        Seqs trickSeqs;
        for (const CardIds& play : hand_.trick) {
          const Seqs seqs = seqsOf(play);
          trickSeqs.insert(trickSeqs.end(), seqs.begin(), seqs.end());
        }
        const AIOpt::Trick trick{
            .leader = hand_.leader, .largestSeat = hand_.winningSeat, .largest = largest_, .cards = trickSeqs};
        return idsOf(AIOpt::AIFollow(playing, trick, memory_).seqs);
      }
    default:
      return {};
  }
}

void BotTable::actForTurn() {
  const int seat = hand_.turnSeat;
  switch (stage_) {
    case Stage::Dealing:
      // A single long step may not have shown the last cards yet, so the rest is caught up on
      // before the declaring closes in.
      revealUpTo(static_cast<int>(hand_.cards[0].size()));
      stage_ = Stage::Declaring;
      {
        // The room's time for declaring counts from the start of the deal: 12 seconds with 10 for
        // dealing leave 2. It is never less than 0.
        const int seconds = std::max(0, room_.mainMakeTime - room_.dealTime);
        hand(TOKEN_TYPE::Main, NO_SEAT, seconds);
        NTFGrabMain grab;
        grab.set_token_time(seconds);
        send_(MsgId::NTFGrabMain, grab);
        // When the player has already passed, or the computer plays for them, there is nobody to
        // wait for. This has to follow hand(), which set the full time.
        if (playerEndedDeclaring_ || trusteeship_) wait_ = options_.thinkingSeconds;
      }
      return;
    case Stage::Declaring:
      return endDeclaring();
    case Stage::Waiting:
      return;
    default:
      break;
  }
  // The seat's time is up, or a bot has thought long enough.
  if (!botPlays(seat)) trusteeship(true);
  // The playing stages below have a second choice ready, because a refused move would leave both
  // the turn and the overdue wait_, and the loop in advance() would not end.
  const CardIds chosen = choose(seat);
  switch (stage_) {
    case Stage::Burying:
    case Stage::FryBurying:
      if (bury(seat, chosen)) return;
      {
        // The bottom as it lies will do, unless its points are too many for one deck.
        CardIds fallback = hand_.bottom;
        // Burying the bottom unchanged could exceed the limit, so the cards with the fewest points
        // are taken from hand and bottom together.
        if (room_.deckCount() == 1 && card::points(fallback) > MOST_BURIED_POINTS) {
          CardIds pool = hand_.cards[seat];
          pool.insert(pool.end(), hand_.bottom.begin(), hand_.bottom.end());
          std::stable_sort(pool.begin(), pool.end(), [](int x, int y) { return card::points(x) < card::points(y); });
          fallback.assign(pool.begin(), pool.begin() + static_cast<long>(hand_.bottom.size()));
        }
        bury(seat, fallback);
      }
      return;
    case Stage::Frying:
      if (!fry(seat, chosen)) fry(seat, {});
      return;
    case Stage::River:
      // Fewer than five cards cannot be given, so the offer is declined with 0, and likewise if
      // the gift is refused.
      if (!river(seat, chosen.size() == RIVER_CARDS ? 1 : 0, chosen)) river(seat, 0, {});
      return;
    case Stage::RiverBack:
      // The five cards just received are certainly in the hand, so they can go back if the choice
      // fails.
      if (!river(seat, 2, chosen)) river(seat, 2, riverCards_);
      return;
    case Stage::Tricks:
      if (hand_.turn == TOKEN_TYPE::Lead) {
        // A single card out of the hand stands in for a refused choice.
        if (!lead(seat, chosen)) lead(seat, {hand_.cards[seat].front()});
      } else if (!follow(seat, chosen)) {
        follow(seat, idsOf(RuleFollow::getPlainFollow(largest_, hand_.main.suit, deckOf(seat))));
      }
      return;
    default:
      return;
  }
}

// Turns the player's message into a move. Stage and turn are checked first, and a message that
// does not fit them is noted as a foul without its cards being looked at.
void BotTable::request(const Frame& frame) {
  const int me = options_.playerSeat;
  const bool myTurn = hand_.turnSeat == me;
  auto cardsOf = [&](const auto& message) { return CardIds(message.card_id().begin(), message.card_id().end()); };
  // A refused choice names what the player held and what lay on the table, so that a run that met it can be read.
  auto judge = [&](bool accepted, std::string_view what, const CardIds& cards) {
    if (accepted) return;
    std::vector<std::string> trick;
    // Walks from the leader in the order of play and stops at the first seat that has not played.
    // Without a leader it stops at once, and the count ends a complete trick.
    for (int seat = hand_.leader, plays = 0; seat >= 0 && plays < card::kSeats && !hand_.trick[seat].empty();
         seat = nextSeat(seat), ++plays)
      trick.push_back(fmt::format("{}", fmt::join(hand_.trick[seat], " ")));
    foul(fmt::format("{} refused: {} (held {}; trick {}; trump suit {})", what, fmt::join(cards, " "),
                     fmt::join(hand_.cards[me], " "), fmt::join(trick, " / "), static_cast<int>(hand_.main.suit)));
  };
  const bool declaring = stage_ == Stage::Dealing || stage_ == Stage::Declaring;
  switch (frame.id) {
    case MsgId::REQShowMain: {
      REQShowMain message;
      message.ParseFromString(frame.body);
      if (!declaring) {
        // Sent before the player could hear that the declaring was over.
        if (sinceDeclaringEnded_ <= RACE_SECONDS) return;
        return foul("a declaration after the declaring");
      }
      if (message.card_id_size() > 0) {
        const CardIds cards = cardsOf(message);
        // A declaration that was good against what the player could know is no fault: another seat came first.
        if (declare(me, cards) || lostRace(me, cards)) return;
        return foul(fmt::format("declaration refused: {}", fmt::join(cards, " ")));
      }
      // A request without cards is a pass.
      ACKShowMain passed;
      passed.set_result_id(1);
      send_(MsgId::ACKShowMain, passed);
      playerEndedDeclaring_ = true;
      // During the dealing a pass is only noted, as the bots have cards still to see; actForTurn()
      // then shortens the declaring. Once the dealing is over it ends the declaring at once.
      if (stage_ == Stage::Declaring) endDeclaring();
      return;
    }
    case MsgId::REQShowMainEnd:
      // Unlike a late declaration, a late end of declaring asks for nothing and is passed over.
      if (!declaring) return;
      playerEndedDeclaring_ = true;
      if (stage_ == Stage::Declaring) endDeclaring();
      return;
    case MsgId::REQCover:
    case MsgId::REQButtomUpCover: {
      // Both kinds of burial are read as this message, which relies on their cards having the same
      // field number and type.
      REQCover message;
      message.ParseFromString(frame.body);
      const bool fried = frame.id == MsgId::REQButtomUpCover;
      // The kind of request has to match the stage too: an ordinary burial does not answer a turn
      // to bury after a fry.
      if (!myTurn || stage_ != (fried ? Stage::FryBurying : Stage::Burying)) return foul("a burial out of turn");
      return judge(bury(me, cardsOf(message)), "burial", cardsOf(message));
    }
    case MsgId::REQButtomUp: {
      REQButtomUp message;
      message.ParseFromString(frame.body);
      if (!myTurn || stage_ != Stage::Frying) return foul("a fry out of turn");
      return judge(fry(me, cardsOf(message)), "fry", cardsOf(message));
    }
    case MsgId::REQMain5River: {
      REQMain5River message;
      message.ParseFromString(frame.body);
      const CardIds cards(message.cards().begin(), message.cards().end());
      // Offer and return use the same request; river() checks that the option belongs to the
      // stage.
      if (!myTurn || (stage_ != Stage::River && stage_ != Stage::RiverBack)) return foul("a river out of turn");
      return judge(river(me, message.opt(), cards), "river", cards);
    }
    case MsgId::REQPlayCards: {
      REQPlayCards message;
      message.ParseFromString(frame.body);
      if (!myTurn || hand_.turn != TOKEN_TYPE::Lead) return foul("a lead out of turn");
      return judge(lead(me, cardsOf(message)), "lead", cardsOf(message));
    }
    case MsgId::REQGuessCards:
      // Handed on without a look at the turn or the stage.
      return buyGuess(frame);
    case MsgId::REQFollowCards: {
      REQFollowCards message;
      message.ParseFromString(frame.body);
      if (!myTurn || hand_.turn != TOKEN_TYPE::Follow) return foul("a follow out of turn");
      return judge(follow(me, cardsOf(message)), "follow", cardsOf(message));
    }
    default:
      return;
  }
}

}  // namespace support
