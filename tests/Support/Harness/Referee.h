// Compares the figures that the screen shows with what the game's models hold and, against the stand-ins, with
// what their books say: the purse in every bar that shows it, a hand's beans and fee on its result, the counts in the
// bag, the run of days on the sign-in's header, a result's levels and banker, the board's, the mails' days, the
// replays' rows and the records tab. A disagreement is a wrong figure.
//
// What is compared with what:
//   the screen with the model   always: a bar that shows the purse shows the model's figure
//   the model with the books    only while the two are in step: the stand-ins' faults have struck nothing, and no
//                               test has changed the books or the model by hand, since the watch began or since the
//                               purse was last seen to agree with the books; a reply or frame that a fault struck may
//                               rightly leave the game with less than the books know, until it asks again; nor while a
//                               side game runs, which keeps the purse and hands it back as it ends
//   a result with the books     the same: the beans and the fee that the result of an online hand shows are those
//                               that the books took for that hand
//   the bag's counts            with the model always, and the model's with the books' for the cards in sight
//   the sign-in's header        with the model always, and while it is in sight, the model's run with the books'
//                               once the player signed in during the watch
//   a hand's result             its levels and its banker mark, once they have had time to count up and move,
//                               with what the model's record of the hand says it left, and the record with the
//                               books' hand; and what the hand left with what the next hand at that table starts
//                               from, unless the table, the room or the tournament's stage changed on the way, or a
//                               fault struck
//   the board                   the levels and the banker on the table with the model's, and the model's with those of
//                               the books' hand under way
//   the mails' days             each row's days before its deletion with the model's dates, and with the days that the
//                               server keeps the mail from its today
//   a replay's row              its levels and the player's points and beans with the books' recording of that hand
//   the records tab             its figures, and the boasts of a result, with the books' record of the player, in
//                               a watch in which no fault ever struck: they add up every hand since the login
// A figure may be on its way for a moment, as a reply is read or a bar redraws: only a disagreement that stays the
// same for `PATIENCE` checks in a row, and `PATIENCE_SECONDS` of game time, counts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Support/Harness/Screen.h"

namespace support {

struct StandIns;

/// Changes the game's models by hand, as a test arranges them: the referee no longer holds the model to the books
/// until the two agree again.
void arrangeModel(const std::function<void()>& change);

class Referee {
 public:
  /// Checks in a row that a disagreement must last.
  static constexpr int PATIENCE = 3;
  /// Of game time, what a reply that is asked for a moment later may take.
  static constexpr double PATIENCE_SECONDS = 3;

  /// Without stand-ins it compares the screen with the model only. A failure's shot goes to `shots`.
  explicit Referee(Screen& screen, const StandIns* servers = nullptr,
                   std::filesystem::path shots = std::filesystem::path());

  /// From now on the books should agree with the model: the stand-ins' faults and the hand-made changes counted so
  /// far are past, and so is what the hand before left.
  void watchFromNow();
  /// A line for each figure that disagrees now, with both figures; none when all agrees.
  std::vector<std::string> disagreements() const;
  /// After a step: what has disagreed for `PATIENCE` checks, with a shot taken under `name`; nothing when all agrees.
  std::optional<std::string> check(const std::string& name);
  /// Steps for up to `seconds` of game time until all agrees; else what still disagrees, with a shot.
  std::optional<std::string> settle(const std::string& name, float seconds = 3);
  /// Of game time, how long a live result has to count its levels up and move its banker mark.
  static constexpr double RESULT_SETTLES = 6;

 private:
  /// What tells one table from another to the player.
  struct TableIdentity {
    int roomType = 0;
    int roomId = 0;
    int ownSeat = -1;
    std::array<std::uint64_t, 4> users{};
    int matchStage = 0;
    int standInTable = 0;
    bool operator==(const TableIdentity&) const = default;
  };
  /// What a hand left, by view team and view seat, for the next hand at its table.
  struct HandLeft {
    std::array<int, 2> faces{};
    int nextBanker = -1;
    TableIdentity table;
    int struck = 0;
  };
  /// Follows what the screen shows over time: the result in sight since when, and the hand that it leaves.
  void track();
  TableIdentity tableNow() const;
  int struckNow() const;
  /// Whether nothing has put the books and the model out of step since the watch began.
  bool inStep() const;
  /// Whether the books are to agree with the model now.
  bool booksCount() const;
  /// Out of step, the watch begins again once the purse agrees with the books.
  void catchUp();
  std::optional<std::string> failWith(const std::vector<std::string>& lines, const std::string& name);

  Screen& screen_;
  const StandIns* servers_;
  std::filesystem::path shots_;
  std::size_t bookingsSeen_ = 0;
  std::size_t handsSeen_ = 0;
  const void* resultSeen_ = nullptr;
  double resultSince_ = 0;
  std::optional<HandLeft> handLeft_;
  /// The faults struck before the hand under way began: one that struck since may have changed what the game was
  /// told of it.
  int struckBeforeHand_ = -1;
  /// The same for the lists that a window asks for as it opens: the mailbox, the replays and the private records.
  int struckBeforeMails_ = -1, struckBeforeReplays_ = -1, struckBeforeRecords_ = -1;
  /// What the next hand started from where it did not follow what its result said, while that hand lasts.
  std::vector<std::string> nextHand_;
  int webStruck_ = 0;
  int gameStruck_ = 0;
  int arranged_ = 0;
  bool watching_ = false;
  std::vector<std::string> last_;
  int lasted_ = 0;
  double firstSeen_ = 0;
};

}  // namespace support
