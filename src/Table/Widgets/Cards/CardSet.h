// A row of cards that are only looked at: a play, a declaration, the bottom, another seat's hand.
#pragma once

#include <optional>

#include "Table/Widgets/Cards/Card.h"

/// The room that a row has, in design units. Only the width limits it.
using ZZCARDSETPARAM = engine::Size;

namespace game {
/// The order of a row: trumps by strength, then spades, hearts, clubs and diamonds.
bool suitCompareDESC(int lhs, int rhs);
}  // namespace game

class CardSet : public engine::Node {
 public:
  /// The side on which a second, shorter line lies.
  enum class DIRECTION { Left = 0, Right = 1 };

  /// Without a parameter the row has half the window.
  explicit CardSet(Card::SIZETYPE sizeType, DIRECTION direction = DIRECTION::Left, ZZCARDSETPARAM param = {640, 320});

  /// Holds from the next fill. A row step of 0 is the usual one; -1 cards per line splits the cards in half.
  void setLayout(DIRECTION direction, ZZCARDSETPARAM param, float rowStep = 0, int cardsPerLine = -1);
  CARD_CONTAINER_TYPE getContainerType() const { return containerType_; }
  void setContainerType(CARD_CONTAINER_TYPE type) { containerType_ = type; }

  /// With `shrink`, more than ten middle cards are drawn smaller, and in two lines if one is too wide.
  void updateSeqs(Seqs seqs, bool shrink = true, float yOffset = 0);
  /// A row filled again and again while hidden (another seat's hand, at each card dealt and played) lays its cards
  /// only when it is shown, or marked; meanwhile it has the size that it will have.
  void setLaidWhenShown() { laidWhenShown_ = true; }
  void clear();
  /// Marks it as the best play of the trick so far.
  void setBigger(bool bigger);
  /// Labels a row of four cards or more with their number.
  void showCardsNum();
  /// The glyphs of the count that `showCardsNum` shows are drawn ahead: it comes up in the middle of a hand.
  void drawCountAhead() const;
  /// Spreads a row of small cards over `width`.
  void setWidth(int width);

  /// Of a row laid when shown, those last laid: while it is hidden they may be older than its last filling, until it
  /// is shown or `setBigger`, `showCardsNum` or `setWidth` lays it.
  const std::vector<RefPtr<Card>>& getCards() const { return cards_; }
  /// What holds the cards. It is replaced with them.
  engine::Node* getCardSetContainer() const { return container_; }
  float getCardSetOffsetY() const { return yOffset_; }
  bool isSecondLineShort() const { return secondLineShort_; }

 private:
  struct Lines {
    int length = 0;
    bool two = false;
    /// How many cards the second line lacks of the first.
    int missing = 0;
    engine::Size size;
  };
  struct Filling {
    Seqs seqs;
    bool shrink;
    float yOffset;
  };

  void onShown() override { layPending(); }
  void lay(Seqs seqs, bool shrink, float yOffset);
  void layPending();
  Card::SIZETYPE sizeTypeFor(std::size_t count, bool shrink) const;
  /// How `count` cards of the row's size lie.
  Lines linesOf(int count, engine::Size cardSize) const;
  void layOutCards();
  int cardStep() const;

  Card::SIZETYPE initialSize_;
  Card::SIZETYPE sizeType_;
  CARD_CONTAINER_TYPE containerType_ = 0;
  DIRECTION direction_{};
  float maxWidth_ = 0;
  float rowStep_ = 0;
  int cardsPerLine_ = -1;

  std::vector<RefPtr<Card>> cards_;
  RefPtr<engine::Node> container_;
  RefPtr<engine::Node> bigMark_;
  float yOffset_ = 0;
  /// The paper of the cards last filled in, if any.
  std::optional<CARD_CONTAINER_TYPE> filledWith_;
  bool secondLineShort_ = false;
  bool laidWhenShown_ = false;
  /// What it was last filled with while hidden, not laid yet.
  std::optional<Filling> pending_;
};
