/*
 * Shows the bottom in two layers that work apart: loose cards in backHolder_, tracked by backs_,
 * and a face-up row with its points in centre_. Events and the one-deck methods lay the loose
 * cards and move them with animateBacks, which counts arrivals in moving_. Flights to and from
 * seats wait in flights_ until that count is zero, so a flight never starts while cards are still
 * moving. Whether the bottom counts as lying in the middle is a flag in the remote model, which
 * several methods check before they act.
 */
#include "Table/Widgets/Cards/EightBottomCards.h"

#include <fmt/format.h>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Rules/Cards/RuleDeal.h"
#include "Table/Widgets/Cards/CardSet.h"
#include "UI/Numbers/Num.h"

using namespace engine;

namespace {

constexpr float SPACING = 40;
constexpr float VANISHED = 0.01;

Point middle() { return {device().center.x, device().scaleY * 430}; }
// clearBacks does not touch this flag, so whoever removes the cards for good must also reset it,
// as onStart does.
void setInMiddle(bool inMiddle) { models().getRemoteModel()->setCenter(inMiddle); }
bool liesInMiddle() { return models().getRemoteModel()->getCenter(); }

/// From the middle of a row of `count` cards to the middle of one of them.
Point offsetInRow(int index, int count) { return {(index - (count - 1) / 2.f) * SPACING, 0}; }

// Must agree with the wait and move time in fanTo: card 7 waits 0.2 s and moves for 0.7 s, so it
// arrives after 0.9 s.
float fanSeconds(int index) { return 0.2f + index * 0.1f; }

/// A card's way from the pile at the left end of the row to its own place.
Action fanTo(int index, Point slot) {
  return act::eased(ease::expoOut, act::after(0.2, act::moveTo(index * 0.1f, slot)));
}

Action gatherTo(int index, Point pile) { return act::after(0.1, act::moveTo(index * 0.05f, pile)); }

Action lift(float scale) { return act::moveBy(0.1, {0, 15 * scale}); }

/// Of the bottom's points, and of those shown as it is turned up.
constexpr float POINTS_SIZE = 26, SHOWN_POINTS_SIZE = 28;

/// Adds a band with the bottom's points over the foot of a row, and returns the text.
Label* addPoints(Node* parent, Size row, int score, float fontSize, Color color) {
  auto band = create<NineSlice>("common/bg_gradient_black.png");
  // Measured between centres, so the band's lower edge ends 1 above the row's. For a row 100 high
  // and a band 30 high, y is -34 and the band reaches down to -49, the row to -50.
  const Point position{0, (band->height() - row.height) / 2 + 1};
  place(band).size(row.width, band->height()).at(position).in(parent);
  return place(label(fmt::format("底牌 {} 分", score), fontSize, color)).at(position).in(parent);
}

// The node stays hidden for the delay, then appears at 1.5 times its size and shrinks to normal in
// 0.2 s. The caller still has to give it a position and a parent.
Placing<Node> stampedAfter(float seconds, Node* node) {
  return place(node).hidden().scale(1.5).run(act::sequence(act::delay(seconds), act::show(), act::scaleTo(0.2, 1)));
}

RefPtr<Node> multipleBadge(int multiple) {
  auto badge = sprite("game/icon_polygon_yellow.png");
  auto number = create<Num>(std::to_string(multiple), "num/num_digout_red_%c.png");
  auto unit = sprite("txt/txt_multiple.png");
  // Centres number, gap of 2 and unit as one group: in a badge 100 wide, a number of 30 and a unit
  // of 28 leave 20 on either side. The number is placed first because the unit's position is read
  // from its box.
  const float left = (badge->width() - number->width() - 2 - unit->width()) / 2;
  place(number).anchor(Anchor::Left).at(left, badge->height() / 2).in(badge);
  place(unit).anchor(Anchor::BottomLeft).at(number->box().right() + 2, number->box().y + 2).in(badge);
  return badge;
}

}  // namespace

// centre_ carries the screen position and scale, so its children use plain offsets around zero.
// backHolder_ has neither, which is why slot() and layCard apply middle() and fitScale()
// themselves.
EightBottomCards::EightBottomCards()
    : backHolder_(place(group()).in(this)), centre_(place(group()).scale(fitScale()).at(middle()).in(this)) {}

void EightBottomCards::onEnter() {
  addEventListener(NTF_BOTTOM_ANIMATION,
                   [this](const BottomFlight& flight) { requestFlight(flight.realSeat, flight.towardsSeat); });
  addEventListener(NTF_SHOW_BOTTOM_CARD, &EightBottomCards::showEightBackWithAnimation);
  addEventListener(NTF_SHOW_BOTTOM_CARD_STRAIGHT, &EightBottomCards::showEightBackCenterStraight);
  addEventListener(NTF_HIDE_BOTTOM_CARD, &EightBottomCards::hideEightBack);
  addEventListener(NTF_HIDE_SIX_BOTTOM_CARD, &EightBottomCards::hideSixBottomCard);
  // The bottom's points come up in the middle of a hand: their glyphs are drawn ahead.
  for (float size : {POINTS_SIZE, SHOWN_POINTS_SIZE})
    label("", size)->drawAhead("底牌 0123456789 分", centre_->worldTransform().largestScale());
}

void EightBottomCards::onExit() { removeAllEventListeners(); }

// Clearing the cards leaves the flag and shown_ as they were, so both are reset here; the first
// toggleEight of a hand then shows the bottom.
void EightBottomCards::onStart() {
  hideSixBottomCard();
  setInMiddle(false);
  shown_ = false;
}

void EightBottomCards::clear() {
  centre_->removeChildren();
  setVisible(true);
}

void EightBottomCards::hideSixBottomCard() {
  clear();
  clearBacks();
}

// The cards in the middle.

/// Whatever was still to happen to them is called off.
void EightBottomCards::clearBacks() {
  // Also cancels a pending turn-up, sweep or next flight, so anything scheduled for new cards must
  // be scheduled after they are laid. moving_ is reset by hand because otherwise only callbacks at
  // the end of the cards' actions lower it, and a leftover count would block flyNext.
  unscheduleAll();
  backHolder_->removeChildren();
  backs_.clear();
  flights_.clear();
  moving_ = 0;
}

// Gives the card no position: the caller follows with showEightBack, fanOut or a flight, which do.
void EightBottomCards::layCard(Node* card) {
  backs_.push_back(place(card).anchor(Anchor::Center).scale(fitScale()).in(backHolder_));
}

void EightBottomCards::layBacks() {
  clearBacks();
  for (int left = RuleDeal::bottomSize(models().getGameModel()->getPokerSet()); left > 0; --left)
    layCard(sprite("card_back_1.png"));
}

// Faces go into backs_ like backs do, in the order of the ids, so every movement works on them
// too.
void EightBottomCards::layFaces(const CardIds& ids) {
  clearBacks();
  for (int id : ids) layCard(create<Card>(id, Card::SIZETYPE::Middle));
}

// Depends on how many cards are laid. With eight, slot 0 is 140 left of the middle before scaling
// and slot 7 is 140 right of it.
Point EightBottomCards::slot(int index) const { return middle() + offsetInRow(index, std::ssize(backs_)) * fitScale(); }

void EightBottomCards::showEightBack() {
  // Restores scale and visibility as well as place, since a flight to a seat leaves the cards
  // there tiny and hidden.
  for (int i = 0; i < std::ssize(backs_); ++i) place(backs_[i]).at(slot(i)).scale(fitScale()).visible(true);
}

void EightBottomCards::showEightBackWithAnimation() {
  if (liesInMiddle()) return;
  layBacks();
  fanOut();
  setInMiddle(true);
}

void EightBottomCards::showEightBackCenterStraight() {
  if (!backs_.empty()) return;
  layBacks();
  showEightBack();
  setInMiddle(true);
}

void EightBottomCards::hideEightBack() {
  for (Node* card : backs_) {
    card->stopActions();
    card->setVisible(false);
  }
  // The cards stay in backs_, only hidden, and a later flight reuses them. Stopping their actions
  // drops the arrival callbacks, so the count is cleared here.
  flights_.clear();
  moving_ = 0;
  setInMiddle(false);
}

void EightBottomCards::fanOut() {
  for (Node* card : backs_) card->setPosition(slot(0));
  animateBacks([this](int i) { return fanTo(i, slot(i)); });
}

/// A flight that is asked for meanwhile starts when the last card has arrived.
void EightBottomCards::animateBacks(const std::function<Action(int)>& actionOf) {
  // Set to the full number before the first action runs, so that only the last arrival brings it
  // to zero.
  moving_ = std::ssize(backs_);
  for (int i = 0; i < std::ssize(backs_); ++i) {
    backs_[i]->stopActions();
    backs_[i]->run(act::sequence(actionOf(i), [this] {
      // Scheduled rather than called, because flyNext may stop and replace the actions of the very
      // card whose callback is running.
      if (--moving_ == 0) scheduleOnce(&EightBottomCards::flyNext, 0);
    }));
  }
}

// Flights to and from a seat.

void EightBottomCards::requestFlight(int realSeat, bool toPlayer) {
  const ViewSeat seat = models().getTableModel()->getTopoSeat(realSeat);
  if (!isSeat(seat)) return;
  if (backs_.empty()) layBacks();
  flights_.push_back({toPlayer, game::GameConfig::get().posRoleGames[slotOf(seat)]});
  // Starts the flight at once if the cards are at rest; otherwise it stays queued and the last
  // arrival starts it.
  flyNext();
}

void EightBottomCards::flyNext() {
  if (moving_ > 0 || flights_.empty()) return;
  const Flight flight = flights_.front();
  flights_.pop_front();
  if (flight.toPlayer)
    flyToPlayer(flight.seat);
  else
    flyFromPlayer(flight.seat);
  // The flag changes when the flight starts, not when it lands.
  setInMiddle(!flight.toPlayer);
}

void EightBottomCards::flyToPlayer(Point seat) {
  showEightBack();
  animateBacks([&](int i) {
    // With eight cards the shared delay is 0.5 s: the last card reaches the pile after 0.45 s, the
    // first leaves at 0.6 s, and the others follow 0.05 s apart.
    return act::sequence(gatherTo(i, slot(0)), act::delay(backs_.size() * 0.05f + 0.1f),
                         act::spawn(act::moveTo(0.35, seat), act::scaleTo(0.35, VANISHED)), act::hide());
  });
}

void EightBottomCards::flyFromPlayer(Point seat) {
  for (Node* card : backs_) place(card).at(seat).scale(VANISHED).visible(true);
  animateBacks([this](int i) {
    // The second delay evens out the first, so that all cards leave the pile together: with eight,
    // at 0.75 s whatever the index.
    return act::sequence(act::delay(i * 0.05f), act::spawn(act::moveTo(0.35, slot(0)), act::scaleTo(0.35, fitScale())),
                         act::delay((backs_.size() - i) * 0.05f), act::moveTo(i * 0.1f, slot(i)));
  });
}

// One deck.

void EightBottomCards::showSix(const CardIds& ids, int markedId) {
  if (liesInMiddle()) return;
  showEightBackWithAnimation();
  // For six cards this is 1.7 s, one second after the last back has arrived. The ids are copied
  // because the caller's list may be gone by then.
  scheduleOnce("turnUp", fanSeconds(std::ssize(backs_) - 1) + 1,
               [this, ids, markedId] { showSixFront(ids, markedId); });
}

void EightBottomCards::showSixFront(CardIds ids, int markedId) {
  // hideEightBack drops the flag without cancelling the scheduled turn-up, so the check keeps a
  // hidden bottom from coming back.
  if (!liesInMiddle()) return;
  layFaces(ids);
  showEightBack();
  // A card's place in ids is also its place in backs_. The default of -1 is meant to match no
  // card, and then none is lifted.
  if (auto marked = std::ranges::find(ids, markedId); marked != ids.end())
    backs_[marked - ids.begin()]->run(act::after(0.9, lift(fitScale())));
}

void EightBottomCards::showCoverSix(const CardIds& ids) {
  clear();
  layFaces(ids);
  if (ids.empty()) return;
  const int banker = models().getGameModel()->getBankerCurr();
  if (banker == models().getTableModel()->getMyRealSeat())
    fanOut();
  else
    requestFlight(banker, false);
  scheduleOnce(&EightBottomCards::delayShowToBottom, 3);
}

void EightBottomCards::delayShowToBottom() {
  showEightBack();
  animateBacks([this](int i) { return gatherTo(i, slot(0)); });
  // Six cards need 0.1 + 5 * 0.05 = 0.35 s to gather, so the sweep begins as the last one reaches
  // the pile.
  scheduleOnce(&EightBottomCards::delayShowCardToBottom, 0.35);
}

void EightBottomCards::delayShowCardToBottom() {
  // Read before the cards are cleared, since slot() counts them: with six the pile is 100 left of
  // the middle before scaling, with none it would come out 20 to the right.
  const Point pile = slot(0);
  clearBacks();
  dispatchEvent(NTF_SHOW_CARD_TO_BOTTOM,
                {pile.x, pile.y, static_cast<float>(device().deviceWAdp - fitScale() * 134), fitScale() * 34});
}

// Face up.

void EightBottomCards::toggleEight(const CardIds& ids, int score) {
  clear();
  // Only this method and onStart change shown_, so clear and updateView do not affect what the
  // next toggle does.
  shown_ = !shown_;
  if (shown_) updateView(ids, score);
}

void EightBottomCards::updateView(const CardIds& ids, int score) {
  clear();
  if (ids.empty()) return;
  CardSet* row = place(create<CardSet>(Card::SIZETYPE::Middle)).anchor(Anchor::Center).in(centre_);
  row->updateSeqs(ids);
  addPoints(centre_, row->size(), score, POINTS_SIZE, {255, 228, 0});
}

void EightBottomCards::showEightWithAnimation(const CardIds& ids, int score, int multiple) {
  clear();
  if (ids.empty()) return;
  const int count = std::ssize(ids);
  Size row;
  for (int i = 0; i < count; ++i) {
    auto card = create<Card>(ids[i], Card::SIZETYPE::Middle);
    place(card).anchor(Anchor::Center).at(offsetInRow(0, count)).run(fanTo(i, offsetInRow(i, count))).in(centre_);
    // Starts after the last card has arrived, 1 s against 0.9 s for eight cards, so the lift does
    // not compete with the fan's own move. The scale is 1 because centre_ is already scaled.
    if (card::points(ids[i]) > 0) card->run(act::after(fanSeconds(count), lift(1)));
    row = {card->width() + SPACING * (count - 1), card->height()};
  }
  place(addPoints(centre_, row, score, SHOWN_POINTS_SIZE, {255, 210, 0})).opacity(0).run(act::fadeIn(0.5));
  addOutcome(row, multiple);
}

void EightBottomCards::addOutcome(Size row, int multiple) {
  const bool dugOut = multiple > 0;
  const bool defending = teamOf(models().getTableModel()->getTopoSeat(models().getGameModel()->getBankerCurr())) == 1;
  // The winning sound fits two cases: a defender whose side dug the bottom out, and the banker's
  // side when nobody did.
  util::MusicUtil::PlayEffectMusic(dugOut == defending ? "music/sfx_digout_win.mp3" : "music/sfx_digout_lose.mp3");

  const char* defendersVerdict = dugOut ? "game/icon_grab_succ.png" : "game/icon_grab_failer.png";
  const char* bankersVerdict = dugOut ? "game/icon_banker_failer.png" : "game/icon_banker_succ.png";
  // After a dig the verdict settles at 2.5 s, just as the multiple appears. It overlaps the row's
  // left edge by 4 and lies behind the cards.
  stampedAfter(dugOut ? 2.3f : 3.5f, sprite(defending ? defendersVerdict : bankersVerdict))
      .anchor(Anchor::Right)
      .at(4 - row.width / 2, 0)
      .z(-1)
      .in(centre_);
  if (dugOut) stampedAfter(2.5, multipleBadge(multiple)).at(row.width / 2, row.height / 2 - 10).in(centre_);
}
