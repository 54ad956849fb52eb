#include "Features/Account/Security/BoxDialogs.h"

#include "Core/ScreenRequests.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SecurityEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/VerifyCodeButton.h"

using namespace engine;

namespace {

constexpr Color PROMPT_INK{46, 171, 245};
constexpr Color GREY_PLACEHOLDER{166, 166, 166};

constexpr char NEW_PASSWORD_HINT[] = "密码为6-16位数字字母组合";
constexpr char EMAIL_HINT[] = "请输入邮箱";
constexpr char CODE_HINT[] = "请输入验证码";

RefPtr<Label> caption(std::string text, float size = 32) { return label(std::move(text), size, DialogInk::Blue); }

}  // namespace

const BoxKind PHONE_BOX{.addressCaption = "手机号：",
                        .mask = MaskMode::Middle,
                        .addressBox = {.size = {406, 79},
                                       .placeholder = "请输入11位手机号",
                                       .tag = 3,
                                       .maxLength = 30,
                                       .input = EditArea::Input::Number},
                        .codeIcon = "",
                        .codeGap = 114,
                        .checkAddress = BaseEditDialog::validateTelNum,
                        .okWidth = 225,
                        .passwordAddressCaption = "手机号：",
                        .newPasswordSize = 36,
                        .greysPasswordPlaceholder = true,
                        .begin = NTF_MOBILEBOX_BEGIN,
                        .failed = NTF_MOBILEBOX_FAILED,
                        .finish = NTF_MOBILEBOX_FINISH};

const BoxKind EMAIL_BOX{.addressCaption = "邮   箱：",
                        .mask = MaskMode::Email,
                        .addressBox = {.size = {406, 79}, .placeholder = EMAIL_HINT, .tag = 4, .maxLength = 30},
                        .codeIcon = "login/icon_edit.png",
                        .codeGap = 115,
                        .checkAddress = BaseEditDialog::validateModifyEmail,
                        .okWidth = 215,
                        .passwordAddressCaption = "邮箱：",
                        .newPasswordSize = 32,
                        .greysPasswordPlaceholder = false,
                        .begin = NTF_EMAILBOX_BEGIN,
                        .failed = NTF_EMAILBOX_FAILED,
                        .finish = NTF_EMAILBOX_FINISH};

BoxBaseDialog::BoxBaseDialog(const BoxKind& kind, Size size, std::string title)
    : BaseEditDialog(size, std::move(title)), kind_(kind) {}

void BoxBaseDialog::onEnter() {
  BaseEditDialog::onEnter();
  addEventListener(kind_.begin, showWaiting);
  addEventListener(kind_.failed, [](const std::string& text) {
    hideWaiting();
    toast(text);
  });
  addEventListener(kind_.finish, [this] {
    hideWaiting();
    remove();
  });
}

void BoxBaseDialog::onExit() {
  BaseEditDialog::onExit();
  removeAllEventListeners();
}

BoxVerifyDialog::BoxVerifyDialog(const BoxKind& kind, std::string title, std::string okText,
                                 std::function<void(const std::string&)> getCode, Submit submit, std::string prompt,
                                 std::string address)
    : BoxBaseDialog(kind, {840, 622}, std::move(title)),
      getCode_(std::move(getCode)),
      submit_(std::move(submit)),
      address_(std::move(address)) {
  place(label(std::move(prompt), 26, PROMPT_INK)).anchor(Anchor::Left).at(150, 484).in(container());
  Label* addressCaption = place(caption(kind.addressCaption)).anchor(Anchor::Left).at(150, 484 - 90).in(container());
  const float addressX = addressCaption->box().right() + 5;
  if (address_.empty()) {
    place(createEditArea(kind.addressBox)).anchor(Anchor::Left).at(addressX, addressCaption->y()).in(container());
  } else {
    place(label(getRestrictedData(address_, kind.mask), 32, DialogInk::Blue))
        .anchor(Anchor::Left)
        .at(addressX, addressCaption->y())
        .in(container());
  }
  const float codeY = addressCaption->y() - kind.codeGap;
  Label* codeCaption = place(caption("验证码：")).anchor(Anchor::Left).at(150, codeY).in(container());
  Node* codeBox =
      place(createEditArea(
                {.size = {240, 79}, .placeholder = CODE_HINT, .tag = CODE, .maxLength = 20, .icon = kind.codeIcon}))
          .anchor(Anchor::Left)
          .at(codeCaption->box().right() + 5, codeY)
          .in(container());
  codeButton_ = place(create<VerifyCodeButton>(220, [this] { this->getCode(); }))
                    .at(codeBox->box().right() + 120, codeY)
                    .inMenuOf(container());
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, std::move(okText), kind.okWidth,
                                          [this] { this->submit(); }))
      .at(boxWidth() / 2, 95)
      .inMenuOf(container());
}

std::string BoxVerifyDialog::address() const { return address_.empty() ? getEditText(kind_.addressBox.tag) : address_; }

void BoxVerifyDialog::getCode() {
  const std::string typed = address();
  if (!kind_.checkAddress(typed) || !getCode_) return;
  getCode_(typed);
  codeButton_->startCountdown();
}

void BoxVerifyDialog::submit() {
  const std::string typed = address(), code = getEditText(CODE);
  if (!kind_.checkAddress(typed) || !validateVerifyCode(code) || !submit_) return;
  submit_(typed, code);
}

BoxResetPasswordDialog::BoxResetPasswordDialog(const BoxKind& kind, std::string title, std::string okText,
                                               std::string accountName, std::string address, Submit submit)
    : BoxBaseDialog(kind, {852, 629}, std::move(title)) {
  const auto row = [this](const char* text, std::string value, float y) {
    Label* shown = place(caption(text)).anchor(Anchor::Left).at(160, y).in(container());
    place(label(std::move(value), 32, DialogInk::Blue)).anchor(Anchor::Left).at(shown->x() + 143, y).in(container());
  };
  row("用户名：", std::move(accountName), 481);
  row(kind.passwordAddressCaption, std::move(address), 371);
  Label* newPassword =
      place(caption("新密码：", kind.newPasswordSize)).anchor(Anchor::Left).at(160, 270).in(container());
  // Masked, as every other password box: the plain box of old showed it to whoever looked on.
  place(createEditArea({.size = {410, 75},
                        .placeholder = NEW_PASSWORD_HINT,
                        .tag = PASSWORD,
                        .maxLength = 20,
                        .input = EditArea::Input::Password}))
      .anchor(Anchor::Left)
      .at(newPassword->box().right() - 5, 270)
      .in(container());
  const auto ok = LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, std::move(okText), 220,
                                                    [this, submit = std::move(submit)] {
                                                      const std::string typed = getEditText(PASSWORD);
                                                      if (validatePassword(typed) && submit) submit(typed);
                                                    });
  place(ok).at(boxWidth() / 2, ok->height() / 2 + 59).inMenuOf(container());
}

void BoxResetPasswordDialog::editBoxEditingDidBegin(EditBox* box) {
  if (kind_.greysPasswordPlaceholder && box->tag() == PASSWORD)
    box->setPlaceholder(NEW_PASSWORD_HINT, GREY_PLACEHOLDER);
}

EmailBoxBindDialog::EmailBoxBindDialog(std::string title, std::string okText, std::string accountName,
                                       Event<ZZEMAILBOX> submit)
    : BoxBaseDialog(EMAIL_BOX, {842, 623}, std::move(title)), submit_(submit) {
  place(label("绑定邮箱可提升账号安全性并用于找回密码。", 26, PROMPT_INK))
      .wrapped(570)
      .anchor(Anchor::TopLeft)
      .at(100, 185)
      .in(container());
  Label* user = place(caption("用户名：")).anchor(Anchor::Left).at(100, 474).in(container());
  place(label(std::move(accountName), 32, DialogInk::Blue))
      .anchor(Anchor::Left)
      .at(user->box().right() + 15, 474)
      .in(container());
  Label* email = place(caption("邮　箱：")).anchor(Anchor::Left).at(100, 372).in(container());
  place(createEditArea({.size = {426, 68}, .placeholder = EMAIL_HINT, .tag = EMAIL, .maxLength = 30}))
      .anchor(Anchor::Left)
      .at(email->box().right() + 15, 372)
      .in(container());
  Label* code = place(caption("验证码：")).anchor(Anchor::Left).at(100, 270).in(container());
  place(createEditArea({.size = {240, 68}, .placeholder = CODE_HINT, .tag = CODE, .maxLength = 20}))
      .anchor(Anchor::Left)
      .at(code->box().right() + 15, 270)
      .in(container());
  codeButton_ = place(create<VerifyCodeButton>(
                          199, [this] { getCode(); }, 0.8f))
                    .at(626, 271)
                    .inMenuOf(container());
  const auto ok =
      LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, std::move(okText), 220, [this] { this->submit(); });
  place(ok).at(boxWidth() / 2, ok->height() / 2 + 47).inMenuOf(container());
}

void EmailBoxBindDialog::onEnter() {
  BoxBaseDialog::onEnter();
  addEventListener(NTF_VERIFYCODE_COUNTDOWN_END, [this] {
    hideWaiting();
    codeButton_->stopCountdown();
  });
}

void EmailBoxBindDialog::editBoxEditingDidBegin(EditBox* box) {
  if (box->tag() == EMAIL || box->tag() == CODE)
    box->setPlaceholder(box->tag() == EMAIL ? EMAIL_HINT : CODE_HINT, GREY_PLACEHOLDER);
}

void EmailBoxBindDialog::getCode() {
  const std::string typed = getEditText(EMAIL);
  if (!validateEmailAccount(typed)) return;
  showWaiting();
  codeButton_->startCountdown();
  dispatchEvent(EVT_EMAILBOX_BIND_VERIFYCODE, typed);
}

void EmailBoxBindDialog::submit() {
  const std::string typed = getEditText(EMAIL), code = getEditText(CODE);
  if (!validateEmailAccount(typed) || !validateVerifyCode(code)) return;
  dispatchEvent(submit_, ZZEMAILBOX{.email = typed, .verifyCode = code});
}
