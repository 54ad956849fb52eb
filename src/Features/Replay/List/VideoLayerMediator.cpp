/*
 * Opens and closes the replay list and the two id dialogs, and turns their buttons into requests
 * to other parts of the program. The events registered in addObserver decide which window appears,
 * and onButtonClick tells the windows apart by the name in the click. The list is opened and
 * closed through one pair of methods, which also report it.
 */
#include "Features/Replay/List/VideoLayerMediator.h"

#include "Core/Bridge/Analytics.h"
#include "Models/AppModel.h"
#include "Models/Store/VIPModel.h"
#include "Records/Events/ReplayEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/PropIds.h"

namespace {

constexpr int REPORT_OPEN = 1250, REPORT_CLOSE = 1251;
constexpr int MONTHS_OF_A_YEAR = 12;

/// The membership that raises the quota most from the one the player has.
PropOffer upgrade() {
  const VIPModel* membership = models().getVIPModel();
  if (membership->getYearVIPStatus() == 1) return {PropId::YearVip, membership->getNextYear(), true};
  // If getMonthToYear gives 5, five of MonthVip are offered. From 12 on, or without a valid
  // membership, the offer is one YearVip.
  if (membership->getMyVIPValid() && membership->getMonthToYear() < MONTHS_OF_A_YEAR)
    return {PropId::MonthVip, membership->getMonthToYear(), true};
  return {PropId::YearVip, 1};
}

}  // namespace

void VideoLayerMediator::addObserver() {
  addEventListener(NTF_GET_VIDEO_LIST_END, &VideoLayerMediator::onVideoListLayerOpen);
  addEventListener(VIEW_CLICK_BUTTON, &VideoLayerMediator::onButtonClick);
  addEventListener(SHOW_VIDEO_OTHER_DIALOG, [this](const std::string* replayId) {
    // An id that came along is offered for viewing. A null or empty one leads to the dialog for
    // typing.
    if (replayId && !replayId->empty()) return void(paste_.open(*replayId));
    other_.open();
  });
}

void VideoLayerMediator::onClose() {
  onVideoListLayerClose();
  closeWindows();
}

void VideoLayerMediator::onVideoListLayerOpen() {
  // A list that is still open is closed and reported first, so each opening has its own pair of
  // reports.
  onVideoListLayerClose();
  reportAction(REPORT_OPEN);
  list_.open();
}

void VideoLayerMediator::onVideoListLayerClose() {
  // Also called when no list is open, and then nothing may be reported.
  if (!list_) return;
  reportAction(REPORT_CLOSE);
  list_.close();
}

void VideoLayerMediator::onButtonClick(const ButtonClick& click) {
  if (click.name == VideoLayer::NAME) {
    switch (click.type) {
      case VideoLayer::Close:
        return onVideoListLayerClose();
      case VideoLayer::BecomeMember:
        return dispatchEvent(NTF_SHOW_BUY_VIP, {PropId::MonthVip, 1});
      case VideoLayer::UpgradeMember:
        return dispatchEvent(NTF_SHOW_BUY_VIP, upgrade());
      case VideoLayer::OtherReplay:
        return dispatchEvent(EVT_VIDEO_OTHER);
      case VideoLayer::Refresh:
        return dispatchEvent(EVT_UPDATE_VIDEO_ABSTRACT);
      default:
        return;
    }
  }
  if (click.name == VideoOtherDialog::NAME) {
    if (click.type == VideoOtherDialog::Close) other_.close();
    if (click.type == VideoOtherDialog::View) dispatchEvent(NTF_GET_GAMEVIDEO_OTHER, click.sId);
  } else if (click.name == VideoPasteDialog::NAME) {
    // Each button of this dialog closes it, whereas the typing dialog stays open after View.
    paste_.close();
    if (click.type == VideoPasteDialog::TypeById) other_.open();
    if (click.type == VideoPasteDialog::View) dispatchEvent(NTF_GET_GAMEVIDEO_OTHER, click.sId);
  }
}
