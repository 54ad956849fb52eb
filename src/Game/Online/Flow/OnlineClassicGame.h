// Two decks, declaring while the cards are revealed, burying, the five-card river and the tricks: the classic
// online hand, and the base of the other two variants.
#pragma once

#include "Game/Online/Flow/OnlineGame.h"

class OnlineGameService;

class OnlineClassicGame : public OnlineGame {
 public:
  OnlineClassicGame();

  void start() override;
  void restart() override {}

  void connect(bool ok, int result) override;
  void connectPrivy(bool ok, int result) override;
  void deal() override;
  void updateToken(TOKEN_TYPE type, std::uint64_t userId, int seconds) override;
  void updateGrabMain(int seconds) override;
  void updateMainStatus(const ZZMAINSTATUS& status, int multiple) override;
  void cover(int seconds) override;
  void coverEnd(int seat, const CardIds& cards) override;
  void updateMain5RiverInfo(int type, std::uint64_t from, std::uint64_t to, const CardIds& cards) override;

  void updatePlayed(const CardIds& valid, const CardIds& invalid, int seat) override;
  void updateFollowed(int seat, PLAY_TYPE playType, const CardIds& cards) override;
  void digOut() override;
  void result() override;
  void abandon() override;

 protected:
  // Public for the timers of the variants, which name it.
 public:
  virtual void onCover(const ZZHANDSEQS& chosen);
  virtual void onCoverTimeout(float = 0);

 protected:
  void aboutMain();
  virtual void play(int seconds);
  void follow(int seconds);

  // Declaring
  void onGrabMain(const ZZMAINSTATUS& declaration);
  void doMain(const CardIds& cards);
  void doAutoMain(int cardId);
  void refreshAvailableMainSuits(const ZZMAINSTATUS& declaration);
  void notifyAvailableMainSuits();
  /// Shows a declaration that stands, in view seats.
  void showDeclaration(const ZZMAINSTATUS& declaration, int multiple);

  // Burying
  void beginBurying(int seat, int seconds);
  /// Starts the own burial: the flow waits for `onCover` or its time running out.
  void offerBurial(PROCESS process, int seconds, void (OnlineClassicGame::*timeout)(float));
  /// What the player holds to bury from: the hand as it stands, and the bottom.
  Seqs burialSeqs() const;
  /// The burial that a time-out makes: what the player has raised, made up to a full bottom.
  Seqs autoBurial() const;
  /// Takes `chosen` out of the shown hand and hands it to `send`.
  void bury(const Seqs& chosen, void (OnlineGameService::*send)(const CardIds&));
  void doCover(const Seqs& chosen);

 private:
  void updateDeal(float = 0);
  void updateDealByCard(int cardId);
  void mainEnd(float = 0);
  void onNotGrabMainFinish();
  void stopDeclaring();

  /// Offers the turn to lead or follow. In trusteeship it only runs the clock; the player's last cards go by
  /// themselves after a second; a turn without time runs out at once.
  void offerTurn(const char* name, ZZOPTIONS offer, bool lastCards, void (OnlineClassicGame::*timeout)(float),
                 void (OnlineClassicGame::*last)(float));
  void onPlay(const ZZHANDSEQS& selected);
  void onFollow(const ZZHANDSEQS& selected);
  void doPlay(const Seqs& seqs);
  void doFollow(const Seqs& seqs);
  void doLastPlay(float = 0);
  void doLastFollow(float = 0);
  void onPlayTimeout(float = 0);
  void onFollowTimeout(float = 0);
  void playEnd(float = 0);
  void onDigoutUpdateScoreChange(float = 0);

  void riverTurn(TOKEN_TYPE type, int seat, int seconds);
  void fiveCardExchange(int seconds);
  void fiveCardExchangeBack(int seconds);
  void updateMain5RiverBackOptions();
  /// Ends the own river turn: its time-outs and the listener of the choice.
  void endRiverChoice();
  void onMain5River(const ZZRIVERCHOICE& choice);
  void onMain5RiverTimeOut(float = 0);
  void onMain5RiverBackTimeOut(float = 0);
  void onMain5RiverActionEnd(ViewSeat seat);
  Seqs sortedHand() const;
};
