/*
 * Sends the typed code to the web service and handles the answer in one pass: the rewards are
 * stored in the exchange model, each is booked through credit, and the result window opens last,
 * when both are done.
 */
#include "Features/Rewards/Chests/GiftExchangeController.h"

#include "Core/CommonWindowMediator.h"
#include "Features/Rewards/Chests/ChestNames.h"
#include "Models/AppModel.h"
#include "Models/Credit.h"
#include "Models/Exchange/ExchangeModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Web/Gifts.h"
#include "UI/WebRequest.h"

GiftExchangeController::GiftExchangeController() : Controller("GiftExchangeController") {
  route(EVT_GIFT_EXCHANGE, &GiftExchangeController::doGetGiftExchange);
}

void GiftExchangeController::doGetGiftExchange(const std::string& code) {
  engine::log("GiftExchangeController >>> 兑换礼包码");
  // The callback captures nothing and reaches the models through globals, so it doesn't depend on
  // this controller.
  webManager().doGiftExchange(
      code, request({.overlay = true}, [](const GiftExchangeResult& result) {
        models().getExchangeModel()->setGiftExchangeInfo(result.info);
        bool refetch = false;
        for (const GIFTEXCHANGEREWARDINFO& reward : result.info) {
          const ZAWARDPROPINFO prize{
              .id = reward.id, .num = reward.num, .type = reward.type, .timeleft = reward.leftime};
          // The call stands left of the || on purpose: with refetch first, one Later would skip
          // the booking of every reward after it.
          refetch = credit::prize(prize) == credit::Booked::Later || refetch;
        }
        if (refetch) dispatchEvent(EVT_GET_PROPS_INFO, true);
        openWindow(chests::GIFT_CODE_RESULT);
      }));
}
