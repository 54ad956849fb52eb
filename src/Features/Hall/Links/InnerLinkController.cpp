#include "Features/Hall/Links/InnerLinkController.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Hall/Help/FAQLayer.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/GameModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/OnlineParams.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Net/Web/X5/X5WebViewUtil.h"
#include "Records/Cards.h"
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

void selectRooms(int decks, PLAYTYPE playType, ROOMTYPE rooms) {
  models().getGameModel()->setPokerSet(decks);
  if (playType != PLAYTYPE::None) models().setPlayType(playType);
  dispatchEvent(EVT_SELECT_ROOMTYPE, rooms);
}

bool followGame(const ZZINNERLINK& link) {
  switch (link.param) {
    case 0:
      dispatchEvent(EVT_SELECT_ROOMTYPE, ROOMTYPE::Offline);
      return true;
    case 1:
    case 2:
      dispatchEvent(EVT_QUICK_ENTER, link.param);
      return true;
    case 4:
      models().getRemoteModel()->setNewUserButtonClick(true);
      models().setRoomType(ROOMTYPE::NewUserGuide);
      dispatchEvent(EVT_CREARE_NEWUSERGUIDEGAME);
      return true;
    case 5:
      dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1);
      return true;
    case -1:
      dispatchEvent(EVT_QUICK_ENTER);
      return true;
    default:
      return false;
  }
}

bool followProfile(const ZZINNERLINK& link) {
  if (link.param != 0 || !AppProtection::getInstance()->checkIsInReview()) return true;
  onlineParams().setReviewFalse();
  goHome();
  return true;
}

bool followRoomList(const ZZINNERLINK& link) {
  switch (link.param) {
    case 1:
      selectRooms(card::kTwoDecks, PLAYTYPE::Classic, ROOMTYPE::Online);
      return true;
    case 2:
      selectRooms(card::kTwoDecks, PLAYTYPE::BottomUp, ROOMTYPE::Online);
      return true;
    case 3:
      selectRooms(card::kTwoDecks, PLAYTYPE::Classic, ROOMTYPE::Privy);
      return true;
    case 4:
      models().getGameModel()->setPokerSet(card::kTwoDecks);
      models().getRemoteModel()->setInMatchRoom(true);
      dispatchEvent(EVT_GET_ROOMINFO);
      dispatchEvent(EVT_SELECT_ROOMTYPE, ROOMTYPE::Match);
      return true;
    case 5:
      selectRooms(card::kOneDeck, PLAYTYPE::OneSet, ROOMTYPE::Online);
      return true;
    default:
      dispatchEvent(EVT_SELECT_ROOMTYPE, ROOMTYPE::Offline);
      return true;
  }
}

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
