/*
 * Invites a new player to the guide and reports what becomes of the invitation. Accepting sets the
 * room type and asks for the guide's game; declining lets the hall's other windows follow and
 * closes this one by its mediator's name. The mediator owns the dialog's slot and reports its
 * showing and closing, while the dialog itself reports only the start.
 */
#include "Features/Novice/Hall/NewUserStartDialog.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr Size DIALOG{594, 320};
constexpr Color TEXT{172, 93, 44};
constexpr int REPORT_SHOWN = 1270, REPORT_CLOSED = 1271, REPORT_STARTED = 1272;
constexpr float SKIP_SECONDS = 0.1f;

}  // namespace

NewUserStartDialog::NewUserStartDialog() {
  engine::log("=======================NewUserStartDialog===================");
  Node* panel = place(create<Node>(DIALOG)).anchor(Anchor::Center).scale(fitScale()).at(device().center).in(this);
  place(nineSlice("bg/bg_newuserguide_big.png", DIALOG)).centeredIn(panel);
  Sprite* mascot = place(sprite("bg/bg_people.png")).in(panel);
  // The mascot is placed by its own width, so a wider picture moves further left: a width of 200
  // gives x = -80, beyond the panel's left edge.
  mascot->setPosition({20 - mascot->width() / 2, 130});
  place(
      label(
          "欢迎来到星柚升级，经典炒底，联网单机等着你，如果您是新人，快跟着柚柚一起学习升级的玩法，感受升级的乐趣吧！",
          26, TEXT))
      .wrapped(500, Align::Left)
      .at(305, 237)
      .in(panel);
  Menu* buttons = place(menu()).in(panel);
  place(create<LabelButton>(LabelButtonStyle::GreenM, "立即开始", 212, [this] { onStart(); })).at(297, 125).in(buttons);
  place(LabelButton::createLabelButton(
            "我是高手，不用了",
            [this] {
              playClick();
              // Declined, the course leaves the hall's other windows of the entry to go on.
              run(after(SKIP_SECONDS, call([] {
                          dispatchEvent(EVT_AUTO_START_VIEWS);
                          closeWindow(MEDIATOR);
                        })));
            },
            TEXT, 28))
      .at(297, 57)
      .in(buttons);
}

/// Only the first press starts the guide; the scene that it opens takes the invitation away.
void NewUserStartDialog::onStart() {
  playClick();
  // The count rises inside the log call, so removing this line would also remove the guard below.
  engine::log("NewUserStartDialog::onButtonClick >>> 当前button点击的次数为:{}", ++presses_);
  if (presses_ > 1) return;
  reportAction(REPORT_STARTED);
  // The room type is set before the event, so that whoever answers it already finds the guide's
  // type in the models.
  models().setRoomType(ROOMTYPE::NewUserGuide);
  dispatchEvent(EVT_CREARE_NEWUSERGUIDEGAME);
}

void NewUserStartMediator::onOpen() {
  // Opening twice replaces the first dialog and reports it as closed before the new one is
  // reported as shown. With nothing open this call does nothing.
  onClose();
  reportAction(REPORT_SHOWN);
  dialog_.open();
}

void NewUserStartMediator::onClose() {
  // Without an open dialog there is no closing to report, which keeps one report to each dialog
  // closed here.
  if (!dialog_) return;
  reportAction(REPORT_CLOSED);
  dialog_.close();
}
