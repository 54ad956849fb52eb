/*
 * Lays out the player's picture and two text bars in a row, in a smaller form for the table than
 * for the room. updateView() reads the offline record and places everything from left to right, so
 * it has to run whenever the experience changes. A tap on the picture goes out as one of two
 * events, depending on inTable_.
 */
#include "Table/Widgets/Panels/GameExpPanel.h"

#include <fmt/format.h>

#include "Core/EventWrapper.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/Degrees.h"
#include "Models/OfflineModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/OfflineRoomEvents.h"
#include "Records/Events/SeatEvents.h"
#include "UI/Players/Head.h"
#include "UI/Widgets/LabelBar.h"

using namespace engine;

namespace {

constexpr float SLIDE_SECONDS = 0.5;
constexpr float BAR_GAP = 12;
/// How far the first bar reaches under the picture.
constexpr float BAR_TUCK = 20;

RefPtr<Head> myHead(bool inTable) {
  auto head =
      inTable ? create<Head>(Size(50, 50), HEAD_STYLE::Round) : create<Head>(Size(76, 76), HEAD_STYLE::HallRound);
  const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  head->updateAvatar(me.avatar, me.avatarurl);
  return head;
}

}  // namespace

// The initialisers run in the order of the members' declaration: addBar() reads inTable_, so that
// member has to stay declared before the bars. The z of 1 keeps the picture above the bars, which
// are added later.
GameExpPanel::GameExpPanel(bool inTable)
    : inTable_(inTable),
      head_(place(myHead(inTable)).anchor(Anchor::BottomLeft).at(0, inTable ? 2 : 10).z(1).in(this)),
      experience_(addBar(230)),
      degree_(addBar(160)) {
  if (!inTable) addBubble();
  updateView();
  // The touch is claimed only if it begins on the visible picture, and counts as a tap only if it
  // also ends there; sliding off cancels it.
  listenToTouches({.began = [this](const Touch& touch) { return isShown() && head_->covers(touch.location); },
                   .ended =
                       [this](const Touch& touch) {
                         if (head_->covers(touch.location)) onTapHead();
                       }});
}

LabelBar* GameExpPanel::addBar(int minWidth) {
  const char* background = inTable_ ? "common/bg_nick_rect_gray.png" : "common/bg_money_rect_blue.png";
  return place(create<LabelBar>(minWidth, Align::Left, background, "", inTable_ ? 24 : 28, 28, true))
      .anchor(Anchor::Left)
      .at(0, inTable_ ? 27 : 37)
      .in(this);
}

void GameExpPanel::addBubble() {
  bubble_ = place(sprite("offlineuserinfo/bg_click_here.png")).anchor(Anchor::BottomLeft).at(14, 90).in(this);
  place(label("点这里看战绩", 28, Color::hex(0x6b4318))).centeredIn(bubble_, {0, 7});
}

void GameExpPanel::updateView() {
  const int experience = models().getOfflineModel()->getRecord().exp;
  const int level = config::getDegreeLevel(experience);
  // The texts are set before the positions because the second bar starts where the first one ends.
  // For a picture 76 wide the first bar starts at 56, and if it ends at 286 the second starts at
  // 298.
  experience_->updateText(fmt::format("经验：{}", experience));
  degree_->updateText(fmt::format("　{}({}级)", config::getDegreeName(level), level));
  degree_->getTextLabel()->setX(14);  // The leading blank would push the text off centre.
  experience_->setX(head_->width() - BAR_TUCK);
  degree_->setX(experience_->box().right() + BAR_GAP);
  setSize(degree_->box().right() + BAR_GAP, head_->height());
}

// Both moves are relative. At x 20 on a screen 1280 wide, the panel jumps to -1260 and slides back
// to 20, so it has to stand at its final place when this is called. After exitSceneAnimation() it
// stands a screen width to the left and needs placing again first.
void GameExpPanel::enterSceneAnimation() {
  setX(x() - device().width);
  run(act::moveBy(SLIDE_SECONDS, {device().width, 0}));
}

void GameExpPanel::exitSceneAnimation() { run(act::moveBy(SLIDE_SECONDS, {-device().width, 0})); }

void GameExpPanel::onTapHead() {
  // Returns before bubble_ is touched, since at the table no bubble is made and the pointer is
  // null.
  if (inTable_) return dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::OfflineUserInfo);
  bubble_->setVisible(false);
  playClick();
  dispatchEvent(VIEW_ROOM_MENU, RoomMenuId::UserInfo);
}
