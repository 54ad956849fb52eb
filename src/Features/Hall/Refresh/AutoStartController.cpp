#include "Features/Hall/Refresh/AutoStartController.h"

#include "Core/Registry.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/Rewards/UserComebackModel.h"
#include "Models/Store/VIPModel.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PopUpEvents.h"

namespace {

constexpr int MOST_POP_UPS = 2;

// How each feature is told that it is the queue that asks.
constexpr int GIFT_FROM_QUEUE = 2;
constexpr int TRIAL_FROM_QUEUE = 2;
constexpr int ACTIVITIES_FROM_QUEUE = 1;
constexpr int COMEBACK_FROM_QUEUE = 2;

constexpr int TRIAL_NOT_TAKEN = 0;

// The steps' marks in the pass.
constexpr char WELCOME_GIFT[] = "welcomeGift", MEMBERS_PACKAGE[] = "membersPackage", MEMBERSHIP_TRIAL[] = "trial",
               ACTIVITIES[] = "activities", COMEBACK[] = "comeback", ADVENTURE_GIFT[] = "adventureGift",
               SIGN_IN[] = "signIn", PURCHASE_OFFER[] = "purchaseOffer";

bool inHall() { return models().getRemoteModel()->isOnline() && models().getSceneType() == SCENE_TYPE::Home; }

/// A request that nobody hears would stall the queue, so its step is passed over.
template <class T>
bool isHeard(Event<T> request) {
  return engine::events().listenerCount(request.name) > 0;
}

bool smallPurchaseIsOpen() {
  const RewardPurchaseModel* offers = models().getRewardPurchaseModel();
  const auto offer = offers->getRewardPurchase(REWARDPURCHASE_TYPE::Small);
  return offer && !offers->checkIsOverDue(REWARDPURCHASE_TYPE::Small) && offer->goods != GoodsName::None &&
         AppProtection::getInstance()->hasSmallPurchase();
}

bool startWelcomeGift(PopUpPass& pass) {
  if (pass.isDone(WELCOME_GIFT) || !inHall() || !AppProtection::getInstance()->isShowMeetGift()) return false;
  if (!isHeard(EVT_GET_MEETINTGIFT_CFG)) return false;
  pass.markDone(WELCOME_GIFT);
  dispatchEvent(EVT_GET_MEETINTGIFT_CFG, GIFT_FROM_QUEUE);
  return true;
}

bool startMembersPackage(PopUpPass& pass) {
  const VIPModel* vip = models().getVIPModel();
  if (pass.isDone(MEMBERS_PACKAGE) || !inHall() || !AppProtection::getInstance()->isShowVIP()) return false;
  if (!vip->getInVIPDay() || vip->getHaveAward() || models().getLocalStorageModel()->getShowedVIPPacket()) return false;
  if (!isHeard(NTF_SHOW_VIP_PACKET_DIALOG)) return false;
  pass.countAs(MEMBERS_PACKAGE);
  dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG);
  return true;
}

bool startMembershipTrial(PopUpPass& pass) {
  const VIPModel* vip = models().getVIPModel();
  if (pass.isDone(MEMBERSHIP_TRIAL) || !vip->getInVIPDay() || vip->getMyVIPValid()) return false;
  if (vip->getExperienceInfo().status != TRIAL_NOT_TAKEN || !isHeard(EVT_GET_VIP_EXP_OPTONS)) return false;
  pass.countAs(MEMBERSHIP_TRIAL);
  dispatchEvent(EVT_GET_VIP_EXP_OPTONS, TRIAL_FROM_QUEUE);
  return true;
}

bool startActivities(PopUpPass& pass) {
  if (pass.isDone(ACTIVITIES) || !inHall() || !AppProtection::getInstance()->isShowActivity()) return false;
  if (!isHeard(EVT_GET_ACTIVITY_INFO)) return false;
  dispatchEvent(EVT_GET_ACTIVITY_INFO, ACTIVITIES_FROM_QUEUE);
  return true;
}

bool startComeback(PopUpPass& pass) {
  if (pass.isDone(COMEBACK) || !inHall() || !models().getUserComebackModel()->getIsComebackUser()) return false;
  if (!isHeard(EVT_GET_USERCOMEBACK_INFO)) return false;
  dispatchEvent(EVT_GET_USERCOMEBACK_INFO, COMEBACK_FROM_QUEUE);
  return true;
}

bool startAdventureGift(PopUpPass& pass) {
  if (pass.isDone(ADVENTURE_GIFT) || !isHeard(EVT_GET_REWARDPURCHASE_CONFIG)) return false;
  dispatchEvent(EVT_GET_REWARDPURCHASE_CONFIG, static_cast<int>(REWARDPURCHASE_TYPE::Adventure));
  return true;
}

bool startSignIn(PopUpPass& pass) {
  RemoteModel* remote = models().getRemoteModel();
  if (pass.isDone(SIGN_IN) || !inHall() || remote->getHasAutoPopUpSign() || !isHeard(EVT_GET_SIGNINFO)) return false;
  remote->setHasAutoPopUpSign(true);
  // It opens by itself once on a device.
  if (models().getSignModel()->getSigned() || remote->getAutoSignLayerCount() > 0) return false;
  remote->addAutoSignLayerCount();
  ++pass.count;
  dispatchEvent(EVT_GET_SIGNINFO);
  return true;
}

bool startPurchaseOffer(PopUpPass& pass) {
  RemoteModel* remote = models().getRemoteModel();
  if (pass.isDone(PURCHASE_OFFER) || !inHall() || !remote->bOpenFeeTimeOver24Hours()) return false;
  const bool smallPurchase = smallPurchaseIsOpen() && isHeard(EVT_CHECK_REWARDPURCHASE);
  if (!smallPurchase && !(remote->hasFirstChargeChance() && isHeard(NTF_SHOW_CONFIRM_PURCHASE))) return false;
  pass.countAs(PURCHASE_OFFER);
  remote->setAutoStartOpenFeeTime();
  if (smallPurchase) {
    dispatchEvent(EVT_CHECK_REWARDPURCHASE, static_cast<int>(REWARDPURCHASE_TYPE::Small));
  } else {
    dispatchEvent(NTF_SHOW_CONFIRM_PURCHASE, "ConfirmPurchaseMediator");
  }
  return true;
}

}  // namespace

AutoStartController::AutoStartController() : Controller("AutoStartController") {
  route(EVT_AUTO_START_VIEWS, &AutoStartController::autoStartViews);
  route(EVT_RESET_ALL_AUTOSTART, [this] { pass_ = {}; });
  route(EVT_SET_SIGN_STARTED, [this] { pass_.markDone(SIGN_IN); });
  route(EVT_ACTIVITY_STARTED, [this] { pass_.markDone(ACTIVITIES); });
  route(EVT_USERCOMEBACK_STARTED, [this] { pass_.markDone(COMEBACK); });
  route(EVT_ADVENTURE_GITF_STARTED, [this] { pass_.markDone(ADVENTURE_GIFT); });
  route(EVT_ACTIVITY_VIEW_ONSCREEN, [this] { ++pass_.count; });
  route(EVT_NEW_USER_GUIDE_STARTED, [] {});
}

void AutoStartController::autoStartViews() {
  if (pass_.count >= MOST_POP_UPS) return;
  for (const PopUpStep& step : registry().popUpSteps()) {
    if (step.start(pass_)) return;
  }
}

void installPopUpSteps(Registry& registry) {
  const std::pair<const char*, bool (*)(PopUpPass&)> steps[] = {{WELCOME_GIFT, &startWelcomeGift},
                                                                {MEMBERS_PACKAGE, &startMembersPackage},
                                                                {MEMBERSHIP_TRIAL, &startMembershipTrial},
                                                                {ACTIVITIES, &startActivities},
                                                                {COMEBACK, &startComeback},
                                                                {ADVENTURE_GIFT, &startAdventureGift},
                                                                {SIGN_IN, &startSignIn},
                                                                {PURCHASE_OFFER, &startPurchaseOffer}};
  int order = 0;
  for (const auto& [name, start] : steps) registry.popUpStep({.name = name, .order = order += 10, .start = start});
}
