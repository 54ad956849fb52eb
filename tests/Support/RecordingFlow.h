// A hand flow that only writes down what it is told, as "operation argument argument".
#pragma once

#include <fmt/ranges.h>

#include "Net/Socket/OnlineHandFlow.h"

// Turns the calls of a hand flow into lines of text and passes them to a callback, so that a
// sequence of calls can be checked as strings. The overrides give their name and arguments to
// note, which joins them through text and calls the callback before it returns. Most calls make
// one line, but practiceTotalResult makes one for each item and getTokenGlobal makes none. The
// only game state kept is the token type, which updateToken sets and getTokenGlobal gives back.
class RecordingFlow : public OnlineHandFlow {
 public:
  // The callback must not be empty, or the first recorded call throws std::bad_function_call.
  // Whatever it captures by reference must outlive this object.
  explicit RecordingFlow(std::function<void(const std::string&)> record) : record_(std::move(record)) {}

  // Gives the type from the last updateToken, or None before the first. The question itself leaves
  // no line.
  TOKEN_TYPE getTokenGlobal() const override { return token_; }
  void destory() override { note("destory"); }
  // A bool is written as a word: connect(false, 3) records "connect false 3".
  void connect(bool ok, int result) override { note("connect", ok, result); }
  void reconnect(bool ok, int result) override { note("reconnect", ok, result); }
  void connectPrivy(bool ok, int result) override { note("connectPrivy", ok, result); }
  void sitDown(bool ok, int result) override { note("sitDown", ok, result); }
  void standUp(bool ok, int result) override { note("standUp", ok, result); }
  void exchangeSeat(bool ok, int result) override { note("exchangeSeat", ok, result); }
  void ready(bool ok, int result) override { note("ready", ok, result); }
  void leave(int result) override { note("leave", result); }
  void escape(int result) override { note("escape", result); }
  void updateSeatState(int seat) override { note("updateSeatState", seat); }
  void clearSeat(int seat) override { note("clearSeat", seat); }
  // The two users come first and the seat last: kicker 7, kicked 9, reason 2 and seat 1 give "kick
  // 7 9 2 1".
  void kick(std::uint64_t kicker, std::uint64_t kicked, int reason, int seat) override {
    note("kick", kicker, kicked, reason, seat);
  }
  void offline(std::uint64_t userId) override { note("offline", userId); }
  // The code is an enum and is written as its number, not its name.
  void trusteeship(int seat, TRUSTEESHIP code) override { note("trusteeship", seat, code); }
  void updateWaitReadyLeftTime(int seconds) override { note("updateWaitReadyLeftTime", seconds); }
  void privyContinueNum(int count) override { note("privyContinueNum", count); }
  void initGame(CARD_FACE faceTeamA, CARD_FACE faceTeamB, int bankerSeat, int continueNum) override {
    note("initGame", faceTeamA, faceTeamB, bankerSeat, continueNum);
  }
  // Lists are formatted by fmt/ranges.h. A vector of 5 and 17 would read "[5, 17]", so a line
  // can't be split into its arguments at the spaces.
  void setDealCards(const CardIds& cards) override { note("setDealCards", cards); }
  void deal() override { note("deal"); }
  // The type is stored before the line is recorded, so a callback that asks getTokenGlobal already
  // gets the new one.
  void updateToken(TOKEN_TYPE type, std::uint64_t userId, int seconds) override {
    token_ = type;
    note("updateToken", type, userId, seconds);
  }
  void updateGrabMain(int seconds) override { note("updateGrabMain", seconds); }
  // The struct is spread into its fields, with the multiple after the cards. The bottom-up variant
  // below writes the same fields in the same order, so only the operation's name tells them apart.
  void updateMainStatus(const ZZMAINSTATUS& status, int multiple) override {
    note("updateMainStatus", status.suit, status.status, status.seatId, status.cardIds, multiple);
  }
  void updateBottomUpMainStatus(const ZZMAINSTATUS& status, int multiple) override {
    note("updateBottomUpMainStatus", status.suit, status.status, status.seatId, status.cardIds, multiple);
  }
  void abandon() override { note("abandon"); }
  void cover(int seconds) override { note("cover", seconds); }
  void bottomUp() override { note("bottomUp"); }
  void bottomUpCover(int seconds) override { note("bottomUpCover", seconds); }
  void coverEnd(int seat, const CardIds& cards) override { note("coverEnd", seat, cards); }
  void showBottomCard() override { note("showBottomCard"); }
  void showCoverCard() override { note("showCoverCard"); }
  void updateMain5RiverInfo(int type, std::uint64_t from, std::uint64_t to, const CardIds& cards) override {
    note("updateMain5RiverInfo", type, from, to, cards);
  }
  // Both lists come before the seat, and they are told apart by position alone: the valid cards
  // are first.
  void updatePlayed(const CardIds& valid, const CardIds& invalid, int seat) override {
    note("updatePlayed", valid, invalid, seat);
  }
  void updateFollowed(int seat, PLAY_TYPE playType, const CardIds& cards) override {
    note("updateFollowed", seat, playType, cards);
  }
  void updateScoreChange(SCORE_TYPE type, int change, int total, const CardIds& cards) override {
    note("updateScoreChange", type, change, total, cards);
  }
  void throwFail(std::uint64_t from, std::uint64_t to, int punish, int makeUp) override {
    note("throwFail", from, to, punish, makeUp);
  }
  void digOut() override { note("digOut"); }
  void result() override { note("result"); }
  // Each line repeats the time and the table name before the item's own values. Two items give two
  // lines, and a result without items leaves no trace.
  void practiceTotalResult(const ZZPRACTICETOTALRESULT& result) override {
    for (const auto& item : result.items)
      note("practiceTotalResult", result.time, result.tableName, item.userId, item.scoreChange, item.win, item.lose,
           item.beginFace, item.endFace);
  }
  void moneyChange(std::uint64_t userId, int change, int reason, std::int64_t current) override {
    note("moneyChange", userId, change, reason, current);
  }
  void freeCharge(const FREECHARGEINFO& charge) override {
    note("freeCharge", charge.userId, charge.moneyChange, charge.countThis, charge.countAll, charge.isVip,
         charge.present, charge.vipLevel);
  }
  // The type is only recorded here and in updateBoardBottom. Neither changes what getTokenGlobal
  // returns.
  void updateBoardProcess(TOKEN_TYPE type) override { note("updateBoardProcess", type); }
  void updateBoardDeals(const CardIds& remaining, bool declaringOpen) override {
    note("updateBoardDeals", remaining, declaringOpen);
  }
  void initHandDeck() override { note("initHandDeck"); }
  void updateBoardBottom(const CardIds& bottom, std::uint64_t turnUser, TOKEN_TYPE type, int seconds) override {
    note("updateBoardBottom", bottom, turnUser, type, seconds);
  }
  void updateGivenCards(const CardIds& riverCards) override { note("updateGivenCards", riverCards); }
  void updateBoardCards(const CardsBySeat& lastTrick, const CardsBySeat& currentTrick, int firstSeat,
                        int maxSeat) override {
    note("updateBoardCards", lastTrick, currentTrick, firstSeat, maxSeat);
  }
  void updateBoardScore(int scoreThrow, int scoreTotal) override { note("updateBoardScore", scoreThrow, scoreTotal); }

 private:
  // Writes one argument with a space before it. Enums are cast to int because fmt doesn't format a
  // scoped enum by itself, so renumbering an enum changes the recorded lines. The constexpr branch
  // keeps the cast from being compiled for lists and strings.
  template <class T>
  static std::string text(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return fmt::format(" {}", static_cast<int>(value));
    } else {
      return fmt::format(" {}", value);
    }
  }

  // The fold starts with the operation and appends the arguments from left to right: note("leave",
  // 3) makes "leave" and then "leave 3". Without arguments the line is the bare name, with no
  // space at its end.
  template <class... Args>
  void note(std::string operation, const Args&... args) {
    record_((operation + ... + text(args)));
  }

  std::function<void(const std::string&)> record_;
  // None until the first updateToken.
  TOKEN_TYPE token_ = TOKEN_TYPE::None;
};
