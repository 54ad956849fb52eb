// One seat at the table: the player's head, name and money, the cards shown there, and what is announced there.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Records/Hand.h"
#include "Records/Profiles.h"
#include "Records/Seats.h"
#include "Records/TableMode.h"

class CardSet;
class Head;
class HeadFrame;
class MoneyBar;
class Nickname;

/// It places itself, and lays itself out for the scale `fitScale()`.
class Role : public engine::Node, public EventWrapper {
 public:
  Role(const TableMode& mode, ViewSeat seat);

  /// For another table.
  void reset();
  /// For a new hand.
  void start();
  /// Takes away all cards and marks. Unless `keepSeatStatus` is set, it then shows whether the player is ready.
  void clear(bool keepSeatStatus);

  // The player

  /// 0 empties the seat.
  void setUserId(std::uint64_t userId);
  std::uint64_t userId() const { return userId_; }
  void updateView(const ZZDISPLAYEDINFO& profile);
  /// The ready mark, or the sit-down button of an empty seat in a private room.
  void updateSeatStatus();
  void clearReadyState() { userStatusNode_->removeChildren(); }
  void showSitDown();
  void clearSitDown();

  // The hand

  /// Announces a declaration, whose cards are in the current-play row.
  void setMainStatus(MAIN_STATUS status);
  void updateMainStatusEnd();
  void setNotShowMainStatus();
  void setBottomUpStatus(const BOTTOMUP_STATUS& status);
  /// Announces a ruff; `beaten` is for the seat that held the trick before.
  void updatePlayStatus(PLAY_TYPE type, bool beaten);
  void updateThrowPlayType();
  /// Labels the current play with its tractors or pairs, if it is a throw.
  void updateCardSetDesIcon(const ZZCARDSET& cardSet);
  /// Shows the seat's play of the previous trick, or goes back to the current one.
  void toggleLastPlayed(const Seqs& seqs, bool bigger, bool led);
  /// How long the view-cards prop lays a hand open.
  static constexpr int VIEW_CARDS_SECONDS = 30;
  /// Shows the seat's hand for `VIEW_CARDS_SECONDS`.
  void toggleRemainCard();
  /// Moves the hand on view at an offline table clear of the buttons and plays of the current step.
  void fitRemainCards();
  /// The banker's mark bounces while the banker buries.
  void zoomBank();
  void unZoomBank();

  Head* getHead() const { return head_; }
  Nickname* getNickname() const { return nickname_; }
  /// The width at which a name is cut (`util::fitName`); a cut one reaches a character past it, within the box.
  static constexpr int NAME_WIDTH = 76;
  static constexpr float BOX_WIDTH = 110;
  MoneyBar* getMoney() const { return money_; }
  Node* getBanker() const { return banker_; }
  /// The seat's hand, which only replays and offline tables show.
  CardSet* getDeck() const { return deck_; }
  CardSet* getCurrPlayed() const { return currPlayed_; }
  CardSet* getLastPlayed() const { return lastPlayed_; }
  /// The small cards of the declaration that stands.
  CardSet* getMain() const { return main_; }
  Node* getMainNode() const { return mainNode_; }
  Node* getPlayNode() const { return playNode_; }

 protected:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

 private:
  void addPlayer();
  void addCardRows();
  void addHolders();
  void updateLayout();
  void moveToWaitingPlace();
  void onHideBottomHead();
  /// The window's middle in the seat's own units.
  float middleX() const;
  engine::Point ownBankerHome() const;
  engine::Point overPlayedCards(const Node* holder) const;
  void moveOwnPlayTo(float designY);

  ZZDISPLAYEDINFO lookUpProfile() const;
  void showEmptySeat();
  void showAvatar(const ZZDISPLAYEDINFO& profile);
  void showMoney(const ZZDISPLAYEDINFO& profile);
  void showMatchScore();
  void showNameplate(std::uint64_t userId);
  void showReadyMark();
  void showMatchOut();
  void refreshRoleSuitInfo(ViewSeat seat);
  void layLastPlayed(const Seqs& seqs, bool bigger);
  void onTouchBegan(const engine::Touch& touch);

  const TableMode mode_;
  ViewSeat seat_;
  std::uint64_t userId_ = 0;
  bool beforeGame_ = true;
  bool showsLastPlayed_ = false;
  engine::Point bankerHome_;

  Node* headBg_;
  Head* head_;
  HeadFrame* headFrame_;
  engine::Sprite* nameplate_;
  Nickname* nickname_;
  MoneyBar* money_;
  Node* banker_;
  CardSet* main_;
  RefPtr<CardSet> deck_;
  CardSet* currPlayed_;
  CardSet* lastPlayed_;
  RefPtr<Node> throwIcon_;
  Node* firstPlayTag_;
  Node* lastPlayTag_;
  Node* suitMarks_;
  Node* sitDownNode_;
  Node* mainNode_;
  Node* playNode_;
  Node* throwPlayNode_;
  Node* matchOutNode_;
  Node* userStatusNode_;
};
