// What the tables of the rooms (online, private, novice, tournament, replay) add to a hand: players who come and go,
// turns with offered buttons, trusteeship, plays shown before they are confirmed, the river, and a result in money.
#pragma once

#include "Records/Web/Rooms.h"
#include "Table/Layers/TableLayer.h"

class RoomTableLayer : public TableLayer {
 public:
  /// The player is ready for a hand.
  virtual void ready();
  /// The player goes on after a result.
  virtual void restart();
  virtual void changeTable();

  /// Does nothing while there is no result.
  void updateResult(bool reopen) override;
  void removeResult();
  /// The played cards and the bottom.
  void showAllCard(bool visible);

 protected:
  explicit RoomTableLayer(const TableMode& mode);

  /// `hearHand`, and what every room adds to it.
  void hearRoom();
  /// Also explains the river, the first time that a room has it.
  void hearRiver();
  void hearRuleTips();
  /// A touch anywhere plays the cards when no others may be played.
  void playOnlyFollowOnTouch();

  virtual PKROOM currentRoom() const;
  bool inTrusteeship() const;
  void showStatus(std::string text);
  void fitOptionsToHand();

  // Entering and seats.

  void onStartBegin();
  void onRoleSeat(const ZZSEAT& seat) override;
  void onSeatStatus(const ZZSEAT& seat);
  void clearReadyState();
  void onFreeCharge();

  // The hand.

  void onGameStart() override;
  void onMainSuit(const ZZMAINSUIT& offer) override;
  void onCoverBegin(const ZZCOVERSEQS* cover) override;
  void onCoverEnd() override;
  void onShowCoveredCards() override;
  void onDeckRefresh(const ZZHANDSEQS* hand) override;
  void updateProcess(const ZZPROCESS& step) override;
  void updateOptions(const ZZOPTIONS& options) override;
  void onClearOption() override;
  void onPlay(const ZZPLAYSEQS& play) override;
  void onFollow(const ZZPLAYSEQS& play) override;
  void updatePlayed(const ZZPLAYSEQS& play, bool isLead) override;
  virtual void showLeadSuit(const ZZPLAYSEQS& lead);

  // The result.

  /// Waits for the room's result time, with the money changes shown meanwhile.
  void onResult() override;
  virtual void delayMoneyChange();
  /// Whether the seats' changes float over them while the result waits.
  virtual bool floatsMoneyChange() const { return true; }
  /// What floats over the item's seat: its beans, or its points where the mode counts those.
  std::int64_t shownMoney(const ZZGAMERESULTITEM& item) const {
    return mode_.resultPoints ? item.scoreChange : item.moneyPlayChange;
  }
  /// Opens the result of an online room, and the new player's chest when it is due.
  virtual void showResultView(const ZZGAMERESULT& result, bool reopen);

 private:
  void onTrusteeship();
  void onDeckEnable(bool enable);
  void onPlayReplace(const ZZPLAYSEQS& play);
  void onFollowReplace(const ZZPLAYSEQS& play);
  void notePlay();
  void delayResult();

  void askForRiverCards(const ZZPROCESS& step);
  void onUpdateMain5CardsUp(const ZZRIVERCARDS& cards);
  void onMain5IndicatorClear();
  void delayShowMain5RiverInfo();
  void showRuleBanner(std::string text, std::string caption);
  void clearRuleBanner();

  bool hasPlayed_ = false;
};
