#include "UI/System/CommonErrorMediator.h"

#include "Records/Events/AccountEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/Web/WebResult.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

struct COMMONERRORINFO {
  int id = 0;
  /// Shown when only the code is known.
  std::string text;
  std::vector<ButtonElement> buttons;
  std::string title;
  std::string icon;
  void (*recover)() = nullptr;
};

COMMONERRORINFO getDialogInfoByID(int id) {
  static const COMMONERRORINFO errors[] = {
      {WebResult::LoginExpired,
       "您离开的太久啦，重新登录一下吧！",
       {{"重新登录"}},
       "提 示",
       "",
       [] { dispatchEvent(EVT_AUTO_LOGIN); }},
      {WebResult::AccountFrozen,
       "您的账号存在作弊等违规操作已被冻结！",
       {{"切换账号"}},
       "提 示",
       "commontip/icon_freeze.png",
       [] { dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::SwitchAccount); }},
      {WebResult::NoAnswer, "哎呀，网络实在太差啦，多试几次吧！", {{"确 定"}}, "提 示"},
  };
  const auto* found = std::ranges::find(errors, id, &COMMONERRORINFO::id);
  return found == std::end(errors) ? COMMONERRORINFO() : *found;
}

}  // namespace

void CommonErrorMediator::addObserver() {
  addEventListener(EVT_COMMON_ERROR, [this](const ErrorNotice& error) { show(error.code, error.reason); });
  addEventListener(EVT_COMMON_ERROR_CODE, [this](int code) { show(code, getDialogInfoByID(code).text); });
  addEventListener(COMM_ERROR_DIALOG_REMOVE, [this] { dialog_.close(); });
  addEventListener(EVT_COMMON_ERROR_WITHDRAWN, [this](int code) {
    if (shownCode_ == code) dialog_.close();
  });
}

void CommonErrorMediator::show(int code, std::string text) {
  hideWaiting();
  shownCode_ = code;
  const COMMONERRORINFO error = getDialogInfoByID(code);
  const DialogMessage message{.content = std::move(text),
                              .buttons = error.buttons,
                              .title = error.title,
                              .icon = error.icon,
                              .answersOutside = false,
                              .sound = ERROR_SOUND};
  dialog_.open(message, [recover = error.recover](BTN_TYPE answer) {
    // First, so that an error which the recovery meets at once is not swept away with this one.
    dispatchEvent(COMM_ERROR_DIALOG_REMOVE);
    if (answer == BTN_TYPE::First && recover) recover();
  });
}
