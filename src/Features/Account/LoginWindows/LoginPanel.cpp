#include "Features/Account/LoginWindows/LoginPanel.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/LoginEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr float BAR_HEIGHT = 175;
constexpr Color LINK_INK{248, 231, 201};
constexpr int SERVICE_ACTION = 2205;

void closePanel() { dispatchEvent(NTF_SELECTLOGIN_PANEL_CLOSE); }

void chooseAccount() {
  const bool noneSaved = models().getLocalStorageModel()->getRecordAccountInfo().empty();
  dispatchEvent(NTF_LOGIN_DIALOG, noneSaved ? LoginDialogId::Account : LoginDialogId::SwitchAccount);
}

void callService() {
  reportAction(SERVICE_ACTION);
  umeng::MobClickCpp::event("hall_people_serve");
  PlatformFunction::showFeedback();
  closePanel();
}

struct Choice {
  LOGIN_TYPE type;
  const char* picture;
  float offset;
  void (*choose)();
};

constexpr Choice CHOICES[] = {
    {LOGIN_TYPE::Guest, "button/btn_guest_login.png", -326, [] { dispatchEvent(NTF_GUESTLOGIN_TIP_DIALOG); }},
    {LOGIN_TYPE::Common, "button/btn_common_login.png", 0, chooseAccount},
    {LOGIN_TYPE::WeChat, "button/btn_wechat_login.png", 326, [] { dispatchEvent(EVT_WECHAT_LOGIN_AUTH); }},
};

const char* remarkOn(LOGIN_TYPE type) {
  if (type == models().getLocalStorageModel()->getRecordLoginType()) return "上次登录";
  return type == LOGIN_TYPE::Common ? "推荐登录" : nullptr;
}

}  // namespace

LoginPanel::LoginPanel() : bar_(place(group({device().width / fitScale(), BAR_HEIGHT})).scale(fitScale()).in(this)) {
  place(nineSlice("bg/bg_black_login.png", bar_->size(), {40, 50, 1, 1})).centeredIn(bar_);
  const char* leave = models().getRemoteModel()->isOnline() ? "返回游戏" : "随便看看";
  place(LabelButton::createLabelButton(leave, closePanel, LINK_INK, 26))
      .at((bar_->width() / 2 - 454) / 2, BAR_HEIGHT / 2)
      .inMenuOf(bar_);
  addChoices();
  addService();
  place(LabelButton::createClickedGrayButton("button/btn_close_white.png", closePanel, true))
      .at(bar_->width() - 32, BAR_HEIGHT - 30)
      .inMenuOf(bar_);
}

void LoginPanel::addChoices() {
  for (const Choice& choice : CHOICES) {
    Node* button = place(LabelButton::createClickedGrayButton(choice.picture, choice.choose))
                       .at(bar_->width() / 2 + choice.offset, BAR_HEIGHT / 2)
                       .inMenuOf(bar_);
    if (const char* remark = remarkOn(choice.type)) {
      Node* bubble = place(sprite("bg/bg_tip_red.png")).at(button->x(), button->box().top() + 25).in(bar_);
      place(label(remark, 25)).centeredIn(bubble, {0, 6});
    }
  }
}

void LoginPanel::addService() {
  const auto icon = LabelButton::createClickedGrayButton("button/btn_service.png", callService);
  const auto link = LabelButton::createLabelButton("客服", callService, LINK_INK, 26);
  const float left = 0.75f * bar_->width() + 230 - (icon->width() + 7 + link->width()) / 2;
  place(icon).anchor(Anchor::Left).at(left, BAR_HEIGHT / 2).inMenuOf(bar_);
  place(link).anchor(Anchor::Left).at(left + icon->width() + 7, BAR_HEIGHT / 2).inMenuOf(bar_);
}

GuestLoginTipDialog::GuestLoginTipDialog() : CommonBaseDialog({840, 622}, "游客登录提示") {
  addAdvice();
  Node* caption = place(label("推荐登录", 26, {46, 171, 245})).anchor(Anchor::Left).at(60, 160).in(container());
  place(sprite("bg/bg_fefeff.png"))
      .color({132, 216, 246})
      .scale(606, 1)
      .anchor(Anchor::Left)
      .at(caption->box().right() + 10, 160)
      .in(container());
  addButtons();
}

void GuestLoginTipDialog::addAdvice() {
  float top = boxHeight() - 104;
  for (const char* paragraph : {"　　亲爱的玩家，您正在选择游客模式登录游戏。该模式下游戏数据在更换设备后无法转移！",
                                "　　为了您的账号和虚拟财产安全，我们强烈建议您使用微信或星柚通行证登录。",
                                "　　如继续使用游客登录，可在登录后升级账号以避免损失！"}) {
    Node* text =
        place(label(paragraph, 26, DialogInk::Blue)).wrapped(628).anchor(Anchor::Top).at(420, top).in(container());
    top -= text->height() + 15;
  }
}

void GuestLoginTipDialog::addButtons() {
  const auto asGuest = [this] {
    dispatchEvent(EVT_GUEST_LOGIN);
    onClose();
  };
  const auto withAccount = [this] {
    chooseAccount();
    onClose();
  };
  place(LabelButton::createLabelButton("继续游客登录", asGuest, {7, 177, 27}, 26)).at(420, 214).inMenuOf(container());
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "通行证登录", 288, withAccount))
      .at(420, 86)
      .inMenuOf(container());
}

void GuestLoginTipDialog::onClose() { dispatchEvent(NTF_GUESTLOGIN_TIP_DIALOG_CLOSE); }
