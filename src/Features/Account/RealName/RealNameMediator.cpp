/*
 * Opens and closes the real-name windows in answer to events. RealNameMediator holds the form and
 * its confirmation, and on closing the form it also settles a purchase that was waiting for it,
 * through the goods name in RemoteModel. RealNameInfoMediator shows the registered name, which the
 * view reads from RealNameModel as it is built.
 */
#include "Features/Account/RealName/RealNameMediator.h"

#include <fmt/format.h>

#include "Core/Bridge/Analytics.h"
#include "Core/ScreenRequests.h"
#include "Features/Account/RealName/RealNameDialog.h"
#include "Models/Account/RealNameModel.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/RegisterEvents.h"
#include "UI/Dialogs/BaseDialog.h"
#include "UI/Dialogs/CommonPopDialog.h"

using namespace engine;

namespace {

constexpr int REPORT_OPEN = 1020;
constexpr float INFO_X = 196;

class RealNameInfoLayer : public CommonPopDialog {
 public:
  RealNameInfoLayer() : CommonPopDialog(Skin::Small, {728, 503}, "实名注册") {
    const REALNAMEINFO info = models().getRealNameModel()->getRealNameInfo();
    place(sprite("usercenter/icon_real_name.png")).at(115, 330).in(container());
    place(sprite("txt/txt_authentication.png")).scale(0.8f).at(115, 220).in(container());
    place(label(fmt::format("真实姓名：{}", info.name), 34, DialogInk::Blue))
        .anchor(Anchor::Left)
        .at(INFO_X, 300)
        .in(container());
    place(label(fmt::format("身份证号：{}", info.id), 34, DialogInk::Blue))
        .anchor(Anchor::Left)
        .at(INFO_X, 220)
        .in(container());
  }

 private:
  // The window belongs to RealNameInfoMediator, which closes it on this event.
  void menuCloseCallBack() override { dispatchEvent(NTF_CLOSE_REAL_NAME_INFO); }
};

/// Any answer closes it; only "确认关闭" closes the form too.
class RealNameCloseConfirmDialog : public MessageDialog {
 public:
  RealNameCloseConfirmDialog()
      : MessageDialog(DialogMessage{.content = "关闭实名注册将放弃注册账号，确认关闭吗？", .buttons = {{"确认关闭"}}},
                      [](BTN_TYPE answer) {
                        // The event leads to RealNameMediator::onClose, the same path as a
                        // submitted form.
                        if (answer == BTN_TYPE::First) dispatchEvent(NTF_CLOSE_REAL_NAME_DIALOG);
                      }) {}
};

}  // namespace

void RealNameMediator::addObserver() {
  addEventListener(NTF_OPEN_REAL_NAME_DIALOG, &RealNameMediator::onOpen);
  addEventListener(NTF_CLOSE_REAL_NAME_DIALOG, &RealNameMediator::onClose);
  addEventListener(NTF_SEND_REAL_NAME_FINISH, [] { showToast("提交成功！"); });
  addEventListener(NTF_REALNAME_CLOSE_CONFIRM, [this] { confirm_.open<RealNameCloseConfirmDialog>(); });
}

void RealNameMediator::onOpen(const REALNAMEFORM* form) {
  // A WeChat account registers its name elsewhere; the last step of a registration or an upgrade still needs
  // the form.
  const REALNAMEFORM opened = form ? *form : REALNAMEFORM{};
  if (opened.type == RealNameFormType::Plain && models().getRemoteModel()->isWeChatLogin()) return;
  // Does nothing unless a form is still open. In that case the whole closing runs, including a
  // waiting purchase, before the new dialog reads the goods name.
  onClose();
  reportAction(REPORT_OPEN);
  form_.open<RealNameDialog>(opened);
}

void RealNameMediator::onClose() {
  // Without a form the goods name must stay untouched: onOpen passes through here first, and the
  // new dialog looks at the name to decide on its close button.
  if (!form_) return;
  form_.close();
  RemoteModel& remote = *models().getRemoteModel();
  const AppProtection& switches = *AppProtection::getInstance();
  // Guests and registered accounts have separate switches for buying after the form.
  const bool buysAfter =
      remote.isGuest() ? switches.CanBuyAfterCloseRealNameGuest() : switches.CanBuyAfterCloseRealName();
  // Submitting and dismissing both arrive here by the same event, so the purchase goes on in
  // either case if the switch allows it.
  if (buysAfter && remote.getRealNameGoodsName() != GoodsName::None) {
    dispatchEvent(EVT_PAY_GOODS, remote.getRealNameGoodsName());
  }
  // Cleared only after the payment event has used it, so that closing a later form does not pay
  // for the same goods again.
  remote.setRealNameGoodsName(GoodsName::None);
}

void RealNameInfoMediator::addObserver() {
  addEventListener(NTF_SHOW_REAL_NAME_INFO, [this] {
    // WeChat accounts get no info view.
    if (!models().getRemoteModel()->isWeChatLogin()) info_.open<RealNameInfoLayer>();
  });
  addEventListener(NTF_CLOSE_REAL_NAME_INFO, [this] { info_.close(); });
}
