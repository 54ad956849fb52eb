/*
 * Offers the month membership in two places. VipEnterance is a node that fills itself with one
 * button, or stays empty with no size while memberships are not shown. OpenVipMediator asks first,
 * in a dialog, and opens the same purchase through buyMonth when the player agrees.
 */
#include "Features/Store/Membership/VipEnterance.h"

#include "Core/Bridge/Analytics.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/ImageButton.h"

using namespace engine;

namespace {

constexpr int REPORT_ENTRANCE = 1114;

void buyMonth() { dispatchEvent(NTF_SHOW_BUY_VIP, PropOffer{.propId = PropId::MonthVip, .num = 1}); }

}  // namespace

VipEnterance::VipEnterance() {
  if (AppProtection::getInstance()->isShowVIP()) createVipMenu();
}

void VipEnterance::updateVipEnterance() {
  // The old button and its size go first; if memberships are no longer shown, the node is left
  // empty and takes no room.
  removeChildren();
  setSize({});
  if (AppProtection::getInstance()->isShowVIP()) createVipMenu();
}

void VipEnterance::createVipMenu() {
  const bool member = models().getVIPModel()->getIsMyVIP();
  auto* button = place(create<ImageButton>(
                           member ? "button/btn_renew_vip.png" : "button/btn_be_vip.png",
                           [] {
                             reportAction(REPORT_ENTRANCE);
                             buyMonth();
                             dispatchEvent(NTF_EXP_CLOSE_USER_INFO);
                           },
                           30, 30))
                     .anchor(Anchor::BottomLeft)
                     .inMenuOf(this);
  // The node takes the button's scaled size, so that the view around it can lay it out.
  setSize(button->size() * button->scaleX());
}

void OpenVipMediator::onOpen() {
  const DialogMessage message{.content = "此功能为会员专享功能，用来帮助你记忆对手的绝门花色！",
                              .buttons = {{"开通会员", LabelButtonStyle::YellowMNew}},
                              .title = "购买提示"};
  dialog_.open(message, [](BTN_TYPE answer) {
    // The first button both buys and closes; the other three answers only close.
    if (answer == BTN_TYPE::First) buyMonth();
    if (answer == BTN_TYPE::First || answer == BTN_TYPE::Close || answer == BTN_TYPE::Outside ||
        answer == BTN_TYPE::Back)
      closeWindow(NAME);
  });
}
