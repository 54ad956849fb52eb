/*
 * Turns match events into web and socket requests and stores their replies in the models. A
 * sign-up has two halves: the web reply stores the room, opens the match channel and joins through
 * it, while the game info is reported by an event of its own. Each half's finish event leads to
 * the same handler, which enters the table only when both flags in the match model are up. The
 * contact details in the user model come from the server's replies, and a later submission is
 * compared with them.
 */
#include "Features/Match/SignUp/MatchController.h"

#include "Core/ScreenRequests.h"
#include "Features/Match/MatchToasts.h"
#include "Features/Match/Room/MatchDetailInfo.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/Social/ChatModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Channels/MatchChannel.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Web/WebManager.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Web/Tournaments.h"
#include "UI/WebRequest.h"

namespace {

constexpr int NOT_ENOUGH_BEANS = WebResult::Unknown;
constexpr char BAD_REPLY[] = "报名失败，请稍后再试";

/// A sign-up refused at the table takes the player back to the tournament rooms.
void leaveTableAfterRefusal() {
  // In any scene other than the game this does nothing, so a player who signs up from the
  // tournament rooms stays on that page.
  if (models().getSceneType() != SCENE_TYPE::Game) return;
  // The rooms are requested only when the model holds none; otherwise the list already held is
  // used.
  if (models().getMatchModel()->getMatchRoomInfo().empty()) dispatchEvent(EVT_GET_ROOMINFO);
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Match, NO_ROOM);
}

void refuseSignUp(const WebResult& result) {
  // One code is told apart from the rest: it shows no reason but raises NTF_GAME_MONEY_NOT_ENOUGH,
  // with the enter-room tip turned off first.
  if (result.code != NOT_ENOUGH_BEANS) return showToast(result.reason);
  models().getRemoteModel()->setTipInEnterRoom(false);
  dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
}

void enterMatch(const MatchResult& result) {
  // A reply that names no tournament room leaves the player where he is.
  if (result.room.roomtype != static_cast<int>(ROOMTYPE::Match)) {
    leaveTableAfterRefusal();
    return showToast(BAD_REPLY);
  }
  dispatchEvent(NTF_CLOSE_WINDOW, std::string(MatchDetailInfoMediator::NAME));
  RoomModel* rooms = models().getRoomModel();
  // The reply's room goes into the model first, because the play type below is read from the
  // model's current room.
  rooms->setCurrentMatchRoom(result.room);
  models().getOnlineModel()->setChangeTable(false);
  models().getTableModel()->setMyTableUserId(models().getUserModel()->getMyUserId());
  models().setPlayType(static_cast<PLAYTYPE>(rooms->getCurrentRoomInfo().playtype));
  MatchModel* match = models().getMatchModel();
  match->setRoomId(result.roomid);
  OnlineModel* online = models().getOnlineModel();
  // The channel must be created before the join can be sent through it. Its presence is also what
  // doQuitMatch takes as the sign of a match under way.
  online->createMatchChannel();
  online->getMatchChannel()->DoJoinMatch();
  // The flag goes up before the event, because onEntryHalfDone reads it when that event arrives.
  match->setBroadRoomInfo(true);
  dispatchEvent(EVT_MATCH_ROOM_INFO_FINISH);
}

}  // namespace

MatchController::MatchController() : Controller("MatchController") {
  route(EVT_JOIN_MATCH, &MatchController::doJoinMatch);
  route(EVT_QUIT_MATCH, &MatchController::doQuitMatch);
  route(EVT_MATCH_ROOM_INFO_FINISH, &MatchController::onEntryHalfDone);
  route(EVT_MATCH_GAME_INFO_FINISH, &MatchController::onEntryHalfDone);
  route(EVT_GET_PERSONAL_REAL_INFO, &MatchController::doGetPersonalRealInfo);
  route(EVT_CHECK_PERSONAL_REAL_INFO, &MatchController::doCheckPersonalRealInfo);
  route(EVT_GET_MATCH_MILITARY_INFO, &MatchController::doGetMatchMilitaryInfo);
}

void MatchController::doJoinMatch(int matchId) {
  const RequestOptions options{.overlay = true,
                               .hide = HideOverlay::Always,
                               .onFailure = [](const WebResult&) { leaveTableAfterRefusal(); },
                               .onRefusal = refuseSignUp};
  webManager().doJoinMatch(matchId, request(options, enterMatch));
}

void MatchController::onEntryHalfDone() {
  MatchModel* match = models().getMatchModel();
  // Whichever half comes first stops here. If the room info is there but the game info is not,
  // this returns; the game info's event then finds both flags up and goes on.
  if (!match->getBroadGameInfo() || !match->getBroadRoomInfo()) return;
  dispatchEvent(EVT_ENTER_GAME_ONLINE);
  if (models().getChatModel()->getInTable()) dispatchEvent(NTF_CHAT_POS);
  // Both flags go down together, so the next sign-up has to wait for both halves again.
  match->setBroadGameInfo(false);
  match->setBroadRoomInfo(false);
}

void MatchController::doQuitMatch() {
  MatchChannel* channel = models().getOnlineModel()->getMatchChannel();
  // Without a match under way there is nothing to ask the server: the player simply leaves the table.
  if (!channel) return dispatchEvent(EVT_EXIT_GAME_ONLINE);
  showWaiting();
  channel->DoQuitMatch();
}

void MatchController::doGetMatchMilitaryInfo() {
  const RequestOptions options{.overlay = true, .onRefusal = [](const WebResult& result) { toastLow(result.reason); }};
  webManager().doGetMatchMilitaryInfo(request(options, [](const MatchMilitaryResult& result) {
    models().getMatchModel()->setMatchMilitaryInfo(result.records);
    dispatchEvent(EVT_OPEN_MATCH_MILITARY_LAYER);
  }));
}

void MatchController::doGetPersonalRealInfo() {
  // A refusal opens the form for typing the details in, while a successful reply opens the window
  // that confirms them.
  const RequestOptions options{.overlay = true,
                               .onRefusal = [](const WebResult&) { dispatchEvent(NTF_OPEN_PERSONAL_INFO_INPUT); }};
  webManager().doGetPersonalRealInfo(request(options, [](const GetPersonalInfoResult& result) {
    const ZZPERSONALINFO& info = result;
    dispatchEvent(NTF_OPEN_PERSONAL_INFO_CONFIRM, info);
    models().getUserModel()->setPersonRealInfo(info);
  }));
}

void MatchController::doCheckPersonalRealInfo(const ZZPERSONALINFO& info) {
  const ZZPERSONALINFO stored = models().getUserModel()->getPersonRealInfo();
  // Details equal to the stored ones in all three fields are not sent; the windows just close. A
  // difference in one field is enough to send them.
  if (info.name == stored.name && info.phone == stored.phone && info.address == stored.address) {
    return dispatchEvent(EVT_CLOSE_ALL_PERSONAL_REAL_INFO);
  }
  const RequestOptions options{.hide = HideOverlay::OnRefusal,
                               .onRefusal = [](const WebResult&) { showToast("提交个人信息失败!"); }};
  webManager().doCheckPersonalRealInfo(info, request(options, [](const GetPersonalInfoResult& result) {
                                         // The details kept are those of the reply rather than
                                         // those typed in, so the next comparison is made against
                                         // the server's answer.
                                         models().getUserModel()->setPersonRealInfo(result);
                                         dispatchEvent(EVT_CLOSE_ALL_PERSONAL_REAL_INFO);
                                       }));
}
