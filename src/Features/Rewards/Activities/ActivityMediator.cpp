/*
 * Turns three events into windows: two open the activity centre's slot and pick which content it
 * shows, and the third hands a page's address and title to the web page's slot; analytics hears
 * just of the activities.
 */
#include "Features/Rewards/Activities/ActivityMediator.h"

#include "Core/Bridge/Analytics.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/RewardEvents.h"

namespace {

constexpr int REPORT_OPENED = 1050;

}  // namespace

void ActivityMediator::addObserver() {
  addEventListener(NTF_SHOW_ACTIVITYCENTER, &ActivityMediator::OpenActivityCenterLayer);
  addEventListener(NTF_SHOW_ANNOUNCE_NOTICE, &ActivityMediator::openAnnounceNotice);
  addEventListener(NTF_WEBVIEW_SHOW, [this](const WebPage& page) { page_.open(page.url, page.title); });
}

void ActivityMediator::OpenActivityCenterLayer() {
  reportAction(REPORT_OPENED);
  centre_.open()->switchContent(ActivityLayer::Activities);
}

void ActivityMediator::openAnnounceNotice() { centre_.open()->switchContent(ActivityLayer::Notice); }
