/*
 * Walks the player through choosing a user name in two dialogs linked by events, not by direct
 * calls. The first reads and checks the text, sends it with NTF_MODIFY_USERNAME_CONFIRM and goes
 * away. The second shows the name it was built with and either submits it with
 * EVT_ACCOUNT_SETUPREFID or sends NTF_MODIFY_USERNAME and removes itself. Both lay out their texts
 * with addRun.
 */
#include "Features/Account/Security/UserNameDialogs.h"

#include "Core/Preferences/MusicUtil.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SecurityEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Color CHANCE_INK{254, 146, 45};

/// Texts in their inks, each starting where the one before ends.
void addRun(Node* in, Point start, std::initializer_list<std::pair<std::string, Color>> parts) {
  // x carries the right edge of the last label, so a text of any width pushes the next one along.
  float x = start.x;
  for (const auto& [text, color] : parts)
    x = place(label(text, 32, color)).anchor(Anchor::Left).at(x, start.y).in(in)->box().right();
}

}  // namespace

ModifyUserNameDialog::ModifyUserNameDialog() : BaseEditDialog({852, 629}, "设置用户名") {
  addRun(container(), {125, 442},
         {{"您有", DialogInk::Blue}, {"1次", CHANCE_INK}, {"设置用户名的机会，建议您修改为", DialogInk::Blue}});
  addRun(container(), {125, 442 - 52}, {{"简单易记得用户名", DialogInk::Blue}});
  // The field stops at 16 characters; the lower bound of 6 is not held while typing, so an entry
  // is judged only at the tap.
  place(
      createEditArea({.size = {576, 75}, .placeholder = "6~16位账户名，以字母+数字形式", .tag = NAME, .maxLength = 16}))
      .anchor(Anchor::Center)
      .at(boxWidth() / 2, 292)
      .in(container());
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "确认设置", 220, [this] { onMenuClick(); }))
      .at(boxWidth() / 2, 105)
      .inMenuOf(container());
}

// A refused name leaves the dialog open with its text, ready to be corrected.
void ModifyUserNameDialog::onMenuClick() {
  const std::string name = getEditText(NAME);
  if (!validateStrictUserName(name, true)) return;
  dispatchEvent(NTF_MODIFY_USERNAME_CONFIRM, name);
  remove();
}

// The parameter is moved from here, so the body has to read name_ and not name.
ModifyUserNameConfirmDialog::ModifyUserNameConfirmDialog(std::string name)
    : CommonBaseDialog({852, 629}, "设置用户名"), name_(std::move(name)) {
  addRun(container(), {96, 437}, {{"您当前设置用户名为：", DialogInk::Blue}, {name_, CHANCE_INK}});
  addRun(container(), {96, 437 - 90}, {{"设置成功后可通过用户名或手机号登录，", DialogInk::Blue}});
  addRun(container(), {96, 437 - 140}, {{"是否确认提交？", DialogInk::Blue}});
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "确认设置", 220,
                                          [this] { onMenuClick(MENU_TYPE::Confirm); }))
      .at(boxWidth() / 2, 108)
      .inMenuOf(container());
  place(LabelButton::createLabelButton(
            "返回设置", [this] { onMenuClick(MENU_TYPE::Back); }, {7, 177, 27}, 28))
      .anchor(Anchor::Right)
      .at(boxWidth() - 122, 105)
      .inMenuOf(container());
}

// Confirm leaves the dialog standing after the request; only Back removes it.
void ModifyUserNameConfirmDialog::onMenuClick(MENU_TYPE type) {
  if (type == MENU_TYPE::Confirm) return dispatchEvent(EVT_ACCOUNT_SETUPREFID, name_);
  dispatchEvent(NTF_MODIFY_USERNAME);
  remove();
}
