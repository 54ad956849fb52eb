/*
 * Draws the replay's controls and turns input into events; the playback itself is moved elsewhere.
 * A button press first switches the paired buttons, then goes out as VIEW_CLICK_BUTTON, and a
 * horizontal drag goes out as small seeks. In return, UPDATE_VIDEO_VALUE moves the bar and
 * UPDATE_VIDEO_TIMES rewrites the step counter. The panel's brightness hangs on one timer: a touch
 * or a button press makes it opaque, and hideBgAnim dims it after FADE_SECONDS.
 */
#include "Features/Replay/Table/VideoControls.h"

#include <fmt/format.h>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ReplayEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Table/Widgets/Cards/CardSet.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr Size PANEL{788, 120}, HINT{354, 263};
constexpr float BUTTON_Y = 80, BAR_WIDTH = 726;
constexpr Color STEP_COLOR{255, 252, 0};
constexpr int FULL = 255, HALF_BLINK = 100;

struct ButtonPlace {
  VideoOptionLayer::Button button;
  const char* picture;
  float x;
};
// OpenCards and CloseCards share one place, as do Play and Pause, so only one of each pair may be
// visible. Copy has no row here: buttons_ ends just before it, and its button is made apart.
constexpr ButtonPlace BUTTONS[] = {
    {VideoOptionLayer::OpenCards, "button/btn_open_card.png", 65},
    {VideoOptionLayer::CloseCards, "button/btn_close_card.png", 65},
    {VideoOptionLayer::Back, "button/btn_video_back.png", 285},
    {VideoOptionLayer::Play, "button/btn_video_play.png", 394},
    {VideoOptionLayer::Pause, "button/btn_video_stop.png", 394},
    {VideoOptionLayer::Advance, "button/btn_video_advance.png", 500},
    {VideoOptionLayer::Settings, "button/btn_video_set.png", 638},
    {VideoOptionLayer::Leave, "button/btn_video_leave.png", 725},
    {VideoOptionLayer::Result, "button/btn_video_result.png", 165},
};

}  // namespace

// The bar

VideoSlider::VideoSlider(std::string_view background, std::string_view progress, float width) : totalWidth_(width) {
  setCascades(true);
  NineSlice* ground = nineSlice(background, {width, 0});
  // The ground keeps its picture's own height and is stretched in width only.
  ground->setSize({width, sprite(background)->height()});
  setSize(ground->size());
  place(ground).at(size().center()).cascading().in(this);
  progress_ =
      place(nineSlice(progress, sprite(progress)->size())).anchor(Anchor::Left).at(0, ground->height() / 2).in(ground);
  // The width before any stretching is the least that the bar may have. It must not exceed the
  // total width, or the clamp in setVideoValue has no valid range.
  minWidth_ = progress_->width();
  knob_ = place(sprite("icon/icon_video_cricle.png")).at(progress_->width(), ground->height() / 2).in(ground);
}

// With a total of 726 and a picture 20 wide, a share of 0.5 shows 363, while 0.01 asks for 7.26,
// shows 20 and returns false. A share above 1 stops at 726.
bool VideoSlider::setVideoValue(float value) {
  const float width = value * totalWidth_;
  // Also a smaller share moves the bar, as after a restart, but never below its own picture.
  const float shown = std::clamp(width, minWidth_, totalWidth_);
  progress_->setSize({shown, progress_->height()});
  knob_->setPosition({shown, knob_->position().y});
  return width > minWidth_;
}

float VideoSlider::progressWidth() const { return progress_->width(); }

// The panel

VideoOptionLayer::VideoOptionLayer(bool ownReplay) {
  setSize(device().sizeDevice);
  panel_ = place(nineSlice("bg/bg_9_opacity_75.png", PANEL))
               .anchor(Anchor::Bottom)
               .at(device().width / 2, 120 * fitScale())
               .scale(fitScale())
               .in(this);
  bar_ = place(create<VideoSlider>("bg/bg_video_schedule.png", "bg/fg_video_schedule.png", BAR_WIDTH))
             .anchor(Anchor::Center)
             .at(394, 45)
             .in(panel_);
  Menu* menu = place(engine::menu()).in(panel_);
  for (const auto& [button, picture, x] : BUTTONS) {
    buttons_[button] = place(LabelButton::createClickedGrayButton(
                                 picture, [this, button] { onMenuCall(button); }, true))
                           .at(x, BUTTON_Y)
                           .in(menu);
  }
  // The replay opens with the hands laid open and the play running, so the buttons offer the
  // opposite: to close the cards and to pause.
  show(CloseCards, OpenCards);
  show(Pause, Play);
  stepHolder_ = place(group({0, 30})).anchor(Anchor::Center).at(425, 20).in(panel_);

  Sprite* mark = place(sprite("txt/txt_video_play.png"))
                     .anchor(Anchor::Right)
                     .at(device().deviceWAdp - 20 * device().scaleXAdp, device().height - 30 * device().scaleY)
                     .scale(fitScale())
                     .cascading()
                     .run(forever(sequence(fadeTo(1, HALF_BLINK), fadeTo(1, FULL))))
                     .in(this);
  // Only the player's own replay can be copied. VideoGameLayer leaves room for this button when it
  // places the multiple.
  if (ownReplay) {
    const float markScale = fitScale();
    // The mark hangs by its right edge, so half of its scaled width is taken off to put the button
    // under its middle.
    place(create<ImageButton>("button/btn_video_copy.png", [this] { onMenuCall(Copy); }))
        .at(mark->position().x - mark->width() * markScale / 2, mark->position().y - 45 * fitScale())
        .scale(fitScale())
        .inMenuOf(this);
  }

  listenToTouches({.began =
                       [this](const Touch& touch) {
                         touchStart_ = touch.location;
                         // While a finger is down the panel must not dim, so the pending fade is
                         // dropped here and set again when the touch ends.
                         unschedule(&VideoOptionLayer::hideBgAnim);
                         panel_->setOpacity(FULL);
                         return true;
                       },
                   .moved =
                       [this](const Touch& touch) {
                         const float share = (touch.location.x - touchStart_.x) / device().width;
                         if (share > 0) dispatchEvent(EVT_PROCESS_SLIDE_ADVANCE, share);
                         if (share < 0) dispatchEvent(EVT_PROCESS_SLIDE_ROLLBACK, -share);
                         // Each move counts from the one before it. On a screen 1000 wide, 50 to
                         // the right sends an advance of 0.05, and 20 back to the left then sends
                         // a rollback of 0.02.
                         touchStart_ = touch.location;
                       },
                   .ended = [this](const Touch&) { scheduleOnce(&VideoOptionLayer::hideBgAnim, FADE_SECONDS); }});
}

Node* VideoOptionLayer::panel() const { return panel_; }

void VideoOptionLayer::onEnter() {
  Node::onEnter();
  addEventListener(UPDATE_VIDEO_VALUE, [this](float share) { bar_->setVideoValue(share); });
  addEventListener(UPDATE_VIDEO_TIMES, &VideoOptionLayer::onUpdateVideoTime);
  // Sets the pair to the playing state without reporting a click, unlike a press of Play.
  addEventListener(NTF_VIDEO_OPTION_PLAY, [this] { show(Pause, Play); });
  // Without cascading through the whole panel, its opacity would dim the background but not the
  // buttons, the bar and the counter.
  EffectUtil::setEnableRecursiveCascading(panel_, true);
  showBgAnim();
}

void VideoOptionLayer::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  stopActions();
  Node::onExit();
}

// Both buttons must have a row in BUTTONS, since a slot without one holds null.
void VideoOptionLayer::show(Button shown, Button hidden) {
  buttons_[shown]->setVisible(true);
  buttons_[hidden]->setVisible(false);
}

void VideoOptionLayer::onMenuCall(Button button) {
  playClick();
  showBgAnim();
  switch (button) {
    case OpenCards:
      show(CloseCards, OpenCards);
      break;
    case CloseCards:
      show(OpenCards, CloseCards);
      break;
    case Back:
    case Advance:
      // The hint about swiping comes at the first use of Back or Advance only; the stored flag
      // keeps it from coming again.
      if (!models().getLocalStorageModel()->getShowVideo()) {
        models().getLocalStorageModel()->setShowVideo(true);
        showHandAnim();
      }
      break;
    case Play:
      show(Pause, Play);
      break;
    case Pause:
    // Opening the result halts the play as Pause does, so the button turns to Play here too.
    case Result:
      show(Play, Pause);
      break;
    default:
      break;
  }
  dispatchEvent(VIEW_CLICK_BUTTON, {.name = NAME, .type = button});
}

// The counter is built anew at each step because its parts follow one another by width. With
// widths of 26, 40 and 70 they start at 10, 36 and 76, and the holder becomes 156 wide, 10 of it
// free on either side. The holder is anchored at its centre, so the text stays centred as the
// numbers grow.
void VideoOptionLayer::onUpdateVideoTime(const VideoSteps& steps) {
  stepHolder_->removeChildren();
  Label* parts[] = {
      label("第", 26),
      label(fmt::format(" {}", steps.curnum), 26, STEP_COLOR),
      label(fmt::format(" / {}步", steps.totlenum), 26),
  };
  parts[1]->setOutline(STEP_COLOR, 1);
  float x = 10;
  for (Label* part : parts) {
    place(part).anchor(Anchor::Left).at(x, 15).in(stepHolder_);
    x += part->width();
  }
  stepHolder_->setSize({x + 10, 30});
}

void VideoOptionLayer::showBgAnim() {
  // Dropping the pending fade first makes the full time count from the latest press.
  unschedule(&VideoOptionLayer::hideBgAnim);
  panel_->setOpacity(FULL);
  scheduleOnce(&VideoOptionLayer::hideBgAnim, FADE_SECONDS);
}

void VideoOptionLayer::hideBgAnim() { panel_->setOpacity(FADED_OPACITY); }

void VideoOptionLayer::showHandAnim() {
  NineSlice* hint = place(nineSlice("bg/bg_9_opacity_75.png", HINT))
                        .at(device().width / 2, 0.596f * device().height)
                        .scale(fitScale())
                        .opacity(0)
                        .in(this);
  place(sprite("icon/icon_video_hand.png")).at(177, 94).in(hint);
  place(label("左右滑动可快退快进", 30)).at(177, 211).in(hint);
  // The picture and the text must fade with the hint, which starts at opacity 0. It is gone after
  // 0.5 + 2 + 0.5 = 3 seconds and then removes itself.
  EffectUtil::setEnableRecursiveCascading(hint, true);
  hint->run(sequence(fadeIn(0.5f), delay(2), fadeOut(0.5f), removeSelf()));
}

// The bottom

VideoBottomCards::VideoBottomCards() {
  setSize({222, 86});
  place(nineSlice("bg/bg_video_bottom.png", {222, 86})).at(111, 43).in(this);
  cards_ = place(create<CardSet>(Card::SIZETYPE::Middle, CardSet::DIRECTION::Left, ZZCARDSETPARAM{340, 120}))
               .anchor(Anchor::Center)
               .at(111, 43 - 2)
               .scale(0.62f)
               .in(this);
  place(sprite("txt/txt_video_bottom_card.png")).at(111, 86).in(this);
}

void VideoBottomCards::updateCards(const CardIds& cards) { cards_->updateSeqs(cards, true); }

// Only the cards go; the panel's ground and caption stay in place.
void VideoBottomCards::clear() { cards_->clear(); }
