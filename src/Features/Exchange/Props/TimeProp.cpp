/*
 * Builds the two strips, keeps their texts and widths up to date, and turns a tap into a sale
 * offer. No time is counted here: a tick each second reads what is left from PropsModel, sets the
 * texts and then lays both strips out together. A touch marks the strip it begins on as pressed,
 * and its release decides whether that was a tap. The mediator settles on registration whether the
 * room gets the strips.
 */
#include "Features/Exchange/Props/TimeProp.h"

#include <fmt/format.h>

#include "Core/Registry.h"
#include "Core/Util/TimeUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"

using namespace engine;

namespace {

// A text 60 wide gives a strip of 60 + 38 = 98 with the text centred at 49 + 7 = 56, so it runs
// from 26 to 86 and leaves more room on the left than on the right.
constexpr float CLIP_WIDTH = 200, STRIP_HEIGHT = 33, TEXT_MARGIN = 38, TEXT_SHIFT = 7, TUCKED_X = -25;
constexpr Color PRESSED{166, 166, 166};

std::string timeText(int seconds) {
  return seconds < 60 ? fmt::format("{}秒", seconds) : util::TimeUtil::SecondsConvertoStrtimeGame(seconds);
}

}  // namespace

TimeProp::TimeProp() : Node(device().sizeDevice) {
  const float scale = fitScale();
  container_ = place(group()).scale(scale).at(28 * scale + device().zeroXAdp, 250 * device().scaleY).in(this);
  PropsModel* props = models().getPropsModel();
  // The clip cuts off what runs past 200, which leaves room for a text up to 162 wide. The strip
  // starts as wide as its margin alone, since onUpdateTime gives it its real size.
  const auto build = [&](int propId, const char* icon, Point clipAt, Point iconAt) {
    Node* clip = place(create<ClipRect>(Size{CLIP_WIDTH, STRIP_HEIGHT})).anchor(Anchor::Left).at(clipAt).in(container_);
    Node* strip = place(nineSlice("game/bg_prop_time.png", {TEXT_MARGIN, STRIP_HEIGHT}, {2, 17, 1, 1}))
                      .anchor(Anchor::BottomLeft)
                      .at(0, 0)
                      .in(clip);
    Label* text = place(label(timeText(props->getPropTimeLeft(propId)), 20)).in(strip);
    // onUpdateTime leaves the text of a paused prop alone while time is left, so the word set here
    // stays until the prop runs again.
    if (props->isPropForzen(propId)) text->setText("暂停中");
    Sprite* picture = place(sprite(icon)).anchor(Anchor::Center).at(iconAt).in(container_);
    return Strip{propId, picture, strip, text};
  };
  double_ = build(PropId::DoubleScore, "game/icon_game_double.png", {5, 21}, {0, 37});
  amulet_ = build(PropId::Amulet, "game/icon_game_amulet.png", {5, -23}, {0, -8});
  setVisible(models().getRemoteModel()->getHasPropData());

  listenToTouches({.began =
                       [this](const Touch& touch) {
                         for (Strip* strip : {&double_, &amulet_}) {
                           if (hits(*strip, touch.location, strip == &double_)) tint(*strip, true);
                         }
                         return true;
                       },
                   .ended =
                       [this](const Touch& touch) {
                         for (Strip* strip : {&double_, &amulet_}) {
                           // Must be read before tint clears the pressed flag. The release counts
                           // on the strip's box alone.
                           const bool tapped = strip->pressed && hits(*strip, touch.location, false);
                           tint(*strip, false);
                           if (tapped) onClickCall(strip->propId);
                         }
                       },
                   .swallows = false});
  onUpdateTime();
}

void TimeProp::onEnter() {
  Node::onEnter();
  addEventListener(UPDATE_PROPS_DATA, [this] { setVisible(true); });
  schedule(&TimeProp::onUpdateTime, 1.0f);
}

void TimeProp::onExit() {
  Node::onExit();
  removeAllEventListeners();
  unscheduleAll();
}

void TimeProp::onUpdateTime() {
  PropsModel* props = models().getPropsModel();
  float widest = 0;
  for (Strip* strip : {&double_, &amulet_}) {
    const int left = props->getPropTimeLeft(strip->propId);
    if (left > 0 && !props->isPropForzen(strip->propId)) {
      strip->label->setText(timeText(left));
      strip->label->setVisible(true);
      strip->strip->setVisible(true);
    }
    if (props->getPropTimeLeft(strip->propId) < 1) {
      strip->label->setText("购买");
      strip->label->setVisible(false);
      strip->strip->setVisible(false);
    }
    widest = std::max(widest, strip->label->width());
  }
  // Both strips are as wide as the longer text; a used-up one tucks itself under its icon.
  for (Strip* strip : {&amulet_, &double_}) {
    const bool shown = strip->strip->isVisible();
    strip->strip->setSize(shown ? Size{widest + TEXT_MARGIN, STRIP_HEIGHT} : strip->icon->size());
    // A hidden strip still takes taps, because hits asks for its box and not its visibility. It
    // has the icon's size by now, and as its clip stands at x 5 it starts at 5 - 25 = -20, beneath
    // the icon centred at 0.
    strip->strip->setPosition({shown ? 0 : TUCKED_X, 0});
    strip->label->setAnchor(Anchor::Center);
    strip->label->setPosition({strip->strip->width() / 2 + TEXT_SHIFT, STRIP_HEIGHT / 2});
  }
}

void TimeProp::onClickCall(int propId) {
  if (models().getPropsModel()->getPropTimeLeft(propId) > 0) return;
  dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{.propId = propId, .num = 1});
}

bool TimeProp::hits(const Strip& strip, Point world, bool withIcon) const {
  return strip.strip->worldBox().contains(world) || (withIcon && strip.icon->worldBox().contains(world));
}

void TimeProp::tint(Strip& strip, bool pressed) {
  // The press is recorded even when nothing turns grey, since the release reads it. Only a used-up
  // prop greys, as only there does a tap lead to anything.
  strip.pressed = pressed;
  const bool grey = pressed && models().getPropsModel()->getPropTimeLeft(strip.propId) <= 0;
  for (Node* node : {static_cast<Node*>(strip.icon), strip.strip}) node->setColor(grey ? PRESSED : Color::White);
}

void TimePropMediator::onRegister() {
  // A practice room keeps no stakes, so no time of a prop runs there.
  const RoomRow* row = registry().room(models().getRoomType());
  // A room without a row, or whose row has no practice test, gets the strips.
  if (row && row->practice && row->practice(models().getRoomModel()->getCurrentRoomInfo())) return;
  strip_.open();
}
