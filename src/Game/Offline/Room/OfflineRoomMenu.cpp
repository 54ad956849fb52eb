/*
 * Lays out the logo, a panel for each deck count and the start buttons, then slides them into
 * place. The slides are relative, so everything must stand at its final position before the
 * entrance begins. A start button passes its id on as a menu event, and only the first tap gets
 * through.
 */
#include "Game/Offline/Room/OfflineRoomMenu.h"

#include <utility>

#include "Core/EventWrapper.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Platform/Engine/Views.h"
#include "UI/Bars/RoomTopMenu.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr float PANEL_HEIGHT = 166;

Action slide(float delay, float distance) { return act::after(delay, act::moveBy(0.4, {0, distance})); }

void slideIn(Node* node, float delay, float distance) {
  // Moves the node back by the distance it is about to travel, so the slide ends where it was
  // placed: at 300 with a distance of 720, it starts from -420.
  node->setY(node->y() - distance);
  node->run(slide(delay, distance));
}

}  // namespace

OfflineRoomMenu::OfflineRoomMenu()
    : logo_(place(sprite("home/bg_logo_pelmar.png"))
                .anchor(Anchor::Bottom)
                .at(width() / 2, 0.45f * height())
                .scale(fitScale())
                .in(this)),
      twoDecks_(addPanel("两副牌", 492, 0.3875)),
      oneDeck_(addPanel("一副牌", 271, 0.695)) {
  // Offsets count from the middle of the panel: in a width of 492 the two buttons stand at 130 and
  // 362.
  addStartButton(twoDecks_, "button/btn_classic_start.png", -116, RoomMenuId::StartClassic);
  addStartButton(twoDecks_, "button/btn_bottomup_start.png", 116, RoomMenuId::StartBottomUp);
  addStartButton(oneDeck_, "button/btn_one_set_start.png", 0, RoomMenuId::StartOneSet);
  add(create<RoomTopMenu>(TOPMENUTYPE::Offline));
  enterSceneAnimation();
}

Node* OfflineRoomMenu::addPanel(std::string title, float panelWidth, float shareOfWidth) {
  // Shares are taken of the width to the right of the left inset: with an inset of 40 and a device
  // width of 1280, a share of 0.3875 lands at 40 + 480.5 = 520.5.
  const float usableWidth = device().deviceWAdp - device().zeroXAdp;
  Node* panel = place(group({panelWidth, PANEL_HEIGHT}))
                    .anchor(Anchor::Top)
                    .at(device().zeroXAdp + shareOfWidth * usableWidth, 0.395f * height())
                    .scale(fitScale())
                    .in(this);
  place(nineSlice("bg/bg_white_transparent.png", {panelWidth, 152})).anchor(Anchor::BottomLeft).at(0, -10).in(panel);
  Node* tab =
      place(sprite("bg/bg_white_transparent_top.png")).anchor(Anchor::Top).at(panelWidth / 2, PANEL_HEIGHT).in(panel);
  place(styledLabel(std::move(title), "txt/fnt_blue_4.fnt")).centeredIn(tab);
  return panel;
}

void OfflineRoomMenu::addStartButton(Node* panel, std::string_view picture, float offsetX, RoomMenuId id) {
  place(LabelButton::createClickedGrayButton(picture, [this, id] { start(id); }))
      .anchor(Anchor::Top)
      .at(panel->width() / 2 + offsetX, 108)
      .inMenuOf(panel);
}

void OfflineRoomMenu::start(RoomMenuId id) {
  models().setPlayType(PLAYTYPE::None);
  // A second tap must not start a second game.
  if (!std::exchange(started_, true)) dispatchEvent(VIEW_ROOM_MENU, id);
}

void OfflineRoomMenu::enterSceneAnimation() {
  // The negative distance brings the logo down from above, while the panels rise from below. The
  // last one settles after 0.7 seconds.
  slideIn(logo_, 0, -height());
  slideIn(twoDecks_, 0.2, height());
  slideIn(oneDeck_, 0.3, height());
}

// Reverses the directions of the entrance, but the panels leave first and the logo last, gone
// after 0.6 seconds.
void OfflineRoomMenu::exitSceneAnimation() {
  twoDecks_->run(slide(0, -height()));
  oneDeck_->run(slide(0.1, -height()));
  logo_->run(slide(0.2, height()));
}
