#include "Features/Hall/Links/InnerLinkController.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/ShopTables.h"
#include "Models/GameModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/OnlineParams.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/ActivityModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/BetModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Net/Web/Request/Json.h"
#include "Net/Web/X5/X5WebViewUtil.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Cards.h"
#include "Records/Edition.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/OnlineOnly.h"

namespace {

constexpr int NO_MEMBERSHIP = -65535;

void refuse() { showToast("您的游戏版本过低，请更新后再来吧"); }

void goHome() { changeScene(SCENE_TYPE::Home); }

bool isOneOf(int value, std::initializer_list<int> allowed) {
  return std::ranges::find(allowed, value) != allowed.end();
}

void selectRooms(int decks, PLAYTYPE playType, ROOMTYPE rooms) {
  models().getGameModel()->setPokerSet(decks);
  if (playType != PLAYTYPE::None) models().setPlayType(playType);
  dispatchEvent(EVT_SELECT_ROOMTYPE, rooms);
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
  switch (link.type) {
    using enum INNER_TYPE;
    case Shop:
      return onLinkShop(link);
    case Task:
      return onLinkTask(link);
    case Game:
      return onLinkGame(link);
    case Rank:
      return onLinkRank(link);
    case Sign:
      return onLinkSign();
    case VIP:
      return onLinkVIP();
    case YearVip:
      return onLinkYearVip();
    case UserInfo:
      return onLinkUserInfo(link);
    case Profile:
      return onLinkProfile(link);
    case GetMoney:
      return onLinkGetMoney();
    case ToMatch:
      return onLinkToMatch();
    case ToAddress:
      return onLinkToAddress();
    case RealName:
      return onLinkRealName();
    case ToAttached:
      return onLinkToAttached();
    case ToMeetingGift:
      return onLinkToMeetingGift();
    case ToNormalQuestion:
      return onLinkToNormalQuestion();
    case ToActivityCenter:
      return onLinkToActivityCenter(link);
    case Share:
      return onLinkShare(link);
    case ToRoomList:
      return onLinkToRoomList(link);
    case ToOtherApp:
      return onLinkToOtherApp(link);
    case ToHall:
      return onLinkToHall();
    case ToBet:
      return onLinkToBet(link);
    case QuickBuy:
      return onLinkQuickBuy(link);
    case Room:
      return onLinkRoom(link);
    case BuyVip:
      return onLinkBuyVip(link);
    case Buy:
      return onLinkBuy(link);
    case H5Game:
      return onLinkH5Game(link);
    case None:
    case Unused:
      return;
  }
}

void InnerLinkController::onLinkShop(const ZZINNERLINK& link) {
  if (link.param < 0 || link.param > static_cast<int>(SHOP_TYPE::Membership)) return refuse();
  openShop(static_cast<SHOP_TYPE>(link.param));
}

void InnerLinkController::onLinkTask(const ZZINNERLINK& link) {
  if (!isOneOf(link.param, {0, 1})) return refuse();
  models().getRemoteModel()->setNeedOpenTaskLayer(true);
  dispatchEvent(EVT_GET_TASK_LIST);
}

void InnerLinkController::onLinkGame(const ZZINNERLINK& link) {
  switch (link.param) {
    case 0:
      return dispatchEvent(EVT_SELECT_ROOMTYPE, ROOMTYPE::Offline);
    case 1:
    case 2:
      return dispatchEvent(EVT_QUICK_ENTER, link.param);
    case 4:
      models().getRemoteModel()->setNewUserButtonClick(true);
      models().setRoomType(ROOMTYPE::NewUserGuide);
      return dispatchEvent(EVT_CREARE_NEWUSERGUIDEGAME);
    case 5:
      return dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1);
    case -1:
      return dispatchEvent(EVT_QUICK_ENTER);
    default:
      return refuse();
  }
}

void InnerLinkController::onLinkRank(const ZZINNERLINK& link) {
  if (!isOneOf(link.param, {1, 2, 3, 5, 6})) return refuse();
  dispatchEvent(NTF_OPEN_RANK_WINDOW, link.param);
}

void InnerLinkController::onLinkSign() { dispatchEvent(EVT_GET_SIGNINFO); }

void InnerLinkController::onLinkVIP() {
  const VIPModel* vip = models().getVIPModel();
  dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG, vip->getMyVIPValid() ? vip->getMyVIPLevel() : NO_MEMBERSHIP);
}

void InnerLinkController::onLinkYearVip() {
  dispatchEvent(NTF_SHOW_BUY_VIP, Value{{"propid", PropId::YearVip}, {"num", 1}});
}

void InnerLinkController::onLinkUserInfo(const ZZINNERLINK& link) {
  if (link.param >= 0 && link.param <= 2) return dispatchEvent(NTF_SHOW_USERCENTER, link.param);
  if (link.param == 3) return dispatchEvent(EVT_SHOW_USERCENTER_BAG);
  refuse();
}

void InnerLinkController::onLinkProfile(const ZZINNERLINK& link) {
  if (link.param != 0 || !AppProtection::getInstance()->checkIsInReview()) return;
  onlineParams().setReviewFalse();
  goHome();
}

void InnerLinkController::onLinkGetMoney() { dispatchEvent(NTF_GET_FREE_MONEY, 1); }

void InnerLinkController::onLinkToMatch() {
  models().getRemoteModel()->setInMatchRoom(true);
  dispatchEvent(EVT_GET_ROOMINFO);
}

void InnerLinkController::onLinkToAddress() {
  const ZZPERSONALINFO known = models().getUserModel()->getPersonRealInfo();
  if (known.name.empty() && known.phone.empty() && known.address.empty())
    return dispatchEvent(EVT_GET_PERSONAL_REAL_INFO);
  dispatchEvent(NTF_OPEN_PERSONAL_INFO_CONFIRM, known);
}

void InnerLinkController::onLinkRealName() { dispatchEvent(EVT_SHOW_REAL_NAME_INFO); }

void InnerLinkController::onLinkToAttached() { dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1); }

void InnerLinkController::onLinkToMeetingGift() { dispatchEvent(NTF_MEETING_GIFT_INFO_FINISH, true); }

void InnerLinkController::onLinkToNormalQuestion() { dispatchEvent(NTF_OPEN_WINDOW, std::string("FAQMediator")); }

void InnerLinkController::onLinkToActivityCenter(const ZZINNERLINK& link) {
  if (link.param != 0) models().getActivityModel()->setInnerLinkId(link.param);
  dispatchEvent(EVT_GET_ACTIVITY_INFO, 0);
}

void InnerLinkController::onLinkShare(const ZZINNERLINK& link) {
  const std::optional<Value> parsed = parseReply(link.text);
  if (!parsed || !parsed->isMap()) return;
  const JsonObject share(*parsed);
  const Value item{{"type", share.int32("type")},  {"imageType", share.int32("imageType")},
                   {"title", share.text("title")}, {"content", share.text("content")},
                   {"image", share.text("image")}, {"link", share.text("link")}};
  // The share card and the choice of where to share belong to the social features; without them
  // nothing is shown.
  auto showAddOn = [](const char* name, const Value& argument) {
    engine::Node* scene = engine::director().scene();
    if (auto widget = registry().createAddOn(name, argument); widget && scene) scene->add(widget);
  };
  switch (share.int32("type")) {
    case 0:
      return showAddOn("ShareLinkLayer", item);
    case 1: {
      showToast("即将分享活动内容，请选择分享方式");
      const std::string link = share.text("link");
      showAddOn("ShareLayer", Value{{"platforms", ValueList{0, 1, 2, 3}},
                                    {"category", 0},
                                    {"content", share.text("content")},
                                    {"title", share.text("title")},
                                    {"link", link.empty() ? models().getRemoteModel()->getShareUrl() : link}});
      return;
    }
    default:
      return;
  }
}

void InnerLinkController::onLinkToRoomList(const ZZINNERLINK& link) {
  switch (link.param) {
    case 1:
      return selectRooms(card::kTwoDecks, PLAYTYPE::Classic, ROOMTYPE::Online);
    case 2:
      return selectRooms(card::kTwoDecks, PLAYTYPE::BottomUp, ROOMTYPE::Online);
    case 3:
      return selectRooms(card::kTwoDecks, PLAYTYPE::Classic, ROOMTYPE::Privy);
    case 4:
      models().getGameModel()->setPokerSet(card::kTwoDecks);
      models().getRemoteModel()->setInMatchRoom(true);
      dispatchEvent(EVT_GET_ROOMINFO);
      return dispatchEvent(EVT_SELECT_ROOMTYPE, ROOMTYPE::Match);
    case 5:
      return selectRooms(card::kOneDeck, PLAYTYPE::OneSet, ROOMTYPE::Online);
    default:
      return dispatchEvent(EVT_SELECT_ROOMTYPE, ROOMTYPE::Offline);
  }
}

void InnerLinkController::onLinkToOtherApp(const ZZINNERLINK& link) {
  const std::string& package = link.text;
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

void InnerLinkController::onLinkToHall() { goHome(); }

void InnerLinkController::onLinkToBet(const ZZINNERLINK& link) {
  if (link.param < 1 || link.param > 4) return refuse();
  models().getBetModel()->setBetType(link.param);
  dispatchEvent(EVT_GET_BET_CONFIG);
}

void InnerLinkController::onLinkQuickBuy(const ZZINNERLINK& link) {
  dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, Value{{"propid", link.param}, {"num", link.count}});
}

void InnerLinkController::onLinkRoom(const ZZINNERLINK& link) {
  RoomModel* rooms = models().getRoomModel();
  rooms->setCurrentRoomId(link.param);
  models().getLocalStorageModel()->setRecordPlayType(static_cast<PLAYTYPE>(rooms->getCurrentRoomInfo().playtype));
  dispatchEvent(EVT_MATCH_TABLE);
}

void InnerLinkController::onLinkBuyVip(const ZZINNERLINK& link) {
  if (!isOneOf(link.param, {PropId::MonthVip, PropId::YearVip, 0, -1})) return refuse();
  dispatchEvent(NTF_SHOW_BUY_VIP, Value{{"propid", link.param}, {"num", link.count}});
}

void InnerLinkController::onLinkBuy(const ZZINNERLINK& link) {
  const GoodsName goods = getGoodsInfo(link.text).goodsName;
  if (goods != GoodsName::None) dispatchEvent(EVT_PAY_GOODS, goods);
}

void InnerLinkController::onLinkH5Game(const ZZINNERLINK& link) { X5WebViewUtil::getInstance()->login(link.text); }
