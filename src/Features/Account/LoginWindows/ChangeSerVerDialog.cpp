#include "Features/Account/LoginWindows/ChangeSerVerDialog.h"

#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/AccountEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr int ADDRESS_FIELD = 0;

std::string currentHost() { return models().getRemoteModel()->getWebServerHost(); }

}  // namespace

ChangeSerVerDialog::ChangeSerVerDialog(bool switchAccount)
    : BaseEditDialog({720, 550}, "切换服务器地址"), switchAccount_(switchAccount) {
  place(createEditArea({.size = {550, 70},
                        .placeholder = "请输入登录服务器地址",
                        .tag = ADDRESS_FIELD,
                        .icon = "login/icon_edit.png",
                        .text = currentHost()}))
      .anchor(Anchor::Top)
      .at(360, boxHeight() - 150)
      .in(container());
  const auto reset = [this] { changeHost("", "重置成功，请重新登录一下！"); };
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "重置连接", 230, reset))
      .at(360 - 150, 150)
      .inMenuOf(container());
  place(LabelButton::createDisabledButton(LabelButtonStyle::YellowMNew, "确定连接", 230, [this] { confirm(); }))
      .at(360 + 150, 150)
      .inMenuOf(container());
}

void ChangeSerVerDialog::confirm() {
  const std::string typed = getEditText(ADDRESS_FIELD);
  changeHost(typed, typed == currentHost() ? "您的地址没有发生改变" : "切换成功，请重新登录一下!");
}

void ChangeSerVerDialog::changeHost(const std::string& host, const char* message) {
  webManager().changeHost(host);
  if (!AppProtection::getInstance()->isCustomVersion()) {
    dispatchEvent(NTF_LOGIN_DIALOG, switchAccount_ ? LoginDialogId::SwitchAccount : LoginDialogId::LeaveGuest);
  }
  tip(message);
  remove();
}
