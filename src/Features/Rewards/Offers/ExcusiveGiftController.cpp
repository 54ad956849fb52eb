/*
 * Turns the two exclusive gift events into web requests and passes the replies on through
 * ExcusiveGiftModel and notifications. A check stores the returned gifts in the model, and a claim
 * marks one gift as received there and credits its beans. The controller keeps no state of its
 * own, so the windows learn of a result from the notifications and read the data from the model.
 * For that reason each success callback writes the model before it dispatches its FINISH
 * notification.
 */
#include "Features/Rewards/Offers/ExcusiveGiftController.h"

#include "Models/AppModel.h"
#include "Models/Config/GiftTable.h"
#include "Models/Credit.h"
#include "Models/Rewards/ExcusiveGiftModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/PropIds.h"
#include "UI/WebRequest.h"

ExcusiveGiftController::ExcusiveGiftController() : Controller("ExcusiveGiftController") {
  route(EVT_CHECK_EXCUSIVE_GIFT, &ExcusiveGiftController::doCheck);
  route(EVT_GET_EXCUSIVE_GIFT, &ExcusiveGiftController::doClaim);
}

void ExcusiveGiftController::doCheck() {
  engine::log("ExcusiveGiftController >>> 获取特权礼包信息");
  // The mediator shows the waiting overlay on `begin` and hides it on `failed`. A failure is only
  // logged here, while a refusal goes to showCommonError.
  const RequestOptions options{.begin = NTF_CHECK_EXCUSIVE_GIFT_BEGIN,
                               .onFailure =
                                   [](const WebResult& result) {
                                     engine::log("ExcusiveGiftController >>> 获取特权礼包信息[code={}]", result.code);
                                   },
                               .onRefusal = &showCommonError,
                               .failed = NTF_CHECK_EXCUSIVE_GIFT_FAILED};
  webManager().doCheckExcusiveGift(config::getGiftIds(), request(options, [](const ExcusiveGiftResult& result) {
                                     engine::log("ExcusiveGiftController >>> 获取特权礼包信息[code={}]", result.code);
                                     engine::log("ExcusiveGiftController >>> 获取特权礼包信息，数量为 {}",
                                                 result.info.size());
                                     for (const EXCUSIVEGIFTINFO& gift : result.info)
                                       engine::log("id = {}", gift.rewdid);
                                     // This must come before the FINISH notification, because the
                                     // list window that it opens builds its tiles from the model
                                     // in its constructor.
                                     models().getExcusiveGiftModel()->setExcusiveGifts(result.info);
                                     dispatchEvent(NTF_CHECK_EXCUSIVE_GIFT_FINISH);
                                   }));
}

// The request carries `giftId`, but everything after the reply goes by the gift in the result: its
// id is marked as received and its rewards are counted.
void ExcusiveGiftController::doClaim(int giftId) {
  engine::log("ExcusiveGiftController >>> 领取特权礼包");
  const RequestOptions options{
      .begin = NTF_GET_EXCUSIVE_GIFT_BEGIN,
      .onFailure =
          [](const WebResult& result) { engine::log("ExcusiveGiftController >>> 获取礼包[code={}]", result.code); },
      .onRefusal = &showCommonError,
      .failed = NTF_GET_EXCUSIVE_GIFT_FAILED};
  webManager().doGetExcusiveGift(giftId, request(options, [](const GetExcusiveGiftResult& result) {
                                   engine::log("ExcusiveGiftController >>> 获取礼包[code={}]", result.code);
                                   engine::log("ExcusiveGiftController >>> 获取特权礼包信息，Id = {}",
                                               result.gift.rewdid);
                                   // From here on checkGIftHasReceive can answer for this gift,
                                   // which is what a detail window opened later uses to set its
                                   // claim button.
                                   models().getExcusiveGiftModel()->setGiftHasReceive(result.gift.rewdid);
                                   // Only the beans are counted here; the props come with their next fetch.
                                   for (const EXCUSIVEGIFTITEM& item : result.gift.reward) {
                                     // Each bean entry is credited by itself, so a gift with
                                     // entries of 100 and 50 beans makes two calls.
                                     if (item.id == PropId::Beans) credit::beans(item.num);
                                   }
                                   dispatchEvent(EVT_GET_PROPS_INFO, true);
                                   // Sent last, when the received mark and the beans are already
                                   // in place for whoever listens.
                                   dispatchEvent(NTF_GET_EXCUSIVE_GIFT_FINISH);
                                 }));
}
