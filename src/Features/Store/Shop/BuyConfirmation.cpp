/*
 * Asks the player to confirm a purchase, and after buying an eraser asks whether to use it now.
 * Both mediators show a BaseDialog and turn its answer into events, so the purchase and the use
 * themselves happen elsewhere.
 */
#include "Features/Store/Shop/BuyConfirmation.h"

#include <fmt/format.h>

#include "Models/AppModel.h"
#include "Models/Config/PropTable.h"
#include "Models/Store/VIPModel.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/PropIds.h"

namespace {

bool isEraser(int propId) {
  return propId == PropId::ScoreEraser || propId == PropId::EscapeEraser || propId == PropId::RecordEraser;
}

}  // namespace

std::string confirmationText(const ZZSHOPITEMINFO& item) {
  // The first membership purchase gets a text without a price, which points to the mail for the
  // gift pack's props.
  if (item.type == SHOP_TYPE::Membership && models().getVIPModel()->getIsFirstBuy())
    return fmt::format("您将购买{}，礼包道具请在邮件中领取。", item.name);
  return fmt::format("您将购买{}，花费{}星柚币记得要确认哦。", item.name, item.cost);
}

void BuyConfirmationMeditor::addObserver() {
  addEventListener(NTF_OPEN_BUY_CONFIRMATION_WINDOW, &BuyConfirmationMeditor::open);
  addEventListener(NTF_CLOSE_BUY_CONFIRMATION_WINDOW, [this] { dialog_.close(); });
}

void BuyConfirmationMeditor::open(const ZZSHOPITEMINFO& item) {
  // The callback keeps its own order for one piece, because `item` is a reference that may be gone
  // by the time the player answers.
  dialog_.open(DialogMessage{.content = confirmationText(item), .buttons = {{"购 买"}}, .title = "提 醒"},
               [order = ShopOrder{item.id, 1}](BTN_TYPE answer) {
                 // The buy button passes both checks: the order goes out first, then the window is
                 // closed.
                 if (answer == BTN_TYPE::First) dispatchEvent(EVT_BUY_PROPS, order);
                 if (answer != BTN_TYPE::Second && answer != BTN_TYPE::Third)
                   dispatchEvent(NTF_CLOSE_BUY_CONFIRMATION_WINDOW);
               });
}

void PropBuyCompleteMediator::addObserver() {
  addEventListener(NTF_BUY_PROP_FINISH, [this](int propId) {
    // Stored before the check because onOpen() takes no argument and reads the id from here.
    propId_ = propId;
    if (isEraser(propId)) onOpen();
  });
  addEventListener(EVT_YES_TO_USE_PROP, [this] {
    dialog_.close();
    dispatchEvent(EVT_CHECK_USE_PROP, propId_);
  });
}

void PropBuyCompleteMediator::onOpen() {
  const std::string text = fmt::format("老板，我看你刚刚买了{}，请问需要现在使用吗？", config::getPropName(propId_));
  dialog_.open(
      DialogMessage{
          .content = text, .buttons = {{"暂不使用", LabelButtonStyle::BlueMNew}, {"立即使用"}}, .title = "使用道具"},
      [name = getName()](BTN_TYPE answer) {
        // This event's listener closes the dialog itself, so only the other answers call
        // closeWindow().
        if (answer == BTN_TYPE::Second) return dispatchEvent(EVT_YES_TO_USE_PROP);
        if (answer == BTN_TYPE::First || answer == BTN_TYPE::Close || answer == BTN_TYPE::Back) closeWindow(name);
      });
}
