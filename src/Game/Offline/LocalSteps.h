// The steps of a hand that is played on the device. Each changes the game model and tells the table; none waits,
// listens or decides what comes next.
#pragma once

#include <functional>
#include <optional>

#include "Records/Hand.h"
#include "Rules/Cards/RuleSeq.h"

class GameModel;

class LocalSteps {
 public:
  /// `winningPoints` are those with which the defenders break the bank.
  explicit LocalSteps(int winningPoints);

  /// Clears the table for a hand at `mainFace`.
  void begin(const ZZFACES& faces, CARD_FACE mainFace);
  void seatBanker(int seat);
  /// Enters a step and shows it, with a clock of `seconds` unless that is -1.
  void updateProcess(PROCESS process, int seconds, int seat);

  // Dealing and declaring

  void openDeclaring();
  /// Gives each seat the card at `index` of its hand.
  void dealRound(const std::vector<CardIds>& hands, std::size_t index,
                 const std::function<void(int seat, int cardId)>& afterCard = {});
  std::vector<CARD_SUIT> availableSuits(int seat) const;
  bool isLevelCardOrJoker(int cardId) const;
  /// A declaration that the rules refuse is logged and changes nothing.
  void declare(int seat, CARD_SUIT suit);
  /// Makes `suit` trump although nobody has declared. The model keeps `kept` and the table is told `shown`.
  void imposeMain(CARD_SUIT suit, MAIN_STATUS kept, MAIN_STATUS shown);
  /// Shows the pair of `suit`, which the seat must hold, and doubles the stakes.
  void fry(int seat, CARD_SUIT suit);

  // The bottom

  /// Hands the bottom to the local player; when another seat buries, shows the player's number of trumps.
  void offerBottom(int seat);
  /// Whether `cards`, ids or seqs, are as many as the bottom and all come from it or from the seat's hand.
  bool canBury(int seat, const std::vector<int>& cards) const;
  /// Afterwards every hand is ready for the tricks, and the banker has the lead.
  void bury(int seat, const std::vector<int>& cards);
  /// Shows every hand as it goes into the tricks.
  void updateDeckTest();

  // Tricks

  /// The classified lead, if the seat holds the cards and they are of one suit group.
  std::optional<ZZCARDSET> judgeLead(int seat, const Seqs& seqs) const;
  /// Puts a throw to the test. If it fails it is shown, and the answer is what has to be led in its place.
  std::optional<ZZCARDSET> challengeThrow(int seat, const ZZCARDSET& thrown, const Seqs& seqs);
  void lead(int seat, const ZZCARDSET& set);
  /// The same after a failed throw, whose penalty is paid.
  void leadAfterFailedThrow(int seat, const ZZCARDSET& set);
  /// The classified follow, if the seat holds the cards and may play them.
  std::optional<ZZCARDSET> judgeFollow(int seat, const Seqs& seqs) const;
  void follow(int seat, const Seqs& seqs, const ZZCARDSET& judged);
  bool isTrickComplete() const;
  /// Counts the points of the trick.
  void closeTrick();
  /// Counts the bottom if the defenders have won the last trick.
  void digOut();

  Seqs dealtSeqs(int seat) const;
  Seqs bottomSeqs() const;

 private:
  void changeMain(CARD_SUIT suit);
  void showDealtCards(int seat);
  void updateDealCards();
  void showAvailableSuits(int seat);
  void showPower(int seat, const std::vector<int>& cards);
  void updateDeck(int seat);
  void layDown(const ZZPLAYSEQS& play);
  void updateInferSuitOut(int seat, const Seqs& seqs);
  /// Runs `change` and announces what it did to the defenders' points.
  void changeScore(const std::function<void()>& change);
  void notifyBreak(int points);

  GameModel& game_;
  RuleSeq ruleSeq_;
  int winningPoints_;
  bool breakShown_ = false;
};
