/*
 * Unfolds a column of buttons in the corner and reports the chosen one with the event the subclass
 * passed in. The base class owns the settings and leave buttons and the folded state; subclasses
 * add buttons in the first row and override onToggled() to make room for the open menu. The online
 * and privy menus also listen for NTF_MENUOPT_UPDATE and move the standard buttons down while one
 * of their own is visible. Their presses go out as EVT_MENUOPT_CLICK, those of the offline menu
 * directly as VIEW_GAME_MENU.
 */
#include "Table/Widgets/Menus/GroupMenu.h"

#include "Core/View/WindowUtil.h"
#include "Models/AppProtection.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "Records/Events/SeatEvents.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr float PANEL_WIDTH = 246;
constexpr float FIRST_ROW = -138, ROW_PITCH = 143;

// Unchanged keeps the present value, so a sender can update one button without knowing the others.
bool switched(ZZMENUSTATE::Switch change, bool now) {
  return change == ZZMENUSTATE::Switch::Unchanged ? now : change == ZZMENUSTATE::Switch::On;
}

}  // namespace

GroupMenu::GroupMenu(Event<BUTTON_TYPE> report) : report_(report) {
  // On a very wide screen the panel reaches past the usable area to the edge.
  const float margin = (device().width - device().deviceWAdp) / fitScale();
  // With its right edge at the margin, the extra width goes to the right only and the left edge
  // stays at -246. A margin of 200 gives a panel 446 wide, from -246 to 200.
  panel_ = place(nineSlice("bg/bg_game_group_bottom.png", {PANEL_WIDTH + margin, device().height / fitScale()}))
               .anchor(Anchor::TopRight)
               .at(margin, 0)
               .hidden()
               .in(this);
  buttons_ = place(menu()).hidden().in(this);
  // The cross is outside buttons_, so it stays visible when the menu is folded and can open it
  // again.
  place(LabelButton::createClickedGrayButton(
            "common/btn_cross.png", [this] { toggle(); }, true))
      .at(-48, -48)
      .inMenuOf(this);

  column_ = {addButton(BUTTON_TYPE::Setting, "common/btn_icon_set_new.png"),
             addButton(BUTTON_TYPE::Leave, "common/btn_common_back_new.png")};
  if (AppProtection::getInstance()->isShowSwitchTable())
    place(sprite("icon/icon_switch_table.png")).anchor(Anchor::Right).at(20, 96).in(column_.front());
  // addButton() puts both buttons in the first row; this spreads them over two.
  updateBtnPos(false);

  listenToTouches({.began = [this](const Touch& touch) { return unfolded_ && panel_->covers(touch.location); }});
}

MenuItem* GroupMenu::addButton(BUTTON_TYPE type, std::string_view image) {
  auto choose = [this, type] {
    // The menu folds before the choice is reported, so listeners find it already closed.
    toggle();
    dispatchEvent(report_, type);
  };
  return place(create<ImageButton>(image, choose)).anchor(Anchor::Left).at(-172, FIRST_ROW).in(buttons_);
}

void GroupMenu::updateBtnPos(bool shifted) {
  // The flag serves as the first row's number: unshifted the two buttons are at -138 and -281,
  // shifted at -281 and -424.
  int row = shifted;
  for (Node* button : column_) button->setY(FIRST_ROW - ROW_PITCH * row++);
}

// For callers outside the menu: it adds the click sound, which toggle() does not play.
void GroupMenu::onClickMenu() {
  playClick();
  toggle();
}

void GroupMenu::toggle() {
  unfolded_ = !unfolded_;
  panel_->setVisible(unfolded_);
  buttons_->setVisible(unfolded_);
  // Called last, since the overrides read getMenuStatus() and need the new value.
  onToggled();
}

OfflineGameGroupMenu::OfflineGameGroupMenu() : GroupMenu(VIEW_GAME_MENU) {}

void OfflineGameGroupMenu::onToggled() { dispatchEvent(NTF_GO_TO_ONLINE_VISIBLE, !getMenuStatus()); }

OnlineGameGroupMenu::OnlineGameGroupMenu()
    : GroupMenu(EVT_MENUOPT_CLICK),
      changeTable_(addButton(BUTTON_TYPE::ChangeTable, "game/btn_change_table_circle.png")),
      trusteeship_(addButton(BUTTON_TYPE::Trusteeship, "game/btn_trusteeship.png")) {
  constexpr auto Off = ZZMENUSTATE::Switch::Off;
  // Both buttons start off and hidden, until the first update says what the step allows.
  updateMenu({Off, Off, Off, Off});
}

void OnlineGameGroupMenu::onEnter() { addEventListener(NTF_MENUOPT_UPDATE, &OnlineGameGroupMenu::updateMenu); }

void OnlineGameGroupMenu::updateMenu(const ZZMENUSTATE& state) {
  changeTable_->setEnabled(switched(state.changeTableEnabled, changeTable_->isEnabled()));
  changeTable_->setVisible(switched(state.changeTableShown, changeTable_->isVisible()));
  trusteeship_->setEnabled(switched(state.trusteeshipEnabled, trusteeship_->isEnabled()));
  trusteeship_->setVisible(switched(state.trusteeshipShown, trusteeship_->isVisible()));
  // The two buttons share the first row, so one visible button is enough to move the standard ones
  // down.
  updateBtnPos(changeTable_->isVisible() || trusteeship_->isVisible());
}

PrivyGameGroupMenu::PrivyGameGroupMenu()
    : GroupMenu(EVT_MENUOPT_CLICK),
      standUp_(addButton(BUTTON_TYPE::StandUp, "game/btn_stand_up.png")),
      trusteeship_(addButton(BUTTON_TYPE::Trusteeship, "game/btn_trusteeship.png")) {
  constexpr auto Off = ZZMENUSTATE::Switch::Off;
  updateMenu({.trusteeshipEnabled = Off, .trusteeshipShown = Off, .standUpEnabled = Off, .standUpShown = Off});
}

void PrivyGameGroupMenu::onEnter() { addEventListener(NTF_MENUOPT_UPDATE, &PrivyGameGroupMenu::updateMenu); }

void PrivyGameGroupMenu::updateMenu(const ZZMENUSTATE& state) {
  standUp_->setEnabled(switched(state.standUpEnabled, standUp_->isEnabled()));
  standUp_->setVisible(switched(state.standUpShown, standUp_->isVisible()));
  trusteeship_->setEnabled(switched(state.trusteeshipEnabled, trusteeship_->isEnabled()));
  trusteeship_->setVisible(switched(state.trusteeshipShown, trusteeship_->isVisible()));
  // Only one of them shows at a time: standing up between hands, trusteeship in a hand.
  if (trusteeship_->isVisible()) standUp_->setVisible(false);
  updateBtnPos(standUp_->isVisible() || trusteeship_->isVisible());
}

void PrivyGameGroupMenu::onToggled() { dispatchEvent(NTF_BTN_FRIEND_VISIBLE, !getMenuStatus()); }

void OnlineGameGroupMenu::onToggled() {
  // These events carry 1 while the menu is unfolded, the opposite sense of the visibility flag
  // that the privy menu sends.
  for (auto covered : {NTF_BACK_ROOM_CHEST_VISIBLE, NTF_BACK_ROOM_REWARDPURCHASE_VISIBLE, NTF_BACK_RANK_INFO_VISIBLE})
    dispatchEvent(covered, getMenuStatus() ? 1 : 0);
}
