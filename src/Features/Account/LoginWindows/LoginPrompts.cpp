/*
 * Builds the login-related dialogs and turns their answers into events; no login, upgrade or
 * update is carried out here. The feedback dialog is driven by a table whose rows pair texts and
 * buttons with the action of the last button, while the other three lay out their own content and
 * handle their own answers. Apart from the update prompt, they leave by dispatching a removal
 * event instead of removing themselves, so that event needs a listener.
 */
#include "Features/Account/LoginWindows/LoginPrompts.h"

#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;
using enum LabelButtonStyle;

namespace {

void logIn() { askToLogIn(); }
void upgradeAccount() { dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Upgrade); }

struct LOGINFEEDBACKINFO {
  int id;
  const char* title;
  const char* message;
  std::vector<ButtonElement> buttons;
  /// What the last button does.
  void (*accept)();
};

// Rows are found by id, so their order is free. The order of the buttons within a row is not,
// because the last one runs accept.
const LOGINFEEDBACKINFO FEEDBACK[] = {
    {LoginFeedbackId::NOLOGIN, "没有登录", "您还没有登录，不能进入游戏", {{"暂时不", BlueMNew}, {"登 录"}}, logIn},
    {LoginFeedbackId::LOGINFAILD, "登录失败", "您没登录成功，点击再试一次", {{"取 消", BlueMNew}, {"再试一次"}}, logIn},
    {LoginFeedbackId::RELOGIN, "温馨提示", "您长时间离开游戏已断开连接，建议您退出后再次登录。", {{"重新登录"}}, logIn},
    {LoginFeedbackId::REMAINDUPGRADE,
     "温馨提示",
     "您当前是游客身份，升级为正式账号可获得10000豆奖励!",
     {{"升级"}},
     upgradeAccount},
};

}  // namespace

void askToLogIn() {
  dispatchEvent(EVT_AUTO_LOGIN);
  dispatchEvent(EVT_PLAYER_LOGIN);
}

RefPtr<LoginFeedBackDialog> LoginFeedBackDialog::forId(int id) {
  const auto* row = std::ranges::find(FEEDBACK, id, &LOGINFEEDBACKINFO::id);
  if (row == std::end(FEEDBACK)) return nullptr;
  // The callback may keep the row pointer, since the table is static and outlives the dialog.
  return create<LoginFeedBackDialog>(DialogMessage{row->message, row->buttons, row->title}, [row](BTN_TYPE answer) {
    // Answers count from zero here: with two buttons the accepting answer is 1, with a single
    // button it is 0. Other answers just take the dialog away.
    if (answer == static_cast<BTN_TYPE>(row->buttons.size() - 1)) row->accept();
    dispatchEvent(NTF_REMOVE_FEEDBACK_DIALOG);
  });
}

UpgradePromptDialog::UpgradePromptDialog()
    : BaseDialog({.content = "游客账号需要升级账号后才能修改个人资料，快快升级账号，做个有身份的人吧！",
                  .buttons = {{"升级账号"}},
                  .answersOutside = false}) {
  setEntrance(true);
}

void UpgradePromptDialog::onButtonClick(BTN_TYPE type) {
  if (type == BTN_TYPE::First) upgradeAccount();
  dispatchEvent(NTF_LOGIN_DIALOG_REMOVE, LoginDialogId::UpgradePrompt);
}

UpdatePromptDialog::UpdatePromptDialog()
    : BaseDialog({.content = "嗨，你当前版本过低，快麻溜儿更新，不然就不能继续游戏了！",
                  .buttons = {{"退出游戏", BlueMNew}, {"立即更新"}},
                  .title = "出问题啦",
                  .closeButton = false,
                  .answersOutside = false}) {
  setEntrance(true);
}

// Neither answer dispatches a removal, so pressing update leaves the prompt to whoever handles
// VIEW_UPDATE.
void UpdatePromptDialog::onButtonClick(BTN_TYPE type) {
  if (type == BTN_TYPE::First) director().quit();
  if (type == BTN_TYPE::Second) dispatchEvent(VIEW_UPDATE);
}

RemaindDialog::RemaindDialog() : BoxDialog({820, 480}) {
  place(nineSlice("common/bg_scale9.png", container()->size())).centeredIn(container());
  place(sprite("common/icon_title_bg.png")).at(410, 480 - 65).in(container());
  place(styledLabel("提 示", "txt/txt_title.fnt")).at(410, 480 - 56).in(container());
  place(nineSlice("login/bg_edit.png", {700, 190})).at(410, 262).in(container());
  place(label("您确认删除本机游客账号游戏记录并切换新的账号登录？", 37)).wrapped(640).at(410, 290).in(container());
  place(label("确认将永久丢失目前游客账号游戏记录", 25, {255, 228, 0}))
      .anchor(Anchor::Left)
      .at(90, 205)
      .in(container());
  place(LabelButton::createDisabledButton(GreenM, "确 定", 212, [this] { confirm(); }))
      .at(240, 95)
      .inMenuOf(container());
  place(LabelButton::createDisabledButton(YellowM, "返 回", 212, [this] { onClose(); }))
      .at(580, 95)
      .inMenuOf(container());
  addCloseButton("common/btn_close.png");
}

// Asks for the account dialog first and then leaves the same way as the back button, through the
// LeaveGuest removal.
void RemaindDialog::confirm() {
  dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Account);
  onClose();
}

void RemaindDialog::onClose() { dispatchEvent(NTF_LOGIN_DIALOG_REMOVE, LoginDialogId::LeaveGuest); }
