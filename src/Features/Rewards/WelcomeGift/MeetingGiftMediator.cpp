#include "Features/Rewards/WelcomeGift/MeetingGiftMediator.h"

#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/WidgetEvents.h"

namespace {

constexpr int REPORT_OPEN = 1180, REPORT_CLOSE = 1181;

}  // namespace

void MeetingGiftMediator::addObserver() {
  addEventListener(NTF_MEETING_GIFT_INFO_FINISH, &MeetingGiftMediator::open);
  addEventListener(VIEW_CLICK_BUTTON, [this](const ButtonClick& click) {
    if (click.name == MeetingGiftLayer::NAME && click.type == MeetingGiftLayer::CLOSE) close();
  });
}

void MeetingGiftMediator::open(bool showClose) {
  close();
  dispatchEvent(EVT_REPORT_ACTION, REPORT_OPEN);
  window_.open(showClose);
}

void MeetingGiftMediator::close() {
  if (!window_) return;
  dispatchEvent(EVT_REPORT_ACTION, REPORT_CLOSE);
  window_.close();
}
