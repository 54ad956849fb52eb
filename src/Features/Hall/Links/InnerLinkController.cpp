/*
 * Takes a link from EVT_INNER_LINK, checks the player's state, and hands the link to the handler
 * registered for its type. The handlers for the hall's types are in this file too, and
 * installHallLinks() puts them in the registry. A handler answers true when it has dealt with the
 * link, even by doing nothing, and false to have the player told that the game version is too old.
 */
#include "Features/Hall/Links/InnerLinkController.h"

#include <algorithm>

#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Hall/Help/FAQLayer.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/LocalStorageModel.h"
#include "Models/OnlineParams.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Net/Web/X5/X5WebViewUtil.h"
#include "Records/Edition.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/RoomEvents.h"

namespace {

void goHome() { changeScene(SCENE_TYPE::Home); }

/// A link that always asks the same of its feature.
Registry::LinkHandler asks(std::function<void()> request) {
  return [request = std::move(request)](const ZZINNERLINK&) {
    request();
    return true;
  };
}

/// The quick start, with or without a play type; any other choice leads to a room type, as its row says.
bool followGame(const ZZINNERLINK& link) {
  constexpr int quickStarts[] = {-1, 1, 2};
  // A param of -1 starts without a play type, and 1 or 2 is passed on as one. With 3 the room link
  // decides, and its answer is returned, so a refusal there brings up the toast.
  if (std::ranges::find(quickStarts, link.param) == std::end(quickStarts))
    return registry().followRoomLink(INNER_TYPE::Game, link.param);
  link.param < 0 ? dispatchEvent(EVT_QUICK_ENTER) : dispatchEvent(EVT_QUICK_ENTER, link.param);
  return true;
}

/// A room list, as the row of its room type says; a choice that none names is followed as the row says that takes any.
bool followRoomList(const ZZINNERLINK& link) {
  // The answer is dropped here, unlike in followGame(), so a room list link never leads to the
  // version toast.
  registry().followRoomLink(INNER_TYPE::ToRoomList, link.param);
  return true;
}

bool followProfile(const ZZINNERLINK& link) {
  // Acts for param 0 while the review check holds. Any other case counts as followed, so no toast
  // appears.
  if (link.param != 0 || !AppProtection::getInstance()->checkIsInReview()) return true;
  onlineParams().setReviewFalse();
  goHome();
  return true;
}

// Tries the installed app first, then its page in the channel's market, and shows a toast when
// neither can be opened. The event is counted in the first two cases, and an empty package is
// ignored.
void openOtherApp(const std::string& package) {
  if (package.empty()) return;
  if (PlatformFunction::canOpenApplication(package)) {
    umeng::MobClickCpp::event("open_other_app", package);
    return PlatformFunction::openApplication(package, "");
  }
  if (PlatformFunction::canOpenAppMarket(CHANNEL_MARKET_PACKAGE)) {
    umeng::MobClickCpp::event("open_other_app", package);
    return PlatformFunction::openAppInAppMarket(package, CHANNEL_MARKET_PACKAGE);
  }
  showToast("无法打开应用市场");
}

void enterRoom(int roomId) {
  RoomModel* rooms = models().getRoomModel();
  rooms->setCurrentRoomId(roomId);
  // Read after the id is set, so that the recorded play type belongs to the room being entered.
  models().getLocalStorageModel()->setRecordPlayType(static_cast<PLAYTYPE>(rooms->getCurrentRoomInfo().playtype));
  dispatchEvent(EVT_MATCH_TABLE);
}

}  // namespace

InnerLinkController::InnerLinkController() : Controller("InnerLinkController") {
  route(EVT_INNER_LINK, [this](const ZZINNERLINK& link) { onInnerLink(link); });
}

void InnerLinkController::onInnerLink(const ZZINNERLINK& link) {
  if (link.type == INNER_TYPE::None) return;
  const RemoteModel* remote = models().getRemoteModel();
  if (!remote->isOnline()) return dispatchEvent(NTF_SHOW_FEEDBACK_DIALOG, 0);
  // Dropped without a message, so that a link cannot pull the player away from a game in progress.
  if (remote->getOnlineState() == ONLINE_STATE::Playing) return;
  const Registry::LinkHandler* handler = registry().innerLink(link.type);
  if (handler && !(*handler)(link)) showToast("您的游戏版本过低，请更新后再来吧");
}

void installHallLinks(Registry& registry) {
  using enum INNER_TYPE;
  registry.innerLink(Game, &followGame);
  registry.innerLink(Profile, &followProfile);
  registry.innerLink(ToNormalQuestion, asks([] { dispatchEvent(NTF_OPEN_WINDOW, std::string(FAQLayer::MEDIATOR)); }));
  registry.innerLink(ToRoomList, &followRoomList);
  registry.innerLink(ToOtherApp, [](const ZZINNERLINK& link) {
    openOtherApp(link.text);
    return true;
  });
  registry.innerLink(ToHall, asks(&goHome));
  registry.innerLink(Room, [](const ZZINNERLINK& link) {
    enterRoom(link.param);
    return true;
  });
  registry.innerLink(H5Game, [](const ZZINNERLINK& link) {
    X5WebViewUtil::getInstance()->login(link.text);
    return true;
  });
}
