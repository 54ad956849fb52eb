/*
 * Builds a card's picture from a table of layouts, one row for each size, and avoids drawing what
 * cannot be seen of it. The constructor adds the paper, then the suit and face or the joker, then
 * the trump marks, and notes the number of children so that `isAsMade` can tell later whether the
 * card was changed. On painting, a large card reports what its own paper hides below it and leaves
 * out what the next card's paper hides of it. Touches on large cards go out as select events in
 * the parent's coordinates, after the game model's rules for following have been asked.
 */
#include "Table/Widgets/Cards/Card.h"

#include <fmt/format.h>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Graphics/DrawList.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/TableWidgetEvents.h"

using namespace engine;

namespace {

/// Where a part of the picture lies. A size without that part gives it no scale.
struct Spot {
  Point at;
  float scale = 0;
};

// `blankClass` names the set of paper pictures and `blankScale` shrinks them, so two sizes can
// share one set. A layout without a big suit counts as small, which also decides the joker's face
// picture and leaves out the bottom mark.
struct CardLayout {
  int blankClass;
  float blankScale;
  Spot face;
  Spot tinySuit;
  Spot bigSuit;
  /// Its height is counted from the middle of the card.
  Spot jokerFace;
  Spot trumpMark;
  float secondTrumpMarkY = 0;

  bool isSmall() const { return bigSuit.scale == 0; }
};

// The rows stand in the order of `SIZETYPE`, whose value is the index: `MiddleShrunk` is 2 and
// gets the third row, the paper of class 1 at 0.8. A size added to the enum needs its row at the
// same place.
const CardLayout& layoutOf(Card::SIZETYPE sizeType) {
  static constexpr CardLayout LAYOUTS[] = {
      {0, 1, {{22, 125}, 1}, {{22, 85}, 1}, {{78, 41}, 1}, {{17, 0}, 1}, {{22, 22}, 1}, 49},
      {1, 1, {{17, 84}, .74f}, {{17, 56}, .74f}, {{52, 32}, .65f}, {{14, 0}, .7f}, {{17, 17}, .74f}, 36},
      {1, .8f, {{12, 67}, .6f}, {{12, 44}, .6f}, {{42, 26}, .53f}, {{10, 0}, .55f}, {{12, 13}, .6f}, 27},
      {2, 1, {{11, 38}, .44f}, {{11, 20}, .43f}, {}, {{10, 0}, 1}, {}},
      {2, .87f, {{13, 30}, .5f}, {{13, 11}, .5f}, {}, {{11, 0}, .9f}, {}},
  };
  return LAYOUTS[static_cast<int>(sizeType)];
}

std::string blankOf(const CardLayout& layout, CARD_CONTAINER_TYPE containerType) {
  return fmt::format("card_blank_{}_{}.png", layout.blankClass, containerType);
}

// A part with scale 0 is skipped before its sprite is made, so a layout drops a part by leaving
// its spot empty.
void addPart(Node* card, std::string_view frame, Spot spot) {
  if (spot.scale > 0) place(sprite(frame)).at(spot.at).scale(spot.scale).in(card);
}

GameModel& hand() { return *models().getGameModel(); }

/// Of a card's paper, how far in from the left and from the bottom and top it is opaque throughout: past its shadow,
/// its rounded corners and their soft edge.
constexpr float PAPER_INSET_X = 12, PAPER_INSET_Y = 2;

CardTouch locationIn(const Node* parent, const Touch& touch) {
  Point point = parent->toLocal(touch.location);
  return {point.x, point.y};
}

}  // namespace

Card::Card(int seq, SIZETYPE sizeType, bool touchable, CARD_CONTAINER_TYPE containerType)
    : seq_(seq), sizeType_(sizeType), touchable_(touchable) {
  // What the next card covers of it is found as it is drawn: it is drawn anew whenever that changes.
  setDrawnWithSiblings();
  // The count is taken right after the parts are added; a child added later, such as a tractor
  // band, makes it differ.
  initView(containerType);
  madeChildren_ = children().size();
  // Smaller cards never listen, even if they were made with `touchable` set.
  if (sizeType != SIZETYPE::Large) return;
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

// Must agree with the size set in `initView`: a hidden `CardSet` takes its size from here before
// its cards exist.
engine::Size Card::sizeOf(SIZETYPE sizeType, CARD_CONTAINER_TYPE containerType) {
  const CardLayout& layout = layoutOf(sizeType);
  return engine::assets().picture(blankOf(layout, containerType)).size() * layout.blankScale;
}

void Card::initView(CARD_CONTAINER_TYPE containerType) {
  const CardLayout& layout = layoutOf(sizeType_);
  setCascades(true);
  auto blank = sprite(blankOf(layout, containerType));
  setSize(blank->size() * layout.blankScale);
  blank_ = place(blank).scale(layout.blankScale).centeredIn(this);
  if (!layout.isSmall()) {
    auto mark = sprite(fmt::format("card_bottom_{}.png", layout.blankClass));
    bottomMark_ = place(mark).scale(layout.blankScale).hidden().centeredIn(this);
  }
  // What is no card, a joker of a plain face say, shows as a blank.
  if (card::id(seq_) == CARD_SMALL_JOKER || card::id(seq_) == CARD_BIG_JOKER)
    addJoker();
  else if (card::isPlainSuit(card::suit(seq_)) && card::face(seq_) <= FACE_A)
    addSuitAndFace();
}

void Card::addSuitAndFace() {
  const CardLayout& layout = layoutOf(sizeType_);
  const CARD_SUIT suit = card::suit(seq_);
  addPart(this, fmt::format("card_suit_{}_big.png", suit), layout.bigSuit);
  addPart(this, fmt::format("card_suit_{}_tiny.png", suit), layout.tinySuit);
  // The suit's parity picks one of two face pictures, so suits 0 and 2 share one and 1 and 3 the
  // other.
  addPart(this, fmt::format("card_face_{}_{}.png", card::face(seq_), suit % 2), layout.face);
  if (card::isTrump(seq_)) addTrumpMarks();
}

void Card::addJoker() {
  const CardLayout& layout = layoutOf(sizeType_);
  const CARD_SUIT suit = card::suit(seq_);
  // The middle picture takes the big suit's scale, which is 0 in small layouts, so small jokers
  // show the face alone.
  addPart(this, fmt::format("card_suit_{}.png", suit), {size().center(), layout.bigSuit.scale});
  addPart(this, fmt::format("card_face_{}_{}{}.png", card::face(seq_), suit % 2, layout.isSmall() ? "_tiny" : ""),
          {{layout.jokerFace.at.x, height() / 2}, layout.jokerFace.scale});
}

int Card::trumpMarksOf(int seq) {
  // The same cases in which `initView` adds a suit and face. Jokers and blanks give 0, the value
  // that `trumpMarks_` keeps when no marks are added, so `isAsMade` can compare the two for every
  // card.
  const bool faced = card::isPlainSuit(card::suit(seq)) && card::face(seq) <= FACE_A &&
                     card::id(seq) != CARD_SMALL_JOKER && card::id(seq) != CARD_BIG_JOKER;
  if (!faced || !card::isTrump(seq)) return 0;
  return card::face(seq) == hand().getMainFace() && card::suit(seq) == hand().getMainSuit() ? 2 : 1;
}

/// One star for a trump, two for the level card of the trump suit.
void Card::addTrumpMarks() {
  const CardLayout& layout = layoutOf(sizeType_);
  trumpMarks_ = trumpMarksOf(seq_);
  addPart(this, "card_icon_main.png", layout.trumpMark);
  if (trumpMarks_ == 2)
    addPart(this, "card_icon_main.png", {{layout.trumpMark.at.x, layout.secondTrumpMarkY}, layout.trumpMark.scale});
}

// The paper is reported before the card itself is drawn, so that it hides only what came earlier.
void Card::paintTree(DrawList& list, const Pen& pen) {
  // Nothing drawn before under the paper shows.
  if (const Rect paper = opaquePaper(pen); paper.width > 0 && paper.height > 0) list.hideUnder(paper);
  // Where the list keeps what it draws, that was found just before.
  const Rect hidden = list.drawsWhole() ? hiddenByNext(pen) : drawnBeside();
  if (hidden.width <= 0 || hidden.height <= 0) return Node::paintTree(list, pen);
  list.cover(hidden, [&] { Node::paintTree(list, pen); });
}

// Gives a rectangle only if the paper is certain to hide what is below: shown, fully opaque at
// every level and not blended additively. An empty result merely costs extra drawing, whereas one
// too large would leave holes in the picture.
Rect Card::opaquePaper(const Pen& pen) const {
  // Only the large card's paper fills its whole box.
  if (sizeType_ != SIZETYPE::Large || !blank_ || !blank_->picture() || !blank_->isVisible() ||
      blank_->opacity() < 255 || opacity() < 255 || pen.inherited.a < 255 || pen.additive)
    return {};
  const Transform& map = pen.transform;
  // A turned or skewed card does not map to an upright rectangle, so it claims nothing.
  if (map.xAxis.y != 0 || map.yAxis.x != 0) return {};
  return map(Rect(PAPER_INSET_X, PAPER_INSET_Y, width() - 2 * PAPER_INSET_X, height() - 2 * PAPER_INSET_Y));
}

Rect Card::hiddenByNext(const Pen& pen) const {
  // Only the large card's paper fills its whole box.
  if (!next_ || sizeType_ != SIZETYPE::Large || next_->sizeType_ != SIZETYPE::Large) return {};
  // Drawn later, opaque and level, at the same scale, unturned.
  const Card& next = *next_;
  const Transform mine = toParent(), theirs = next.toParent();
  if (!parent() || next.parent() != parent()) return {};
  const auto& siblings = parent()->children();
  const auto place = [&](const Node* node) { return std::ranges::find(siblings, node, &RefPtr<Node>::get); };
  // The next card hides something only if it is drawn later, which the order among the siblings
  // tells. Both must also have the same size and the same unturned axes, so that one offset
  // describes how they lie.
  if (place(&next) < place(this) || !next.isVisible() || next.opacity() < 255 || pen.inherited.a < 255 ||
      size() != next.size() || mine.xAxis != theirs.xAxis || mine.yAxis != theirs.yAxis || mine.xAxis.y != 0 ||
      mine.yAxis.x != 0)
    return {};
  // The offset is in this card's own units. With the next card 40 to the right, the hidden part
  // starts at 40 + 12 = 52: the strip in sight plus the next card's inset, where its corners and
  // shadow let this one show through.
  const Point offset = mine.inverse()(theirs.origin);
  // A raised card is no longer level with its neighbour, and then the whole of the lower one is
  // drawn.
  if (offset.y != 0 || offset.x <= 0) return {};
  return pen.transform(
      Rect(offset.x + PAPER_INSET_X, PAPER_INSET_Y, width() - 2 * PAPER_INSET_X, height() - 2 * PAPER_INSET_Y));
}

// Position, z, row height, target and strip width are not compared, so whoever reuses the card
// must set those that matter. The last test catches a trump suit told since: a card made with no
// mark that would now get one is refused.
bool Card::isAsMade() const {
  return !touchable_ && !mustPlay_ && !tractorMark_ && !next_ && (!bottomMark_ || !bottomMark_->isVisible()) &&
         children().size() == madeChildren_ && !hasActions() && isVisible() && color() == Color::White &&
         opacity() == 255 && look() == Look::Normal && scaleX() == 1 && scaleY() == 1 && rotation() == 0 &&
         anchor() == Point() && trumpMarks_ == trumpMarksOf(seq_);
}

// For other sizes the call is ignored, as they have no touch listener.
void Card::setTouchable(bool touchable) {
  if (sizeType_ == SIZETYPE::Large) touchable_ = touchable;
}

// Small cards have no such mark, and the call does nothing for them.
void Card::setBottom() {
  if (bottomMark_) bottomMark_->setVisible(true);
}

void Card::obtainBottomAnimation(float x, float y, float rise, float delay) {
  setPosition(x, y + rise);
  run(act::after(delay, act::moveTo(0.1, {x, y})));
}

// A band already there is kept, whatever the new width; `clearTractorShow` must come first to
// change it. The band is 6 narrower than `width` and hangs from its right end: width 100 and right
// 80 cover from -14 to 80, over the cards to the left.
void Card::showTractor(int width, int right) {
  if (tractorMark_) return;
  auto band = nineSlice("common/bg_tractor_show.png", {width - 6, 28}, {10, 10, 1, 1});
  tractorMark_ = place(band).anchor(Anchor::BottomRight).at(right, 2).in(this);
  place(sprite("txt/txt_tractor_show.png")).centeredIn(band);
}

void Card::clearTractorShow() {
  if (tractorMark_) tractorMark_->remove();
  // Letting go of the band allows `showTractor` to make another, and `isAsMade` to hold again.
  tractorMark_.reset();
}

// The card's own mark is not enough: it is held only while the hand's must-follow flag is set too.
bool Card::isHeldUp() const { return mustPlay_ && hand().getMustFollow(); }

bool Card::onTouchBegan(const Touch& touch) {
  // Returning false declines the touch, so no selection starts from this card.
  if (hand().getOnlyFollow() || !touchable_ || !isShown() || !covers(touch.location)) return false;
  if (isHeldUp()) {
    dispatchEvent(NTF_CHANGE_TIP, {TIP_MUST_FOLLOW, true});
    return false;
  }
  // Given in the parent's space, so that points reported by different cards of one row can be
  // compared. Only the start carries the row's height.
  CardTouch start = locationIn(parent(), touch);
  start.initY = static_cast<float>(initY_);
  dispatchEvent(NTF_CARD_SELECT_START, start);
  return true;
}

// The rules are asked again here and at the end, as the model's flags may change while the finger
// is down.
void Card::onTouchMoved(const Touch& touch) {
  if (!hand().getOnlyFollow() && !isHeldUp()) dispatchEvent(NTF_CARD_SELECT_UPDATE, locationIn(parent(), touch));
}

void Card::onTouchEnded(const Touch& touch) {
  if (!hand().getOnlyFollow() && !isHeldUp()) dispatchEvent(NTF_CARD_SELECT_END, locationIn(parent(), touch));
}
