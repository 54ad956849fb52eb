/*
 * Answers two events, one loading the gift series and one taking the gift that is due. Both
 * replies store the new series in MeetingGiftModel, from which the window and the reminders read.
 * A load ends by announcing the gift window or by letting the other automatic views start; a taken
 * gift is credited, shown and followed by a reminder.
 */
#include "Features/Rewards/WelcomeGift/MeetingGiftController.h"

#include "Features/Rewards/WelcomeGift/LocalNotification.h"
#include "Features/Rewards/WelcomeGift/MeetingGiftLayer.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Credit.h"
#include "Models/Rewards/MeetingGiftModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/Web/Gifts.h"
#include "UI/WebRequest.h"

namespace {

/// Credits what the gift granted, shows it, and plans the reminder of the next one.
void takeGift(int giftId, const MeetingGiftAwardResult& result) {
  bool later = false, privileges = false;
  for (const ZAWARDPROPINFO& prop : result.prop) {
    // The call must stand left of ||: with `later` first, the prizes after the first Later one
    // would be skipped and never credited.
    later = credit::prize(prop) == credit::Booked::Later || later;
    privileges = prop.type == prop_kind::Privilege || privileges;
  }
  // Asked once after the loop, however many prizes are to be booked later.
  if (later) dispatchEvent(EVT_GET_PROPS_INFO, true);
  if (privileges) dispatchEvent(EVT_GET_MY_PRIVILEGES_INFO);
  dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, KAWARDINFO{.awardList = result.prop});
  MeetingGiftModel* gifts = models().getMeetingGiftModel();
  // Stored before the reminder is planned, which reads the next gift's beans from the model.
  gifts->setMeetingGiftCfg(result.cfg);
  dispatchEvent(EVT_GET_NEWUSER_GUIDE_CONFIG);
  if (gifts->getAutoEnterGame()) {
    dispatchEvent(EVT_QUICK_ENTER);
    // Closes the gift window by the same event that its own buttons send.
    dispatchEvent(VIEW_CLICK_BUTTON, {MeetingGiftLayer::NAME, MeetingGiftLayer::CLOSE});
  }
  LocalNotification::getInstance()->addWelComeGiftNotification(giftId);
}

}  // namespace

MeetingGiftController::MeetingGiftController() : Controller("MeetingGiftController") {
  route(EVT_GET_MEETINTGIFT_CFG, &MeetingGiftController::doGetMeetingGiftCfg);
  route(EVT_GET_MEETINTGIFT_AWARD, &MeetingGiftController::doGetMeetingGiftAward);
}

void MeetingGiftController::doGetMeetingGiftCfg(int mode) {
  engine::log("MeetingGiftController::doGetMeetingGiftCfg >>> mode = {}", mode);
  const RequestOptions options{
      .overlay = mode == WITH_OVERLAY, .hide = HideOverlay::Always, .onRefusal = &ignoreRefusal};
  webManager().doGetMeetingGiftCfg(request(options, [](const MeetingGiftCfgResult& result) {
    MeetingGiftModel* gifts = models().getMeetingGiftModel();
    gifts->sethasMeetingGift(result.hasgift);
    gifts->setMeetingGiftCfg(result.cfg);
    gifts->setAutoEnterGame(result.auto_in);
    dispatchEvent(NTF_HAVE_MEETINGGIFT);
    // The series must be in the model before judgeEnableGetAward is asked. Exactly one of the two
    // events follows, so the queue of views goes on when no gift window is due.
    if (AppProtection::getInstance()->isShowMeetGift() && result.hasgift && gifts->judgeEnableGetAward()) {
      dispatchEvent(NTF_MEETING_GIFT_INFO_FINISH, false);
    } else {
      dispatchEvent(EVT_AUTO_START_VIEWS);
    }
  }));
}

void MeetingGiftController::doGetMeetingGiftAward() {
  // The id is fixed when the request goes out and kept for the reply, since takeGift replaces the
  // series in the model.
  const int giftId = models().getMeetingGiftModel()->getEnableGift();
  engine::log("MeetingGiftController::doGetMeetingGiftAward >>> giftid = {}", giftId);
  webManager().doGetMeetingGiftAward(
      giftId, request({}, [giftId](const MeetingGiftAwardResult& result) { takeGift(giftId, result); }));
}
