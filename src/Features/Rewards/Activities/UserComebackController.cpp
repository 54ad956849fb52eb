/*
 * Carries out two web requests for a returning player's gifts and passes the results on through
 * the model and events. Fetched tasks are stored in UserComebackModel first, and the mode then
 * decides which event follows. A successful claim credits and announces its rewards, then fetches
 * the tasks again so that what is shown matches the new state.
 */
#include "Features/Rewards/Activities/UserComebackController.h"

#include "Models/AppModel.h"
#include "Models/Credit.h"
#include "Models/Rewards/UserComebackModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/PropIds.h"
#include "Records/Web/Gifts.h"
#include "UI/WebRequest.h"

UserComebackController::UserComebackController() : Controller("UserComebackController") {
  route(EVT_GET_USERCOMEBACK_INFO, &UserComebackController::doGetUserComebackInfo);
  route(EVT_USERCOMEBACK_REWARD, &UserComebackController::doGetComebackReward);
}

void UserComebackController::doGetUserComebackInfo(int mode) {
  // The overlay appears only when the player asked for the tasks; a refresh or the pop-up queue
  // fetches them without it.
  RequestOptions options{.overlay = mode == ON_REQUEST};
  options.onFailure = [](const WebResult& result) {
    engine::log("UserComebackController::onGetUserComebackInfoComplete >>> 获取老用户回归礼信息 code={}", result.code);
  };
  webManager().doGetUserComebackInfo(request(options, [mode](const UserComebackInfoResult& result) {
    engine::log("UserComebackController::onGetUserComebackInfoComplete >>> 获取老用户回归礼信息 code={}", result.code);
    UserComebackModel* comeback = models().getUserComebackModel();
    comeback->setUserComebackInfo(result.info);
    // The player's own request opens the window even when all is claimed, while a refresh just
    // updates it. Both events follow the model's update, so a listener that reads the model finds
    // the new tasks.
    if (mode == ON_REQUEST) return dispatchEvent(NTF_SHOW_USERCOMEBACK);
    if (mode != FROM_QUEUE) return dispatchEvent(NTF_UPDATE_USERCOMEBACK);
    // Nothing left to claim: the step is done without a window.
    if (!comeback->isGetAllRewards()) return dispatchEvent(NTF_SHOW_USERCOMEBACK);
    dispatchEvent(EVT_USERCOMEBACK_STARTED);
    dispatchEvent(EVT_AUTO_START_VIEWS);
  }));
}

void UserComebackController::doGetComebackReward(const ComebackGift& gift) {
  RequestOptions options{.overlay = true};
  options.onFailure = [](const WebResult& result) {
    engine::log("UserComebackController::onGetComebackRewardComplete >>> 获取老用户回归礼奖励 code={}", result.code);
  };
  webManager().doGetUserComebackReward(
      gift.mainid, gift.attachedid, request(options, [](const UserComebackRewardResult& result) {
        engine::log("UserComebackController::onGetComebackRewardComplete >>> 获取老用户回归礼奖励 code={}",
                    result.code);
        KAWARDINFO award;
        bool props = false;
        // Rewards of 500 beans, two of a prop and 300 beans credit 500 and 300 separately, make
        // award.money 800 and add one entry to awardList.
        for (const TASKREWARDLIST& reward : result.reward) {
          if (reward.propid == PropId::Beans) {
            credit::beans(reward.propnum);
            // Several bean rewards show as one sum, as they are credited.
            award.money += reward.propnum;
          } else {
            props = true;
            award.awardList.push_back({.id = reward.propid, .num = reward.propnum});
          }
        }
        // An empty reward list opens no award window, and the props are fetched again only if
        // something other than beans came.
        if (!result.reward.empty()) dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, award);
        if (props) dispatchEvent(EVT_GET_PROPS_INFO, true);
        // The refresh mode ends in NTF_UPDATE_USERCOMEBACK, so no second overlay or window
        // appears.
        dispatchEvent(EVT_GET_USERCOMEBACK_INFO, REFRESH);
      }));
}
