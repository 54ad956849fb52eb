/*
 * Opens the prompt's dialog and acts on the answer: the first button sends an offer of one month
 * membership and then, like close and back, closes this window by its NAME.
 */
#include "Features/Store/Membership/ToBeVIPTipMediator.h"

#include "Records/Events/SeatEvents.h"
#include "Records/PropIds.h"

void ToBeVIPTipMediator::onOpen() {
  const DialogMessage message{.content = "对不起，这个礼包只属于尊贵的会员专享，快快开通吧。",
                              .buttons = {{"开通会员", LabelButtonStyle::YellowMNew}},
                              .answersOutside = false};
  dialog_.open(message, [](BTN_TYPE answer) {
    if (answer == BTN_TYPE::First) dispatchEvent(NTF_SHOW_BUY_VIP, PropOffer{.propId = PropId::MonthVip, .num = 1});
    if (answer == BTN_TYPE::First || answer == BTN_TYPE::Close || answer == BTN_TYPE::Back) closeWindow(NAME);
  });
}
