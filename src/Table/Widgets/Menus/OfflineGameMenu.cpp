/*
 * Lays the folding group menu and, where the mode asks for it, a button for going online over the
 * offline table. Touches are observed without being swallowed, so the table beneath still gets
 * them: their start may play a forced follow, their end folds an open menu. The Back key opens the
 * exit window.
 */
#include "Table/Widgets/Menus/OfflineGameMenu.h"

#include "Core/CommonWindowMediator.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Table/Widgets/Dialogs/TableDialogs.h"
#include "Table/Widgets/Menus/GroupMenu.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

/// When only one follow is possible, a touch anywhere plays it.
bool playOnlyFollow(const Touch&) {
  // The result is true in either case, so that the end of the touch is delivered too and can fold
  // the menu.
  if (models().getGameModel()->getOnlyFollow()) dispatchEvent(VIEW_OPTION, OPTION_TYPE::Follow);
  return true;
}

}  // namespace

OfflineGameMenu::OfflineGameMenu(const TableMode& mode)
    : groupMenu_(
          place(create<OfflineGameGroupMenu>()).scale(fitScale()).at(device().deviceWAdp, device().height).in(this)) {
  if (mode.goOnline) initGoOnlineMenu();
  auto fold = [this](const Touch&) {
    if (groupMenu_->getMenuStatus()) groupMenu_->onClickMenu();
  };
  listenToTouches({.began = playOnlyFollow, .ended = fold, .swallows = false});
  listenToBack([] {
    openWindow(EXIT_GAME_WINDOW);
    return true;
  });
}

void OfflineGameMenu::initGoOnlineMenu() {
  auto goOnline = [] { dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::GoOnline); };
  goOnline_ = place(LabelButton::createClickedGrayButton("button/btn_go_online_game.png", goOnline))
                  .anchor(Anchor::Right)
                  .at(device().deviceWAdp - 10 * device().scaleXAdp, device().height - 170 * device().scaleY)
                  .scale(fitScale())
                  .inMenuOf(this);
}

void OfflineGameMenu::onEnter() {
  // Without the button there is nothing to switch, so the event is not listened for. Otherwise the
  // group menu hides the button while unfolded.
  if (goOnline_) addEventListener(NTF_GO_TO_ONLINE_VISIBLE, [this](bool visible) { goOnline_->setVisible(visible); });
}
