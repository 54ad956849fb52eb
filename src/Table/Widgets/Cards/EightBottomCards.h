// The bottom (eight cards, or six with one deck) in the middle of the table, from the deal to the final count.
#pragma once

#include <deque>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Cards.h"

class EightBottomCards : public engine::Node, public EventWrapper {
 public:
  EightBottomCards();

  /// Forgets the last hand.
  void onStart();
  /// Takes away the face-up bottom.
  void clear();

  /// Shows the bottom face up with its points, or takes it away again.
  void toggleEight(const CardIds& ids, int score);
  void updateView(const CardIds& ids, int score);
  /// Turns the bottom up at the end of the hand. The multiple is 0 unless the defenders dug it out.
  void showEightWithAnimation(const CardIds& ids, int score, int multiple);

  // One deck.

  /// Turns the bottom up for all to see, and lifts the card that named the trump suit.
  void showSix(const CardIds& ids, int markedId = -1);
  /// Shows what the banker buried, and then sweeps it into the look-at-bottom button.
  void showCoverSix(const CardIds& ids);
  void hideSixBottomCard();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  struct Flight {
    bool toPlayer;
    engine::Point seat;
  };

  void layBacks();
  void layFaces(const CardIds& ids);
  void layCard(engine::Node* card);
  void clearBacks();
  engine::Point slot(int index) const;
  void showEightBack();
  void showEightBackWithAnimation();
  void showEightBackCenterStraight();
  void hideEightBack();
  void fanOut();
  void animateBacks(const std::function<engine::Action(int index)>& actionOf);

  void requestFlight(int realSeat, bool toPlayer);
  void flyNext();
  void flyToPlayer(engine::Point seat);
  void flyFromPlayer(engine::Point seat);

  void showSixFront(CardIds ids, int markedId);
  void delayShowToBottom();
  void delayShowCardToBottom();

  void addOutcome(engine::Size row, int multiple);

  engine::Node* backHolder_;
  engine::Node* centre_;
  /// The cards that lie in the middle or fly: backs, or faces in a one-deck game.
  std::vector<RefPtr<engine::Node>> backs_;
  std::deque<Flight> flights_;
  /// How many of them are still on their way.
  int moving_ = 0;
  bool shown_ = false;
};
