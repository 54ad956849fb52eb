/*
 * Builds the form, checks what was typed and hands it on as an event chosen by the form's type.
 * The dialog makes no web request and does not close itself: it raises events, and
 * RealNameMediator closes the window. A phone number and code from an earlier step travel in form_
 * and leave together with the name and number.
 */
#include "Features/Account/RealName/RealNameDialog.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Util/Validation.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Base/Utf8.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/RegisterEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr int REPORT_CLOSE = 1021, REPORT_SUBMIT = 1022;
constexpr Color NOTE_INK{46, 171, 245};
constexpr float TEXT_X = 36;
// Counted in characters, not in UTF-8 bytes.
constexpr std::size_t SHORTEST_NAME = 2, LONGEST_NAME = 20;

Event<REALNAMESUBMIT> submitEvent(int type) {
  if (type == RealNameFormType::Register) return EVT_REGISTER_COMMIT;
  if (type == RealNameFormType::Upgrade) return EVT_GUESTUPGRADE_COMMIT;
  // Any other type is a plain submission, which RealNameController sends to the server.
  return EVT_SEND_REAL_NAME;
}

// Without the cast, the bytes of Chinese characters would be negative where char is signed and
// count as below 33: 0xE5 would be -27 instead of 229. The limit of 33 also refuses the space,
// which is 32.
bool hasSpecialCharacter(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 33 || c == 127; });
}

}  // namespace

RealNameDialog::RealNameDialog(REALNAMEFORM form) : BaseEditDialog(Bare{}, {840, 622}), form_(std::move(form)) {
  addBackground(Skin::Big);
  addSheet({34, 94}, 18);
  addTitle(Skin::Big, "实名信息");
  // When neither condition holds, the form has no close button.
  const bool purchaseWaits = models().getRemoteModel()->getRealNameGoodsName() != GoodsName::None;
  if (purchaseWaits || AppProtection::getInstance()->CanCloseRealNameOnLogin()) addCloseButton();

  float y = 500;
  // The second and third strings are one sentence broken to fit the width. The lines stand at 500,
  // 464 and 428, and the notes follow at 392 and 360.
  for (const char* line : {"根据文化部规定，8月1日起所有移动游戏必须接入实名制注册系统，",
                           "届时未实名认证的玩家将无法登录游戏！！！请尽快完成实", "名认证的填写！"}) {
    place(label(line, 26, DialogInk::Blue)).anchor(Anchor::Left).at(TEXT_X, y).in(container());
    y -= 36;
  }
  for (const char* line : {"*您填写的信息仅用于实名注册，绝不会移做他用，请您放心填写", "填写下方身份信息"}) {
    place(label(line, 22, NOTE_INK)).anchor(Anchor::Left).at(TEXT_X, y).in(container());
    y -= 32;
  }
  const struct {
    const char* caption;
    EditArea area;
  } rows[] = {{"真实姓名：", {.size = {480, 70}, .placeholder = "请输入真实姓名", .tag = NAME, .maxLength = 20}},
              {"身份证号：", {.size = {480, 70}, .placeholder = "请输入身份证号", .tag = ID, .maxLength = 18}}};
  // The rows start at a fixed height, whatever the text above took up: 280 for the name and 195
  // for the number.
  y = 280;
  for (const auto& row : rows) {
    place(label(row.caption, 28, DialogInk::Blue)).anchor(Anchor::Left).at(97, y).in(container());
    place(createEditArea(row.area)).anchor(Anchor::Left).at(97 + 130, y).in(container());
    y -= 85;
  }
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "提交注册", 220, [this] { submit(); }))
      .at(boxWidth() / 2, 80)
      .inMenuOf(container());
}

std::string RealNameDialog::check(std::string_view name, std::string_view id, int formType, bool guest) {
  if (name.empty()) return "真实姓名不能为空！";
  if (hasSpecialCharacter(name)) return "真实姓名不能包含特殊字符！";
  if (!IsInChinese(name)) return "真实姓名请输入汉字！";
  // The name is decoded because two Chinese characters usually take six bytes, yet must count as
  // 2.
  if (const std::size_t length = decodeUtf8(name).size(); length < SHORTEST_NAME || length > LONGEST_NAME) {
    return "真实姓名请输入2-20个汉字！";
  }
  if (id.empty()) return "身份证号不能为空！";
  if (!IsValidId(id)) return "请输入正确的身份证号！";
  // Checked last, so a guest first hears of mistakes in the fields. Guests pass only with a
  // registration or upgrade form.
  if (guest && formType == RealNameFormType::Plain) return "您是游客，实名认证需要先升级账号!";
  return "";
}

void RealNameDialog::submit() {
  // Reported before the check, so attempts that fail it count too.
  reportAction(REPORT_SUBMIT);
  const std::string name = getEditText(NAME), id = getEditText(ID);
  if (const std::string fault = check(name, id, form_.type, models().getRemoteModel()->isGuest()); !fault.empty()) {
    return tip(fault);
  }
  dispatchEvent(submitEvent(form_.type),
                {.userid = id, .username = name, .telnum = form_.telNum, .authcode = form_.authCode});
  // The form closes without waiting for the server's answer. This comes after the submission
  // because closing may also start a waiting purchase.
  dispatchEvent(NTF_CLOSE_REAL_NAME_DIALOG);
}

void RealNameDialog::onClose() {
  reportAction(REPORT_CLOSE);
  // Leaving a registration has to be confirmed first; the other forms close at once.
  dispatchEvent(form_.type == RealNameFormType::Register ? NTF_REALNAME_CLOSE_CONFIRM : NTF_CLOSE_REAL_NAME_DIALOG);
}
