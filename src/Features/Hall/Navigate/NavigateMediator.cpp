#include "Features/Hall/Navigate/NavigateMediator.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Hall/Navigate/HallButtons.h"
#include "Features/Hall/Navigate/HomeMoreFunctionPanel.h"
#include "Features/Hall/Navigate/NavigateBanner.h"
#include "Features/Hall/Navigate/NavigateModule.h"
#include "Features/Hall/Rooms/RoomSelectPanel.h"
#include "Models/AppModel.h"
#include "Models/Config/HallCells.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/FreeMoneyModel.h"
#include "Platform/Engine/Base/EventDispatcher.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SceneEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/TableMenu.h"
#include "UI/OnlineOnly.h"

namespace {

using enum NavigateCellType;

constexpr const char* WINDOWS[] = {
    "SettingMediator",      "FAQMediator",          "SignMediator",       "UserCenterMediator",
    "GetMoneyMeditor",      "ExitAppMediator",      "MoreGameMediator",   "RankMediator",
    "RecommendMediator",    "NewUserStartMediator", "ActivityMediator",   "ExcusiveGiftMediator",
    "SetFaceLayerMediator", "MeetingGiftMediator",  "VideoLayerMediator", "VIPExpLayerMediator"};
constexpr char HELP[] = "HelpMediator";
constexpr char QR_CODE[] = "ShowQRCodeMediator";

namespace Id {
constexpr int Settings = 0, Help = 1, SignIn = 2, Feedback = 3, Back = 4, FirstCharge = 13, OfflineRecord = 14,
              QuickEnter = 17, LogIn = 19, MoreGames = 23, Shop = 24, AttachedRedDot = 28, Bag = 29, ExclusiveGift = 30,
              WelcomeGift = 31, AttachedGame = 32, VipTrial = 37, Comeback = 38, QrCode = 42, FreeMoney = 43,
              FirstPurchase = 45;
}

/// The usage reports of the hall's buttons and cells.
namespace Report {
constexpr int None = 0, Settings = 2008, SignIn = 2007, QuickEnter = 2211, Shop = 2200, WelcomeGift = 2004,
              VipTrial = 2005, Comeback = 2212, FirstPurchase = 2214, Exchange = 2201, FreeMoney = 2202,
              Rankings = 2203, Tasks = 2208, Recommend = 2206, Mail = 2209, Activities = 2204, MoreGames = 2207,
              Service = 2205, Replays = 2210, Back = 2213;
}

/// The rankings window opens on this list.
constexpr int RANKINGS_FROM_HALL = 6;
/// The attached games open on their list.
constexpr int OPEN_GAME_LIST = 1;
/// The player asked, not the pop-up queue.
constexpr int ASKED_BY_PLAYER = 1;

void count(int action, const char* event) {
  if (action != Report::None) reportAction(action);
  if (event) umeng::MobClickCpp::event(event);
}

}  // namespace

void NavigateMediator::addObserver() {
  addEventListener(NOTIFY_CLICK_BUTTON, &NavigateMediator::onClickButton);
  addEventListener(VIEW_CLICK_BUTTON, [this](const Value& click) {
    if (click["name"].asString() == NavigateModuleCell::NAME) onButtonClick(click);
  });
  addEventListener(NTF_UPDATE_NAVIGATE_MODULE_REDDOT, [this](const Value& notice) {
    if (view_) return view_->module()->updateModuleCellRedDot(notice);
    config::updateCellInfoRedDotByType(static_cast<NavigateCellType>(notice["type"].asInt()), notice["bView"].asBool());
  });
  for (auto event : {NTF_SIGN_FAILED, NTF_SIGN_FINISH, NTF_NOTICE_OPENED, NTF_UPGRADE_UPDATE_REDDOT,
                     NTF_NEW_USER_GUIDE_RED_DOT_VISIBLE, NTF_SHOW_USERCOMEBACK, NTF_UPDATE_USERCOMEBACK,
                     EVT_VIP_EXP_CONFIRM_OPTIONS_FINISH}) {
    addEventListener(event, &NavigateMediator::updateRedDots);
  }
  addEventListener(NTF_LOGIN_FINISH, &NavigateMediator::updateRedDots);
  addEventListener(NTF_MY_INFO_UPDATE, &NavigateMediator::updateRedDots);
  addEventListener(NTF_CHANGE_SCENE, [this] {
    if (view_) view_->exitSceneAnimation();
  });
  addEventListener(NTF_UPDATE_NAVIGATE_TTEM, &NavigateMediator::onUpdateNavigateItem);
  addEventListener(NTF_UPDATE_QUICKENTER_TIP, [this](bool visible) {
    if (view_) view_->module()->updateQuickEnterTipVisible(visible);
  });
  addEventListener(VIEW_MORE_FUNCTION_STATUS_CHANGE, [this](bool open) {
    if (view_) view_->module()->onUpdateMoreFunctionTipStatus(open);
  });
  addEventListener(VIEW_HALLFACTORY_CLICK, [this] {
    if (view_ && view_->module()->morePanel()) view_->module()->morePanel()->shrinkBgPanel();
  });
  addEventListener(VIEW_GAME_MENU, [](BUTTON_TYPE button) {
    if (button != BUTTON_TYPE::BackToHall) return;
    dispatchEvent(EVT_AUTO_LOGIN);
    dispatchEvent(EVT_ENTER_HOME);
  });
  addEventListener(NTF_ROOM_SELECT_LAYER, &NavigateMediator::onRoomSelectLayerOpen);
  addEventListener(NTF_ROOM_SELECT_LAYER_CLOSE, &NavigateMediator::onRoomSelectLayerClose);
  addEventListener(NTF_NAVIGATE_VISIBLE, [this](bool visible) {
    if (view_) view_->setVisible(visible);
  });
  addEventListener(NTF_SHOW_NEWUSER_AWARD, [this] { newUserAward_.show(registry().createAddOn("NewUserAwardLayer")); });
  addEventListener(NTF_REMOVE_NEWUSER_AWARD, [this] { newUserAward_.close(); });
}

void NavigateMediator::onRegister() {
  view_.open();
  std::vector<std::string_view> windows(std::begin(WINDOWS), std::end(WINDOWS));
  if (models().getSceneType() != SCENE_TYPE::Room) windows.push_back(QR_CODE);
  registerCompanions(windows);
  // Help is asked for from the table too, so it stays once it is there.
  AppView::getInstance()->registerMediator(HELP);
}

void NavigateMediator::onRemove() { roomSelect_.close(); }

void NavigateMediator::updateRedDots() {
  if (view_) view_->banner()->updateRedDot();
}

void NavigateMediator::onUpdateNavigateItem() {
  if (!view_) return;
  view_->updateItemVisible();
  view_->module()->updateNewUserGuideQuickEnter(models().getRemoteModel()->getHallQuickEnterNewUserGuide());
}

void NavigateMediator::onRoomSelectLayerOpen(PLAYERTYPE current) {
  roomSelect_.open<RoomSelectPanel>()->setTableInfo(current);
}

void NavigateMediator::onClickButton(int id) {
  constexpr int anyState[] = {Id::Settings, Id::Help, Id::Back, Id::LogIn, Id::MoreGames};
  if (std::ranges::find(anyState, id) == std::end(anyState) && !requireLogin()) return;
  switch (id) {
    case Id::Settings:
      count(Report::Settings, "hall_setting");
      return openWindow("SettingMediator");
    case Id::Help:
      count(Report::None, "hall_help");
      return openWindow(HELP);
    case Id::SignIn:
      count(Report::SignIn, "hall_sign");
      return dispatchEvent(NTF_SHOW_SIGN);
    case Id::Feedback:
      return PlatformFunction::showFeedback();
    case Id::Back:
      return onClickBack();
    case Id::FirstCharge:
      return dispatchEvent(NTF_SHOW_CONFIRM_PURCHASE);
    case Id::OfflineRecord:
      return openWindow("OfflineUserInfoMediator");
    case Id::QuickEnter: {
      count(Report::QuickEnter, "hall_quick_enter");
      RemoteModel* remote = models().getRemoteModel();
      if (remote->getHallQuickEnterNewUserGuide()) {
        remote->setHallQuickEnterNewUserGuide(false);
        if (view_) view_->module()->updateNewUserGuideQuickEnter(false);
      }
      return dispatchEvent(EVT_QUICK_ENTER);
    }
    case Id::LogIn:
      return dispatchEvent(EVT_AUTO_LOGIN);
    case Id::MoreGames:
      return dispatchEvent(EVT_GET_MORE_GAME);
    case Id::Shop:
      count(Report::Shop, "hall_shop");
      return openShop(SHOP_TYPE::Beans);
    case Id::AttachedRedDot:
      models().getRemoteModel()->setAttachedRedDot(false);
      return dispatchEvent(EVT_ATTACHED_GAME_CONFIG, OPEN_GAME_LIST);
    case Id::Bag:
      count(Report::None, "hall_bag");
      return dispatchEvent(EVT_SHOW_USERCENTER_BAG);
    case Id::ExclusiveGift:
      return dispatchEvent(EVT_CHECK_EXCUSIVE_GIFT);
    case Id::WelcomeGift:
      count(Report::WelcomeGift, nullptr);
      return dispatchEvent(NTF_MEETING_GIFT_INFO_FINISH, true);
    case Id::AttachedGame:
      count(Report::None, "hall_attached_game");
      return dispatchEvent(EVT_ATTACHED_GAME_CONFIG, OPEN_GAME_LIST);
    case Id::VipTrial:
      count(Report::VipTrial, nullptr);
      return dispatchEvent(EVT_GET_VIP_EXP_OPTONS, ASKED_BY_PLAYER);
    case Id::Comeback:
      count(Report::Comeback, nullptr);
      return dispatchEvent(EVT_GET_USERCOMEBACK_INFO, ASKED_BY_PLAYER);
    case Id::QrCode:
      return openWindow(QR_CODE);
    case Id::FreeMoney:
      return onCellClick(FreeMoney);
    case Id::FirstPurchase:
      count(Report::FirstPurchase, "hall_first_charge");
      return dispatchEvent(NTF_SHOW_CONFIRM_PURCHASE, std::string("ConfirmPurchaseMediator"));
    default:
      return;
  }
}

void NavigateMediator::onButtonClick(const Value& click) {
  const auto type = static_cast<NavigateCellType>(click["type"].asInt());
  if (type != MoreGames && type != Service && !requireLogin()) return;
  onCellClick(type);
}

void NavigateMediator::onCellClick(NavigateCellType type) {
  switch (type) {
    case Shop:
      reportAction(Report::Shop);
      return openShop(SHOP_TYPE::Beans);
    case Exchange:
      count(Report::Exchange, "hall_exchange");
      return dispatchEvent(EVT_GET_EXCHANG_FEE_INFO, 0);
    case FreeMoney:
      count(Report::FreeMoney, "hall_free_money");
      dispatchEvent(NTF_GET_FREE_MONEY, 1);
      models().getFreeMoneyModel()->setButtonBeenClicked(true);
      return dispatchEvent(NTF_UPDATE_NAVIGATE_MODULE_REDDOT,
                           Value{{"type", static_cast<int>(FreeMoney)}, {"bView", config::isShowFreeMoneyDot()}});
    case Rankings:
      count(Report::Rankings, "hall_rank");
      return dispatchEvent(NTF_OPEN_RANK_WINDOW, RANKINGS_FROM_HALL);
    case Tasks:
      count(Report::Tasks, "hall_task");
      models().getRemoteModel()->setNeedOpenTaskLayer(true);
      // Only the task controller's answer takes the overlay away; without it the hall would stay blocked.
      if (engine::events().listenerCount(EVT_GET_TASK_LIST.name) > 0) showWaiting();
      return dispatchEvent(EVT_GET_TASK_LIST);
    case Recommend:
      count(Report::Recommend, "hall_red_bag");
      return dispatchEvent(EVT_RECOMMEND_STATUS);
    case Mail:
      count(Report::Mail, "hall_mail");
      return dispatchEvent(EVT_MAIL_UPDATE_LIST);
    case Activities:
      count(Report::Activities, "hall_activity_button");
      return dispatchEvent(EVT_GET_ACTIVITY_INFO, 0);
    case MoreGames:
      count(Report::MoreGames, "hall_more_game");
      return dispatchEvent(EVT_GET_MORE_GAME);
    case Service:
      count(Report::Service, "hall_people_serve");
      return PlatformFunction::showFeedback();
    case JoinGroup:
      return dispatchEvent(EVT_JOIN_QQGROUP);
    case Replays:
      count(Report::Replays, "hall_video");
      return dispatchEvent(EVT_GET_GAME_VIDEO_LIST);
    case ShareForMoney:
      count(Report::None, "share_getmoney");
      return dispatchEvent(NTF_SHARE_GETMONEY_DIALOG);
    case NoAction:
      return;
  }
}

void NavigateMediator::onClickBack() {
  reportAction(Report::Back);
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
