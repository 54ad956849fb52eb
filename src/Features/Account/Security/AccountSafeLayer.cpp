#include "Features/Account/Security/AccountSafeLayer.h"

#include <fmt/format.h>

#include "Core/ScreenRequests.h"
#include "Core/Util/Validation.h"
#include "Models/Account/RealNameModel.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/AccountForms.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Events/SecurityEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Color VALUE_INK{46, 171, 245}, DONE_INK{7, 177, 27};
constexpr float ROW_X = 125, VALUE_X = 188;
constexpr float ROW_Y[] = {477, 382, 292, 202, 112};
constexpr char GUEST_REFUSAL[] = "您当前为游客账号，请先升级账号";

enum PageButton { Upgrade = 1, BindMobile = 2, BindEmail = 3, Password = 4, Unbind = 6, Change = 7, UserName = 8 };

bool isGuest() { return models().getRemoteModel()->isGuest(); }

}  // namespace

RealName::RealName(int status, const std::string& text) : Node({300, 50}) {
  const float middle = height() / 2;
  float x = 0;
  const auto add = [&](RefPtr<Node> part, float gap = 0) {
    place(part).anchor(Anchor::Left).at(x, middle).in(this);
    x += part->width() * part->scaleX() + gap;
  };
  switch (status) {
    case RealNameStatus::Unregistered:
      place(LabelButton::createDisabledButton(LabelButtonStyle::YellowL2, "实名注册", 225, onMenuClick))
          .at(225 / 2.f, middle)
          .inMenuOf(this);
      break;
    case RealNameStatus::UnderReview:
      add(label("审核中", 36, VALUE_INK));
      add(label(fmt::format("({})", fmt::format("预计{}完成", text)), 28, VALUE_INK));
      break;
    case RealNameStatus::Verified: {
      add(sprite("icon/icon_authenticated.png"), 5);
      add(label("已实名", 36, DONE_INK));
      place(create<MenuItem>(Size{x, height()}, onMenuClick)).at(x / 2, middle).inMenuOf(this);
      break;
    }
    case RealNameStatus::Rejected:
      add(label("认证失败", 36, VALUE_INK));
      add(label(fmt::format("({})", text), 28, VALUE_INK));
      place(create<MenuItem>(Size{x, height()}, onMenuClick)).at(x / 2, middle).inMenuOf(this);
      break;
    default:
      break;
  }
}

void RealName::onMenuClick() {
  playClick();
  if (isGuest()) return showToast(GUEST_REFUSAL);
  dispatchEvent(EVT_SHOW_REAL_NAME_INFO);
  dispatchEvent(REALNAME_CLICK);
}

AccountSafeLayer::AccountSafeLayer() : CommonBaseDialog({846, 627}, "账号安全") {
  const ZZUSERINFO me = models().getUserModel()->getMyUserInfo();
  const UserModel& users = *models().getUserModel();
  const bool guest = isGuest();
  const auto row = [this](int index) { return place(group()).at(ROW_X, ROW_Y[index]).in(container()); };
  const auto caption = [](Node* in, const char* text) {
    place(label(text, 36, DialogInk::Blue)).anchor(Anchor::Left).at(0, 0).in(in);
  };
  const auto value = [](Node* in, const std::string& text) -> Label* {
    return place(label(text, 36, VALUE_INK)).anchor(Anchor::Left).at(VALUE_X, 0).in(in);
  };
  const auto button = [this](Node* in, PageButton id, const char* text, float x) {
    const bool slim = id == Unbind || id == Change;
    auto made = LabelButton::createDisabledButton(slim ? LabelButtonStyle::GreenSlim : LabelButtonStyle::YellowL2, text,
                                                  slim ? 124 : 208, [this, id] { onMenuClick(id); });
    place(made).anchor(Anchor::Left).at(x, slim ? -2 : 0).inMenuOf(in);
  };
  const auto lockNote = [](Node* in, Label* shown, const std::string& text) {
    shown->setPosition(shown->position() + Point{0, 17});
    place(label(text, 24, VALUE_INK)).anchor(Anchor::Left).at(173, -20).in(in);
  };

  Node* account = row(0);
  caption(account, guest ? "游客用户：" : "用户名：");
  const std::string name = guest || !isValidUserName(me.user) ? "" : me.user;
  value(account, name);
  if (guest) {
    button(account, Upgrade, "升级账号", VALUE_X);
  } else if (name.empty()) {
    button(account, UserName, "设置用户名", VALUE_X);
  }

  Node* realName = row(1);
  caption(realName, "实名注册：");
  const REALNAMEINFO info = models().getRealNameModel()->getRealNameInfo();
  place(create<RealName>(info.status, info.status == RealNameStatus::UnderReview ? info.date : info.desc))
      .anchor(Anchor::Left)
      .at(185, 0)
      .in(realName);

  Node* phone = row(2);
  caption(phone, "手机号：");
  Label* number = value(phone, me.mobile.empty() ? "" : getRestrictedData(me.mobile, MaskMode::Middle));
  if (me.mobile.empty()) {
    button(phone, BindMobile, "绑定手机号", VALUE_X);
  } else if (const int days = users.getChangeBindTime(); days > 0) {
    lockNote(phone, number, fmt::format("（{}天后可更换）", days));
  } else {
    button(phone, Change, "更 换", number->box().right() + 15);
  }

  Node* email = row(3);
  caption(email, "邮　箱：");
  Label* address = value(email, me.email.empty() ? "" : getRestrictedData(me.email, MaskMode::Email));
  if (me.email.empty()) {
    button(email, BindEmail, "绑定邮箱", VALUE_X);
  } else if (const int days = users.getChangeMailTime(); days > 0) {
    lockNote(email, address, fmt::format("（{}天后可解绑）", days));
  } else {
    button(email, Unbind, "解 绑", address->box().right() + 15);
  }

  Node* password = row(4);
  caption(password, "密码管理：");
  place(LabelButton::createLabelButton(
            "修改密码", [this] { onMenuClick(Password); }, DONE_INK, 36))
      .anchor(Anchor::Left)
      .at(196, 0)
      .inMenuOf(password);
}

void AccountSafeLayer::onEnter() {
  CommonBaseDialog::onEnter();
  addEventListener(REALNAME_CLICK, [this] { remove(); });
}

void AccountSafeLayer::onExit() {
  CommonBaseDialog::onExit();
  removeAllEventListeners();
}

void AccountSafeLayer::onMenuClick(int button) {
  if ((button == BindMobile || button == BindEmail || button == Password) && isGuest()) {
    return showToast(GUEST_REFUSAL);
  }
  switch (button) {
    case Upgrade:
      dispatchEvent(NTF_LOGIN_RELATED_DIALOG, LoginDialogId::Upgrade);
      break;
    case BindMobile:
      dispatchEvent(EVT_ACCOUNT_PRECHECK, SafetyAction::BindMobile);
      break;
    case BindEmail:
      dispatchEvent(EVT_ACCOUNT_PRECHECK, SafetyAction::BindEmail);
      break;
    case Password:
      dispatchEvent(EVT_ACCOUNT_PRECHECK, SafetyAction::ChangePassword);
      break;
    case Unbind:
      dispatchEvent(EVT_ACCOUNT_PRECHECK, SafetyAction::UnbindEmail);
      break;
    case Change:
      dispatchEvent(EVT_ACCOUNT_PRECHECK, SafetyAction::ChangeMobile);
      break;
    case UserName:
      dispatchEvent(EVT_ACCOUNT_PRECHECK, SafetyAction::SetUpUserName);
      break;
    default:
      return;
  }
  remove();
}

VerifySelectDialog::VerifySelectDialog(int action) : CommonBaseDialog({840, 622}, "请选择验证方式") {
  const ZZUSERINFO me = models().getUserModel()->getMyUserInfo();
  const auto choice = [this, action](const char* text, float y, int verifyType, std::string address, Event<> recovery) {
    auto button = LabelButton::createDisabledButton(LabelButtonStyle::GreenL2, text, 360, [=, this] {
      action == SafetyAction::RecoverPassword
          ? dispatchEvent(recovery)
          : dispatchEvent(EVT_SELECT_VERIFYTYPE, VERIFYSELECTION{action, verifyType, address});
      remove();
    });
    button->setPressedTint({166, 166, 166});
    place(button).at(boxWidth() / 2, y).inMenuOf(container());
  };
  choice("手机验证身份", 359, VerifyType::Mobile, me.mobile, NTF_SHOW_FINDPWD_MOBILE);
  choice("邮箱验证身份", 208, VerifyType::Email, me.email, NTF_SHOW_FINDPWD_EMAIL);
}
