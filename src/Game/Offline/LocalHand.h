// Drives a hand on the device from the deal to the result. By itself it is the classic game, and the other variants
// replace some of its stages. At most one turn is open; every request and every time-out checks it and closes it.
#pragma once

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Game/Offline/HandMode.h"
#include "Records/Places.h"
#include "Rules/Cards/RuleResult.h"

class ComputerPlayer;

class LocalHand : public engine::Object, public EventWrapper, public TimeTick {
 public:
  /// The hand of a variant. `mode` and `computer` must last until `stop`.
  static RefPtr<LocalHand> forPlayType(PLAYTYPE type, HandMode& mode, ComputerPlayer& computer);

  LocalHand(HandMode& mode, ComputerPlayer& computer, const RuleResult& rules = {});

  /// Drops whatever hand is under way and deals.
  void start(HandSetup setup);
  /// Ends all timers and listeners for good.
  void stop();

  const std::optional<Turn>& openTurn() const { return turn_; }
  /// Takes the open turn, if there is one, without waiting for its time to run out.
  void letComputerAct();
  /// How many of the computer's choices in this hand had to be replaced by a plain legal one.
  int repairedChoices() const { return repaired_; }

 protected:
  // The stages, in the order of a hand. Each ends by opening a turn, starting a timer or calling the next.
  virtual void endDeal();
  virtual void afterDeclaring();
  virtual void cover();
  /// The player's choice for the open burial.
  virtual void onCover(const Seqs& seqs);
  /// The seat's burial has been accepted.
  virtual void updateCovered(int seat, const std::vector<int>& cards);
  void beginTricks();
  virtual void actFor(const Turn& turn);

  /// Gives the bank to the declarer's side if nobody has it. False when the hand had to be abandoned instead.
  bool settleBanker();
  void open(const Turn& turn);
  void closeTurn();
  bool isPlayersTurn(TOKEN_TYPE type) const { return turn_ && turn_->type == type && turn_->isLocal(); }
  /// The computer's burial, or the bottom as it lies when that will not do.
  std::vector<int> chooseBurial(int seat);
  void noteRepair(std::string_view choice, int seat);
  /// Shows the bottom flying to the seat, or back from it.
  static void animateBottom(int seat, bool towardsSeat);

  GameModel& game_;
  ComputerPlayer& computer_;
  LocalSteps steps_;

 private:
  void listen();
  void updateDeal();
  void dealRound();
  void offerDeclaring(int seat, int cardId);
  void onNotGrabMain();
  void mainEnd();
  void play();
  void onPlay(const Seqs& seqs);
  void onAIPlay(int seat);
  void updatePlayed(int seat, const Seqs& seqs, const ZZCARDSET& set);
  void follow();
  void onFollow(const Seqs& seqs);
  void onAIFollow(int seat);
  void updateFollowed(int seat, const Seqs& seqs, const ZZCARDSET& judged);
  void updateNextRound();
  void result();
  void resultEnd();
  void onTimeUp();

  HandMode& mode_;
  RuleResult rules_;
  HandSetup setup_;
  std::size_t dealt_ = 0;
  bool declaring_ = false;
  std::optional<Turn> turn_;
  int turnsOpened_ = 0;
  int repaired_ = 0;
};
