// The table that follows a hand: it turns the hand flow's notifications into changes of the widgets.
//
// A mode derives from this, or from RoomTableLayer. It adds its own widgets in its constructor, says in `onEnter`
// which events it hears, and overrides the few steps in which it differs. It hears nothing that it does not list.
#pragma once

#include "Core/TimeTick.h"
#include "Records/Hand.h"
#include "Table/Layers/GameCommonLayer.h"

class GameModel;

class TableLayer : public GameCommonLayer, public TimeTick {
 public:
  Seqs getSelectedCards() const;

  // Each of these shows something, or takes it away again.
  void updateEight();
  void updateGrabCards();
  void updateLastRound();

  /// Opens the result; `reopen` when the player asks to see it again.
  virtual void updateResult(bool reopen) = 0;
  /// Offers what follows a result.
  virtual void updateResultExit();

  /// The real seat shown at the bottom, and where a real seat is shown.
  int ownRealSeat() const { return realSeat(ViewSeat::Self); }
  ViewSeat viewSeatOfReal(int seat) const { return viewSeat(seat); }

 protected:
  explicit TableLayer(const TableMode& mode);

  void onEnter() override;
  void onExit() override;

  /// What every table hears, from the start of a hand to its result.
  void hearHand();
  /// The open bottom of a game with one deck.
  void hearOpenBottom();

  // The game model holds real seats, notifications carry view seats.
  virtual ViewSeat viewSeat(int realSeat) const;
  virtual int realSeat(ViewSeat viewSeat) const;

  static void playSound(std::string_view file);
  /// Empties the own hand, the bottom, the tips and the result.
  void clearTable();
  void emptyHand();
  void clearPlayedCards();
  void endDeclarations();

  // TableLayerDealing.cpp: from the deal to the burial.

  virtual void onGameStart();
  virtual void onRoleSeat(const ZZSEAT& seat);
  virtual void onDealRefresh(const ZZHANDSEQS& dealt);
  virtual void onDeckTest(const ZZHANDSEQS& hand);
  void onDealMyCard(bool levelCard);
  virtual void onDealEnd();
  virtual void onMainSuit(const ZZMAINSUIT& offer);
  void onMainStatus(const ZZMAINSTATUS& declaration);
  virtual void onMultipleMain(int multiple);
  void onMainCardsCount(int count);
  void onBanker(ViewSeat seat);
  /// Without data it is another seat that buries.
  virtual void onCoverBegin(const ZZCOVERSEQS* cover);
  virtual void onCoverEnd();
  void onBottomUpStatus(const BOTTOMUP_STATUS& answer);
  void onScoreExceedsLimit();
  void onShowSixCards(const int* markedCard);
  virtual void onShowCoveredCards();
  virtual void onDeckRefresh(const ZZHANDSEQS* hand);

  // TableLayerTricks.cpp: turns, plays and points.

  virtual void onOptions(const ZZOPTIONS& options);
  virtual void updateProcess(const ZZPROCESS& step);
  /// Clears the seats when nobody has declared.
  virtual void abandonHand();
  virtual void updateOptions(const ZZOPTIONS& options);
  virtual void onClearOption();
  /// Spreads the suit that was led, and for a long lead says how many cards to pick. Returns whether it does.
  bool prepareFollow();
  /// Where the count of cards to pick for a long lead stands.
  virtual engine::Point followTipSpot() const;

  virtual void onPlay(const ZZPLAYSEQS& play);
  virtual void onFollow(const ZZPLAYSEQS& play);
  virtual void updatePlayed(const ZZPLAYSEQS& play, bool isLead);
  void countLead(const ZZPLAYSEQS& play);
  void countFollow(const ZZPLAYSEQS& play);

  void onScoreChanged(const ZZSCORECHANGE& score);
  virtual void showScore(int change, int total);
  virtual void onDigOut(int multiple);
  virtual void onShowMultipleInfo();
  virtual void onResult();
  /// Announces a ruff on the seat that played it and on the seat that held the trick before.
  virtual void showTrumping(const ZZPLAYSEQS& play);
  /// Marks the seat's play as the one that holds the trick.
  void updateBig(int seat);
  void stopClearCurCard();

  GameModel& game_;

 private:
  void hearHints();
  void delayShowMainSuit();
  static void updateSoundEffect(const ZZPLAYSEQS& play, bool isLead);
  void onClearCurCard();
  void delayClearCurCard();
};
