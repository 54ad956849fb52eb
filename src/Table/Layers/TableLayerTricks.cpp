// The table's turns, plays and points.
#include <algorithm>

#include "Core/View/WindowUtil.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Views.h"
#include "Table/Layers/TableLayer.h"
#include "Table/Layers/Widgets.h"

using namespace engine;

namespace {

// Time in which the trick's points roll to a new number.
constexpr float ROLL_SECONDS = 0.5f;
// How long a finished trick stays on the table, unless the next lead comes sooner.
constexpr float CLEAR_TRICK_SECONDS = 1.5f;
constexpr float DIG_OUT_SECONDS = 1.0f;
/// A lead of more cards than this is hard to count at a glance.
constexpr int SHORT_LEAD = 2;
constexpr IDGENDER VOICE = 1;

/// These steps get their menu from a notification of their own.
bool bringsItsOwnMenu(PROCESS step) {
  // `updateOptions` skips these steps so that it does not overwrite their menus; the one for
  // `Main`, for example, is filled by `onMainSuit`.
  return step == PROCESS::Deal || step == PROCESS::Main || step == PROCESS::BottomUp;
}

}  // namespace

// Turns

void TableLayer::onOptions(const ZZOPTIONS& options) {
  // The step goes first: it sets up the clock that `updateOptions` then moves to suit the buttons.
  updateProcess(options.process);
  updateOptions(options);
}

void TableLayer::updateProcess(const ZZPROCESS& step) {
  using enum PROCESS;
  Role* role = roleAt(step.seatId);
  // All seats are unzoomed before one may be zoomed, so the zoom follows the burial from seat to
  // seat and ends with it.
  for (Role* each : roles_) each->unZoomBank();
  if (step.process == Cover || step.process == BottomUpCover) {
    endDeclarations();
    if (role) role->zoomBank();
  }
  if (step.process != None) statusLabel_->setVisible(false);
  if (const Role* own = roles_[OWN_SEAT]) {
    const CardSet* ownPlay = own->getCurrPlayed();
    gameTip_->setOwnPlayShown(ownPlay->isVisible() && !ownPlay->getCards().empty());
  }
  // The last trick may still lie on the table as the seat that took it leads: its clock keeps clear of its cards.
  const CardSet* seatPlay = role && step.seatId != ViewSeat::Self ? role->getCurrPlayed() : nullptr;
  const bool seatPlayShown = seatPlay && seatPlay->isVisible() && !seatPlay->getCards().empty();
  // The box is passed on even when empty, so that the clock stops avoiding cards that are gone.
  // Like the own play above, it must be set before `updateProcess` places the clock.
  gameTip_->setSeatPlayBox(seatPlayShown ? std::optional(seatPlay->worldBox()) : std::nullopt);
  if (role) gameTip_->updateProcess(step);
  if (step.process == Abandon) abandonHand();
  // The trump count belongs to the deal and the burial, so it goes once play starts or the hand is
  // abandoned.
  if (step.process == Abandon || step.process == Lead || step.process == Follow) deck_->clearMainNum();
}

void TableLayer::abandonHand() {
  for (Role* role : roles_) role->clear(false);
  option_->notShowMainBtnVisible(false);
}

void TableLayer::updateOptions(const ZZOPTIONS& options) {
  const PROCESS step = options.process.process;
  option_->updateBottomUpOrder();
  if (step == PROCESS::Result) option_->clearTrusteeship();
  // On another seat's turn the declaring menu is taken away and nothing more is offered;
  // everything below is for the own turn.
  if (options.process.seatId != ViewSeat::Self) return option_->clearMain();

  if (step == PROCESS::Cover) endDeclarations();
  if (!bringsItsOwnMenu(step)) option_->updateOptions(options.options);
  gameTip_->updateClockX(options.process, !options.options.empty());
  // Both tips have the same place.
  if (step == PROCESS::Follow && prepareFollow()) gameTip_->setCurPlaySuiVisible(false);
}

void TableLayer::onClearOption() { option_->clearOption(); }

// The suit is spread for every lead, but the tip needs more than `SHORT_LEAD` cards: a lead of 2
// returns false, a lead of 4 shows a tip with a total of 4.
bool TableLayer::prepareFollow() {
  const ZZCARDSET best = game_.getSetMax();
  deck_->setCurSuit(best.suit);
  if (best.count <= SHORT_LEAD) return false;
  deck_->updateSelectTip({.total = best.count, .background = "common/bg_gray_blue.png"}, followTipSpot());
  return true;
}

// Measured from the right edge, so the tip keeps its place there on wide screens: a width of 1600
// at scale 1 gives x 1390.
Point TableLayer::followTipSpot() const { return {device().width - 210 * device().scaleX, 310 * device().scaleY}; }

// Plays

void TableLayer::onPlay(const ZZPLAYSEQS& play) {
  // A lead can arrive within the 1.5 seconds that the last trick is left lying. Without this the
  // waiting tick would wipe the new lead, so the old cards are cleared right here instead.
  stopClearCurCard();
  clearPlayedCards();
  // While the player looks at the last round, the new cards are laid out hidden.
  for (Role* role : roles_) role->getCurrPlayed()->setVisible(!game_.getViewLastRound());
  countLead(play);
  updatePlayed(play, true);
  updateSoundEffect(play, true);
  option_->updateLastRound();
  gameTip_->clearClock();
  dispatchEvent(NTF_CLEAR_ALL_TIP);
  deck_->clearTractorMessage();
}

void TableLayer::onFollow(const ZZPLAYSEQS& play) {
  countFollow(play);
  updatePlayed(play, false);
  updateSoundEffect(play, false);
  deck_->clearSelectTip();
  deck_->showOnlyChoiceFollow(false);
  gameTip_->clearClock();
  dispatchEvent(NTF_CLEAR_ALL_TIP);
  // The limits held for this trick's follow only; left set, they would carry over into the next.
  game_.setOnlyFollow(false);
  game_.setMustFollow(false);
}

void TableLayer::countLead(const ZZPLAYSEQS& play) {
  if (!mode_.countsTrickPoints) return;
  // The last trick may still be shrinking the scroller towards a hundredth of its size. The action
  // is stopped before the scale is restored, or it would go on shrinking.
  scoreScroller_->stopActions();
  scoreScroller_->setScale(fitScale());
  showScoreScroller();
  scoreScroller_->resetNum();
  if (const int points = card::points(play.seqs)) {
    scoreScroller_->setNumber(points);
    scoreScroller_->setTime(ROLL_SECONDS);
  }
}

// Takes the trick's sum from the model instead of adding this play's points. Before the last seat
// the number rolls; with the last seat it is set at once, because the scroller waits 0.3 seconds,
// shrinks for 0.4 and is hidden.
void TableLayer::countFollow(const ZZPLAYSEQS& play) {
  if (!mode_.countsTrickPoints) return;
  if (!game_.isLastSeatId(realSeat(viewSeatNumbered(play.seatId)))) {
    scoreScroller_->setNumber(game_.getCurrScores());
    return scoreScroller_->setTime(ROLL_SECONDS);
  }
  scoreScroller_->setNumberWithoutAnimation(game_.getCurrScores());
  scoreScroller_->stopActions();
  scoreScroller_->run(act::sequence(act::delay(0.3), act::scaleTo(0.4, 0.01f * fitScale()), act::hide()));
}

void TableLayer::updatePlayed(const ZZPLAYSEQS& play, bool isLead) {
  Role* role = roleAt(viewSeatNumbered(play.seatId));
  if (!role) return;
  role->getCurrPlayed()->updateSeqs(play.seqs, true, game::GameConfig::get().posCardSetOffsets[play.seatId].y);
  // One effect per play, the first that fits: a tractor that also ruffs gets the tractor animation
  // and no ruff announcement. A throw counts only as a lead; in a follow it falls through to the
  // ruff check. Marking the holder below is independent of all this.
  if (play.pattern == PATTERN_TRACTOR) {
    action_->onTractorAnimaation();
  } else if (play.pattern == PATTERN_THROW && isLead) {
    role->updateThrowPlayType();
  } else if (play.playType >= PLAY_SHOOT) {
    showTrumping(play);
  }
  if (play.playType >= PLAY_BIGGER) updateBig(play.seatId);
  if (isLead) role->getCurrPlayed()->showCardsNum();
}

void TableLayer::showTrumping(const ZZPLAYSEQS& play) {
  roles_[play.seatId]->updatePlayStatus(play.playType, false);
  // A preview is shown before the model has heard of it.
  const bool recorded = game_.getSeatMax() == game_.getSeatCur();
  // Once the model has recorded the ruff, its highest seat is the ruffing seat itself, so the
  // beaten one is the previous highest. If seat 1 held the trick and seat 2 ruffs, the recorded
  // case reads 1 from `getPreSeatMax`, and a preview still reads 1 from `getSeatMax`.
  Role* beaten = roleAt(viewSeat(recorded ? game_.getPreSeatMax() : game_.getSeatMax()));
  if (beaten) beaten->updatePlayStatus(play.playType, true);
}

void TableLayer::updateBig(int seat) {
  // Sets one seat and unsets the others in the same pass, so a single play carries the mark.
  for (Role* role : roles_) role->getCurrPlayed()->setBigger(role == roles_[seat]);
}

void TableLayer::updateSoundEffect(const ZZPLAYSEQS& play, bool isLead) {
  // The first card stands for the whole play in the choice of sound; an empty play has no front
  // card and must not be asked for one.
  const CARD_FACE face = play.seqs.empty() ? FACE_NONE : card::face(play.seqs.front());
  const bool trump = !play.seqs.empty() && card::isTrump(play.seqs.front());
  playSound(game::GameConfig::getCardPlayMusicEffect(play.playType, play.pattern, face, VOICE, isLead, trump));
}

void TableLayer::onClearCurCard() { tickOnce(&TableLayer::delayClearCurCard, this, CLEAR_TRICK_SECONDS); }

// The tick is found by the method it calls, so this must name the same one as `onClearCurCard`.
void TableLayer::stopClearCurCard() { unTick(&TableLayer::delayClearCurCard, this); }

void TableLayer::delayClearCurCard() {
  clearPlayedCards();
  // The model takes over the finished trick before `option_` refreshes what it offers for the last
  // round.
  game_.updateLastRound();
  option_->updateLastRound();
}

// Points

void TableLayer::onScoreChanged(const ZZSCORECHANGE& score) {
  const int penalty = score.throwAfter - score.throwBefore;
  // Only the larger gain is shown, and a throw penalty goes before both. Grabbed points from 40 to
  // 55 with the bottom unchanged show 15; if the throw score also moved by 10, 10 is shown with
  // the failure sound. The total passed on is complete either way.
  const int taken = std::max(score.grabbedAfter - score.grabbedBefore, score.bottomAfter - score.bottomBefore);
  const int change = penalty != 0 ? penalty : taken;
  if (change == 0) return;
  playSound(penalty != 0 ? "music/sfx_thow_fail.mp3" : "music/sfx_grab.wav");
  scoreScroller_->setVisible(false);
  showScore(change, score.totalAfter());
}

void TableLayer::showScore(int change, int total) {
  action_->onScoreAction(change);
  facePanel_->setScore(total, true);
}

void TableLayer::onDigOut(int multiple) {
  scoreScroller_->setVisible(false);
  option_->updateBottom();
  // The wait is a tick, so `clearTable` cancels it if a new hand starts first. Visibility is read
  // inside it, just before the cards are laid out, because a result may open during that second.
  tickOnce("dig out", DIG_OUT_SECONDS, [this, multiple] {
    // Laid out under a result that came first, the bottom stays hidden until the result goes.
    const bool hidden = !eightBottom_->isVisible();
    eightBottom_->showEightWithAnimation(game_.getEight(), game_.getScoreEight(), multiple);
    if (hidden) eightBottom_->setVisible(false);
  });
}

void TableLayer::onShowMultipleInfo() {
  const Node* panel = roleBar_->getGameMultiplePanel();
  place(create<GameMultipleInfo>())
      .anchor(Anchor::Bottom)
      .at((panel->x() + 30) * fitScale(), (panel->height() + 30) * fitScale())
      .scale(fitScale())
      .in(popupNode_);
}

// Only readies the table for a result; opening it is left to the mode through `updateResult`. The
// last round is cleared in the model before `option_` refreshes, and the multiple button stays
// disabled until `onGameStart`.
void TableLayer::onResult() {
  popupNode_->removeChildren();
  game_.clearLastRound();
  option_->updateLastRound();
  option_->updateViewScoreCards();
  roleBar_->getGameMultiplePanel()->setMultipleBtnEnable(false);
  gameTip_->setClockVisible(true);
}
