// The one player whom the stand-in servers know, and the three bots who keep that player company.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Support/Servers/Ledger.h"
#include "Support/Servers/PrivyRooms.h"
#include "Support/Servers/Recordings.h"

namespace support {

/// A prop in the bag: a counted prop by its number, a timed one by the seconds it has left.
struct HeldProp {
  int id = 0;
  int num = 0;
  int seconds = 0;
  bool paused = false;
};

/// What the web server knows of a membership. Dates are "%Y-%m-%d %H:%M:%S", empty without one.
struct Membership {
  int type = 0;  ///< 0 none or lapsed, 1 year, 2 month.
  int level = 0;
  int growth = 0;
  int yearFlag = 0;
  std::string end;
  std::string yearEnd;
  /// Whether one was ever bought, which ends the first-purchase rewards.
  bool bought = false;
};

/// The hands that the player has played in one room, and how many of them he won.
struct RoomHands {
  int played = 0;
  int won = 0;
};

/// What a player's record counts of his hands beyond their wins and losses, as the record tab and a hand's result
/// show it.
struct HandRecord {
  /// The banker's side won with nothing grabbed, or with less than 40 of two decks.
  int noScoreWins = 0, noScoreLosses = 0, lessScoreWins = 0, lessScoreLosses = 0;
  /// Hands whose last trick the player took from the bottom for the grabbers; the most it was worth, times and points.
  int digOuts = 0, digOutMostMultiple = 0, digOutMostPoints = 0;
  /// Hands as the banker, hands whose banker the player's side broke, and hands played in the trump he declared.
  int banked = 0, breaks = 0, declared = 0;
  /// The most points that the player's side grabbed in a hand.
  int mostPoints = 0;
  /// The hands won in a row, now and at most.
  int streak = 0, longestStreak = 0;
};

/// The record of some 170 hands that everybody here starts from.
inline constexpr HandRecord SEASONED_RECORD{.noScoreWins = 6,
                                            .noScoreLosses = 3,
                                            .lessScoreWins = 18,
                                            .lessScoreLosses = 11,
                                            .digOuts = 27,
                                            .digOutMostMultiple = 8,
                                            .digOutMostPoints = 160,
                                            .banked = 44,
                                            .breaks = 38,
                                            .declared = 52,
                                            .mostPoints = 245,
                                            .longestStreak = 7};

/// What one hand did, for the record of one of its players.
struct HandFeats {
  bool won = false;
  bool banks = false;
  bool bigBald = false;
  bool smallBald = false;
  bool declared = false;
  bool broke = false;
  /// The points grabbed, for the grabbers; nothing for the banker's side.
  int points = 0;
  /// The last trick's multiple and its worth, when the player took the bottom from the banker; nothing otherwise.
  int digOutMultiple = 0;
  int digOutPoints = 0;

  HandRecord after(HandRecord record) const {
    const auto count = [](int& counted, bool happened) { counted += happened ? 1 : 0; };
    count(record.noScoreWins, bigBald && won);
    count(record.noScoreLosses, bigBald && !won);
    count(record.lessScoreWins, smallBald && won);
    count(record.lessScoreLosses, smallBald && !won);
    count(record.digOuts, digOutMultiple > 0);
    record.digOutMostMultiple = std::max(record.digOutMostMultiple, digOutMultiple);
    record.digOutMostPoints = std::max(record.digOutMostPoints, digOutPoints);
    count(record.banked, banks);
    count(record.breaks, broke);
    count(record.declared, declared);
    record.mostPoints = std::max(record.mostPoints, points);
    record.streak = won ? record.streak + 1 : 0;
    record.longestStreak = std::max(record.longestStreak, record.streak);
    return record;
  }
};

/// A match that the player played to its end.
struct PlayedMatch {
  std::time_t endedAt = 0;
  int rank = 0;
  std::int64_t prizeBeans = 0;
};

/// Relief is for a player with fewer beans than this.
inline constexpr std::int64_t RELIEF_BELOW = 1000;

struct Person {
  std::uint64_t id = 0;
  std::string nick;
  int gender = 0;
  /// Which of the built-in portraits.
  int portrait = 0;
  std::int64_t beans = 0;
  std::int64_t coins = 0;
  std::int64_t score = 0;
  int wins = 0;
  int losses = 0;
  int escapes = 0;
  /// What the hands that gained beans have brought in, before the rooms' fees.
  std::int64_t beansWon = 0;
  /// What the shop's purchases delivered this month cost, in yuan: this month's recharge board ranks it.
  std::int64_t recharged = 0;
  /// The hands by the id of the room they were played in, which the chest tasks count in the rooms that they name.
  std::map<int, RoomHands> handsIn;
  /// The hands that erasers took off the record, which the day's tasks still count.
  RoomHands erased;
  /// The picture that the player uploaded, which wins over the portrait once there is one.
  std::string avatarUrl;
  /// What the props thrown at the player have made of it.
  int charm = 35;
  /// The days signed in a row, as the last sign-in left them.
  int signInRun = 0;
  /// When the nickname may change again, in seconds of the system clock.
  std::int64_t nickFreeAt = 0;
  /// The account name, and what is bound to the account.
  std::string user = "youzi2024";
  std::string mobile;
  std::string email;
  /// Seconds before a new e-mail may be unbound, from the last unbinding on.
  int emailLock = 0;
  std::vector<HeldProp> bag{{1002, 5}, {1004, 8}, {1006, 1}, {1010, 2}, {2001, 120}};
  /// Of the timed props, this week.
  int pausesLeft = 3;
  Membership membership;
  /// Reliefs still to take today; none unless a test gives some.
  int reliefsLeft = 0;
  /// The reward offers open to the player: their type and the seconds left, which run on the game's clock.
  std::vector<std::pair<int, int>> offers;
  /// Hands of the novice course played; a new player has none, and this one has done the course.
  int noviceHands = 10;
  /// The game server's room of the match that the player is in, 0 for none; and whether he sits at one of its tables,
  /// and at which.
  int matchRoom = 0;
  bool atMatchTable = false;
  int matchTable = 0;
  /// The beans that the web server took for signing up to that match: what leaving it before its start gives back.
  std::int64_t matchFee = 0;
  /// The matches played to their end, newest first.
  std::vector<PlayedMatch> matches;
  HandRecord record = SEASONED_RECORD;

  int games() const { return wins + losses + escapes; }
  /// Hands played to their end in a room: they count in the record and in the room's tally.
  void countHands(int roomId, int won, int lost) {
    wins += won;
    losses += lost;
    RoomHands& room = handsIn[roomId];
    room.played += won + lost;
    room.won += won;
  }
  /// Relief is offered to a player who is short of beans while some is left.
  bool reliefDue() const { return reliefsLeft > 0 && beans < RELIEF_BELOW; }
  /// The bag's entry of the prop, added empty when there is none.
  HeldProp& hold(int id) {
    for (HeldProp& prop : bag)
      if (prop.id == id) return prop;
    return bag.emplace_back(HeldProp{.id = id});
  }
};

/// The id does not fit into 32 bits, so that code which cuts it short is found out.
inline const Person PLAYER{5'000'000'001, "柚子同学", 1, 3, 20'000, 600, 1'260, 96, 71, 1};
inline const std::array<Person, 3> BOTS{{
    {7'000'101, "江南烟雨", 0, 8, 48'600, 0, 3'420, 412, 365, 2},
    {7'000'102, "老王爱甩牌", 1, 1, 35'200, 0, 860, 133, 120, 0},
    {7'000'103, "一对小王", 0, 12, 61'750, 0, 7'915, 820, 702, 5},
}};

/// Every bot who may sit at a table: those of BOTS first, then others, richer and poorer, so that each room finds
/// three whose beans it takes.
inline const std::array<Person, 9> TABLE_BOTS{{
    BOTS[0],
    BOTS[1],
    BOTS[2],
    {7'000'109, "牌桌老炮", 1, 6, 236'000, 0, 5'120, 540, 431, 3},
    {7'000'110, "清风徐来", 0, 10, 158'300, 0, 2'260, 301, 276, 1},
    {7'000'111, "逢拖必打", 1, 11, 412'900, 0, 8'830, 902, 760, 6},
    {7'000'112, "梅花三弄", 0, 3, 127'500, 0, 1'540, 188, 170, 2},
    {7'000'113, "豆满仓", 1, 0, 1'064'000, 0, 12'400, 1'310, 1'022, 4},
    {7'000'114, "小鱼儿", 0, 7, 8'800, 0, 310, 45, 52, 0},
}};

/// Stands aside at a private table and looks on.
inline const Person WATCHER{7'000'104, "看牌的阿秋", 1, 5, 12'300, 0, 540, 61, 58, 3};

/// Others of the hall, as the rankings name them, who blow horns now and then; the first is a member.
inline const std::array<Person, 4> HALL = [] {
  std::array<Person, 4> hall{{
      {7'000'105, "拖拉机手", 1, 7, 5'280'000, 0, 2'610, 230, 198, 4},
      {7'000'106, "月下独酌", 0, 2, 4'150'000, 0, 1'980, 175, 160, 2},
      {7'000'107, "常胜将军", 1, 9, 3'020'000, 0, 4'405, 388, 301, 0},
      {7'000'108, "小橘子", 0, 4, 1'890'000, 0, 760, 80, 77, 1},
  }};
  hall[0].membership = {.type = 2, .level = 1};
  return hall;
}();

/// The web server hands it out and the game server asks for it.
inline constexpr char SESSION_KEY[] = "stand-in-session-key";

/// What the two servers both read and change, from any thread.
class Account {
 public:
  Person player() const {
    std::lock_guard guard(lock_);
    return player_;
  }
  /// Every change is booked with its cause; one that names none was arranged by a test.
  void change(std::string cause, const std::function<void(Person&)>& change) {
    std::lock_guard guard(lock_);
    const Person before = player_;
    change(player_);
    ledger_.book(std::move(cause), before, player_);
  }
  void change(const std::function<void(Person&)>& change) { this->change(cause::ARRANGED, change); }
  void setBeans(std::int64_t beans) {
    change([=](Person& player) { player.beans = beans; });
  }
  void setReliefsLeft(int count) {
    change([=](Person& player) { player.reliefsLeft = count; });
  }
  void setMembership(Membership membership) {
    change([&](Person& player) { player.membership = std::move(membership); });
  }
  /// The bookings from the `first` on.
  std::vector<Booking> bookings(std::size_t first = 0) const {
    std::lock_guard guard(lock_);
    const auto& all = ledger_.bookings();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
  }
  std::size_t bookingCount() const {
    std::lock_guard guard(lock_);
    return ledger_.bookings().size();
  }
  void bookHand(const BookedHand& hand) {
    std::lock_guard guard(lock_);
    ledger_.book(hand);
  }
  /// The hands played to their result, oldest first.
  std::vector<BookedHand> hands() const {
    std::lock_guard guard(lock_);
    return ledger_.hands();
  }

  /// The hands played at the player's tables.
  Recordings recordings;
  /// Made by the web server, played at by the game server.
  PrivyRooms privyRooms;

 private:
  mutable std::mutex lock_;
  Person player_ = PLAYER;
  Ledger ledger_;
};

}  // namespace support
