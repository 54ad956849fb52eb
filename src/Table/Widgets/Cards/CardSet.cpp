/*
 * Sorts a list of cards, lays them in one or two overlapping lines and keeps the row's size in
 * step with them. `updateSeqs` either lays the row at once or, for a hidden row that is laid when
 * shown, sets only the size and keeps the filling in `pending_`. `lay` reuses cards that still
 * look newly made, then `layOutCards` places them by the lines that `linesOf` works out. Methods
 * that need the real cards, such as `setBigger` and `setWidth`, call `layPending` first.
 */
#include "Table/Widgets/Cards/CardSet.h"

#include <fmt/format.h>

#include <map>

#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Views.h"

using namespace engine;
using SIZETYPE = Card::SIZETYPE;

namespace {

/// Of the count of cards that a set shows.
constexpr float COUNT_SIZE = 20;

}  // namespace

// The order of the tuple's fields decides the grouping: trumps compare by strength before suit, so
// they form one run across suits, while other cards compare by suit first. Equal cards give false,
// as sorting requires.
bool game::suitCompareDESC(int lhs, int rhs) {
  auto rank = [](int seq) {
    if (card::isTrump(seq)) return std::tuple(true, card::order(seq), card::suit(seq), card::face(seq));
    return std::tuple(false, card::suit(seq), card::order(seq), card::face(seq));
  };
  return rank(lhs) > rank(rhs);
}

CardSet::CardSet(SIZETYPE sizeType, DIRECTION direction, ZZCARDSETPARAM param)
    : initialSize_(sizeType), sizeType_(sizeType), bigMark_(sprite("card_icon_big.png")) {
  setCascadesColor(true);
  // The layout comes before the first filling, and `clear` makes the container that cards are
  // placed in.
  setLayout(direction, param);
  clear();
}

void CardSet::setLayout(DIRECTION direction, ZZCARDSETPARAM param, float rowStep, int cardsPerLine) {
  direction_ = direction;
  // The width is turned from design units into those of a node drawn at the fit scale: 640 with a
  // horizontal scale of 1.2 and a fit scale of 1 gives 768.
  maxWidth_ = device().scaleX * param.width / device().scaleFit;
  rowStep_ = rowStep == 0 ? 50 : rowStep;
  cardsPerLine_ = cardsPerLine;
}

void CardSet::clear() {
  // A waiting filling is dropped too, or showing the row would bring back cards that were cleared.
  pending_.reset();
  cards_.clear();
  secondLineShort_ = false;
  // An empty row takes no room, as one filled with no cards: whoever places it goes by its size.
  setSize({});
  removeChildren();
  container_ = place(group()).in(this);
  container_->setCascadesColor(true);
}

// Ten middle cards keep their size and the eleventh shrinks them all. Rows that began at another
// size never change.
SIZETYPE CardSet::sizeTypeFor(std::size_t count, bool shrink) const {
  return initialSize_ == SIZETYPE::Middle && shrink && count > 10 ? SIZETYPE::MiddleShrunk : initialSize_;
}

// While the row waits, `cards_` still holds the cards last laid, although the size is already that
// of the new filling.
void CardSet::updateSeqs(Seqs seqs, bool shrink, float yOffset) {
  if (!laidWhenShown_ || isVisible()) {
    pending_.reset();
    lay(std::move(seqs), shrink, yOffset);
    return;
  }
  // Sized as laid, for whoever places the row, without making its cards.
  sizeType_ = sizeTypeFor(seqs.size(), shrink);
  // `sizeType_` must be set before `linesOf`, which reads it for the step and the wrapping. The
  // offset applies only to unshrunk middle cards.
  yOffset_ = sizeType_ == SIZETYPE::Middle ? yOffset : 0;
  const Lines lines = linesOf(std::ssize(seqs), Card::sizeOf(sizeType_, containerType_));
  secondLineShort_ = lines.missing > 0;
  setSize(lines.size);
  pending_ = Filling{std::move(seqs), shrink, yOffset};
}

void CardSet::layPending() {
  if (!pending_) return;
  // Taken out before laying, as `lay` may call `clear`, which resets `pending_`.
  Filling filling = std::move(*pending_);
  pending_.reset();
  lay(std::move(filling.seqs), filling.shrink, filling.yOffset);
}

void CardSet::lay(Seqs seqs, bool shrink, float yOffset) {
  const SIZETYPE sizeType = sizeTypeFor(seqs.size(), shrink);
  // A row filled again, as another seat's hand on view is at each card dealt, lays the cards that it holds as they
  // were made anew rather than making them again.
  std::multimap<int, RefPtr<Card>> made;
  // A card does not tell which paper it was made on, so cards are reused only if the whole row was
  // last filled with the present paper.
  if (filledWith_ == containerType_)
    for (const RefPtr<Card>& card : cards_)
      if (card->parent() == container_ && card->sizeType() == sizeType && card->isAsMade())
        made.emplace(card->getSeqId(), card);
  std::ranges::sort(seqs, game::suitCompareDESC);
  // Cards laid again stay in the row's holder, in the new order, rather than leaving it and coming back; all else in
  // the row goes, as when it is emptied.
  std::vector<RefPtr<Card>> laid;
  laid.reserve(seqs.size());
  for (int seq : seqs) {
    auto kept = made.find(seq);
    if (kept == made.end()) {
      laid.push_back(nullptr);
    } else {
      laid.push_back(kept->second);
      // Each old card is handed out once; a second card of the same seq needs another old one or a
      // new one.
      made.erase(kept);
    }
  }
  // With at least one card to keep, the container must stay, so other children are removed one by
  // one: the best-play mark, the count label and cards no longer held. Otherwise `clear` replaces
  // everything.
  if (std::ranges::any_of(laid, [](const RefPtr<Card>& card) { return card != nullptr; })) {
    cards_.clear();
    secondLineShort_ = false;
    // Goes through a copy of the list, since removing a child changes the list itself.
    for (Node* child : std::vector(children()))
      if (child != container_ && child->parent() == this) child->remove();
    for (Node* child : std::vector(container_->children()))
      if (child->parent() == container_ &&
          std::ranges::none_of(laid, [child](const RefPtr<Card>& card) { return card.get() == child; }))
        child->remove();
  } else {
    clear();
  }
  sizeType_ = sizeType;
  yOffset_ = sizeType_ == SIZETYPE::Middle ? yOffset : 0;
  filledWith_ = containerType_;
  for (std::size_t i = 0; i < seqs.size(); ++i) {
    if (RefPtr<Card>& card = laid[i]) {
      // Drawn after those before it, as when it was placed anew.
      card->setZ(card->z());
      cards_.push_back(card);
    } else {
      cards_.push_back(place(create<Card>(seqs[i], sizeType_, false, containerType_)).in(container_));
    }
  }
  if (cards_.empty())
    setSize({});
  else
    layOutCards();
}

int CardSet::cardStep() const {
  static constexpr int STEPS[] = {36, 36, 27, 17, 20};
  return STEPS[static_cast<int>(sizeType_)];
}

// Works from the count alone, so that a hidden row gets the size it will have when laid.
CardSet::Lines CardSet::linesOf(int count, Size cardSize) const {
  if (count == 0) return {};
  const int step = cardStep();
  // Only shrunk middle cards wrap. Fifteen at a step of 27 need 405 plus a card's width.
  const bool wraps = sizeType_ == SIZETYPE::MiddleShrunk && count * step + cardSize.width > maxWidth_;
  const int half = (count + 1) / 2;
  Lines lines;
  // The first line is never shorter than half, so two lines always suffice. For 15 cards, -1 gives
  // 8 and 7, one missing; 10 gives 10 and 5, five missing; 15 or more keeps them in one line.
  lines.length = wraps ? std::clamp(cardsPerLine_, half, count) : count;
  lines.two = lines.length < count;
  lines.missing = lines.two ? 2 * lines.length - count : 0;
  lines.size = {cardSize.width + (lines.length - 1) * step, cardSize.height + (lines.two ? rowStep_ : 0)};
  return lines;
}

void CardSet::layOutCards() {
  const int count = std::ssize(cards_);
  const int step = cardStep();
  const Lines lines = linesOf(count, cards_.front()->size());
  // The indent pushes a shorter second line to the right, so that both lines end together: with 8
  // and 7 cards it starts one step in.
  const int indent = direction_ == DIRECTION::Right ? lines.missing : 0;

  for (int i = 0; i < count; ++i) {
    // The first line is the upper one, raised by the row step; the second lies at the bottom and
    // is drawn over it.
    if (i < lines.length)
      cards_[i]->setPosition(i * step, (lines.two ? rowStep_ : 0) + yOffset_);
    else
      cards_[i]->setPosition((indent + i - lines.length) * step, yOffset_);
  }
  secondLineShort_ = lines.missing > 0;
  setSize(lines.size);
}

void CardSet::setBigger(bool bigger) {
  layPending();
  // Removed first, so that repeated calls leave one mark at most and a refilled row gets it at its
  // new corner. The member keeps the mark alive meanwhile.
  bigMark_->remove();
  if (!bigger || cards_.empty()) return;
  place(bigMark_)
      .anchor(Anchor::TopRight)
      .scale(sizeType_ == SIZETYPE::MiddleShrunk ? 0.8f : 1)
      .at(container_->x() + width(), height() + yOffset_)
      .in(this);
}

// Must name the same characters and size as `showCardsNum`, at the scale at which the container is
// drawn, for the prepared glyphs to fit.
void CardSet::drawCountAhead() const {
  label("", COUNT_SIZE)->drawAhead("0123456789张", container_->worldTransform().largestScale());
}

void CardSet::showCardsNum() {
  layPending();
  if (cards_.size() < 4) return;
  auto count = label(fmt::format("{}张", cards_.size()), COUNT_SIZE);
  auto ground =
      nineSlice("bg/bg_cardnum_des.png", {count->width() + 24, std::max(count->height() + 4, 30.f)}, {24, 10, 1, 1});
  // A shorter second line on the left leaves the bottom right corner empty, so the label moves in
  // by one step. For 8 and 7 cards that is where the second line ends.
  const bool endsEarly = direction_ == DIRECTION::Left && secondLineShort_;
  // Placed in the container, so the next filling takes the label away with the old cards.
  place(ground)
      .anchor(Anchor::BottomRight)
      .at(endsEarly ? Point(width() - cardStep(), yOffset_) : Point(width(), yOffset_ + 2))
      .in(container_);
  place(count).centeredIn(ground);
}

void CardSet::setWidth(int width) {
  layPending();
  if (initialSize_ != SIZETYPE::Small || cards_.empty()) return;
  const int count = std::ssize(cards_);
  const Card* first = cards_.front();
  // Whole units only: 200 over 10 cards gives a step of 20. The step is capped at a card's width
  // plus 5, so a few cards lie side by side with a small gap rather than far apart.
  const int step = std::min(width / count, static_cast<int>(first->width() + 5));
  for (int i = 1; i < count; ++i) cards_[i]->setX(first->x() + i * step);
  setSize(first->width() + step * (count - 1), height());
}
