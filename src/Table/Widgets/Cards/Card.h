// The picture of one card. The large size is a card of the own hand, and reports its touches.
#pragma once

#include "Platform/Engine/Scene/Node.h"
#include "Platform/Engine/Scene/Sprite.h"
#include "Records/Cards.h"

/// Selects the paper on which a card is printed.
using CARD_CONTAINER_TYPE = int;

/// Anchored at its bottom left. It takes a seq, or a card id where the trump marks are not wanted.
class Card : public engine::Node {
 public:
  enum class SIZETYPE { Large = 0, Middle = 1, MiddleShrunk = 2, Small = 3, SmallShrunk = 4 };

  Card(int seq, SIZETYPE sizeType, bool touchable = false, CARD_CONTAINER_TYPE containerType = 0);
  /// The size of every card of that size on that paper.
  static engine::Size sizeOf(SIZETYPE sizeType, CARD_CONTAINER_TYPE containerType = 0);

  int getSeqId() const { return seq_; }
  SIZETYPE sizeType() const { return sizeType_; }
  bool getTouchable() const { return touchable_; }
  void setTouchable(bool touchable);

  // Its place in the own hand.

  /// The width of the strip that the next card leaves in sight.
  int getDis() const { return dis_; }
  void setDis(int dis) { dis_ = dis; }
  /// Where it comes to rest.
  engine::Point getTarget() const { return target_; }
  void setTagetX(int x) { target_.x = x; }
  void setTagetY(int y) { target_.y = y; }
  /// The height of its row, at which it rests unless it is raised.
  int getInitY() const { return initY_; }
  void setInitY(int y) { initY_ = y; }
  bool getIsMustplayCard() const { return mustPlay_; }
  void setIsMustplayCard(bool mustPlay) { mustPlay_ = mustPlay; }
  /// The card next to the right in its row, drawn over this one: while the two lie level, what its paper hides of
  /// this one is not drawn.
  void setNext(Card* next) {
    next_ = next;
    changed();
  }

  // Marks.

  /// Tints it as a card that came from the bottom.
  void setBottom();
  void setMustPlayColor() { setBottom(); }
  /// Holds it `rise` above (x, y), and drops it there after `delay` seconds.
  void obtainBottomAnimation(float x, float y, float rise, float delay);
  /// Lays a band of `width` over this card and those to its left, ending at `right`.
  void showTractor(int width, int right);
  void clearTractorShow();
  /// It shows just as a card of its seq, size and paper made now would, wherever it lies: nothing about it was changed
  /// since it was made, and its trump marks are those that it would get now, as the trump suit may have been told
  /// since. Such a card may be laid out again in place of a new one.
  bool isAsMade() const;

 private:
  void initView(CARD_CONTAINER_TYPE containerType);
  void addSuitAndFace();
  void addJoker();
  void addTrumpMarks();
  /// How many trump marks a card of the own hand gets now: one for a trump, two for the level card of the trump suit.
  static int trumpMarksOf(int seq);

  bool onTouchBegan(const engine::Touch& touch);
  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded(const engine::Touch& touch);
  bool isHeldUp() const;

  void paintTree(engine::DrawList& list, const engine::Pen& pen) override;
  engine::Rect besideSiblings(const engine::Pen& pen) const override { return hiddenByNext(pen); }
  /// Of this card, in the surface's space, where its paper is opaque throughout; empty when it is not so drawn.
  engine::Rect opaquePaper(const engine::Pen& pen) const;
  /// Of this card, in the surface's space, what the next card's opaque paper hides; empty when it hides nothing.
  engine::Rect hiddenByNext(const engine::Pen& pen) const;

  int seq_;
  SIZETYPE sizeType_;
  bool touchable_;
  bool mustPlay_ = false;
  int trumpMarks_ = 0;
  std::size_t madeChildren_ = 0;
  int dis_ = 0;
  int initY_ = 0;
  engine::Point target_;
  /// The paper, which the rest is drawn on.
  engine::Sprite* blank_ = nullptr;
  engine::Node* bottomMark_ = nullptr;
  RefPtr<engine::Node> tractorMark_;
  RefPtr<Card> next_;
};
