/*
 * Opens the system dialogs the way the game does, by events or by mediator name, then answers them
 * by button, Back key or a touch outside. The fixture logs four account and scene events in
 * `heard`, in the order sent, and the tests compare that log with the state left in the models and
 * the director. Input that no dialog takes is counted by the base fixture in `reachedBelow`, which
 * shows whether a dialog still blocks what lies under it.
 */
#include "Core/App.h"
#include "Core/Bridge/AppUpdate.h"
#include "Core/CWorkQueue.h"
#include "Models/RemoteModel.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Dialogs/BaseDialog.h"
#include "UI/Messages/WaitingLayer.h"
#include "UI/ToolkitTest.h"

using namespace engine;

namespace {

class SystemDialogs : public ToolkitTest {
 protected:
  // The base constructor has already set up the view root, which must exist before mediators are
  // registered with it.
  SystemDialogs() {
    for (const char* name : {"ExitAppMediator", "ConnectBadMediator", "UpdateMediator"})
      AppView::getInstance()->registerMediator(name);
    hear(EVT_AUTO_LOGIN);
    hear(NTF_LOGIN_DIALOG);
    hear(EVT_ENTER_HOME);
    hear(NTF_CHANGE_SCENE);
  }
};

TEST_F(SystemDialogs, AnErrorReplacesTheWaitingOverlayAndGivesInputBack) {
  showWaiting();
  tap(MIDDLE);
  back();
  // The waiting overlay swallows both the touch and the Back key.
  EXPECT_EQ(reachedBelow, 0);
  dispatchEvent(EVT_COMMON_ERROR_CODE, -10);
  dispatchEvent(EVT_COMMON_ERROR, ErrorNotice{1057, "今天的兑换次数已经用完了"});
  gallery("toolkit_error_other");
  EXPECT_EQ(all<BaseDialog>().size(), 1);
  // The leaf title belongs to the errors with a recovery, so its absence shows that the later
  // error is the one on screen.
  EXPECT_FALSE(shows("common/icon_title_leaf.png"));
  tap(OUTSIDE);
  EXPECT_EQ(clicks, 0);
  // This Back key only closes the dialog. The touch and the Back key after it get through, which
  // makes two.
  back();
  tap(MIDDLE);
  back();
  EXPECT_EQ(reachedBelow, 2);
}

TEST_F(SystemDialogs, AnErrorsButtonStartsItsRecovery) {
  // The first pair is spelt out so that the list's element type can be deduced; the braced ones
  // then take that type.
  for (auto [code, button] : {std::pair(-10, "确定"), {-101, "重新登录"}, {-100, "切换账号"}}) {
    dispatchEvent(EVT_COMMON_ERROR_CODE, code);
    gallery("toolkit_error" + std::to_string(code));
    EXPECT_TRUE(shows("common/icon_title_leaf.png"));
    tap(button);
    EXPECT_FALSE(top<BaseDialog>());
  }
  // Three answers leave two of the logged events, so not every button sends one.
  EXPECT_EQ(heard, (Names{"EVT_AUTO_LOGIN", "NTF_LOGIN_DIALOG"}));
}

TEST_F(SystemDialogs, OnlyConfirmingQuits) {
  openWindow("ExitAppMediator");
  gallery("toolkit_exit");
  back();
  EXPECT_FALSE(top<BaseDialog>());
  EXPECT_FALSE(director().isQuitting());
  openWindow("ExitAppMediator");
  tap("确定");
  EXPECT_TRUE(director().isQuitting());
}

TEST_F(SystemDialogs, ALostConnectionGoesHomeOfflineUnlessThePlayerLogsInAgain) {
  // Set online first, so that going offline later is a visible change.
  models().getRemoteModel()->setOnline(true);
  dispatchEvent(NTF_CONNECT_TIMEOUT);
  gallery("toolkit_connect_bad");
  dispatchEvent(NTF_MULTIPLE_LOGIN);
  gallery("toolkit_multiple_login");
  std::vector<std::string> closed;
  // Also written to `heard`, to fix its place among the other events; the names are kept apart in
  // `closed`. A notice sent before this point is not recorded.
  ear.addEventListener(NTF_CLOSE_WINDOW, [&](const std::string& name) {
    heard.emplace_back(NTF_CLOSE_WINDOW.name);
    closed.push_back(name);
  });
  tap("我要登录");
  EXPECT_FALSE(top<BaseDialog>());
  // The first answer keeps the player online; the second, after another timeout, does not.
  EXPECT_TRUE(models().getRemoteModel()->isOnline());
  dispatchEvent(NTF_CONNECT_TIMEOUT);
  tap("重新登录");
  EXPECT_FALSE(top<BaseDialog>());
  EXPECT_FALSE(models().getRemoteModel()->isOnline());
  // The close notice comes after the answer's events, with the mediator's name.
  EXPECT_EQ(heard,
            (Names{"EVT_AUTO_LOGIN", "EVT_ENTER_HOME", "NTF_CLOSE_WINDOW", "NTF_CHANGE_SCENE", "NTF_CLOSE_WINDOW"}));
  EXPECT_EQ(closed, (std::vector<std::string>{"ConnectBadMediator", "ConnectBadMediator"}));
}

TEST_F(SystemDialogs, ATypedHostServesThisRunEvenAfterRestoring) {
  auto queue = create<CWorkQueue>();
  // In place before the dialog is used, so that work started by confirming has a queue to run on.
  app->workQueue = queue;
  dispatchEvent(NTF_OPEN_SWITCHNET_LAYER);
  gallery("toolkit_switch_net");
  tap("请输入新网络");
  type("127.0.0.1:9");
  tap("确认");
  // Gives queued work time to finish before the results are read.
  wait(0.1);
  EXPECT_EQ(heard, Names{"EVT_AUTO_LOGIN"});
  EXPECT_EQ(models().getRemoteModel()->getNewNet(), "127.0.0.1:9");
  // Restoring clears the stored choice and closes the dialog, but the web host stays the typed one
  // until the run ends.
  tap("还原");
  EXPECT_FALSE(shows("网络切换"));
  EXPECT_EQ(models().getRemoteModel()->getNewNet(), "");
  EXPECT_EQ(models().getRemoteModel()->getWebServerHost(), "127.0.0.1:9");
}

TEST_F(SystemDialogs, TheUpdateTipPausesTheGameWhileItIsOpen) {
  std::string notes = "1. 新增炒底玩法，扣底之后还能再炒";
  for (int i = 2; i <= 12; ++i) notes += "\n" + std::to_string(i) + ". 修复了一些问题";
  // The result of the update check opens the dialog by itself, without openWindow().
  AppUpdate::getInstance()->onCheckUpdateResultWithUpdate(notes, "2.6.0", "");
  gallery("toolkit_update");
  // A touch outside does not close this dialog, so the game must still be paused.
  tap(OUTSIDE);
  EXPECT_TRUE(director().isPaused());
  back();
  EXPECT_FALSE(director().isPaused());
  openWindow("UpdateMediator");
  // Removing the mediator takes the open dialog away without an answer. The pause must end on this
  // path too, or the game would stay frozen.
  AppView::getInstance()->removeMediator("UpdateMediator");
  EXPECT_FALSE(shows("版本更新"));
  EXPECT_FALSE(director().isPaused());
}

}  // namespace
