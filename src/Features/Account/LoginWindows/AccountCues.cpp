#include "Features/Account/LoginWindows/AccountCues.h"

#include <fmt/format.h>

#include <ctime>

#include "Core/Bridge/Analytics.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/Account/AccountModel.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Players/Head.h"

using namespace engine;

namespace {

constexpr float CUE_SECONDS = 2;
constexpr Color CUE_INK{13, 121, 199};
constexpr int REPORT_WELCOME_OPEN = 1260, REPORT_WELCOME_CLOSE = 1261, REPORT_WELCOME_UPGRADE = 1262;

/// The day of the year, 0 to 365, in local time.
int today() {
  const std::time_t now = engine::clock().seconds();
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_yday;
}

std::string accountLine() {
  const RemoteModel& remote = *models().getRemoteModel();
  if (remote.isGuestLogin()) return "游客";
  if (remote.isWeChatLogin()) return "微信用户";
  return fmt::format("用户名：{}", models().getAccountModel()->getLoginUserName());
}

}  // namespace

LoginFinishCueLayer::LoginFinishCueLayer() : BoxDialog({327, 353}) {
  place(nineSlice("bg/bg_pop_content_blue_shadow.png", container()->size(), {86, 86, 1, 1}))
      .z(-1)
      .centeredIn(container());
  const ZZUSERINFO me = models().getUserModel()->getMyUserInfo();
  Head* head =
      place(create<Head>(Size{118, 118}, HEAD_STYLE::WhiteRound)).at(boxWidth() / 2, boxHeight()).in(container());
  head->updateAvatar(me.avatar, me.avatarurl);
  place(sprite("login/bg_cue_loginsucess.png")).at(97, 224).in(container());
  place(label("登录成功", 28, {7, 177, 27})).at(202, 224).in(container());

  const auto line = [](const std::string& text, float width) {
    auto shown = label(text, 26, CUE_INK);
    shown->setText(util::getMaxLengthString(text, width, shown->width(), 28));
    return shown;
  };
  auto first = line(fmt::format("{}（{}）", me.nick, me.id), 265);
  auto second = line(accountLine(), 260);
  const float x = (boxWidth() - std::max(first->width(), second->width())) / 2;
  place(first).anchor(Anchor::Left).at(x, 131).in(container());
  place(second).anchor(Anchor::Left).at(x, 91).in(container());
  scheduleOnce("close", CUE_SECONDS, [] { closeWindow(LoginFinishMediator::NAME); });
}

void LoginFinishCueLayer::onClose() { closeWindow(LoginFinishMediator::NAME); }

WelcomeGuestLayer::WelcomeGuestLayer() : BoxDialog({1210, 390}) {
  container()->setPosition(container()->position() + Point{0, 30 * fitScale()});
  place(nineSlice("common/bg_panel.png", container()->size(), {604, 4, 2, 2})).z(-1).centeredIn(container());
  place(sprite("welcome/bg_welcome_guest.png")).at(605 + 112, 195 + 20).in(container());
  place(sprite("bg/bg_people.png")).at(246, 250).in(container());
  place(styledLabel(fmt::format("送{}豆!!", models().getRemoteModel()->getUpgradeReward()), "txt/txt_yellow_red.fnt"))
      .at(910, 300)
      .in(container());
  place(LabelButton::createDisabledButton(LabelButtonStyle::YellowM, "立即升级", 260,
                                          [] {
                                            reportAction(REPORT_WELCOME_UPGRADE);
                                            dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Upgrade);
                                            dispatchEvent(EVT_AUTO_START_VIEWS);
                                            closeWindow(WelcomeGuestMediator::NAME);
                                          }))
      .at(605, 70)
      .inMenuOf(container());
  place(LabelButton::createClickedGrayButton("common/btn_close_smooth.png", [this] { onClose(); }))
      .at(1210 - 130, 390 - 95)
      .inMenuOf(container());
}

void WelcomeGuestLayer::onClose() { closeWindow(WelcomeGuestMediator::NAME); }

bool WelcomeGuestMediator::checkCanOpen() {
  return util::ReaderWriter::LoadIntegerFromXML(OPEN_DATE_KEY, -1) != today();
}

void WelcomeGuestMediator::addObserver() {
  addEventListener(EVT_CHECK_WELCOME_GUSET, &WelcomeGuestMediator::doWelcomeGuest);
}

void WelcomeGuestMediator::doWelcomeGuest() {
  RemoteModel& remote = *models().getRemoteModel();
  if (!remote.isGuest() || remote.getHasWelcomeGuest() || models().getSceneType() != SCENE_TYPE::Home) return;
  onOpen();
  remote.setHasWelcomeGuest(true);
}

void WelcomeGuestMediator::onOpen() {
  if (checkCanOpen()) {
    reportAction(REPORT_WELCOME_OPEN);
    window_.open();
  }
  saveTodayOpened();
}

void WelcomeGuestMediator::saveTodayOpened() { util::ReaderWriter::SaveIntegerToXML(OPEN_DATE_KEY, today()); }

void WelcomeGuestMediator::onClose() {
  if (!window_) return;
  reportAction(REPORT_WELCOME_CLOSE);
  window_.close();
}

UseCommonVersionDialog::UseCommonVersionDialog()
    : BaseDialog({.content = "您当前使用的凯岚定制版仅支持凯岚账号登录，如需切换星柚账号请使用通用版本。",
                  .buttons = {{"知道了", LabelButtonStyle::GreenM}},
                  .title = "使用通用版本"}) {}

void UseCommonVersionDialog::onButtonClick(BTN_TYPE type) {
  if (type != BTN_TYPE::Back && type != BTN_TYPE::Outside) closeWindow(UseCommonVersionMediator::NAME);
}
