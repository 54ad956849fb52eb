/*
 * Plays the table's passing animations: points, multiples, payments, card flights and the match
 * banner. A method builds a node, places it from design or seat coordinates scaled to the device,
 * and runs a sequence that mostly ends by removing the node. Holder groups keep the kinds apart,
 * so emptying one stops the older animation of that kind and leaves the others running. Four kinds
 * start from events subscribed in `onEnter`, the rest from direct calls. Two sequences also drive
 * the game on: the river exchange reports its end by an event, and the match banner leads to the
 * waiting or ranking layer.
 */
#include "Table/Widgets/Tips/GameActionLayer.h"

#include <fmt/format.h>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RoomModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Seats.h"
#include "Table/Widgets/Tips/RandMainFaceLayer.h"
#include "Table/Widgets/Tips/Row.h"
#include "UI/Numbers/Num.h"

using namespace engine;
using util::MusicUtil::PlayEffectMusic;

namespace {

constexpr int RIVER_CARDS = 5, ONE_DECK_BOTTOM = 6;

// Positions stretch separately along both axes, while sizes use the single `fitScale()`, so
// pictures keep their proportions.
Point onTable(float designX, float designY) { return {designX * device().scaleX, designY * device().scaleY}; }
Point seatPlace(ViewSeat viewSeat) { return game::GameConfig::get().posRoleGames[slotOf(viewSeat)]; }
/// The bust's word stands between the partner's cards and the own, small enough for the room between them, so that
/// both rows stay in sight.
constexpr float BROKEN_SCALE = 0.6f;
/// The points won grow to so much of their size, in so many seconds, before they fly to the score.
constexpr float POINTS_GROWTH = 1.5f, POINTS_GROWING = 0.2f;
constexpr char POINTS_STYLE[] = "txt/fnt_yellow_13.fnt";
// With all scales at 1, the partner's seat at y 600 and the own at 60, the edges are 600 - 172 =
// 428 and 60 + 280 + 35 = 375, which gives 401.5.
Point betweenPartnerAndOwnCards() {
  // The lower edge of the partner's cards and the upper edge of the own, from their seats.
  const float partnerCards = seatPlace(ViewSeat::Partner).y - 172 * fitScale();
  const float ownCards = seatPlace(ViewSeat::Self).y + 280 * device().scaleY + 35 * fitScale();
  return {device().center.x, (partnerCards + ownCards) / 2};
}

/// Between the partner's cards and the messages over the own hand, where the points of a trick cover no seat's cards
/// however long the plays, nor a message.
Point pointsSpot() {
  // For example, with a height of 720, a scale of 1 and the partner's seat at y 600, the messages
  // reach up to 720 * 0.52 + 15 = 389.4 and the cards down to 428, so the points stand at 408.7.
  constexpr float HAND_MESSAGE_Y = 0.52f, HAND_MESSAGE_HALF_HEIGHT = 15;
  const float partnerCards = seatPlace(ViewSeat::Partner).y - 172 * fitScale();
  const float messages = device().height * HAND_MESSAGE_Y + HAND_MESSAGE_HALF_HEIGHT * fitScale();
  return {device().center.x, (partnerCards + messages) / 2};
}

/// A new multiple shows up left of the middle, clear of the declared cards of every seat, and flies down to the
/// multiple in the bar.
constexpr float MULTIPLE_X = 400;

RefPtr<Sprite> cardBack() { return place(sprite("card_back_1.png")).scale(fitScale()).get(); }

// `scale` is relative to `fitScale()`, so callers pass the size they want in the design and must
// not multiply it themselves.
Action flyTo(float seconds, Point position, float scale) {
  return act::spawn(act::moveTo(seconds, position), act::scaleTo(seconds, scale * fitScale()));
}

// Only a gain gets a plus sign and yellow digits. A loss brings its own minus from the number, and
// 0 shows as a blue 0.
RefPtr<Num> signedDigits(std::int64_t change) {
  return change > 0 ? create<Num>(fmt::format("+{}", change), "num/num_score_yellow_%c.png")
                    : create<Num>(std::to_string(change), "num/num_score_blue_%c.png");
}

/// Plays a movement once, in place of whatever the holder shows.
Animation* playOnce(Node* holder, std::string_view file, std::string_view movement, Point position) {
  // The animation removes itself when it completes, so the returned pointer is meant for
  // adjustments right after the call and must not be kept.
  holder->removeChildren();
  Animation* animation = place(create<Animation>(file)).at(position).scale(fitScale()).in(holder);
  animation->onComplete([animation] { animation->remove(); });
  animation->play(movement, Animation::Looping::Once);
  return animation;
}

/// The way of the river card `index` from its pile to the giver's partner.
Action riverFlight(const ZZRIVERACTION& exchange, int index) {
  // The cards fan out 30 units apart, to the left for the right seat so that they open towards the
  // table. At scale 1, card 4 moves by 120, or by -120 from the right seat.
  const Point spread{30 * fitScale() * index * (exchange.fromSeat == ViewSeat::Right ? -1 : 1), 0};
  const Action fanOut = act::eased(ease::backOut, act::moveBy(0.2, spread));
  // Between the own seat and the partner the cards travel fanned out, the lower index first. The
  // closing delay takes back the lag, so a card needs 0.2 + 0.8 + 0.4 + 0.5 = 1.9 seconds whatever
  // its index.
  if (exchange.fromSeat == ViewSeat::Self || exchange.fromSeat == ViewSeat::Partner) {
    const float lag = index / 30.f;
    return act::sequence(fanOut, act::delay(0.8f + lag),
                         act::eased(ease::backOut, act::moveTo(0.4, exchange.to + spread)), act::delay(0.5f - lag));
  }
  // From a side seat the cards gather in one spot and fan out again there. The highest index
  // leaves first: card 4 lags 1/15 of a second, card 0 lags 5/15. All take 2 seconds in total. The
  // lag has to stay below 0.5, or the closing delay would turn negative.
  const float lag = (RIVER_CARDS - index) / 15.f;
  return act::sequence(fanOut, act::delay(0.8f + lag), act::eased(ease::expoIn, act::moveTo(0.3, exchange.to)), fanOut,
                       act::delay(0.5f - lag));
}

// Entry 0 is taken as the own result, and without it nothing happens. `isOut` reads against its
// name: 0 means eliminated and 1 means going on. The channel and the match model are cleaned up
// before the ranking is asked for.
void goOnInMatch(const ZZGAMERESULT& result) {
  constexpr int ELIMINATED = 0, GOES_ON = 1;
  const auto own = result.items.find(0);
  if (own == result.items.end()) return;
  if (own->second.isOut == ELIMINATED) {
    models().getOnlineModel()->destoryMatchChannel();
    models().getMatchModel()->reset();
    dispatchEvent(EVT_CLOSE_MATCH_WAITING_LAYER);
    dispatchEvent(EVT_CREATE_USERS_RANK_RESULT_LAYER);
  } else if (own->second.isOut == GOES_ON && models().getMatchModel()->getInMatch()) {
    dispatchEvent(EVT_OPEN_MATCH_WAITING_LAYER);
  }
}

}  // namespace

// Children are added in drawing order, so the tractor's holder lies above the other holders and
// the face layer. Nodes added straight to this layer later come above them all.
GameActionLayer::GameActionLayer(const TableMode& mode) : mode_(mode) {
  for (Node** holder : {&scoreNode_, &brokenNode_, &multipleNode_, &resultNode_, &matchResultNode_, &cardsNode_})
    *holder = place(group()).in(this);
  add(create<RandMainFaceLayer>());
  tractorNode_ = place(group()).in(this);
}

void GameActionLayer::onEnter() {
  // The points won come up in the middle of a hand: their glyphs are drawn ahead, at their own size, at the size
  // they first have in their growth, which they keep until it holds still, and at the size they hold at.
  const float scale = scoreNode_->worldTransform().largestScale() * fitScale();
  // This label never enters the scene; it only carries the style for which the glyphs are drawn.
  const RefPtr<Label> points = styledLabel("", POINTS_STYLE);
  points->drawAhead("+0123456789分", scale);
  // The size after the first frame of growth. If a frame lasts 1/60 second, that is 1 + 0.5 / 60 /
  // 0.2, about 1.042 times the base scale. It has to follow `onScoreAction` when the growth there
  // changes.
  points->drawAhead("+0123456789分", scale * (1 + (POINTS_GROWTH - 1) * Director::FRAME_SECONDS / POINTS_GROWING));
  points->drawAhead("+0123456789分", scale * POINTS_GROWTH);
  addEventListener(NTF_SCORE_BREAK, &GameActionLayer::showBroken);
  addEventListener(NTF_THROWFAIL_MONEY, &GameActionLayer::showBeanChangeAnimation);
  addEventListener(NTF_SHOW_CARD_TO_BOTTOM, &GameActionLayer::showCardsToBottom);
  addEventListener(NTF_FIVECARDS_EXCHANGE_ACTION, &GameActionLayer::showFiveCardsExchange);
}

// Unscheduling keeps the delayed sound of a multiple from playing after the layer has left.
void GameActionLayer::onExit() {
  removeAllEventListeners();
  unscheduleAll();
}

// Gains are written as text, while 0 and losses use picture digits followed by a word picture. The
// points grow for 0.2 seconds, hold for 0.3 and fly for 0.4 while shrinking to 0.8 of their size.
void GameActionLayer::onScoreAction(int points) {
  scoreNode_->removeChildren();
  const RefPtr<Node> text = points > 0 ? RefPtr<Node>(styledLabel(fmt::format("+{}分", points), POINTS_STYLE))
                                       : inRow({create<Num>(std::to_string(points), "num/num_action_score_blue_%c.png"),
                                                sprite("txt/txt_blue_single_score.png")},
                                               2);
  place(text)
      .anchor(Anchor::Center)
      .at(pointsSpot())
      .scale(fitScale())
      .run(act::sequence(act::scaleTo(POINTS_GROWING, fitScale() * POINTS_GROWTH), act::delay(0.3),
                         flyTo(0.4, onTable(251, 661), 0.8), act::removeSelf()))
      .in(scoreNode_);
}

// A multiple of 1 or less only clears what is shown and cancels a sound still due. The number
// grows for 0.3 seconds, waits 1 and flies 0.5, so it lands after 1.8 seconds and the sound
// follows at 2.
void GameActionLayer::showMultipleInGame(int multiple) {
  multipleNode_->removeChildren();
  unschedule(&GameActionLayer::playMultipleSound);
  if (multiple <= 1) return;
  const float fit = fitScale();
  const Point start = onTable(MULTIPLE_X, 510);
  place(create<Num>(fmt::format("x{}", multiple), "num/num_multiple_yellow_%c.png"))
      .anchor(Anchor::Center)
      .at(start)
      .scale(fit * 0.1f)
      .run(act::sequence(act::scaleTo(0.3, fit), act::delay(1),
                         act::spawn(act::moveTo(0.5, {672 * device().scaleX, 48 * fit}), act::scaleTo(0.3, fit * 0.2f)),
                         act::removeSelf()))
      .in(multipleNode_);
  scheduleOnce(&GameActionLayer::playMultipleSound, 2);
}

void GameActionLayer::playMultipleSound() { PlayEffectMusic("music/sfx_main_double.mp3"); }

// `playOnce` sets the plain fitting scale, which is then replaced by the smaller one for this gap.
void GameActionLayer::showBroken(bool ownBank) {
  PlayEffectMusic(ownBank ? "music/sfx_be_broken.mp3" : "music/sfx_broken.mp3");
  playOnce(brokenNode_, "action/Ani_pm_puo.ExportJson", ownBank ? "Ani_puo_silver" : "Ani_puo_yellow",
           betweenPartnerAndOwnCards())
      ->setScale(fitScale() * BROKEN_SCALE);
}

void GameActionLayer::onTractorAnimaation() {
  playOnce(tractorNode_, "action/tuolaji.json", "animation", onTable(640, 240))->setSpeed(0.8f);
}

void GameActionLayer::showBeanChangeAnimation(const ZZTHROWFAILMONEY& payment) {
  if (!isSeat(payment.fromSeat) || !isSeat(payment.toSeat)) return;
  const auto amount = create<Num>(std::to_string(payment.makeUp), "num/num_action_score_yellow_%c.png");
  amount->setScale(0.85f);
  place(inRow({sprite("icon/icon_money_small.png"), amount}))
      .anchor(Anchor::Center)
      .at(seatPlace(payment.fromSeat))
      .scale(fitScale() * 0.5f)
      .opacity(0)
      .run(act::sequence(act::delay(0.5), act::fadeIn(0.2), act::eased(ease::expoOut, flyTo(0.6, device().center, 1.2)),
                         act::delay(0.3), act::eased(ease::expoOut, flyTo(0.6, seatPlace(payment.toSeat), 0.5)),
                         act::fadeOut(0.2), act::removeSelf()))
      .in(this);
}

void GameActionLayer::onResultMoneyChange(ViewSeat viewSeat, std::int64_t money) {
  const char* icon = mode_.countsPoints ? "icon/icon_point_small.png" : "icon/icon_money_small.png";
  showResultChange(viewSeat, inRow({sprite(icon), signedDigits(money)}));
}

void GameActionLayer::onResultExpChange(ViewSeat viewSeat, int experience) {
  showResultChange(viewSeat, signedDigits(experience));
}

// Nothing is cleared here, so money and experience of several seats can stand together in
// `resultNode_` until they run out or `clear` is called.
void GameActionLayer::showResultChange(ViewSeat viewSeat, Node* change) {
  if (!isSeat(viewSeat)) return;
  // The top seat has no room above it.
  const Point rise{0, 50 * fitScale()};
  // The partner's change starts 50 units below the seat and ends on it; the others start on the
  // seat and end 50 above.
  const Point start = viewSeat == ViewSeat::Partner ? seatPlace(viewSeat) - rise : seatPlace(viewSeat);
  const auto bob = [](float seconds, float distance) { return act::moveBy(seconds, {0, distance}); };
  // The right seat anchors at its right edge, so a long number grows towards the table. The bobs
  // of -2, 4, -4 and 2 add up to 0, which leaves the change where it rose to.
  place(change)
      .anchor(viewSeat == ViewSeat::Right ? Anchor::BottomRight : Anchor::BottomLeft)
      .scale(fitScale())
      .at(start)
      .run(act::sequence(act::eased(ease::in(0.2f), act::moveTo(0.2, start + rise)), bob(0.15, -2), bob(0.3, 4),
                         bob(0.3, -4), bob(0.15, 2), act::delay(3.5), act::removeSelf()))
      .in(resultNode_);
}

void GameActionLayer::onShowPrivyId() {
  // Cascading makes the fade reach the caption and the number too. Their positions are in the
  // plate's own units, 100 being half its width of 200.
  Node* plate = place(nineSlice("bg/bg_prompt.png", {200, 140}))
                    .at(onTable(640, 458))
                    .scale(fitScale())
                    .cascading()
                    .run(act::sequence(act::delay(2), act::fadeOut(0.5), act::removeSelf()))
                    .in(this);
  place(label("房间号", 32)).at(100, 96).in(plate);
  place(create<Num>(std::to_string(models().getPrivyModel()->getPrivyId()), "num/num_face_yellow_%c.png"))
      .anchor(Anchor::Center)
      .at(100, 42)
      .in(plate);
}

// The cards of one exchange all take equally long, so the last one alone reports the end for all
// five. The others get an empty call in that place of the sequence.
void GameActionLayer::showFiveCardsExchange(const ZZRIVERACTION& exchange) {
  const auto showFiveCardsExchangeEnd = [seat = exchange.toSeat] {
    dispatchEvent(NTF_FIVECARDS_EXCHANGE_ACTION_END, seat);
  };
  for (int i = 0; i < RIVER_CARDS; ++i) {
    const Action arrival = i == RIVER_CARDS - 1 ? Action(showFiveCardsExchangeEnd) : act::call({});
    place(cardBack())
        .at(exchange.from + Point(3 * fitScale() * i, 0))
        .run(act::sequence(riverFlight(exchange, i), arrival, act::removeSelf()))
        .in(cardsNode_);
  }
}

// The cards start 0.05 seconds apart. The sixth leaves after 0.25 seconds and is gone after 0.25 +
// 0.7 + 0.2 = 1.15.
void GameActionLayer::showCardsToBottom(const CardsToBottom& way) {
  cardsNode_->removeChildren();
  const Point destination{way.destinationX, way.destinationY};
  for (int i = 0; i < ONE_DECK_BOTTOM; ++i) {
    place(cardBack())
        .at(way.originX, way.originY)
        .run(act::sequence(act::delay(0.05f * i), flyTo(0.7, destination, 0.3), act::delay(0.2), act::removeSelf()))
        .in(cardsNode_);
  }
}

void GameActionLayer::onMatchResultAction() {
  const ZZGAMERESULT result = models().getGameModel()->getGameResult();
  // The banker's side is the own one for even seats. With the banker in seat 2, `bankerLost` 0 is
  // a win; with the banker in seat 3, `bankerLost` 1 is.
  const bool won = result.bankerLost == (result.bankerSeat % 2 == 0 ? 0 : 1);
  clearResult();
  PlayEffectMusic(won ? "music/sfx_win.mp3" : "music/sfx_lose.mp3");
  models().getGameModel()->setProcess(PROCESS::None);
  matchResultNode_->add(create<ColorLayer>(Color(0, 0, 0, 147)));
  // The banner does not remove itself: after 1.4 seconds the closing step empties the holder,
  // taking the dark layer along, and then goes on in the match. It works on its own copy of the
  // result, so later changes in the game model do not matter.
  place(sprite(won ? "txt/txt_win.png" : "txt/txt_lose.png"))
      .at(device().center.x, device().height * 0.75f)
      .scale(fitScale() * 0.3f)
      .run(act::sequence(flyTo(0.4, device().center, 1.2), act::delay(1),
                         [this, result] {
                           clearResult();
                           goOnInMatch(result);
                         }))
      .in(matchResultNode_);
}

void GameActionLayer::clearResult() { matchResultNode_->removeChildren(); }
