/*
 * Shows the new player's present over a shaded screen and counts its time down once a second. The
 * constructor builds the whole panel, onEnter() fades it in and starts the ticking, and onExit()
 * stops it. Both ways out, playing and closing, send their own event first and then ask for the
 * panel's removal; the back key takes the same path as the close button.
 */
#include "Features/Novice/Hall/NewUserAwardLayer.h"

#include "Core/EventWrapper.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Util/TimeUtil.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/PropTable.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size PANEL{1240, 510};
constexpr int SHADE = 147;
constexpr float ENTRANCE_SECONDS = 0.3f;
constexpr float LINE = 48, FONT = 30;
constexpr Color YELLOW{239, 214, 37}, HINT{253, 251, 188};
// The box has room for two icons, 134 apart: they stand at x 108 and 242, and the countdown begins
// at 318. Raising this number alone would put the third icon at 376, on top of the digits.
constexpr int SHOWN_PROPS = 2;

}  // namespace

NewUserAwardLayer::NewUserAwardLayer() : ModalLayer(Color(0, 0, 0, SHADE)) {
  initView();
  listenToBack([this] {
    onClose();
    return true;
  });
}

void NewUserAwardLayer::initView() {
  panel_ = place(create<Node>(PANEL))
               .anchor(Anchor::Center)
               .scale(fitScale())
               .at(device().center.x, device().center.y - 43 * device().scaleY)
               .in(this);
  place(nineSlice("common/bg_panel.png", PANEL, {604, 4, 2, 2})).anchor(Anchor::Bottom).at(620, 0).in(panel_);
  place(sprite("txt/txt_newuser_award_title.png")).at(714, 507).in(panel_);
  place(sprite("bg/bg_people.png")).at(224, 286).in(panel_);
  addText();
  addPresent();
  Menu* buttons = place(menu()).in(panel_);
  place(LabelButton::createClickedGrayButton("common/btn_close_smooth.png", [this] { onClose(); }))
      .at(1105, 557)
      .in(buttons);
  place(create<LabelButton>(LabelButtonStyle::YellowM, "玩游戏", 251, [this] { onPlayGame(); }))
      .anchor(Anchor::Bottom)
      .at(640, 15)
      .in(buttons);
  place(sprite("icon/icon_balloon.png")).at(1057, 166).in(panel_);
}

/// Three lines, the protection's terms in yellow.
void NewUserAwardLayer::addText() {
  // Each line holds exactly two coloured pieces, so a line of one colour is filled up with an
  // empty text that the loop passes over.
  const std::pair<const char*, Color> lines[][2] = {
      {{"您已获得", Color::White}, {"2小时新手保护奖励（胜利双倍", YELLOW}},
      {{"加分，失败不扣分）", YELLOW}, {"，游戏豆正常输赢。", Color::White}},
      {{"计时已经开始，快快去玩吧！", Color::White}, {"", Color::White}},
  };
  float y = 432;
  for (const auto& line : lines) {
    float x = 398;
    for (const auto& [text, color] : line) {
      if (!*text) continue;
      Label* part = place(label(text, FONT, color)).anchor(Anchor::TopLeft).at(x, y).in(panel_);
      // The next piece starts where this one ends, which keeps the two colours reading as one
      // sentence whatever the font's widths. Lines step down by 48 from 432, to 384 and 336.
      x += part->width();
    }
    y -= LINE;
  }
}

/// The first two props of the present, and the time left of the protection.
void NewUserAwardLayer::addPresent() {
  Node* box = place(nineSlice("common/bg_figure_9.png", {620, 136}, {28, 28, 1, 1}))
                  .anchor(Anchor::Bottom)
                  .at(655, 168)
                  .in(panel_);
  const RemoteModel* remote = models().getRemoteModel();
  const auto props = remote->getPropsInfo();
  // A present of fewer than two props shows what there is, and an empty one leaves only the
  // countdown in the box.
  for (int index = 0; index < std::min<int>(SHOWN_PROPS, std::ssize(props)); ++index) {
    place(sprite(config::getPropIconFile(props[index].id))).scale(0.8f).at(108 + 134 * index, 68).in(box);
  }
  countdown_ =
      place(styledLabel("01:59:59", "txt/fnt_yellow_5.fnt")).scale(1.6f).anchor(Anchor::Left).at(318, 64).in(box);
  // On the last day nothing is promised for tomorrow, so whatever is added below this return is
  // missing from that day's panel.
  if (remote->getNewUserInfo().islastday != 0) return;
  place(sprite("common/icon_bulb.png")).anchor(Anchor::Bottom).at(498, 119).in(panel_);
  place(label("亲，明天登录游戏还有哦！", 24, HINT)).anchor(Anchor::Bottom).at(675, 119).in(panel_);
}

void NewUserAwardLayer::onEnter() {
  ModalLayer::onEnter();
  // The shade starts from nothing and rises to its own 147, not to full opacity, so that the hall
  // stays visible behind the panel.
  setOpacity(0);
  run(act::fadeTo(ENTRANCE_SECONDS, SHADE));
  // The panel's children must follow its opacity before the fade begins, or the pictures and texts
  // would stand at full strength while the panel fades in.
  EffectUtil::setEnableRecursiveCascading(panel_, true);
  EffectUtil::doFadeInAndScaleTo(panel_, ENTRANCE_SECONDS, 255, 1.05f * fitScale(), fitScale());
  tick(&NewUserAwardLayer::updateTimeLabel, this, 1.0f);
}

void NewUserAwardLayer::onExit() {
  unTickAll();
  ModalLayer::onExit();
}

void NewUserAwardLayer::updateTimeLabel() {
  // The value is shown first and lowered afterwards: 7199 gives 01:59:59 and leaves 7198. Zero is
  // still shown and leaves -1, and the tick after that ends the counting.
  if (secondsLeft_ < 0) {
    unTickAll();
    return countdown_->setText("00:00:00");
  }
  countdown_->setText(util::TimeUtil::GetHHMMSSStrFromSecond(secondsLeft_--));
}

void NewUserAwardLayer::onPlayGame() {
  playClick();
  dispatchEvent(EVT_QUICK_ENTER);
  dispatchEvent(NTF_REMOVE_NEWUSER_AWARD);
}

// Unlike playing at once, closing lets the hall go on with its other automatic windows, hence the
// extra event.
void NewUserAwardLayer::onClose() {
  playClick();
  dispatchEvent(EVT_AUTO_START_VIEWS);
  dispatchEvent(NTF_REMOVE_NEWUSER_AWARD);
}
