/*
 * Each routed event becomes one web request, whose reply is stored in the models before windows
 * open or other events go out. Buying a chest leads straight on to opening it: doBuyChest() keeps
 * the id and number, then dispatches the event that runs doOpenChest(). Both kinds of purchase
 * pass through begin() and must be released again on success and on failure.
 */
#include "Features/Rewards/Chests/ChestController.h"

#include <algorithm>

#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Core/View/WindowUtil.h"
#include "Features/Rewards/Chests/ChestNames.h"
#include "Models/AppModel.h"
#include "Models/Credit.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/ChestModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/PropIds.h"
#include "Records/Web/Props.h"
#include "UI/Messages/PromptText.h"
#include "UI/Purchase/PurchaseUnderWay.h"
#include "UI/WebRequest.h"

ChestController::ChestController() : Controller("ChestController") {
  route(EVT_GET_CHEST_RECORD, &ChestController::doGetChestRecord);
  route(EVT_BUY_CHEST, &ChestController::doBuyChest);
  route(EVT_OPEN_CHEST, &ChestController::doOpenChest);
  route(EVT_BUY_THREE_CHEST, &ChestController::doBuyThreeChest);
  route(EVT_GET_BTN_CONFIG, &ChestController::doGetBtnConfig);
  route(EVT_GET_AWARD_LIST, &ChestController::doAwardListConfig);
}

void ChestController::doGetChestRecord() {
  webManager().doGetChestRecord(request({}, [](const ChestRecordResult& result) {
    // Stored before the window opens, so the new records are already in the model.
    models().getChestModel()->setMyRewardList(result.record);
    closeWindow(chests::REWARD_WINDOW);
    openWindow(chests::RECORD_WINDOW);
  }));
}

void ChestController::doBuyChest(const std::string& productId) {
  engine::log("ChestController >>> 购买宝箱 [productid = {}]", productId);
  // A refused purchase sends nothing. After a successful begin(), the reply calls end() and a
  // failure goes to ended(); a path without either would leave the purchase marked as under way.
  if (!purchase::begin()) return;
  webManager().doBuyChest(productId, request({.onFailure = purchase::ended}, [this](const BuyChestResult& result) {
                            purchase::end();
                            // Both values must be set before EVT_OPEN_CHEST, because that event
                            // carries no data and doOpenChest() reads them from here.
                            chestId_ = result.chestid;
                            openNum_ = result.num;
                            models().getUserModel()->updateMyCoin(static_cast<std::uint64_t>(result.totalcoin));
                            dispatchEvent(EVT_OPEN_CHEST);
                          }));
}

void ChestController::doOpenChest() {
  // Relies on a purchase having filled both members; they are zero until then.
  webManager().doOpenChest(chestId_, openNum_, request({}, [](const OpenChestResult& result) {
                             models().getChestModel()->setChestRewardList(result.awardinfo);
                             // A member's chests count double.
                             for (const CHESTREWARDINFO& reward : result.awardinfo) {
                               // The multiple is raised to at least 1, so a reward without one
                               // still counts: 3 props with multiple 2 credit 6, with multiple 0
                               // they credit 3.
                               credit::chest(reward, reward.propnum * std::max(reward.multiple, 1));
                             }
                             // A single reward goes to the congratulations overlay and returns
                             // early; any other number, none included, goes to the reward window.
                             if (result.awardinfo.size() == 1) {
                               const CHESTREWARDINFO& only = result.awardinfo.front();
                               KAWARDINFO award;
                               // Type 1 makes the overlay use the prop table's icon, as it loads
                               // pictures by address only for types 4 and 5.
                               award.awardList.push_back({.id = only.propid, .num = only.propnum, .type = 1});
                               return dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, award);
                             }
                             closeWindow(chests::RECORD_WINDOW);
                             openWindow(chests::REWARD_WINDOW);
                           }));
}

void ChestController::doBuyThreeChest() {
  // A refusal is reported as a failure too, because the chest scene enables its buy button again
  // on that event.
  if (!purchase::begin()) return dispatchEvent(NTF_BUY_THREE_CHEST_FAILED);
  const RequestOptions options{.onFailure = [](const WebResult& result) {
    purchase::ended(result);
    dispatchEvent(NTF_BUY_THREE_CHEST_FAILED);
  }};
  webManager().doBuyThreeChest(request(options, [](const BuyThreeChestResult& result) {
    purchase::end();
    PromptText(engine::director().scene(), device().height / 2, "购买宝箱成功！", 3, device().width / 2);
    // This reply carries no time left: the props are fetched again for the timed ones.
    bool timed = false;
    for (const CHESTREWARDINFO& reward : result.prop_list) {
      // Beans are credited at once whatever their type says. Other timed props only set the flag,
      // so one fetch after the loop serves them all.
      if (reward.propid != PropId::Beans && reward.type == prop_kind::Timed) {
        timed = true;
      } else {
        credit::chest(reward, reward.propnum);
      }
    }
    if (timed) dispatchEvent(EVT_GET_PROPS_INFO, true);
    // Nor does it carry the coins left.
    dispatchEvent(EVT_UPDATE_USER, {models().getUserModel()->getMyUserId(), false});
    // Sent last, after the credits and the requests for fresh data.
    dispatchEvent(NTF_BUY_THREE_CHEST_FINISH);
  }));
}

void ChestController::doGetBtnConfig() {
  webManager().doGetShopConfig(request({}, [](const ChestConfigResult& result) {
    // One reply feeds two models: the offers for the buttons, and the public address for the
    // remote settings.
    models().getChestModel()->setChestBtnConfigList(result.content);
    models().getRemoteModel()->setPublicUrl(result.publicurl);
  }));
}

void ChestController::doAwardListConfig(int chestId) {
  webManager().doGetAwardListConfig(chestId, request({}, [](const ChestRewardConfigResult& result) {
                                      models().getChestModel()->setAllConfChest(result.awardlist);
                                      // The event names no chest, so listeners have to read the
                                      // model, which holds the list of the latest reply.
                                      dispatchEvent(NTF_GET_AWARD_LIST_FINISH);
                                    }));
}
