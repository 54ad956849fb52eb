/*
 * Turns the private rooms' events into web requests, game-server commands and scene changes, and
 * keeps their results in the shared models. A refusal goes to the handler's own code switch, or
 * ends as a log line and a fixed message for the history. Creating and joining a room meet in one
 * path: the reply fills the models through takeRoom, then joinGame opens the online game and joins
 * at the game server. That order matters, because the join works with the room and play type just
 * stored. Seat changes go straight to the game service without a web request.
 */
#include "Features/Privy/PrivyController.h"

#include "Core/App.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/ScreenRequests.h"
#include "Features/Privy/Hall/PrivyJoinDialog.h"
#include "Features/Privy/PrivyLink.h"
#include "Models/AppModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Net/Web/WebManager.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "Records/Events/RoomEvents.h"
#include "UI/WebRequest.h"

namespace {

/// The refusals that the private rooms answer in their own way.
enum Refusal {
  // The number 1315 stands twice in this list: it is a table error in answer to a creation, but
  // too few beans in answer to a room lookup. A code therefore means something only together with
  // its request, and each handler must compare with the names of its own request.
  CREATE_TABLE_ERROR = 1315,
  CREATE_TOO_FEW_BEANS = 1220,
  CREATE_RELIEF_DUE = 1223,
  JOIN_TABLE_ERROR = 1303,
  JOIN_RELIEF_DUE = 1209,
  JOIN_TOO_FEW_BEANS = 1213,
  ROOM_INFO_TOO_FEW_BEANS = 1315,
};

constexpr char GAME_TROUBLE[] = "哎呀游戏出问题了，快向客服报告吧！";

void tableError(const WebResult& refusal) { dispatchEvent(NTF_SHOW_TABLEERROR, {refusal.code, refusal.reason}); }

// The flag goes down before the event goes out, so a listener that reads it while handling the
// event already finds it false.
void tooFewBeans() {
  models().getRemoteModel()->setTipInEnterRoom(false);
  dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
}

/// A callback that logs the reply's code before `done` deals with it.
template <class Result, class Done>
auto logged(const char* what, Done done) {
  // The pointer `what` is kept and not the text, so callers must pass something that outlives the
  // reply, as the literals here do. The lambda is not mutable, so `done` must be callable as
  // const.
  return [what, done = std::move(done)](const Result& result) {
    // This wraps the callback made by request(), so the code is logged before anything sorts
    // success from refusal.
    engine::log("PrivyController >>> {}[code={}]", what, result.code);
    done(result);
  };
}

/// The application's play type is the room's, so that what reads it counts by the right game.
PLAYTYPE playTypeOf(const PKROOM& room) {
  // The flag bottomup wins over playtype. Otherwise a number is taken only if it lies between
  // Classic and OneSet, which relies on the order of the enum; one past OneSet counts as Classic.
  if (room.bottomup) return PLAYTYPE::BottomUp;
  const auto playType = static_cast<PLAYTYPE>(room.playtype);
  return playType >= PLAYTYPE::Classic && playType <= PLAYTYPE::OneSet ? playType : PLAYTYPE::Classic;
}

}  // namespace

PrivyController::PrivyController() : Controller("PrivyController") {
  route(EVT_PRIVY_CONFIG, &PrivyController::onPrivyConfig);
  // The table's hand flow tells of the total of a practice room's hands, which its table reads again after a hand.
  route(NTF_PRACTICE_TOTAL_RESULT,
        [](const ZZPRACTICETOTALRESULT& total) { models().getPrivyModel()->setPracticeTotalResult(total); });
  // The online game tells of the seat that the player left and of a run of hands that goes on after a return.
  route(NTF_CHOSEN_SEAT_LEFT, [] { models().getPrivyModel()->setCurrRealSeat(NO_SEAT); });
  // The two resume events set the same flag in opposite ways: true for a run that goes on, false
  // for one that goes on with the player seated.
  route(NTF_RUN_RESUMED, [] { models().getPrivyModel()->setPrivyReconnect(true); });
  route(NTF_RUN_RESUMED_SEATED, [] { models().getPrivyModel()->setPrivyReconnect(false); });
  route(EVT_PRIVY_CREATE, &PrivyController::onPrivyCreate);
  route(EVT_GET_PRIVY_ROOMINFO, &PrivyController::onGetRoomInfo);
  route(EVT_PRIVY_JOINTABLE, &PrivyController::onJoinTable);
  route(EVT_PRIVY_SIT_DOWN, &PrivyController::onSitDown);
  route(EVT_PRIVY_STAND_UP, &PrivyController::onStandUp);
  route(EVT_PRIVY_ENTER_GAME, &PrivyController::onEnterGame);
  route(EVT_BACK_TO_ROOM, &PrivyController::onBackToRoom);
  route(EVT_PRIVY_HISTORY_CONFIG, &PrivyController::onHistory);
  route(EVT_CHECK_SCHEMES, &PrivyController::onCheckSchemes);
  // These three events get a handler that does nothing, so sending them has no effect in this
  // controller.
  for (auto unused : {EVT_PRIVY_EXCHANGE_SEAT, EVT_PRIVY_IN, EVT_PRIVY_OUT}) route(unused, [] {});
}

// The cost mode is captured by value because the reply arrives after this method has returned.
void PrivyController::onPrivyConfig(int costMode) {
  webManager().doGetPrivyConfig(
      costMode, logged<PrivyConfigResult>("获取私人场配置完成",
                                          request({.overlay = true}, [costMode](const PrivyConfigResult& result) {
                                            // The result is const, so the rules are copied before
                                            // the cost mode is added. The model and the event then
                                            // both carry the completed copy.
                                            ZZPRIVYCONFIG config = result.config;
                                            config.costmode = costMode;  // the reply does not say
                                            // Stored before the event, so that whoever opens on
                                            // SHOW_PRIVY_CREATE finds the same rules in the model.
                                            models().getPrivyModel()->setPrivyRoomConfig(config);
                                            dispatchEvent(SHOW_PRIVY_CREATE, config);
                                          })));
}

// Each listed refusal has its own answer: the table error event, the notice of too little money,
// or the request for the relief's details. Codes not listed show the reason that came with the
// reply.
void PrivyController::onPrivyCreate(const ZZPRIVYGAME& game) {
  const RequestOptions options{.overlay = true, .onRefusal = [](const WebResult& refusal) {
                                 switch (refusal.code) {
                                   case CREATE_TABLE_ERROR:
                                     return tableError(refusal);
                                   case CREATE_TOO_FEW_BEANS:
                                     return tooFewBeans();
                                   case CREATE_RELIEF_DUE:
                                     return dispatchEvent(EVT_GET_FREECHARGE_INFO);
                                   default:
                                     return toastReason(refusal);
                                 }
                               }};
  webManager().doCreatePrivy(game,
                             logged<PrivyJoinTableResult>("创建私人桌完成", request(options, [](const auto& result) {
                                                            // The order counts: takeRoom resets the private-room
                                                            // model, so the owner's nick is written after it,
                                                            // and joinGame comes last because it works with the
                                                            // filled models. The player who creates the room is
                                                            // its owner, hence the player's own nick.
                                                            takeRoom(result);
                                                            models().getPrivyModel()->setRoomOwnerNick(
                                                                models().getUserModel()->getMyUserInfo().nick);
                                                            joinGame();
                                                          })));
}

// Looks a room up without joining it. The typed number is stored at once and gives way to the
// table id of the reply, so until then, and after a failure, the model holds what the player
// typed.
void PrivyController::onGetRoomInfo(int number) {
  models().getPrivyModel()->setPrivyId(number);
  const RequestOptions options{.overlay = true, .onRefusal = [](const WebResult& refusal) {
                                 refusal.code == ROOM_INFO_TOO_FEW_BEANS ? tooFewBeans() : toastReason(refusal);
                               }};
  // Kept in a variable because the web callback below has to do one more thing after it.
  auto answer = request(options, [](const PrivyRoomInfoResult& result) {
    // A reply that names no room leaves nothing to show.
    if (result.room.roomid == 0) {
      engine::log("PrivyController >>> the room's information names no room");
      // This clears the keypad for a reply that succeeded but names no room. The check on
      // succeeded() below covers the failed ones, so the event is not sent twice for one reply.
      return dispatchEvent(EVT_CLEAR_SELECTED_NUM);
    }
    PrivyModel* privy = models().getPrivyModel();
    privy->setPrivyId(result.tableid);
    privy->setCurrentRoomInfo(result.room);
    privy->setRoomOwnerNick(result.nick);
    // The window opens last, when the id, the room and the owner's nick are all in the model.
    dispatchEvent(NTF_OPEN_WINDOW, std::string(PrivyJoinMediator::NAME));
  });
  // Whatever went wrong, the keypad starts again.
  webManager().doGetPrivyRoomInfo(number, [answer = std::move(answer)](const PrivyRoomInfoResult& result) {
    // The refusal is answered first and the keypad cleared afterwards, whichever answer it was.
    answer(result);
    if (!result.succeeded()) dispatchEvent(EVT_CLEAR_SELECTED_NUM);
  });
}

// Serves both a number sent by the player's choice and one read from an invitation by
// onCheckSchemes, so both get the same answers to a refusal.
void PrivyController::onJoinTable(int number) {
  const RequestOptions options{.overlay = true, .onRefusal = [](const WebResult& refusal) {
                                 switch (refusal.code) {
                                   case JOIN_TABLE_ERROR:
                                     return tableError(refusal);
                                   case JOIN_RELIEF_DUE:
                                     return dispatchEvent(EVT_GET_FREECHARGE_INFO);
                                   case JOIN_TOO_FEW_BEANS:
                                     return tooFewBeans();
                                   default:
                                     return toastReason(refusal);
                                 }
                               }};
  webManager().doJoinTablePrivy(
      number, logged<PrivyJoinTableResult>("进入私人桌完成", request(options, [](const PrivyJoinTableResult& result) {
                                             // The new balance is in the user model before
                                             // NTF_MY_INFO_UPDATE tells the listeners to read it.
                                             models().getUserModel()->updateMyMoney(result.money);
                                             dispatchEvent(NTF_MY_INFO_UPDATE);
                                             takeRoom(result);
                                             // The owner of a room joined by a link or at login is known only here.
                                             if (!result.nick.empty())
                                               models().getPrivyModel()->setRoomOwnerNick(result.nick);
                                             joinGame();
                                           })));
}

// Replaces what the models hold of the last room. The reset comes before the new id, which it
// could otherwise wipe, and the player's score, money and charm marks start afresh. Must run
// before joinGame.
void PrivyController::takeRoom(const PrivyJoinTableResult& result) {
  PrivyModel* privy = models().getPrivyModel();
  privy->reset();
  privy->setPrivyId(result.privyid);
  models().getRemoteModel()->setGameTableInfo(result.table);
  models().getRoomModel()->setCurrentPrivyRoom(result.room);
  models().setPlayType(playTypeOf(result.room));
  UserModel* users = models().getUserModel();
  users->resetMyPrevScore();
  users->resetMyPrevMoney();
  users->resetMyCharm();
  users->setIsResult(false);
}

// The waiting sign goes up first and comes down here only when no channel could be made. On the
// other path it stays for other code to take down.
void PrivyController::joinGame() {
  showWaiting();
  OnlineModel* online = models().getOnlineModel();
  online->createOnlineGame();
  if (!online->getOnlineGame()) {
    // A room of no play type that the game knows cannot be sat at.
    hideWaiting();
    return showToast(GAME_TROUBLE);
  }
  online->getOnlineGame()->DoPrivyJoinGame();
  // Sent directly after the join call, without a look at any answer, so it tells that the join was
  // started from here.
  dispatchEvent(NTF_PRIVY_JOIN_SUCCESS);
}

// Uses the channel that is still there instead of creating one, and leaves the models as they are.
// Without a channel there is no room to return to, and nothing happens, not even the waiting sign.
void PrivyController::rejoinRoom() {
  OnlineGameChannel* channel = models().getOnlineModel()->getOnlineGame();
  if (!channel) return;
  engine::log("PrivyController >>> back to the room after a reconnect");
  showWaiting();
  channel->DoPrivyJoinGame();
}

void PrivyController::onEnterGame() { changeScene(SCENE_TYPE::Game, ROOMTYPE::Privy, NO_ROOM); }

void PrivyController::onBackToRoom(const std::string& text) {
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Privy, NO_ROOM);
  showToast(text);
}

// A refusal shows a fixed text here; its code goes only to the log.
void PrivyController::onHistory() {
  const RequestOptions options{.overlay = true, .onRefusal = [](const WebResult& refusal) {
                                 engine::log("PrivyController >>> 获取私人场历史信息失败[code={}]", refusal.code);
                                 showToast("获取私人场历史信息失败");
                               }};
  webManager().doGetPrivyHistoryConfig(
      logged<PrivyHistoryResult>("获取私人场历史信息", request(options, [](const PrivyHistoryResult& result) {
                                   // The event carries no data, so the list must be in the model
                                   // before it is sent.
                                   models().getPrivyModel()->setHistoryList(result.history);
                                   dispatchEvent(VIEW_PRIVY_HISTORY);
                                 })));
}

// The seat comes as the player sees the table, while the game server is told real seats. How it is
// converted, and which command is sent, depends on the seat held now.
void PrivyController::onSitDown(int viewSeat) {
  if (!isSeat(viewSeat)) return;
  if (models().getRemoteModel()->getOnlineState() == ONLINE_STATE::Ready) {
    engine::log("PrivyController::onPrivySitDown >>> ready can't change seat");
    return;
  }
  // Raised only after the checks above, so a tap that sends nothing leaves no waiting sign behind.
  showWaiting();
  const int my = models().getTableModel()->getMyRealSeat();
  if (isSeat(my)) {
    const int target = models().getTableModel()->getRealSeat(ViewSeat(viewSeat));
    engine::log("PrivyController >>> SendPrivyExchangeSeat [target={}, my={}, selected={}]", target, my, viewSeat);
    return app->gameService->SendPrivyExchangeSeat(target);
  }
  // Standing, the player still sees the table turned as from the seat held last.
  const int last = models().getPrivyModel()->getLastRealSeat();
  // With four seats, for example, a last seat of 3 and a chosen view seat of 2 give (2 + 3) % 4 =
  // 1. If no last seat is known, the table is not turned and the view seat is the real one.
  const int target = isSeat(last) ? (viewSeat + last) % SEAT_COUNT : viewSeat;
  if (my == NO_SEAT) {
    engine::log("PrivyController >>> SendPrivySitDown [target={}, my={}, selected={}]", target, my, viewSeat);
    return app->gameService->SendPrivySitDown(target);
  }
  // Reached when the player's seat is neither a valid one nor NO_SEAT; the exchange is then asked
  // for with the target worked out from the last seat.
  engine::log("PrivyController >>> SendPrivyExchangeSeat [target={}, my={}, selected={}]", target, my, viewSeat);
  app->gameService->SendPrivyExchangeSeat(target);
}

void PrivyController::onStandUp() {
  showWaiting();
  engine::log("PrivyController >>> SendPrivyStandUp");
  app->gameService->SendPrivyStandUp();
}

void PrivyController::onCheckSchemes() {
  // Both values are read before the store is emptied, which happens ahead of the checks.
  const std::string path = PlatformFunction::getSchemePath();
  const std::string data = PlatformFunction::getSchemeData();
  // A link is acted on once, and one that names no room is forgotten as well.
  PlatformFunction::onSaveSchemesData("", "");
  if (path != INNER_LINK_PATH || data.empty()) return;
  const std::optional<int> room = readPrivyInvitationRoom(data);
  if (!room) return engine::log("PrivyController >>> the link names no private room");
  // Goes by the event, so an invitation takes the same route as any other request to join.
  dispatchEvent(EVT_PRIVY_JOINTABLE, *room);
}
