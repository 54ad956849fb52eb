// The computer at the table: it reads from the game model what a seat may know, and asks the heuristics.
#pragma once

#include "Rules/Computer/AIOpt.h"

class GameModel;

/// Its answers are only proposals: the hand checks them like anybody's.
class ComputerPlayer {
 public:
  explicit ComputerPlayer(bool bottomFrying);
  virtual ~ComputerPlayer() = default;

  void beginHand() { memory_.initPlayInfo(); }
  /// After the follow has been entered in the model.
  void noteFollow(int seat, const ZZCARDSET& follow);

  /// Having just been dealt `cardId`. Both answer SUIT_NONE to pass.
  virtual CARD_SUIT declare(int seat, int cardId);
  virtual CARD_SUIT fry(int seat);
  /// Card ids or seqs.
  virtual std::vector<int> bury(int seat);
  virtual Seqs lead(int seat);
  virtual AIOpt::Follow follow(int seat);

 private:
  ZZHANDDECK dealtDeck(int seat) const;
  AIOpt::DeclareSituation declareSituation(int seat) const;
  AIOpt::PlaySituation playSituation(int seat) const;

  const GameModel& game_;
  bool bottomFrying_;
  AIOpt::PlayMemory memory_;
};
