#include "Features/Account/Register/RegisterDialog.h"

#include "Core/ScreenRequests.h"
#include "Platform/Engine/Views.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Events/RegisterEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/VerifyCodeButton.h"

using namespace engine;

namespace {

constexpr Color LINK_INK{0, 164, 34}, CAPTION_INK{10, 119, 198};

struct Row {
  const char* caption;
  EditArea area;
};

const Row ROWS[] = {
    {"手机号：",
     {.size = {406, 79},
      .placeholder = "请输入手机号",
      .tag = RegisterDialog::PHONE,
      .maxLength = 30,
      .icon = "login/icon_user.png",
      .input = EditArea::Input::Number}},
    {"密　码：",
     {.size = {406, 79},
      .placeholder = "6-16位字符，区分大小写",
      .tag = RegisterDialog::PASSWORD,
      .maxLength = 16,
      .icon = "login/icon_pwd.png",
      .input = EditArea::Input::Password}},
    {"验证码：", {.size = {240, 79}, .placeholder = "请输入验证码", .tag = RegisterDialog::CODE, .maxLength = 20}},
};

float rowHeight(int row) { return 474 - 102 * row; }

}  // namespace

const RegisterDialog::Kind RegisterDialog::REGISTER{
    "星柚通行证注册", EVT_REGISTER_VERIFYCODR, EVT_REGISTER_VERIFY, EVT_REGISTER_FORM_CLOSED, true, {37, 34}};
const RegisterDialog::Kind RegisterDialog::UPGRADE{
    "升级账号", EVT_GUESTUPGRADE_VERIFYCODR, EVT_GUESTUPGRADE_VERIFY, EVT_UPGRADE_FORM_CLOSED, false, {22, 19}};

RegisterDialog::RegisterDialog(const Kind& kind) : BaseEditDialog({842, 623}, kind.title), kind_(kind) {
  addRows();
  addButtons();
  addEventListener(NTF_REGISTER_BEGIN, showWaiting);
  addEventListener(NTF_REGISTER_FAILED, [](const ACCOUNTREGISTERFAILED& failure) {
    hideWaiting();
    toast(failure.message);
  });
  addEventListener(NTF_REGISTER_FINISH, [] {
    hideWaiting();
    dispatchEvent(NTF_LOGIN_DIALOG_REMOVE, LoginDialogId::Register);
  });
}

void RegisterDialog::addRows() {
  for (int row = 0; row < 3; ++row) {
    const float y = rowHeight(row);
    place(label(ROWS[row].caption, 32, CAPTION_INK)).anchor(Anchor::Left).at(155, y).in(container());
    place(createEditArea(ROWS[row].area)).anchor(Anchor::Left).at(275, y).in(container());
  }
  // Beside the box, so that it covers no typed text.
  const float passwordY = rowHeight(1), eyeX = 275 + 406 + 34;
  showPassword_ =
      place(LabelButton::createClickedGrayButton("home/btn_close_userinfo.png", [this] { showPassword(true); }))
          .at(eyeX, passwordY)
          .inMenuOf(container());
  hidePassword_ =
      place(LabelButton::createClickedGrayButton("home/btn_open_userinfo.png", [this] { showPassword(false); }))
          .at(eyeX, passwordY)
          .hidden()
          .inMenuOf(container());
}

void RegisterDialog::addButtons() {
  const float middle = boxWidth() / 2;
  getCode_ = place(create<VerifyCodeButton>(
                       199, [this] { getCode(); }, 0.8f))
                 .at(626, 271)
                 .inMenuOf(container());

  place(LabelButton::createLabelButton(
            "用户服务条例>",
            [] {
              dispatchEvent(NTF_WEBVIEW_SHOW, {settings().contractLink, ""});
            },
            LINK_INK, 26))
      .at(middle + 129, 172)
      .inMenuOf(container());
  auto* agree = place(LabelButton::createClickedGrayButton("common/bg_blue_rect.png",
                                                           [this] {
                                                             agreed_ = !agreed_;
                                                             checkMark_->setVisible(agreed_);
                                                           }))
                    .scale(0.8f)
                    .at(middle - 176, 170)
                    .inMenuOf(container());
  checkMark_ = place(sprite("button/btn_agree_ye.png")).at(kind_.checkMark).hidden().in(agree->face());
  place(label("我已阅读并同意", 26, {0, 177, 242})).at(middle - 53, 172).in(container());

  const auto next =
      LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "下一步", 220, [this] { this->next(); });
  const float nextY = next->height() / 2 + 45;
  place(next).at(middle, nextY).inMenuOf(container());
  if (kind_.backToLogin) {
    place(LabelButton::createLabelButton(
              "返回登录",
              [] {
                dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Account);
                dispatchEvent(NTF_LOGIN_DIALOG_REMOVE, LoginDialogId::Register);
              },
              LINK_INK, 30))
        .at(boxWidth() - 173, nextY - 12)
        .inMenuOf(container());
  }
}

void RegisterDialog::onExit() {
  BaseEditDialog::onExit();
  dispatchEvent(kind_.closed);
}

void RegisterDialog::getCode() {
  const std::string phone = getEditText(PHONE);
  if (!validateTelNum(phone)) return;
  dispatchEvent(kind_.askCode, phone);
  getCode_->startCountdown();
}

void RegisterDialog::next() {
  const PHONEVERIFY typed{getEditText(PHONE), getEditText(PASSWORD), getEditText(CODE)};
  if (!validateTelNum(typed.telnum) || !validatePassword(typed.password) || !validateVerifyCode(typed.code)) return;
  if (!agreed_) return toast("勾选同意《服务条例》后才能注册");
  dispatchEvent(kind_.verify, typed);
}

void RegisterDialog::showPassword(bool shown) {
  showPassword_->setVisible(!shown);
  hidePassword_->setVisible(shown);
  getEditBox(PASSWORD)->setMasked(!shown);
}
