#include "Features/Hall/Navigate/HallEntries.h"

#include <algorithm>

#include "Core/AppView.h"
#include "Core/Bridge/AppUpdate.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Core/Util/TimeUtil.h"
#include "Features/Hall/Help/FAQLayer.h"
#include "Features/Hall/Help/HelpLayer.h"
#include "Features/Hall/Navigate/NavigateMediator.h"
#include "Features/Hall/Navigate/NavigateModule.h"
#include "Features/Hall/Settings/SettingLayer.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/LocalStorageModel.h"
#include "Models/OnlineParams.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/ActivityModel.h"
#include "Models/Rewards/FreeMoneyModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/Store/VIPModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/RoomEvents.h"

namespace {

using enum NavigateCellType;

namespace Id {
constexpr int Settings = 0, Help = 1, SignIn = 2, Feedback = 3, Back = 4, QuickEnter = 17, MoreGames = 23,
              ExclusiveGift = 30, QrCode = 42, FreeMoney = 43;
}

/// The usage reports of the hall's buttons and cells.
namespace Report {
constexpr int SignIn = 2007, Settings = 2008, QuickEnter = 2211, Exchange = 2201, FreeMoney = 2202, Rankings = 2203,
              Activities = 2204, Service = 2205, Recommend = 2206, MoreGames = 2207, Tasks = 2208, Replays = 2210,
              Back = 2213;
}

constexpr char QR_CODE[] = "ShowQRCodeMediator";
/// The rankings window opens on this list.
constexpr int RANKINGS_FROM_HALL = 6;

/// One entry of the free-money list that the local store keeps.
bool freeMoneyItemDue(int itemId) {
  const auto items = models().getLocalStorageModel()->getFreeMoneyReddotInfo();
  const auto item = std::ranges::find(items, itemId, &ZZFREEMONEYREDDOTINFO::itemId);
  if (item == items.end()) return false;
  const AppProtection* protection = AppProtection::getInstance();
  switch (itemId) {
    case ZZFREEMONEYREDDOTINFO::AccountSecurity:
      return protection->isShowAccountSecurity() && item->refreshTime < 0;
    case ZZFREEMONEYREDDOTINFO::Share:
      return protection->isShowShare() &&
             (item->refreshTime < 0 || item->refreshTime < util::TimeUtil::GetYYYYMMDDInt());
    default:
      return false;
  }
}

bool freeMoneyDue() {
  if (models().getFreeMoneyModel()->getButtonBeenClicked()) return false;
  const auto items = models().getLocalStorageModel()->getFreeMoneyReddotInfo();
  return std::ranges::any_of(items, [](const ZZFREEMONEYREDDOTINFO& item) { return freeMoneyItemDue(item.itemId); });
}

bool shareRewardWaiting() {
  const FreeMoneyModel* freeMoney = models().getFreeMoneyModel();
  return freeMoney->isHasFreeMoneyItem(ZZGETMONEYINFO::Share) &&
         freeMoney->getFreeMoneyDataById(ZZGETMONEYINFO::Share).status == ZZGETMONEYINFO::NotTaken;
}

bool taskRewardWaiting() {
  const TaskModel* tasks = models().getTaskModel();
  if (models().getVIPModel()->getIsMyVIP()) {
    return TaskModel::hasGetRewardTask(tasks->getTaskList()) || TaskModel::hasGetRewardTask(tasks->getVIPTaskList());
  }
  return TaskModel::hasGetRewardTask(tasks->getTaskList());
}

void quickEnter() {
  RemoteModel* remote = models().getRemoteModel();
  if (remote->getHallQuickEnterNewUserGuide()) {
    remote->setHallQuickEnterNewUserGuide(false);
    auto* navigation = dynamic_cast<NavigateMediator*>(AppView::getInstance()->getMediator(NavigateMediator::NAME));
    if (navigation && navigation->view()) navigation->view()->module()->updateNewUserGuideQuickEnter(false);
  }
  dispatchEvent(EVT_QUICK_ENTER);
}

void back() {
  switch (models().getSceneType()) {
    case SCENE_TYPE::Home:
      return openWindow("ExitAppMediator");
    case SCENE_TYPE::Room:
    case SCENE_TYPE::AttachedRoom:
      return changeScene(SCENE_TYPE::Home, ROOMTYPE::Offline, -1);
    default:
      return;
  }
}

void takeFreeMoney() {
  dispatchEvent(NTF_GET_FREE_MONEY, 1);
  models().getFreeMoneyModel()->setButtonBeenClicked(true);
  dispatchEvent(NTF_UPDATE_NAVIGATE_MODULE_REDDOT, {FreeMoney, freeMoneyDue()});
}

void openTasks() {
  // Only the task controller's answer takes the overlay away; without it the hall would stay blocked.
  if (engine::events().listenerCount(EVT_GET_TASK_LIST.name) > 0) showWaiting();
  dispatchEvent(EVT_GET_TASK_LIST, true);
}

}  // namespace

void installHallEntries(Registry& registry) {
  const auto button = [&registry](int id, int report, const char* analytics, bool withoutLogin,
                                  std::function<void()> action, std::function<bool()> redDot = {}) {
    registry.hallEntry({.button = id,
                        .report = report,
                        .analytics = analytics,
                        .withoutLogin = withoutLogin,
                        .action = std::move(action),
                        .redDot = std::move(redDot)});
  };
  button(
      Id::Settings, Report::Settings, "hall_setting", true, [] { openWindow(SettingLayer::MEDIATOR); },
      [] { return AppUpdate::getInstance()->hasUpdate(); });
  button(Id::Help, 0, "hall_help", true, [] { openWindow(HelpLayer::MEDIATOR); });
  // Today's sign-in is still to be done.
  button(
      Id::SignIn, Report::SignIn, "hall_sign", false, [] { dispatchEvent(NTF_SHOW_SIGN); },
      [] { return !models().getSignModel()->getSigned(); });
  button(Id::Feedback, 0, nullptr, false, &PlatformFunction::showFeedback);
  button(Id::Back, Report::Back, nullptr, true, &back);
  button(Id::QuickEnter, Report::QuickEnter, "hall_quick_enter", false, &quickEnter);
  button(Id::MoreGames, 0, nullptr, true, [] { dispatchEvent(EVT_GET_MORE_GAME); });
  button(Id::ExclusiveGift, 0, nullptr, false, [] { dispatchEvent(EVT_CHECK_EXCUSIVE_GIFT); });
  button(Id::QrCode, 0, nullptr, false, [] {
    if (::registry().has(QR_CODE)) openWindow(QR_CODE);
  });

  const auto cell = [&registry](NavigateCellType type, int report, const char* analytics, std::function<void()> action,
                                std::function<bool()> redDot = {}) {
    registry.hallEntry({.cell = type,
                        .report = report,
                        .analytics = analytics,
                        .withoutLogin = type == MoreGames || type == Service,
                        .action = std::move(action),
                        .redDot = std::move(redDot)});
  };
  // The button of the banner does what its cell does.
  registry.hallEntry({.button = Id::FreeMoney,
                      .cell = FreeMoney,
                      .report = Report::FreeMoney,
                      .analytics = "hall_free_money",
                      .action = &takeFreeMoney,
                      .redDot = &freeMoneyDue});
  cell(Exchange, Report::Exchange, "hall_exchange", [] { dispatchEvent(EVT_GET_EXCHANG_FEE_INFO, 0); });
  cell(Rankings, Report::Rankings, "hall_rank", [] { dispatchEvent(NTF_OPEN_RANK_WINDOW, RANKINGS_FROM_HALL); });
  cell(Tasks, Report::Tasks, "hall_task", &openTasks, &taskRewardWaiting);
  cell(Recommend, Report::Recommend, "hall_red_bag", [] { dispatchEvent(EVT_RECOMMEND_STATUS); });
  cell(
      Activities, Report::Activities, "hall_activity_button", [] { dispatchEvent(EVT_GET_ACTIVITY_INFO, 0); },
      [] { return models().getActivityModel()->isShowStatus() || onlineParams().hasNewNoticePanel(); });
  cell(MoreGames, Report::MoreGames, "hall_more_game", [] { dispatchEvent(EVT_GET_MORE_GAME); });
  cell(Service, Report::Service, "hall_people_serve", &PlatformFunction::showFeedback);
  cell(JoinGroup, 0, nullptr, [] { dispatchEvent(EVT_JOIN_QQGROUP); });
  cell(Replays, Report::Replays, "hall_video", [] { dispatchEvent(EVT_GET_GAME_VIDEO_LIST); });
  cell(
      ShareForMoney, 0, "share_getmoney", [] { dispatchEvent(NTF_SHARE_GETMONEY_DIALOG); }, &shareRewardWaiting);
}
