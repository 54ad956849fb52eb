/*
 * Shows a one-button prompt; First asks for a month's membership, and an answer other than Second
 * or Third also closes the window.
 */
#include "Features/Rewards/Tasks/TaskOpenVipMediator.h"

#include "Records/Events/SeatEvents.h"
#include "Records/PropIds.h"

void TaskOpenVipMediator::onOpen() {
  const DialogMessage message{.content = "会员任务可以获得更多丰厚的奖励，快开通会员领取吧！",
                              .buttons = {{"成为会员", LabelButtonStyle::YellowMNew}}};
  dialog_.open(message, [](BTN_TYPE answer) {
    if (answer == BTN_TYPE::First) dispatchEvent(NTF_SHOW_BUY_VIP, {PropId::MonthVip, 1});
    if (answer != BTN_TYPE::Second && answer != BTN_TYPE::Third) closeWindow(NAME);
  });
}
