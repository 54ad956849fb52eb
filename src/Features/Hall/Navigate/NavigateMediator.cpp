/*
 * Connects the hall's frame to the event system. Taps arrive as button ids or cell types, are
 * looked up in the registry and run through act(), which sees to login and reporting. Other events
 * are passed to the banner, the bar or a window slot. The view may be absent when an event comes,
 * so handlers that use it test view_ first.
 */
#include "Features/Hall/Navigate/NavigateMediator.h"

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Hall/Help/HelpLayer.h"
#include "Features/Hall/Navigate/HallButtons.h"
#include "Features/Hall/Navigate/HomeMoreFunctionPanel.h"
#include "Features/Hall/Navigate/NavigateBanner.h"
#include "Features/Hall/Navigate/NavigateModule.h"
#include "Features/Hall/Rooms/RoomSelectPanel.h"
#include "Models/AppModel.h"
#include "Models/Config/HallCells.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Base/EventDispatcher.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SceneEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/TableMenu.h"
#include "UI/OnlineOnly.h"

namespace {

// The login check comes first, so a tap it stops is neither reported nor carried out. The report
// and the analytics event are optional, but the action is called unchecked, so an entry must have
// one.
void act(const HallEntry& entry) {
  if (!entry.withoutLogin && !requireLogin()) return;
  if (entry.report) reportAction(entry.report);
  if (entry.analytics) umeng::MobClickCpp::event(entry.analytics);
  entry.action();
}

}  // namespace

void NavigateMediator::addObserver() {
  addEventListener(NOTIFY_CLICK_BUTTON, &NavigateMediator::onClickButton);
  addEventListener(VIEW_CLICK_BUTTON, [this](const ButtonClick& click) {
    // Other senders use this event too; only for the hall's cells may the type be read as a
    // NavigateCellType.
    if (click.name == NavigateModuleCell::NAME) onButtonClick(click);
  });
  addEventListener(NTF_UPDATE_NAVIGATE_MODULE_REDDOT, [this](const CellRedDot& notice) {
    // The module stores the flag itself before it updates its cells. Without a view the flag is
    // still stored, so that a bar built later can start from it.
    if (view_) return view_->module()->updateModuleCellRedDot(notice);
    config::updateCellInfoRedDotByType(notice.type, notice.shown);
  });
  // These events change nothing by themselves here: each just makes the banner ask the entries of
  // settings and sign-in again.
  for (auto event : {NTF_SIGN_FINISH, NTF_NOTICE_OPENED, NTF_UPGRADE_UPDATE_REDDOT, NTF_NEW_USER_GUIDE_RED_DOT_VISIBLE,
                     NTF_SHOW_USERCOMEBACK, NTF_UPDATE_USERCOMEBACK, EVT_VIP_EXP_CONFIRM_OPTIONS_FINISH}) {
    addEventListener(event, &NavigateMediator::updateRedDots);
  }
  addEventListener(NTF_SIGN_FAILED, &NavigateMediator::updateRedDots);
  addEventListener(NTF_LOGIN_FINISH, &NavigateMediator::updateRedDots);
  addEventListener(NTF_MY_INFO_UPDATE, &NavigateMediator::updateRedDots);
  addEventListener(NTF_CHANGE_SCENE, [this] {
    if (view_) view_->exitSceneAnimation();
  });
  addEventListener(NTF_UPDATE_NAVIGATE_TTEM, &NavigateMediator::onUpdateNavigateItem);
  addEventListener(NTF_UPDATE_QUICKENTER_TIP, [this](bool visible) {
    if (view_) view_->module()->updateQuickEnterTipVisible(visible);
  });
  addEventListener(VIEW_MORE_FUNCTION_STATUS_CHANGE, [this](bool open) {
    if (view_) view_->module()->onUpdateMoreFunctionTipStatus(open);
  });
  addEventListener(VIEW_HALLFACTORY_CLICK, [this] {
    // There is no pop-out when the cells fit in the bar, nor in a match room, where the bar is not
    // built.
    if (view_ && view_->module()->morePanel()) view_->module()->morePanel()->shrinkBgPanel();
  });
  addEventListener(VIEW_GAME_MENU, [](BUTTON_TYPE button) {
    if (button != BUTTON_TYPE::BackToHall) return;
    // The login request goes out before the change to the home scene.
    dispatchEvent(EVT_AUTO_LOGIN);
    dispatchEvent(EVT_ENTER_HOME);
  });
  addEventListener(NTF_ROOM_SELECT_LAYER, &NavigateMediator::onRoomSelectLayerOpen);
  addEventListener(NTF_ROOM_SELECT_LAYER_CLOSE, &NavigateMediator::onRoomSelectLayerClose);
  addEventListener(NTF_NAVIGATE_VISIBLE, [this](bool visible) {
    if (view_) view_->setVisible(visible);
  });
  addEventListener(NTF_SHOW_NEWUSER_AWARD, [this] {
    // The add-on may not be registered, in which case the event has no effect.
    if (registry().has("NewUserAwardLayer")) newUserAward_.show(registry().createAddOn("NewUserAwardLayer"));
  });
  addEventListener(NTF_REMOVE_NEWUSER_AWARD, [this] { newUserAward_.close(); });
}

void NavigateMediator::onRegister() {
  // Built again over the home, the hall was in sight beneath the page that left it: its buttons stand at their
  // places at once, so that a tap on one as soon as the page is gone is not lost while they are on their way in.
  view_.open(!models().isSceneBuiltAgain());
  registerCompanions(registry().companions(CompanionPlace::withNavigation()));
  // Help is asked for from the table too, so it stays once it is there.
  AppView::getInstance()->registerMediator(HelpLayer::MEDIATOR);
}

// Closes the room window along with the mediator that opened it.
void NavigateMediator::onRemove() { roomSelect_.close(); }

void NavigateMediator::updateRedDots() {
  if (view_) view_->banner()->updateRedDot();
}

// The two parts differ in timing: the betting button is looked at after the layer's delay, the
// beginner's hint changes at once.
void NavigateMediator::onUpdateNavigateItem() {
  if (!view_) return;
  view_->updateItemVisible();
  view_->module()->updateNewUserGuideQuickEnter(models().getRemoteModel()->getHallQuickEnterNewUserGuide());
}

void NavigateMediator::onRoomSelectLayerOpen(PLAYERTYPE current) {
  // The panel has to be open before it can be told the current table.
  roomSelect_.open<RoomSelectPanel>()->setTableInfo(current);
}

void NavigateMediator::onClickButton(int id) {
  // An id without an entry is ignored.
  if (const HallEntry* entry = registry().hallButton(id)) act(*entry);
}

void NavigateMediator::onButtonClick(const ButtonClick& click) {
  // A cell type without an entry is ignored too. Both kinds of tap end in act(), so the login rule
  // is the same for them.
  if (const HallEntry* entry = registry().hallCell(static_cast<NavigateCellType>(click.type))) act(*entry);
}
