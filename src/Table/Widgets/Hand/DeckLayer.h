// The own hand: lays the cards out, lets the player pick them by tapping or sliding, and shows the tips about them.
#pragma once

#include "Core/EventWrapper.h"
#include "Records/TableMode.h"
#include "Table/Widgets/Cards/Card.h"
#include "Table/Widgets/Hand/CardSelectTip.h"
#include "Table/Widgets/Hand/HandLayout.h"

struct CardTouch;

class DeckLayer : public engine::Layer, public EventWrapper {
 public:
  explicit DeckLayer(const TableMode& mode);

  // The cards.

  /// `extra` cards are marked: five from the river, which are in `seqs` already, or the bottom, which is added.
  void refreshDeck(Seqs seqs, const Seqs& extra = {});
  /// The cards dealt so far, which cannot be touched yet.
  void refreshDeal(const Seqs& seqs);
  /// A plain hand in descending order, for a picture.
  void createHandDeck(const Seqs& seqs);
  void clearAllCards();
  /// Hides these cards, which lie on the table for a while, until the hand is refreshed.
  void setAside(const Seqs& seqs);
  /// From left to right, the upper row first.
  const std::vector<RefPtr<Card>>& getCards() const { return cards_; }
  engine::Size getDeckSize() const { return layout_.size(); }

  void setTouchable(bool touchable);
  void grayHandCards(const Seqs& seqs);
  /// Greys these cards, and takes them out of the selection.
  void setDisabed(const Seqs& seqs);
  /// Spreads the cards of the suit that was led.
  void setCurSuit(CARD_SUIT suit);

  // The selection.

  Seqs getSelectedCards() const;
  void setSelectedCards(const Seqs& seqs);
  /// Raises cards that have to be part of the follow, and keeps them up.
  void setMustPlayCard(const Seqs& seqs);
  /// Raises the only legal follow, and greys the rest.
  void setOnlyPlayCard(const Seqs& seqs);
  void unSelectAll() { setSelectedCards({}); }
  /// After a play each tractor may complete itself once more.
  void clearTractorMessage() { completedTractors_.clear(); }

  // What lies under and over the hand.

  /// Dims and blocks the table below the cards.
  void setBlack(bool black);
  void showMainNum(int count, engine::Point position, engine::Point anchor);
  void clearMainNum();
  void showOnlyChoiceFollow(bool show);
  void updateSelectTip(const CardSelectTip::Options& options, engine::Point position);
  void clearSelectTip();
  /// Moves the tip, if one is up.
  void moveSelectTip(engine::Point position);

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  using Cards = std::vector<Card*>;

  void drawTextsAhead() const;

  // DeckLayer.cpp
  /// `reusing` lays the cards that are there as they were made anew where they are in `ordered` too.
  void createCardsHands(const Seqs& ordered, bool touchable, bool reusing = false);
  Seqs inDisplayOrder(const Seqs& seqs) const;
  Cards findCards(const Seqs& seqs) const;
  void doAllAction();
  void clearAllAction();
  void setCurSuitTargetPos(CARD_SUIT suit);
  void updateTractorShow();
  void showTractorTip(const Cards& cards);
  void showMessage(RefPtr<engine::Node>& slot, const char* text);

  // DeckSelection.cpp
  void onSelectStart(const CardTouch& touch);
  void onSelectUpdate(const CardTouch& touch);
  void onSelectEnd(const CardTouch& touch);
  bool checkIsTouch(float fromX, float toX, const Card* card) const;
  Card* cardAt(float x) const;
  void upDateCurCards();
  void endGesture();
  void upDateSelectedCards();
  void pick(const Cards& cards);
  void addTractorSeqToSelecte(const Card* tapped);
  void addSameSeqToSelecte(const Card* tapped);
  bool isSelected(const Card* card) const;
  void select(Card* card);
  void cancelSelected();
  void showSelection();

  const TableMode mode_;
  engine::Node* backLayer_;
  engine::Node* container_;
  HandLayout layout_;
  std::vector<RefPtr<Card>> cards_;
  /// The cards are those of a deal, untouched since.
  bool dealt_ = false;
  /// In the order picked.
  Cards selection_;
  /// The cards that the finger has crossed.
  Cards gesture_;
  float touchStartX_ = 0;
  float touchX_ = 0;
  int touchRow_ = 0;
  Tractors completedTractors_;

  RefPtr<CardSelectTip> selectTip_;
  RefPtr<engine::Node> mainNum_;
  RefPtr<engine::Node> onlyChoice_;
  RefPtr<engine::Node> biggestMessage_;
  RefPtr<engine::Node> notTractorMessage_;
  RefPtr<engine::Node> mustFollowMessage_;
};
