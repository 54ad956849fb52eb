/*
 * Counts a turn down on a clock that glides from seat to seat. update() restarts the count and
 * then the movement, and each can also be called alone. The count runs on a one-second schedule,
 * with effects on icon_, while the movement runs as actions on the clock itself, so that stopping
 * one leaves the other alone.
 */
#include "Table/Widgets/Panels/Clock.h"

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "UI/Numbers/Num.h"

namespace act = engine::act;

namespace {
constexpr int HURRY_SECONDS = 5;
constexpr int TICK_SOUND_SECONDS = 3;
}  // namespace

Clock::Clock() {
  auto icon = engine::sprite("game/icon_clock.png");
  place(this).size(icon->size()).anchor(engine::Anchor::Center).cascading().hidden();
  icon_ = place(icon).cascading().centeredIn(this);
  numberHolder_ = place(engine::group()).cascading().centeredIn(icon_, {0, -1});
  // What it shows from second to second is decoded ahead now, rather than in the step that first shows it.
  for (char digit = '0'; digit <= '9'; ++digit)
    shownLater_.push_back(engine::assets().findPicture(std::string("num/num_clock_") + digit + ".png"));
  shownLater_.push_back(engine::assets().findPicture("txt/txt_play.png"));
}

void Clock::onEnter() { addEventListener(NTF_CLEAR_CLOCK, &Clock::clear); }

void Clock::onExit() {
  removeAllEventListeners();
  stopCounting();
}

void Clock::update(engine::Point position, int seconds) {
  updateTickTime(seconds);
  updatePosition(position);
}

// Whatever the last turn left behind, be it ticks, a pulsing icon or a sound, ends before the new
// count begins. A value below 1 shows the word and schedules nothing.
void Clock::updateTickTime(int seconds) {
  stopCounting();
  setVisible(clockVisible_);
  secondsLeft_ = seconds;
  if (seconds >= 1) {
    showSeconds();
    schedule(&Clock::onTick, 1);
  } else {
    numberHolder_->removeChildren();
    place(engine::sprite("txt/txt_play.png")).scale(0.9).in(numberHolder_);
  }
}

// stopActions() ends a flight that is still on its way, so two moves never pull at the clock
// together. Called for seat B after seat A, it starts at A and glides to B, unless clear() came
// between.
void Clock::updatePosition(engine::Point position) {
  stopActions();
  // A clock that was put away grows where it stands next: from the seat it left it would sweep over the cards that
  // seat has just played.
  const engine::Point from = std::exchange(homePosition_, position);
  place(this).at(std::exchange(putAway_, false) ? position : from).opacity(0).scale(0);
  run(act::spawn(act::fadeIn(0.2), act::moveTo(0.2f * fitScale(), position), act::scaleTo(0.2, fitScale())));
}

void Clock::clear() {
  stopCounting();
  stopActions();
  // Stopping the actions may have caught the clock half grown, half faded or between seats, so its
  // resting look is restored before it is hidden.
  place(this).at(homePosition_).scale(fitScale()).opacity(255).hidden();
  putAway_ = true;
}

// From 10, the ticks down to 6 only change the number. From 5 to 1 each tick also pulses the icon,
// the sound starts once at 3, and at 0 the ticking stops and the icon blinks until stopCounting()
// resets it.
void Clock::onTick() {
  --secondsLeft_;
  showSeconds();
  if (secondsLeft_ == TICK_SOUND_SECONDS) tickSoundId_ = util::MusicUtil::PlayEffectMusic("music/sfx_clock.mp3");
  if (secondsLeft_ > HURRY_SECONDS) return;
  // The pulse ends at 0.9, so the icon goes back to 1 before the next one.
  resetIcon();
  if (secondsLeft_ > 0) return icon_->run(act::sequence(act::scaleTo(0.1, 1.2), act::scaleTo(0.2, 0.9)));
  unschedule(&Clock::onTick);
  icon_->run(act::forever(act::sequence(act::fadeIn(0.3), act::delay(0.4), act::fadeOut(0.3))));
}

void Clock::showSeconds() {
  numberHolder_->removeChildren();
  place(create<Num>(std::to_string(secondsLeft_), "num/num_clock_%c.png"))
      .anchor(engine::Anchor::Center)
      .in(numberHolder_);
}

void Clock::stopCounting() {
  unschedule(&Clock::onTick);
  resetIcon();
  // An id of 0 means that no sound is held. The exchange clears the id, so a second call does not
  // stop it again.
  if (tickSoundId_ != 0) util::MusicUtil::StopEffect(std::exchange(tickSoundId_, 0));
}

void Clock::resetIcon() {
  icon_->stopActions();
  place(icon_).scale(1).opacity(255);
}
