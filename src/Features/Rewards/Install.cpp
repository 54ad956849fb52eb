// The rewards' controllers and mediators, and their entries in the hall: the sign-in, the tasks, the chests and gift
// codes, the activities and the returning player's gifts, free beans, relief and the welcome gift.
#include "Features/Rewards/Install.h"

#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Rewards/Activities/ActivityController.h"
#include "Features/Rewards/Activities/ActivityMediator.h"
#include "Features/Rewards/Activities/HallActivityPanel.h"
#include "Features/Rewards/Activities/UserComebackController.h"
#include "Features/Rewards/Activities/UserComebackMediator.h"
#include "Features/Rewards/Awards/AwardLayerMediator.h"
#include "Features/Rewards/Chests/ChestController.h"
#include "Features/Rewards/Chests/ChestMediator.h"
#include "Features/Rewards/Chests/ChestRecordLayer.h"
#include "Features/Rewards/Chests/GiftExchangeController.h"
#include "Features/Rewards/Chests/GiftExchangeLayer.h"
#include "Features/Rewards/Chests/RewardWindow.h"
#include "Features/Rewards/FreeBeans/FreeMoneyController.h"
#include "Features/Rewards/FreeBeans/GetMoneyMeditor.h"
#include "Features/Rewards/Offers/AdventureGift.h"
#include "Features/Rewards/Offers/ExcusiveGiftController.h"
#include "Features/Rewards/Offers/ExcusiveGiftWindows.h"
#include "Features/Rewards/Offers/RewardPurchaseController.h"
#include "Features/Rewards/Offers/RewardPurchaseItem.h"
#include "Features/Rewards/Offers/RewardPurchaseMediator.h"
#include "Features/Rewards/Relief/FreeChargeController.h"
#include "Features/Rewards/Relief/FreeChargeMediator.h"
#include "Features/Rewards/Relief/InfiniteGiftFreeCharge.h"
#include "Features/Rewards/SignIn/SignController.h"
#include "Features/Rewards/SignIn/SignMediator.h"
#include "Features/Rewards/Tasks/TaskCompleteMediator.h"
#include "Features/Rewards/Tasks/TaskController.h"
#include "Features/Rewards/Tasks/TaskMediator.h"
#include "Features/Rewards/Tasks/TaskOpenVipMediator.h"
#include "Features/Rewards/WelcomeGift/LocalNotification.h"
#include "Features/Rewards/WelcomeGift/MeetingGiftController.h"
#include "Features/Rewards/WelcomeGift/MeetingGiftMediator.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/ActivityModel.h"
#include "Models/Rewards/FreeMoneyModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/Rewards/UserComebackModel.h"
#include "Models/Store/VIPModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "UI/PopUpQueue.h"

namespace {

constexpr int SIGN_IN_BUTTON = 2, EXCLUSIVE_GIFT_BUTTON = 30, SIGN_IN_REPORT = 2007, TASKS_REPORT = 2208;

// Members are asked about both lists, others about the ordinary one alone, so a waiting VIP reward
// lights no dot for a player without membership.
bool taskRewardWaiting() {
  const TaskModel* tasks = models().getTaskModel();
  if (models().getVIPModel()->getIsMyVIP()) {
    return TaskModel::hasGetRewardTask(tasks->getTaskList()) || TaskModel::hasGetRewardTask(tasks->getVIPTaskList());
  }
  return TaskModel::hasGetRewardTask(tasks->getTaskList());
}

void openTasks() {
  // Only the task controller's answer takes the overlay away; without it the hall would stay blocked.
  if (engine::events().listenerCount(EVT_GET_TASK_LIST.name) > 0) showWaiting();
  dispatchEvent(EVT_GET_TASK_LIST, true);
}

/// The sign-in opens by itself once on a device, while today's is still to be done.
bool startSignIn(PopUpPass& pass) {
  RemoteModel* remote = models().getRemoteModel();
  // Failing any of these leaves the flags below untouched, so a later pass can try again. The
  // isHeard() test keeps the step from taking its turn for a request that nobody would answer.
  if (pass.isDone(popup::SIGN_IN) || !popup::inHall() || remote->getHasAutoPopUpSign() ||
      !popup::isHeard(EVT_GET_SIGNINFO)) {
    return false;
  }
  // Set even when the check below then declines, so a player who has already signed in today is
  // looked at once, and later passes stop at the first condition as long as the flag stands.
  remote->setHasAutoPopUpSign(true);
  if (models().getSignModel()->getSigned() || remote->getAutoSignLayerCount() > 0) return false;
  // Counted when the request goes out, not when the window appears; from then on the check above
  // finds a count over 0 and declines.
  remote->addAutoSignLayerCount();
  ++pass.count;
  dispatchEvent(EVT_GET_SIGNINFO);
  return true;
}

// Hooks the sign-in and the tasks into the hall. An entry names either a button or a navigation
// cell, and fields left out keep their defaults. The redDot functions read the models when they
// are called, not at installation.
void installHallRows(Registry& registry) {
  // The button sends NTF_SHOW_SIGN, while the link and the pop-up send EVT_GET_SIGNINFO, so a
  // change to how the sign-in opens has to cover both events.
  registry.hallEntry({.button = SIGN_IN_BUTTON,
                      .report = SIGN_IN_REPORT,
                      .analytics = "hall_sign",
                      .action = [] { dispatchEvent(NTF_SHOW_SIGN); },
                      .redDot = [] { return !models().getSignModel()->getSigned(); }});
  // The cell goes through openTasks() and so may show the overlay; the inner link below sends the
  // same request without it.
  registry.hallEntry({.cell = NavigateCellType::Tasks,
                      .report = TASKS_REPORT,
                      .analytics = "hall_task",
                      .action = &openTasks,
                      .redDot = &taskRewardWaiting});
  registry.innerLink(INNER_TYPE::Task, [](const ZZINNERLINK& link) {
    // Only 0 and 1 are taken; a param of 2, say, returns false and requests nothing.
    if (link.param != 0 && link.param != 1) return false;
    dispatchEvent(EVT_GET_TASK_LIST, true);
    return true;
  });
  registry.innerLink(INNER_TYPE::Sign, [](const ZZINNERLINK&) {
    dispatchEvent(EVT_GET_SIGNINFO);
    return true;
  });
  registry.popUpStep({.name = popup::SIGN_IN, .order = popup::order::SignIn, .start = &startSignIn});
}

// ---- The activities ----

constexpr int ACTIVITIES_REPORT = 2204, TRIAL_REPORT = 2005;
/// The trial's page opens when the player asks; its offer waits to be taken.
constexpr int TRIAL_ON_REQUEST = 1, TRIAL_DUE = 1;

// Takes the queue's turn with the activities if the edition shows them. The request carries
// FROM_QUEUE, where the hall button and the link send ON_REQUEST, so the controller can tell the
// two apart. Unlike the welcome gift's step, this one does not call markDone() itself.
bool startActivities(PopUpPass& pass) {
  if (pass.isDone(popup::ACTIVITIES) || !popup::inHall() || !AppProtection::getInstance()->isShowActivity() ||
      !popup::isHeard(EVT_GET_ACTIVITY_INFO)) {
    return false;
  }
  dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityController::FROM_QUEUE);
  return true;
}

void installActivities(Registry& registry) {
  registry.controller<ActivityController>();
  registry.mediator<ActivityMediator>(ActivityMediator::NAME);
  registry.companion(ActivityMediator::NAME, CompanionPlace::withNavigation());
  registry.hallEntry({.cell = NavigateCellType::Activities,
                      .report = ACTIVITIES_REPORT,
                      .analytics = "hall_activity_button",
                      .action = [] { dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityController::ON_REQUEST); },
                      .redDot = [] { return models().getActivityModel()->hasNews(); }});
  registry.innerLink(INNER_TYPE::ToActivityCenter, [](const ZZINNERLINK& link) {
    // Stored before the request, so the id is in the model by the time an answer is handled. With
    // 0 the model's id is left as it was.
    if (link.param != 0) models().getActivityModel()->setInnerLinkId(link.param);
    dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityController::ON_REQUEST);
    return true;
  });
  registry.popUpStep({.name = popup::ACTIVITIES, .order = popup::order::Activities, .start = &startActivities});
  // The home's left half, which shows the recommended activity.
  registry.addOn(HallActivityPanel::ADD_ON, [](const Value&) {
    // The recommendation is read each time a panel is built, so the panel starts with what the
    // model holds then.
    return create<HallActivityPanel>(models().getActivityModel()->getRecommendInfo());
  });
  // Its membership trial, whose page is the store's.
  registry.hallEntry({.button = HallActivityPanel::Trial,
                      .report = TRIAL_REPORT,
                      .action = [] { dispatchEvent(EVT_GET_VIP_EXP_OPTONS, TRIAL_ON_REQUEST); },
                      .redDot = [] { return models().getVIPModel()->getExperienceInfo().canget == TRIAL_DUE; }});
}

// ---- The returning player's gifts ----

constexpr int COMEBACK_BUTTON = 38, COMEBACK_REPORT = 2212;

// Goes ahead only for a player the model calls a comeback user. As with the activities, FROM_QUEUE
// marks the request as the queue's; the hall button sends ON_REQUEST.
bool startComeback(PopUpPass& pass) {
  if (pass.isDone(popup::COMEBACK) || !popup::inHall() || !models().getUserComebackModel()->getIsComebackUser() ||
      !popup::isHeard(EVT_GET_USERCOMEBACK_INFO)) {
    return false;
  }
  dispatchEvent(EVT_GET_USERCOMEBACK_INFO, UserComebackController::FROM_QUEUE);
  return true;
}

void installComeback(Registry& registry) {
  registry.controller<UserComebackController>();
  registry.globalMediator<UserComebackMediator>(UserComebackMediator::NAME);
  registry.hallEntry({.button = COMEBACK_BUTTON,
                      .report = COMEBACK_REPORT,
                      .action = [] { dispatchEvent(EVT_GET_USERCOMEBACK_INFO, UserComebackController::ON_REQUEST); },
                      .redDot = [] { return models().getUserComebackModel()->isComebackHaveRed(); }});
  registry.popUpStep({.name = popup::COMEBACK, .order = popup::order::Comeback, .start = &startComeback});
}

// Free beans, relief and the welcome gift

namespace beans {

constexpr int WELCOME_GIFT_BUTTON = 31, FREE_BEANS_BUTTON = 43;
constexpr int WELCOME_GIFT_REPORT = 2004, FREE_BEANS_REPORT = 2202;
constexpr int OPEN_CENTRE = 1;

// Shared by the cell, the hall button and the inner link, so all three send the same OPEN_CENTRE
// argument. The centre itself opens once GetMoneyMeditor hears that the list is in.
void openFreeBeans() { dispatchEvent(NTF_GET_FREE_MONEY, OPEN_CENTRE); }
// Sends the finish event directly and requests nothing, whereas the queue's step asks for the
// configuration with EVT_GET_MEETINTGIFT_CFG.
void openWelcomeGift() { dispatchEvent(NTF_MEETING_GIFT_INFO_FINISH, true); }

/// The welcome gift comes first; its load decides whether its window opens or the queue goes on.
bool startWelcomeGift(PopUpPass& pass) {
  if (pass.isDone(popup::WELCOME_GIFT) || !popup::inHall() || !AppProtection::getInstance()->isShowMeetGift() ||
      !popup::isHeard(EVT_GET_MEETINTGIFT_CFG)) {
    return false;
  }
  // Marked before the request, so the step counts as done while the load is still on its way.
  pass.markDone(popup::WELCOME_GIFT);
  dispatchEvent(EVT_GET_MEETINTGIFT_CFG, MeetingGiftController::FROM_QUEUE);
  return true;
}

void install(Registry& registry) {
  registry.controller<FreeMoneyController>();
  registry.controller<FreeChargeController>();
  registry.controller<MeetingGiftController>();
  registry.globalMediator<FreeChargeMediator>(FreeChargeMediator::NAME);
  // The return type is spelled out so that what create() gives is handed back as a RefPtr to the
  // base node. The caller's value has to be an integer that stands for a REWARDPURCHASE_TYPE.
  registry.addOn(InfiniteGiftFreeCharge::NAME, [](const Value& type) -> RefPtr<engine::Node> {
    return InfiniteGiftFreeCharge::create(static_cast<REWARDPURCHASE_TYPE>(type.asInt()));
  });
  registry.mediator<GetMoneyMeditor>(GetMoneyMeditor::NAME);
  // GetMoneyMeditor has to be listening while the hall's cells can be tapped, since it is what
  // answers NTF_SHARE_GETMONEY_DIALOG and opens the centre when the list arrives.
  registry.companion(GetMoneyMeditor::NAME, CompanionPlace::withNavigation());
  registry.mediator<MeetingGiftMediator>(MeetingGiftMediator::NAME);
  registry.companion(MeetingGiftMediator::NAME, CompanionPlace::withNavigation());

  registry.hallEntry({.cell = NavigateCellType::FreeMoney,
                      .report = FREE_BEANS_REPORT,
                      .analytics = "hall_free_money",
                      .action =
                          [] {
                            openFreeBeans();
                            // Recorded before the dot is worked out, so the value sent in the
                            // update is computed with the click already in the model.
                            models().getFreeMoneyModel()->setButtonBeenClicked(true);
                            dispatchEvent(NTF_UPDATE_NAVIGATE_MODULE_REDDOT,
                                          {NavigateCellType::FreeMoney, freebeans::isShowFreeMoneyDot()});
                          },
                      .redDot = &freebeans::isShowFreeMoneyDot});
  // Opens the share dialog on its own, without the centre. It has a dot function of its own and
  // gives no report number.
  registry.hallEntry({.cell = NavigateCellType::ShareForMoney,
                      .analytics = "share_getmoney",
                      .action = [] { dispatchEvent(NTF_SHARE_GETMONEY_DIALOG); },
                      .redDot = &freebeans::isShowFreeMoneyButtonDot});
  // The button shares the cell's report number but leaves the click flag and the cell's dot alone.
  registry.hallEntry({.button = FREE_BEANS_BUTTON, .report = FREE_BEANS_REPORT, .action = &openFreeBeans});
  registry.hallEntry({.button = WELCOME_GIFT_BUTTON, .report = WELCOME_GIFT_REPORT, .action = &openWelcomeGift});
  registry.innerLink(INNER_TYPE::GetMoney, [](const ZZINNERLINK&) {
    openFreeBeans();
    return true;
  });
  registry.innerLink(INNER_TYPE::ToMeetingGift, [](const ZZINNERLINK&) {
    openWelcomeGift();
    return true;
  });
  registry.popUpStep({.name = popup::WELCOME_GIFT, .order = popup::order::WelcomeGift, .start = &startWelcomeGift});
  // The local notifications start on login, not when the rewards are installed.
  registry.observe({.onLogin = [] { LocalNotification::getInstance()->start(); }});
}

}  // namespace beans

// ---- The reward offers ----

/// The reward offers: their dialogs, the adventure gift in the pop-up queue and the button that advertises them.
void installOffers(Registry& registry) {
  registry.controller<RewardPurchaseController>();
  registry.globalMediator<RewardPurchaseMediator>(RewardPurchaseMediator::NAME);
  registry.globalMediator<AdventureGiftMediator>(AdventureGiftMediator::NAME);
  registry.addOn(RewardPurchaseItem::ADD_ON, [](const Value& type) {
    auto item = create<RewardPurchaseItem>();
    // A null value leaves the item with its own default type; asInt() is called only when the
    // caller named one.
    if (!type.isNull()) item->setRewardPurchaseType(type.asInt());
    return item;
  });
  registry.popUpStep(
      {.name = popup::ADVENTURE_GIFT, .order = popup::order::AdventureGift, .start = [](PopUpPass& pass) {
         // Unlike the other steps here, this one does not ask popup::inHall(); it needs only its
         // turn and a listener for the offer's configuration.
         if (pass.isDone(popup::ADVENTURE_GIFT) || !popup::isHeard(EVT_GET_REWARDPURCHASE_CONFIG)) return false;
         // Once the gift's window is up, the queue goes on when AdventureGift::close() sends
         // EVT_AUTO_START_VIEWS.
         dispatchEvent(EVT_GET_REWARDPURCHASE_CONFIG, static_cast<int>(REWARDPURCHASE_TYPE::Adventure));
         return true;
       }});
}

/// The exclusive gifts, behind the banner's button while the edition shows it.
void installExclusiveGifts(Registry& registry) {
  registry.controller<ExcusiveGiftController>();
  registry.mediator<ExcusiveGiftMediator>(ExcusiveGiftLayer::MEDIATOR);
  registry.mediator<ExcusiveGiftInfoMediator>(ExcusiveGiftInfoLayer::MEDIATOR);
  registry.companion(ExcusiveGiftLayer::MEDIATOR, CompanionPlace::withNavigation());
  registry.hallEntry({.button = EXCLUSIVE_GIFT_BUTTON, .action = [] { dispatchEvent(EVT_CHECK_EXCUSIVE_GIFT); }});
}

}  // namespace

// Registers the general controllers and mediators itself and leaves the other areas to their
// helpers; a new helper has to be called from here to take effect. None of the callbacks
// registered captures anything: they look up models and singletons when they run, so installing
// reads no player state.
void installRewards(Registry& registry) {
  registry.controller<TaskController>();
  registry.controller<SignController>();
  registry.globalMediator<AwardLayerMediator>(GetAwardAnimateLayer::MEDIATOR);
  registry.globalMediator<TaskCompleteMediator>(TaskCompleteLayer::MEDIATOR);
  registry.globalMediator<TaskOpenVipMediator>(TaskOpenVipMediator::NAME);
  registry.globalMediator<TaskMediator>(TaskMediator::NAME);
  // The hall's sign-in: its button, its pop-up and the links to it.
  registry.mediator<SignMediator>(SignLayer::MEDIATOR);
  registry.companion(SignLayer::MEDIATOR, CompanionPlace::withNavigation());
  installHallRows(registry);
  // The chests and the gift codes.
  registry.controller<ChestController>();
  registry.controller<GiftExchangeController>();
  registry.globalMediator<ChestMediator>(chests::SCENE);
  registry.globalMediator<ChestRecordMediator>(chests::RECORD_WINDOW);
  registry.globalMediator<ChestRewardMediator>(chests::REWARD_WINDOW);
  registry.globalMediator<GiftExchangeMediator>(chests::GIFT_CODE_WINDOW);
  registry.globalMediator<GiftExchangeShowMediator>(chests::GIFT_CODE_RESULT);
  // The activities: the centre, its pages and its step in the hall's pop-ups.
  installActivities(registry);
  // The order of these calls is not what places the pop-ups; each step carries its own
  // popup::order value.
  installComeback(registry);
  beans::install(registry);
  installOffers(registry);
  installExclusiveGifts(registry);
}
