#include "Features/Hall/Refresh/AutoStartController.h"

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

}  // namespace

AutoStartController::AutoStartController() : Controller("AutoStartController") {
  route(EVT_AUTO_START_VIEWS, &AutoStartController::autoStartViews);
  route(EVT_RESET_ALL_AUTOSTART, [this] { pass_ = {}; });
  route(EVT_SET_SIGN_STARTED, [this] { pass_.signStarted = true; });
  route(EVT_ACTIVITY_STARTED, [this] { pass_.activityStarted = true; });
  route(EVT_USERCOMEBACK_STARTED, [this] { pass_.comebackStarted = true; });
  route(EVT_ADVENTURE_GITF_STARTED, [this] { pass_.adventureGiftStarted = true; });
  route(EVT_ACTIVITY_VIEW_ONSCREEN, [this] { ++pass_.count; });
  route(EVT_NEW_USER_GUIDE_STARTED, [] {});
}

void AutoStartController::autoStartViews() {
  if (pass_.count >= MOST_POP_UPS) return;
  using Self = AutoStartController;
  for (auto step :
       {&Self::startWelcomeGift, &Self::startMembersPackage, &Self::startMembershipTrial, &Self::startActivities,
        &Self::startComeback, &Self::startAdventureGift, &Self::startSignIn, &Self::startPurchaseOffer}) {
    if ((this->*step)()) return;
  }
}

// A step is marked before its request is sent, since the feature may ask for the next step at once.
void AutoStartController::countAs(bool& done) {
  done = true;
  ++pass_.count;
}

bool AutoStartController::startWelcomeGift() {
  if (pass_.meetGiftRequested || !inHall() || !AppProtection::getInstance()->isShowMeetGift()) return false;
  if (!isHeard(EVT_GET_MEETINTGIFT_CFG)) return false;
  pass_.meetGiftRequested = true;
  dispatchEvent(EVT_GET_MEETINTGIFT_CFG, GIFT_FROM_QUEUE);
  return true;
}

bool AutoStartController::startMembersPackage() {
  const VIPModel* vip = models().getVIPModel();
  if (pass_.vipPacketShown || !inHall() || !AppProtection::getInstance()->isShowVIP()) return false;
  if (!vip->getInVIPDay() || vip->getHaveAward() || models().getLocalStorageModel()->getShowedVIPPacket()) return false;
  if (!isHeard(NTF_SHOW_VIP_PACKET_DIALOG)) return false;
  countAs(pass_.vipPacketShown);
  dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG);
  return true;
}

bool AutoStartController::startMembershipTrial() {
  const VIPModel* vip = models().getVIPModel();
  if (pass_.vipExpRequested || !vip->getInVIPDay() || vip->getMyVIPValid()) return false;
  if (vip->getExperienceInfo().status != TRIAL_NOT_TAKEN || !isHeard(EVT_GET_VIP_EXP_OPTONS)) return false;
  countAs(pass_.vipExpRequested);
  dispatchEvent(EVT_GET_VIP_EXP_OPTONS, TRIAL_FROM_QUEUE);
  return true;
}

bool AutoStartController::startActivities() {
  if (pass_.activityStarted || !inHall() || !AppProtection::getInstance()->isShowActivity()) return false;
  if (!isHeard(EVT_GET_ACTIVITY_INFO)) return false;
  dispatchEvent(EVT_GET_ACTIVITY_INFO, ACTIVITIES_FROM_QUEUE);
  return true;
}

bool AutoStartController::startComeback() {
  if (pass_.comebackStarted || !inHall() || !models().getUserComebackModel()->getIsComebackUser()) return false;
  if (!isHeard(EVT_GET_USERCOMEBACK_INFO)) return false;
  dispatchEvent(EVT_GET_USERCOMEBACK_INFO, COMEBACK_FROM_QUEUE);
  return true;
}

bool AutoStartController::startAdventureGift() {
  if (pass_.adventureGiftStarted || !isHeard(EVT_GET_REWARDPURCHASE_CONFIG)) return false;
  dispatchEvent(EVT_GET_REWARDPURCHASE_CONFIG, static_cast<int>(REWARDPURCHASE_TYPE::Adventure));
  return true;
}

bool AutoStartController::startSignIn() {
  RemoteModel* remote = models().getRemoteModel();
  if (pass_.signStarted || !inHall() || remote->getHasAutoPopUpSign() || !isHeard(EVT_GET_SIGNINFO)) return false;
  remote->setHasAutoPopUpSign(true);
  // It opens by itself once on a device.
  if (models().getSignModel()->getSigned() || remote->getAutoSignLayerCount() > 0) return false;
  remote->addAutoSignLayerCount();
  ++pass_.count;
  dispatchEvent(EVT_GET_SIGNINFO);
  return true;
}

bool AutoStartController::startPurchaseOffer() {
  RemoteModel* remote = models().getRemoteModel();
  if (pass_.purchaseOfferShown || !inHall() || !remote->bOpenFeeTimeOver24Hours()) return false;
  const bool smallPurchase = smallPurchaseIsOpen() && isHeard(EVT_CHECK_REWARDPURCHASE);
  if (!smallPurchase && !(remote->hasFirstChargeChance() && isHeard(NTF_SHOW_CONFIRM_PURCHASE))) return false;
  countAs(pass_.purchaseOfferShown);
  remote->setAutoStartOpenFeeTime();
  if (smallPurchase) {
    dispatchEvent(EVT_CHECK_REWARDPURCHASE, static_cast<int>(REWARDPURCHASE_TYPE::Small));
  } else {
    dispatchEvent(NTF_SHOW_CONFIRM_PURCHASE, "ConfirmPurchaseMediator");
  }
  return true;
}
