#include "Features/Account/LoginWindows/LoginManageMediator.h"

#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Account/LoginWindows/AccountCues.h"
#include "Features/Account/LoginWindows/ChangeSerVerDialog.h"
#include "Features/Account/LoginWindows/LoginPanel.h"
#include "Features/Account/LoginWindows/LoginPrompts.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/LoginEvents.h"

namespace {

constexpr int VERSION_TOO_OLD = 1000;

void showTip(const std::string& text) { showToast(text, 2); }

void onLoginFinish() {
  hideWaiting();
  dispatchEvent(EVT_ENTER_HOME);
  const AppProtection* switches = AppProtection::getInstance();
  if (switches->isShowZemloAccount()) {
    if (models().getRemoteModel()->isGuest()) {
      showTip("游客账号登录成功！");
    } else if (registry().has(LoginFinishMediator::NAME)) {
      openWindow(LoginFinishMediator::NAME);
    }
  } else if (switches->isCustomVersion()) {
    showTip("凯岚账号登录成功！");
  } else {
    showTip(models().getUserModel()->getMyUserInfo().nick + "登录成功");
  }
}

void onLoginFailed(const LoginFailure& failure) {
  hideWaiting();
  failure.code == VERSION_TOO_OLD ? dispatchEvent(SHOW_UPDATE_PROMPT) : showTip(failure.message);
}

void onWeChatLoginFailed(const LoginFailure& failure) {
  hideWaiting();
  showToast(failure.message);
  dispatchEvent(NTF_SELECTLOGIN_PANEL);
}

void onLoginError() {
  hideWaiting();
  dispatchEvent(NTF_SHOW_FEEDBACK_DIALOG, LoginFeedbackId::LOGINFAILD);
}

/// Null for a dialog of an account feature that is not there.
RefPtr<engine::Node> addOnDialog(const char* name) {
  return registry().has(name) ? registry().createAddOn(name) : nullptr;
}

RefPtr<engine::Node> createDialog(int id) {
  switch (id) {
    case LoginDialogId::Register:
      return addOnDialog("RegisterDialog");
    case LoginDialogId::Upgrade:
      return addOnDialog("UpgradeDialog");
    case LoginDialogId::UpgradePrompt:
      return create<UpgradePromptDialog>();
    case LoginDialogId::LeaveGuest:
      return create<RemaindDialog>();
    case LoginDialogId::SwitchAccount:
      return addOnDialog("SwitchAccountDialog");
    default:
      return nullptr;
  }
}

}  // namespace

void LoginManageMediator::addObserver() {
  addEventListener(NTF_LOGIN_FINISH, onLoginFinish);
  addEventListener(NTF_LOGIN_FAILED, onLoginFailed);
  addEventListener(NTF_WECHAT_LOGIN_FAILED, onWeChatLoginFailed);
  addEventListener(NTF_LOGIN_ERROR, onLoginError);

  addEventListener(NTF_LOGIN_DIALOG, &LoginManageMediator::showDialogById);
  addEventListener(NTF_LOGIN_DIALOG_REMOVE, &LoginManageMediator::removeDialogById);
  addEventListener(NTF_SHOW_FEEDBACK_DIALOG, [this](int id) { feedback_.show(LoginFeedBackDialog::forId(id)); });
  addEventListener(NTF_REMOVE_FEEDBACK_DIALOG, [this] { feedback_.close(); });
  addEventListener(SHOW_UPDATE_PROMPT, [this] { updatePrompt_.open<UpdatePromptDialog>(); });
  addEventListener(NTF_UPDATE_PROMPT_REMOVE, [this] { updatePrompt_.close(); });
  addEventListener(NTF_SELECTLOGIN_PANEL, [this] { loginPanel_.open<LoginPanel>(); });
  addEventListener(NTF_SELECTLOGIN_PANEL_CLOSE, [this] { loginPanel_.close(); });
  addEventListener(NTF_GUESTLOGIN_TIP_DIALOG, [this] { guestTip_.open<GuestLoginTipDialog>(); });
  addEventListener(NTF_GUESTLOGIN_TIP_DIALOG_CLOSE, [this] { guestTip_.close(); });
  addEventListener(NTF_CHANGE_SERVER, [this] {
    engine::log("切换服务器");
    serverAddress_.open<ChangeSerVerDialog>(models().getRemoteModel()->isGuest());
  });
}

void LoginManageMediator::showDialogById(int id) {
  if (id == LoginDialogId::Agreement) {
    dispatchEvent(NTF_WEBVIEW_SHOW, {settings().contractLink, ""});
  } else if (const auto dialog = createDialog(id)) {
    dialogs_.try_emplace(id, this).first->second.show(dialog);
  }
}

void LoginManageMediator::removeDialogById(int id) {
  if (const auto found = dialogs_.find(id); found != dialogs_.end()) found->second.close();
}
