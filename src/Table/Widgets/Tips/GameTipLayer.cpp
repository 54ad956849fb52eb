/*
 * Tells the player what the table is waiting for, with text tips and a clock placed beside whoever
 * has to act. `updateProcess` takes in a step, remembers it, places the clock through `clockPlace`
 * and then picks the tip. Tips of different kinds live in separate groups, so one replaces only
 * its own kind. The clock also depends on state that outlasts a step: the remembered step, the
 * plays shown, the dimming and the view of the last round. The wait for a table runs apart from
 * this, on its own one-second schedule.
 */
#include "Table/Widgets/Tips/GameTipLayer.h"

#include <fmt/format.h>

#include <numbers>

#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Names.h"
#include "Table/Widgets/Panels/AnimBanker.h"
#include "Table/Widgets/Panels/Clock.h"
#include "Table/Widgets/Panels/RoomTipLayer.h"
#include "Table/Widgets/Tips/Row.h"
#include "Table/Widgets/Tips/TickedTip.h"
#include "UI/Numbers/Num.h"

using namespace engine;
using game::GameConfig;

namespace {

// `STAYS` is a duration for `tip`: at 0 the tip fades in and remains until its layer is emptied.
constexpr float STAYS = 0, FADE = 0.2f;
constexpr float DEAL_TIP_SCALE = 0.78f;
constexpr int DIMMED = 80;
constexpr int WAITING_SECONDS = 30;
constexpr char DIGITS[] = "num/num_face_yellow_%c.png";

GameModel* gameModel() { return models().getGameModel(); }
bool isTrick(PROCESS process) { return process == PROCESS::Lead || process == PROCESS::Follow; }
Point middleAt(float designY) { return {device().center.x, designY * device().scaleY}; }
// Tips at this place are anchored at their left edge, hence the shift to the left of the middle.
Point dealTipPlace() { return middleAt(357) - Point(80 * fitScale(), 0); }
RefPtr<Label> tipText(std::string text) { return styledLabel(std::move(text), "txt/txt_game_tip.fnt"); }

// The fades come on top, so a tip for 3 seconds is gone after 3.4.
Action shownFor(float seconds) {
  return act::sequence(act::fadeIn(FADE), act::delay(seconds), act::fadeOut(FADE), act::removeSelf());
}

/// A layer has one tip at a time.
void tip(Node* node, float seconds, Point position, Node* layer) {
  // The layer is emptied even for a null node, so passing none just takes the old tip away.
  layer->removeChildren();
  if (!node) return;
  // The node's own scale is multiplied and not replaced, so a caller can make a tip smaller
  // beforehand, as `announceDeal` does.
  place(node)
      .scale(node->scaleX() * fitScale())
      .cascading()
      .at(position)
      .opacity(0)
      .run(seconds > 0 ? shownFor(seconds) : act::fadeIn(FADE))
      .in(layer);
}

// Negative seconds mean that there is no time limit to show; 0 still gets a countdown.
RefPtr<Node> withCountdown(const char* text, int seconds) {
  if (seconds < 0) return tipText(text);
  return place(create<TickedTip>(seconds, tipText(text))).anchor(Anchor::Center).get();
}

/// Goes round once in `seconds` at the usual frame rate, by one step a frame.
Action CircleBy(float seconds, Point center, float radius) {
  // At 1/60 second a frame and 0.5 seconds a turn, the step is 2π / 30, about 0.21 radians. The
  // progress passed in is ignored, so slower frames make a slower turn. With sine for x and cosine
  // for y the way starts at the top and runs clockwise.
  const float step = 2 * std::numbers::pi_v<float> * Director::FRAME_SECONDS / seconds;
  return {seconds, [=](Node& node) -> Action::Step {
            return [=, &node, angle = 0.f](float) mutable {
              angle += step;
              node.setPosition(center + Point(std::sin(angle), std::cos(angle)) * radius);
            };
          }};
}

/// Half the clock's width and a little room, in design points.
constexpr float CLOCK_HALF_WIDTH = 50;

// `posLocalCoverY` is used as it stands, whereas the height for one deck is a design value that
// still has to be scaled.
Point buryingClockPlace() {
  return {730 * device().scaleX,
          gameModel()->getPokerSet() == card::kOneDeck ? 424 * device().scaleY : GameConfig::get().posLocalCoverY};
}

/// Right of the play button, where the own cards of the last trick leave it in sight.
Point besidePlayButton(Point atSeat) { return {device().center.x + 316 * fitScale(), atSeat.y}; }

/// Beside the cards that another seat played in the last trick, on the side of the table's middle.
Point besidePlayedCards(ViewSeat seat, Point atSeat, Rect played) {
  // The clock moves only as far as the cards push it. At scale 1, with the right seat's clock at x
  // 900 and its cards beginning at 880, it goes to 880 - 50 = 830; with cards beginning at 1000 it
  // stays at 900. Left and top seats mirror this with the cards' right edge.
  const float half = CLOCK_HALF_WIDTH * fitScale();
  if (seat == ViewSeat::Right) return {std::min(atSeat.x, played.x - half), atSeat.y};
  return {std::max(atSeat.x, played.right() + half), atSeat.y};
}

/// Nothing for a step without a clock.
std::optional<Point> clockPlace(const ZZPROCESS& step, const TableMode& mode, bool ownPlayShown,
                                std::optional<Rect> seatPlayBox = {}) {
  if (!isSeat(step.seatId)) return {};
  const GameConfig& table = GameConfig::get();
  const Point atSeat = table.posClockGames[slotOf(step.seatId)];
  // Gives a place only when the step is the own one. Followed by `value_or(atSeat)` the other
  // seats still get a clock; without it they get none.
  const auto ifOwn = [&](Point at) { return step.seatId == ViewSeat::Self ? std::optional(at) : std::nullopt; };
  switch (step.process) {
    case PROCESS::Joined: {
      if (!mode.readyClock) return {};
      // A start button that stands alone fills the middle, where the own clock would cover its caption.
      const bool aloneStart = mode.stakeFloats(models().getRoomModel()->getCurrentRoomInfo()) || !mode.changesTable;
      return aloneStart ? table.posLocalStart : atSeat;
    }
    case PROCESS::Main:
    case PROCESS::BottomUp:
      return ifOwn(table.posLocalMain).value_or(atSeat);
    // While another seat buries there is no clock, and the waiting tip counts down instead.
    case PROCESS::Cover:
      return ifOwn(buryingClockPlace());
    case PROCESS::BottomUpCover:
      return ifOwn({730 * device().scaleX, 515 * device().scaleY});
    case PROCESS::River:
      return ifOwn(atSeat);
    case PROCESS::Lead:
    case PROCESS::Follow:
      // The own clock steps aside only when the own last play is on view; another seat's clock
      // only when the box of its cards is known.
      if (step.seatId == ViewSeat::Self) return ownPlayShown ? besidePlayButton(atSeat) : atSeat;
      return seatPlayBox ? besidePlayedCards(step.seatId, atSeat, *seatPlayBox) : atSeat;
    default:
      return {};
  }
}

ViewSeat bankerViewSeat() { return models().getTableModel()->getTopoSeat(gameModel()->getBankerCurr()); }

// Without a main face there is nothing to announce and the result is null. When the bank is up for
// grabs, a fixed word stands in for the banker's seat, and an empty seat name leaves the banker
// out.
RefPtr<Node> getDealTip(bool namesBanker) {
  if (gameModel()->getMainFace() == FACE_NONE) return nullptr;
  std::vector<RefPtr<Node>> pieces{tipText("本局打"), create<Num>(gameModel()->getMainFace(), DIGITS)};
  if (namesBanker) {
    const char* banker =
        gameModel()->isGrabBank() ? "抢主" : game::nameAt(game::VIEW_SEAT_NAMES, slotOf(bankerViewSeat()));
    if (*banker) pieces.push_back(tipText(fmt::format("{}坐庄", banker)));
  }
  return inRow(pieces, 3);
}

// Type 2 counts games and any other type runs up to an end face. With 8 games in all and face 5
// the row reads 连打8局，本局打5.
RefPtr<Node> getOneByOneDealTip() {
  constexpr int FOR_SO_MANY_GAMES = 2;
  const ZZONEBYONESCHEDULE schedule = gameModel()->getOneByOneSchedule();
  if (schedule.beginFace == FACE_NONE) return nullptr;
  const auto level = create<Num>(gameModel()->getMainFace(), DIGITS);
  if (schedule.oneByOneType == FOR_SO_MANY_GAMES)
    return inRow(
        {tipText("连打"), create<Num>(std::to_string(schedule.totalGames), DIGITS), tipText("局，本局打"), level});
  return inRow({tipText("连打过"), create<Num>(schedule.endFace, DIGITS), tipText("，本局打"), level});
}

// The first game in a row, with a count of 1, stays silent; the notice starts at 2. Local tables
// and one-by-one rooms do not get it.
void checkContinueTip(bool local) {
  if (local || gameModel()->getContinueNum() <= 1 || models().getRoomModel()->isOneByOne()) return;
  dispatchEvent(NTF_TASK_FINISH, {"没有玩家离开，继续连打", 3, ""});
}

}  // namespace

GameTipLayer::GameTipLayer(const TableMode& mode)
    : mode_(mode),
      tipsLayer_(place(group()).in(this)),
      processTipLayer_(place(group()).in(this)),
      clock_(place(create<::Clock>()).anchor(Anchor::Center).scale(fitScale()).cascading().hidden().in(this)),
      waitingLayer_(place(group()).in(this)),
      mainTipLayer_(place(group()).in(this)),
      leadSuitLayer_(place(group()).in(this)) {}

void GameTipLayer::onEnter() {
  addEventListener(NTF_MAIN_END, &GameTipLayer::onMainEnd);
  addEventListener(NTF_VIEW_CARDS_COUNT_DOWN, &GameTipLayer::dimClockFor);
  // The event's flag is ignored, since `onViewLastRound` reads the state from the game model.
  addEventListener(NTF_OPTION_BUTTON_VISBLE, [this](bool) { onViewLastRound(); });
  // The tips come up in the middle of a hand, each in a frame of its own: their glyphs are drawn ahead.
  const float scale = worldTransform().largestScale() * fitScale();
  const RefPtr<Label> tip = tipText("");
  // These strings only list characters. A tip that gains new ones needs them here, at the scale it
  // is shown at, to profit from the drawing ahead.
  tip->drawAhead("正在等待庄家扣底正在等待玩家扣底正在确认主牌花色等待其他玩家叫主出牌不符合规则下家对家上家炒底",
                 scale);
  tip->drawAhead("等待确认主牌花色本局打抢主坐庄", scale * DEAL_TIP_SCALE);
  styledLabel("", "txt/fnt_yellow_12.fnt")->drawAhead("甩牌失败，强制出小", scale);
}

void GameTipLayer::onExit() {
  removeAllEventListeners();
  clearClockAction();
}

// The tips about the main suit, the lead suit and failed plays are left standing.
void GameTipLayer::clear() {
  processTipLayer_->removeChildren();
  waitingLayer_->removeChildren();
  clearClock();
}

void GameTipLayer::updateProcess(const ZZPROCESS& step) {
  // Kept because the dimming asks later, outside this call, whose step it is.
  step_ = step;
  processTipLayer_->removeChildren();
  // The range relies on the order of the values in `PROCESS`: a step inserted between `Cover` and
  // `River` would also end the main-suit tip.
  if ((step.process >= PROCESS::Cover && step.process <= PROCESS::River) || isTrick(step.process))
    mainTipLayer_->removeChildren();
  updateClock(step);
  updateStepTip(step);
}

// The clock

void GameTipLayer::updateClock(const ZZPROCESS& step) {
  // A step without a place leaves the clock as it was; hiding it is up to `clearClock`.
  const std::optional<Point> position = clockPlace(step, mode_, ownPlayShown_, seatPlayBox_);
  if (position) clock_->update(*position, step.seconds);
  if (isTrick(step.process) && gameModel()->getViewLastRound()) clock_->setVisible(false);
  // A dimming still in force has to be applied again after the update. Running actions are stopped
  // first so that they cannot change the opacity, scale or place set here.
  if (!clockDimmed_ || mode_.seating != Seating::Open || !clockCoversHands()) return;
  clock_->stopActions();
  place(clock_).opacity(DIMMED).scale(fitScale()).at(position.value_or(clock_->position()));
}

// Shifts the own clock sideways when the buttons come or go. It keeps its place beside the buttons
// or beside the own last play, and otherwise moves to the middle.
void GameTipLayer::updateClockX(const ZZPROCESS& step, bool hasButtons) {
  if (step.seatId != ViewSeat::Self) return;
  step_ = step;
  const bool declaring = step.process == PROCESS::Deal || step.process == PROCESS::Main;
  if (!declaring && step.process != PROCESS::Cover && !isTrick(step.process)) return;
  // Dealing has no place in `clockPlace`, so declaring uses the fixed one. For the steps left
  // here, at the own seat, `clockPlace` always yields a value, which the dereference relies on. A
  // step added to the check above must keep that true.
  const Point position = declaring ? GameConfig::get().posLocalMain : *clockPlace(step, mode_, ownPlayShown_);
  const bool aside = ownPlayShown_ && isTrick(step.process);
  clock_->updatePosition({hasButtons || aside ? position.x : device().center.x, position.y});
  if (isTrick(step.process) && gameModel()->getViewLastRound()) clock_->setVisible(false);
}

void GameTipLayer::clearClock() { clock_->clear(); }

void GameTipLayer::setClockVisible(bool visible) { clock_->setClockVisible(visible); }

// Leaving the last round brings the clock back, except once the hand has reached its result.
void GameTipLayer::onViewLastRound() {
  const bool viewing = gameModel()->getViewLastRound();
  clock_->setClockVisible(!viewing);
  clock_->setVisible(!viewing && gameModel()->getProcess() != PROCESS::Result);
}

// Only the own clock can lie over the hands, and in the two burying steps it stands elsewhere.
bool GameTipLayer::clockCoversHands() const {
  return step_.seatId == ViewSeat::Self && step_.process != PROCESS::Cover && step_.process != PROCESS::BottomUpCover;
}

// A new call starts the time over, and less than 1 second only ends the dimming. The flag is set
// even if the clock is not in the way now, so that `updateClock` can dim it when a later step
// brings it there.
void GameTipLayer::dimClockFor(int seconds) {
  clearClockAction();
  if (seconds < 1) return;
  clockDimmed_ = true;
  scheduleOnce(&GameTipLayer::clearClockAction, seconds);
  if (clockCoversHands()) clock_->setOpacity(DIMMED);
}

// Serves both as the timer's callback and as a reset. Unscheduling matters for the reset: an older
// timer would otherwise end a newer dimming too early.
void GameTipLayer::clearClockAction() {
  unschedule(&GameTipLayer::clearClockAction);
  clockDimmed_ = false;
  clock_->setOpacity(255);
}

// The tips of the steps

void GameTipLayer::updateStepTip(const ZZPROCESS& step) {
  // Dealing and a hand without a declaration concern everyone, so they come before the check for
  // the own seat. The tips after it are about waiting for somebody else.
  if (step.process == PROCESS::Deal) return announceDeal();
  if (step.process == PROCESS::Abandon)
    return tip(tipText("本局无人亮主，流局重新发牌"), 3, GameConfig::get().posLocalCommon, processTipLayer_);
  if (step.seatId == ViewSeat::Self) return;

  const auto showWaiting = [this](Node* text, float below = 0) {
    tip(text, STAYS, device().center - Point(0, below * device().scaleY), processTipLayer_);
  };
  switch (step.process) {
    case PROCESS::Cover:
      // When the bank is grabbed, `announceDeal` skips the banker's animation, so it runs here,
      // where the burying seat shows who got it.
      if (gameModel()->isGrabBank()) runAnimBanker(step.seatId);
      return showWaiting(withCountdown("正在等待庄家扣底", step.seconds));
    case PROCESS::BottomUp:
      return showWaiting(
          tipText(fmt::format("正在等待{}炒底", game::nameAt(game::VIEW_SEAT_NAMES, slotOf(step.seatId)))));
    case PROCESS::BottomUpCover:
      return showWaiting(withCountdown("正在等待玩家扣底", step.seconds));
    case PROCESS::River:
      return showWaiting(tipText("您不满足过河条件，等待其他玩家过河"), 50);
    default:
      return;
  }
}

void GameTipLayer::announceDeal() {
  const bool oneByOne = models().getRoomModel()->isOneByOne();
  if (const RefPtr<Node> text = oneByOne ? getOneByOneDealTip() : getDealTip(mode_.bankerAnnounced)) {
    tip(place(text).anchor(Anchor::Left).scale(DEAL_TIP_SCALE), 4, dealTipPlace(), processTipLayer_);
    if (!oneByOne && mode_.bankerAnnounced && !gameModel()->isGrabBank()) runAnimBanker(bankerViewSeat());
  }
  checkContinueTip(mode_.local);
  // The deal tip lasts 0.2 + 4 + 0.2 = 4.4 seconds. The next one waits just that long, because
  // both stand in the same place.
  tipConfirmMainSuit(4.4f, 16);
}

// The tip sits in its own layer, so clearing the step's tip does not cancel it during its delay.
void GameTipLayer::tipConfirmMainSuit(float delay, float seconds) {
  mainTipLayer_->removeChildren();
  place(tipText("等待确认主牌花色"))
      .anchor(Anchor::Left)
      .at(dealTipPlace())
      .opacity(0)
      .scale(fitScale() * DEAL_TIP_SCALE)
      .run(act::after(delay, shownFor(seconds)))
      .in(mainTipLayer_);
}

void GameTipLayer::runAnimBanker(ViewSeat viewSeat) {
  if (!isSeat(viewSeat)) return;
  const Point from = device().center + Point(0, 48 * device().scaleY);
  place(create<AnimBanker>(from, GameConfig::get().posRoleGames[slotOf(viewSeat)])).in(this)->runAnimation();
}

// With one deck the old tip just goes; otherwise the new one stays until the next step replaces
// it.
void GameTipLayer::onMainEnd() {
  mainTipLayer_->removeChildren();
  if (gameModel()->getPokerSet() != card::kOneDeck)
    tip(tipText("正在确认主牌花色"), STAYS, device().center, processTipLayer_);
}

// Other tips

void GameTipLayer::waitOthersMain() {
  mainTipLayer_->removeChildren();
  tip(tipText("等待其他玩家叫主"), STAYS, device().center, processTipLayer_);
}

void GameTipLayer::tipMainSuit(int seq) {
  std::vector<RefPtr<Node>> pieces{label("无人亮主，翻牌定主，本局主牌花色为", 28)};
  // On a dark band the suit needs the paper of its badge; a joker names no suit.
  const int suit = card::suit(seq);
  // The pictures count from 1: suit 0 takes number 1, suit 3 number 4, and anything from 4 up
  // shares number 5.
  pieces.push_back(sprite(fmt::format("game/icon_tip_suit_{}.png", std::min(suit, 4) + 1)));
  const auto text = inRow(pieces, 4);
  // The band is as high as the row plus 20. The row is its child and so shares its scale and its
  // removal after 3 seconds.
  Node* band = place(nineSlice("game/bg_game_rule.png", {949, text->height() + 20}))
                   .at(device().center)
                   .scale(fitScale())
                   .run(act::after(3, act::removeSelf()))
                   .in(this);
  place(text).anchor(Anchor::Center).centeredIn(band);
}

void GameTipLayer::updateThrowFail() {
  tip(styledLabel("甩牌失败，强制出小", "txt/fnt_yellow_12.fnt"), 2.5f, {device().center.x, device().height * 0.52f},
      tipsLayer_);
}

void GameTipLayer::updatePatternUnknown() { tip(tipText("出牌不符合规则"), 1.5f, middleAt(410), tipsLayer_); }

// Here the suit is the picture's number itself, without the 1 that `tipMainSuit` adds. The plate
// has no time limit and stays until a later call replaces it.
void GameTipLayer::updateCurPlaySuit(int suit) {
  leadSuitLayer_->removeChildren();
  const auto text = inRow({label("本轮出", 26, {195, 229, 255}),
                           place(sprite(fmt::format("game/icon_tip_suit_{}.png", suit))).scale(0.9).get()},
                          2);
  Node* plate =
      place(nineSlice("common/bg_gray_blue.png", {text->width() + 20, text->height() + 7}))
          .at(leadSuitPlace_.value_or(Point(device().deviceWAdp - 100 * device().scaleXAdp, 310 * device().scaleY)))
          .scale(fitScale())
          .in(leadSuitLayer_);
  place(text).anchor(Anchor::Center).centeredIn(plate);
}

// Adds to the layer without emptying it, so a short tip already there stays; the next short tip
// removes both.
void GameTipLayer::hightRoomTip() { tipsLayer_->add(create<RoomTipLayer>()); }

// Waiting for a table

void GameTipLayer::waitTableTips() {
  // The first search gets the first text, and further calls alternate between the two until
  // `clearWaitMatch` resets the count.
  waitingText_ = waitCount_++ % 2 == 0 ? "正在速配玩伴" : "正在重新寻找牌桌";
  waitingSeconds_ = WAITING_SECONDS;
  waitingLayer_->removeChildren();
  waitingLabel_ = tipText("");
  // The text has to be set before the width is measured below.
  showWaitingText();

  const float fit = fitScale();
  // Anchored at its left edge, the text does not jump when the seconds drop from two digits to
  // one. At scale 1 and a width of 300 it starts 150 - 48 = 102 left of the middle, and the
  // magnifying glass stands 50 further left.
  const Point start = middleAt(385) - Point((waitingLabel_->width() / 2 - 48) * fit, 0);
  place(waitingLabel_).anchor(Anchor::Left).scale(fit).at(start).in(waitingLayer_);
  const Point glass = start - Point(50, 10) * fit;
  place(sprite("game/icon_action_zoom.png"))
      .scale(fit * 1.2f)
      .at(glass)
      .run(act::forever(CircleBy(0.5f, glass - Point(10 * fit, 0), 10 * fit)))
      .in(waitingLayer_);

  // Unscheduling first gives a repeated call a full second before its first tick.
  unschedule(&GameTipLayer::countWaitingDown);
  schedule(&GameTipLayer::countWaitingDown, 1);
}

// After 0 the count returns to 30, so it runs round in 31 ticks for as long as the search lasts.
void GameTipLayer::countWaitingDown() {
  waitingSeconds_ = waitingSeconds_ > 0 ? waitingSeconds_ - 1 : WAITING_SECONDS;
  showWaitingText();
}

void GameTipLayer::showWaitingText() { waitingLabel_->setText(fmt::format("{}（{}）", waitingText_, waitingSeconds_)); }

void GameTipLayer::clearWaitMatch() {
  unschedule(&GameTipLayer::countWaitingDown);
  waitCount_ = 0;
  waitingLayer_->removeChildren();
}
