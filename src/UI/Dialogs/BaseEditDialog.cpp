/*
 * Builds the framed input fields of a dialog and judges what is typed into them. Each box passes
 * its begin, change, end and return events to the virtual hooks, and a weak reference under its
 * tag lets it be found later. The validators share one scheme: they list faults with their
 * messages, and the first that applies is shown.
 */
#include "UI/Dialogs/BaseEditDialog.h"

#include "Core/Util/Validation.h"
#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

struct Fault {
  bool found;
  const char* message;
};

// The order of the list matters: an empty text is reported as empty, not as too short. All
// conditions are evaluated before the call, so the later checks also run on a text that an earlier
// one refuses.
bool passes(std::initializer_list<Fault> faults, bool showTip = true) {
  const Fault* first = std::ranges::find_if(faults, &Fault::found);
  if (first == faults.end()) return true;
  if (showTip) toast(first->message);
  return false;
}

}  // namespace

RefPtr<Node> BaseEditDialog::createEditArea(const EditArea& area) {
  auto field = group(area.size);
  const float middle = area.size.height / 2;
  place(nineSlice(area.whiteBottom ? "match/bg_white_bottom.png" : "bg/bg_edit_blue.png", area.size)).centeredIn(field);
  float textStart = 23;
  if (!area.icon.empty())
    textStart = place(sprite(area.icon)).anchor(Anchor::Left).at(12, middle).in(field)->box().right() + 10;

  // The text keeps 23 clear at the right. A field 500 wide leaves 454 without an icon; with an
  // icon ending at 52 the text starts at 62 and 415 are left.
  const Size boxSize{area.size.width - textStart - 23, area.size.height};
  EditBox* box =
      place(create<EditBox>(boxSize, nullptr, 28)).anchor(Anchor::Left).at(textStart, middle).tag(area.tag).in(field);
  box->setTextColor(DialogInk::Blue);
  box->setPlaceholder(area.placeholder, {92, 146, 188});
  box->setMaxLength(area.maxLength);
  box->setNumeric(area.input == EditArea::Input::Number);
  box->setMasked(area.input == EditArea::Input::Password);
  box->setText(area.text);
  box->setEnabled(area.enabled);
  box->onBegin = [this, box] { editBoxEditingDidBegin(box); };
  box->onChange = [this, box](const std::string& text) { editBoxTextChanged(box, text); };
  box->onEnd = [this, box] { editBoxEditingDidEnd(box); };
  box->onReturn = [this, box] { editBoxReturn(box); };
  // A later box with a taken tag still sends its events, but lookups keep finding the first.
  if (!getEditBox(area.tag)) editBoxes_[area.tag] = box;
  return field;
}

EditBox* BaseEditDialog::getEditBox(int tag) const {
  auto found = editBoxes_.find(tag);
  return found == editBoxes_.end() ? nullptr : found->second.get();
}

// A missing box and an empty one look the same here; getEditBox tells them apart.
std::string BaseEditDialog::getEditText(int tag) const {
  const EditBox* box = getEditBox(tag);
  return box ? box->text() : "";
}

bool BaseEditDialog::validateTelNum(std::string_view text) {
  return passes({{text.empty(), "手机号不能为空"},
                 {text.size() != MOBILE_LENGTH, "手机号为11位纯数字"},
                 {!IsValidMobile(text), "手机号格式不正确"},
                 {HasSpecialChars(text), "手机号不能包含空格或特殊字符"}});
}

bool BaseEditDialog::validateVerifyCode(std::string_view text) {
  return passes({{text.empty(), "验证码不能为空！"}, {HasSpecialChars(text), "验证码不能包含空格或特殊字符"}});
}

bool BaseEditDialog::validateUserName(std::string_view text) { return passes({{text.empty(), "账号不能为空"}}); }

// Both length limits are inclusive. With showTip false the verdict is the same but no toast
// appears.
bool BaseEditDialog::validateStrictUserName(std::string_view text, bool showTip) {
  return passes({{text.empty(), "账号不能为空"},
                 {text.size() < USER_NAME_MIN_LENGTH, "账号长度不能少于6位"},
                 {text.size() > USER_NAME_MAX_LENGTH, "账号长度不能大于18位"},
                 {!IsNumberAndChars(text), "账号只能是数字字母组合"},
                 {!IsCharsFirst(text), "账号必须以字母开头"}},
                showTip);
}

bool BaseEditDialog::validatePassword(std::string_view text) {
  return passes({{text.empty(), "密码不能为空"},
                 {text.size() < PASSWORD_MIN_LENGTH, "密码长度不能少于6位"},
                 {text.size() > PASSWORD_MAX_LENGTH, "密码长度不能大于16位"},
                 {HasSpecialChars(text), "密码不能包含空格或特殊字符"},
                 {!IsComplexPassword(text), "密码须为6-16位字符，区分大小写"}});
}

bool BaseEditDialog::validateEmailAccount(std::string_view text) {
  return passes({{text.empty(), "邮箱不能为空"}, {!IsValidEmail(text), "邮箱格式不正确"}});
}
