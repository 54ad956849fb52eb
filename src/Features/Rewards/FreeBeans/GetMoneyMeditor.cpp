/*
 * Runs the free-beans centre from events: the begin, finish and failure of a list request drive
 * the waiting overlay, and the finish opens the centre. Clicks arrive at onClick(), which sorts
 * them by the sender's name and hands those from cards to doCardAction(). That often just
 * dispatches a further event, leaving the work to whoever listens. The three window slots are the
 * shared state; while centre_ is empty, late share answers and close requests do nothing.
 */
#include "Features/Rewards/FreeBeans/GetMoneyMeditor.h"

#include <fmt/format.h>

#include "Core/Bridge/PlatformFunction.h"
#include "Core/ScreenRequests.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/FreeMoneyModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Edition.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/SecurityEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Messages/PromptText.h"

namespace {

constexpr int GUEST_UPGRADE_DIALOG = 3;

namespace Report {
constexpr int Opened = 1210, Closed = 1211, EnterCode = 1212, SignIn = 1213, Share = 1214, Tasks = 1215,
              ShareCode = 1216, BindPhone = 1217, FollowAccount = 1218, UpgradeGuest = 1219;
}

/// The actions that the cards name.
namespace Action {
// These values must equal the type a card puts in its ButtonClick. Close has no case in
// doCardAction() and falls to the default, since a card closes the centre through isremove
// instead.
constexpr int UpgradeGuest = 0, EnterCode = 1, SignIn = 2, Share = 3, ShareCode = 4, Review = 5, FirstCharge = 6,
              Tasks = 7, FollowAccount = 8, Close = 9, BindPhone = 10;
}

void report(int id) { dispatchEvent(EVT_REPORT_ACTION, id); }

}  // namespace

void GetMoneyMeditor::addObserver() {
  addEventListener(NTF_GET_FREE_MONEY_INFO_BEGIN, [] { showWaiting(); });
  addEventListener(NTF_GET_FREE_MONEY_INFO_FINISH, [this] {
    hideWaiting();
    openCentre();
  });
  addEventListener(NTF_GET_FREE_MONEY_INFO_FAILED, [] {
    hideWaiting();
    PromptText(AppView::getInstance()->getLayer(LAYER_NOTICE), 300, "拉取信息失败，请重试！", 3, device().width / 2);
  });
  addEventListener(NTF_GET_SHARE_MONEY_INFO_FINISH, [this] {
    // An answer that comes after the centre was closed is dropped whole, so it neither lifts an
    // overlay nor touches a missing window.
    if (!centre_) return;
    hideWaiting();
    centre_->updateData();
  });
  addEventListener(NTF_GET_SHARE_MONEY_INFO_FAILED, [this](const FreeBeansRefusal& refusal) {
    if (!centre_) return;
    hideWaiting();
    showToast(refusal.message);
  });
  addEventListener(NTF_UPDATE_BINDINGPHONE_BTN, [this] {
    if (centre_) centre_->updateData();
  });
  addEventListener(NTF_SHARE_GETMONEY_DIALOG, [this] { share_.open(); });
  addEventListener(VIEW_CLICK_BUTTON, &GetMoneyMeditor::onClick);
}

void GetMoneyMeditor::openCentre() {
  report(Report::Opened);
  centre_.open();
}

void GetMoneyMeditor::closeCentre() {
  // Keeps Closed from being reported when no centre is open.
  if (!centre_) return;
  report(Report::Closed);
  centre_.close();
}

void GetMoneyMeditor::onClick(const ButtonClick& click) {
  // What type means depends on the sender: 0 from the layer closes the centre, while 0 from a card
  // is Action::UpgradeGuest, so the name has to be tested as well.
  if (click.name == GetMoneyLayer::NAME && click.type == 0) return closeCentre();
  if (click.name == GetMoneySprite::NAME) {
    doCardAction(click.type, click.btnlabel);
    if (click.isremove) closeCentre();
    return;
  }
  if (click.name == CommentLayer::NAME) {
    if (click.type == CommentLayer::REVIEW) {
      PlatformFunction::onShowComment(CHANNEL_MARKET_PACKAGE);
      dispatchEvent(NTF_GET_FREE_MONEY_COMMENT);
    }
    review_.close();
  }
}

/// The day's first share pays: the web server's picture where there is one, else the player's code.
void GetMoneyMeditor::shareForBeans() {
  const RemoteModel& remote = *models().getRemoteModel();
  // Both are needed: an image address in the remote model and an edition that shares pictures.
  // With either missing the flag is false, and text, title and link go out all the same.
  const bool picture = !remote.getShareImageUrl().empty() && AppProtection::getInstance()->isImageShare();
  dispatchEvent(VIEW_PAGE_SHARE, {.platforms = {0, 2, 4},
                                  .text = fmt::format("玩《星柚升级》输入我的红包口令{}，赢奖品！",
                                                      models().getUserModel()->getMyUserId()),
                                  .title = "星柚升级",
                                  .link = remote.getShareUrl(),
                                  .done = NTF_GET_SHAREREWARD_MONEY,
                                  .serverPicture = picture});
}

void GetMoneyMeditor::doCardAction(int action, const std::string& buttonLabel) {
  switch (action) {
    case Action::UpgradeGuest:
      report(Report::UpgradeGuest);
      return dispatchEvent(NTF_LOGIN_DIALOG, GUEST_UPGRADE_DIALOG);
    case Action::EnterCode:
      report(Report::EnterCode);
      return dispatchEvent(EVT_RECOMMEND_STATUS);
    case Action::SignIn:
      report(Report::SignIn);
      return dispatchEvent(EVT_GET_SIGNINFO);
    case Action::Share:
      report(Report::Share);
      return shareForBeans();
    case Action::ShareCode:
      report(Report::ShareCode);
      return dispatchEvent(EVT_RECOMMEND_STATUS);
    case Action::Review:
      return openReview();
    case Action::FirstCharge:
      // The button's text decides: only a card reading exactly 领取 claims the reward, so changing
      // that label on the card and not here would make the tap do nothing.
      if (buttonLabel == "领取") dispatchEvent(NTF_GET_CHARGEREWARD_MONEY);
      return;
    case Action::Tasks:
      report(Report::Tasks);
      return dispatchEvent(EVT_GET_TASK_LIST, true);
    case Action::FollowAccount:
      report(Report::FollowAccount);
      PlatformFunction::copyToDipboard(WX_PUBLIC_ID);
      return PromptText(engine::director().scene(), 290 * device().scaleY,
                        "已复制，打开微信，添加关注微信公众号后，在公众号中【福利中心】领取奖励。", 6,
                        device().width / 2);
    case Action::BindPhone:
      report(Report::BindPhone);
      // The tap has been reported by now, so refused guests count too.
      if (models().getRemoteModel()->isGuest()) return showToast("您当前为游客账号，请先升级账号");
      return dispatchEvent(NTF_SHOW_BIND_MOBILEDIALOG);
    default:
      return;
  }
}

void GetMoneyMeditor::openReview() {
  // A review window already up goes first, so none stays open when the item is absent or its money
  // is 0. With money at 500 the dialog opens with 500 and the item's extra_reward.
  review_.close();
  for (const ZZGETMONETITENINFO& item : models().getFreeMoneyModel()->getFreeMoneyData()) {
    if (item.id != FreeMoneyId::Review) continue;
    if (item.money != 0) review_.open(item.money, item.extra_reward);
    return;
  }
}
