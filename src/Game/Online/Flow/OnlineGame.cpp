// Joining and leaving a table, seats, readiness, kicks and money; the hand itself is in OnlineGameHand.cpp.
#include "Game/Online/Flow/OnlineGame.h"

#include "Core/App.h"
#include "Core/ScreenRequests.h"
#include "Game/Online/Flow/OnlineBottomUpGame.h"
#include "Game/Online/Flow/OnlineOneSetGame.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/MessageIds.h"

namespace {

/// A private room that has no seat left.
constexpr int JOIN_ROOM_FULL = 12;
/// A ready refused because a free top-up is due.
constexpr int READY_FREE_TOP_UP_DUE = 10;
/// A leave refused while a hand runs: only an escape leaves then.
constexpr int LEAVE_DURING_HAND = 5;
/// A join refused for too few beans: the room list may tell it again.
constexpr int JOIN_MONEY_NOT_ENOUGH = 13;

/// Why the server takes a player off the table, named after what the client does for each.
enum KICK_REASON {
  /// The table is over: a normal table closes the cards guess and may match again, a private room is left.
  KICK_TABLE_OVER = 1,
  /// A private room is left.
  KICK_PRIVY_LEAVE = 5,
  // The own player is told by a notice of its own, and the flow then disconnects.
  KICK_PRIVY_START = 6,
  // The player sat nowhere for too long: the game is left first and a dialog then gives the
  // reason.
  KICK_NOT_SEATED = 7,
  /// A member did not want to share the table.
  KICK_BY_MEMBER = 8,
  // The server-close notice goes out, then the flow disconnects.
  KICK_SERVER_CLOSE = 9,
  /// The own seats stay as they are.
  KICK_KEEP_TABLE = 10,
  /// A player who was ready looks for another table.
  KICK_MATCH_AGAIN = 11,
  // A practice room has ended: a toast and two events announce it before the flow disconnects.
  KICK_PRACTICE_END = 12,
  /// Someone escaped and the game is over.
  KICK_ESCAPED = 13,
  /// Someone escaped and the one-by-one series is over.
  KICK_ESCAPED_SERIES = 14,
};

void tipCommon(const std::string& text) { dispatchEvent(NTF_TIP_COMMON, {.text = text}); }

// Reports a failure that has no text of its own: the action in words, the id of the message
// concerned and the result code.
void gameBug(const char* action, std::uint32_t messageId, int result) {
  dispatchEvent(NTF_GAME_BUG, {action, messageId, result});
}

std::string nickOf(std::uint64_t userId) { return models().getUserModel()->getDisplayedInfo(userId).name; }

/// A result code of the server and the text shown for it.
struct Refusal {
  int result;
  const char* text;
};

/// Shows the text of a refused seat request, or the fallback for a code that has none.
void tipRefusal(int result, std::initializer_list<Refusal> refusals, const char* fallback) {
  // The first entry with a matching code wins and ends the search, so the fallback below shows
  // only when none fits.
  for (const Refusal& each : refusals) {
    if (each.result == result) return tipCommon(each.text);
  }
  tipCommon(fallback);
}

/// What a refused join shows. After a join from the room list the lack of money is told there again.
void joinRefused(int result, bool tipInEnterRoom, const char* action, MsgId request) {
  // Codes with a plain notice of their own. Result 6, for example, dispatches NTF_MULTIPLE_LOGIN
  // and is done. A code that is neither here nor handled below ends in gameBug, as 12 does when it
  // reaches this function through connect(); connectPrivy() catches 12 beforehand.
  static const std::pair<int, Event<>> NOTICES[] = {
      {2, NTF_GAME_LOW_VERSION}, {3, NTF_GAME_FROZEN_ID},       {4, NTF_GAME_JOIN_FAILED},
      {6, NTF_MULTIPLE_LOGIN},   {14, NTF_GAME_MONEY_TOO_MUCH}, {200, NTF_GAME_NO_MATCHINFO},
  };
  for (const auto& [code, notice] : NOTICES) {
    if (code == result) return dispatchEvent(notice);
  }
  if (result == JOIN_MONEY_NOT_ENOUGH) {
    // Written on each such refusal, false included, so a value left by an earlier join cannot
    // linger. It is set before the notice so that listeners find it in place.
    models().getRemoteModel()->setTipInEnterRoom(tipInEnterRoom);
    return dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
  }
  // A join answered with -1 shows nothing.
  if (result != -1) gameBug(action, static_cast<std::uint32_t>(request), result);
}

/// A reason for a refused ready: the text that a private room goes back with, and what other rooms show.
struct ReadyRefusal {
  int reason;
  const char* privyText;
  void (*notify)();
};

// Looks up the refusal for a server code, or returns null when the code has no entry. The table is
// static, so the pointer stays valid after the call. READY_FREE_TOP_UP_DUE has no entry on
// purpose: ready() tests for it before using the result.
const ReadyRefusal* readyRefusal(int reason) {
  static const ReadyRefusal REFUSALS[] = {
      {5, "老板，您豆不够了，去免费领豆看看吧！",
       [] {
         models().getRemoteModel()->setTipInEnterRoom(true);
         dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
       }},
      {6, "土豪，您的豆太多了，更高场次才符合您的身份！", [] { dispatchEvent(NTF_GAME_MONEY_TOO_MUCH); }},
      {8, "您的账号已被冻结，请联系客服。", [] { dispatchEvent(NTF_GAME_FROZEN_ID); }},
      {9, "服务器开小差了，重新登录试试吧。", [] { dispatchEvent(NTF_SERVER_CLOSE); }},
  };
  // The projection compares only the reason member. std::end means not found and becomes null for
  // the caller.
  const auto found = std::ranges::find(REFUSALS, reason, &ReadyRefusal::reason);
  return found == std::end(REFUSALS) ? nullptr : found;
}

}  // namespace

// Builds the flow for a kind of play. Any other type gives null, so the caller has to check the
// result before using it.
RefPtr<OnlineHandFlow> OnlineGame::create(PLAYTYPE type) {
  switch (type) {
    case PLAYTYPE::Classic:
      return engine::create<OnlineClassicGame>();
    case PLAYTYPE::BottomUp:
      return engine::create<OnlineBottomUpGame>();
    case PLAYTYPE::OneSet:
      return engine::create<OnlineOneSetGame>();
    default:
      return nullptr;
  }
}

// A new flow begins without a running clock on screen, whatever was shown before it.
OnlineGame::OnlineGame() { dispatchEvent(NTF_CLEAR_CLOCK); }

TableModel& OnlineGame::table() { return *models().getTableModel(); }
UserModel& OnlineGame::users() { return *models().getUserModel(); }
GameModel& OnlineGame::hand() { return *models().getGameModel(); }
std::uint64_t OnlineGame::myUserId() { return users().getMyUserId(); }
const TableMode& OnlineGame::mode() { return models().getTableMode(); }
bool OnlineGame::choosesSeats() { return mode().seating == Seating::Chosen; }

// Silences the flow: afterwards none of its timers fire and none of its listeners are called. The
// exchange makes a second call return at once, which matters because disconnect() and the
// listeners it triggers can both lead here.
void OnlineGame::destory() {
  if (std::exchange(destroyed_, true)) return;
  engine::log("OnlineGame::destory");
  unTickAll();
  removeAllEventListeners();
}

// Resets what belongs to a single hand: the deal, the declaration, the bottom cards, the tokens
// and the card book. Whether the table is joined, whether the flow is destroyed and when the turn
// ends are left alone.
void OnlineGame::clear() {
  scoreBreakShown_ = false;
  dealCards_.clear();
  availableMainSuits_.clear();
  bottomCards_.clear();
  dealIndex_ = dealCount_ = 0;
  tokenGlobal_ = tokenMine_ = TOKEN_TYPE::None;
  mainStatus_ = {};
  book_.update(SUIT_NONE, FACE_NONE);
}

// Ends this flow and tells the rest of the program. The unused float lets it serve as a timer
// callback as well as a direct call.
void OnlineGame::disconnect(float) {
  if (destroyed_) return;
  // The event at the end may drop the last outside reference, so this one keeps the object alive
  // until the method returns.
  const RefPtr<OnlineGame> keep = this;
  unTick(&OnlineGame::disconnect, this);
  hideWaiting();
  const PROCESS process = hand().getProcess();
  // The other seats are emptied only before the player is ready or once the result is shown; in
  // the middle of a hand they stay on view. The comparison relies on the order of the PROCESS
  // values.
  if (process < PROCESS::Ready || process == PROCESS::Result) clearOtherSeats();
  // The flow falls silent before the event goes out, so nothing that the event sets off can call
  // back into its timers or listeners.
  destory();
  dispatchEvent(EVT_DESTORY_ONLINE_CHANNEL);
}

// Gives up a table whose card count does not match the number of decks. The bug notice carries the
// count where other callers pass a result code: 27 cards are reported as result 27.
void OnlineGame::leaveForAWrongHand(const char* action, MsgId message, std::size_t cards) {
  engine::log("OnlineGame >>> {}: {} cards do not fit a hand of {} deck(s); the table is left", action, cards, decks());
  gameBug(action, static_cast<std::uint32_t>(message), static_cast<int>(cards));
  disconnect();
}

void OnlineGame::doReady() {
  // A ready menu still waiting for its one-second delay would otherwise appear after the request
  // has gone out.
  unTick(&OnlineGame::delayCreatePrivyReadyMenu, this);
  app->gameService->SendReady();
}

void OnlineGame::doMainEnd() { app->gameService->SendShowMainEnd(); }
void OnlineGame::doTrusteeship(TRUSTEESHIP code) { app->gameService->SendTrusteeship(static_cast<int>(code)); }
void OnlineGame::doLeave() { app->gameService->SendLeaveGame(); }
void OnlineGame::doEscape() { app->gameService->SendEscape(); }

// Leaves because the time to get ready ran out. The flag tells leave() that the request came from
// here, so a granted leave disconnects at once instead of dispatching NTF_LEAVE_GAME.
void OnlineGame::leaveTable(float) {
  hand().setLeaveTable(true);
  doLeave();
}

// Stores the end of the turn on the steady clock, which changes of the system time do not move.
// turnRanOutAway() compares against it.
void OnlineGame::startTurnClock(int seconds) { turnEnds_ = engine::clock().steadySeconds() + seconds; }

bool OnlineGame::turnRanOutAway() const {
  // A timer fires within a frame of its time, unless the game was away; a long frame now and then is no absence.
  constexpr double PUNCTUAL_SECONDS = 1;
  // A 20-second turn begun at 100 ends at 120. A timer that fires at 120.02 gives false; one that
  // fires at 150, after the game was suspended, gives true. Exactly 121 still counts as punctual.
  return engine::clock().steadySeconds() > turnEnds_ + PUNCTUAL_SECONDS;
}

// Restarts the countdown to leaving. The old timer goes first, so two never run together, and a
// value of 0 or less only cancels it.
void OnlineGame::updateWaitReadyLeftTime(int seconds) {
  unTick(&OnlineGame::leaveTable, this);
  if (seconds >= 1) tickOnce(&OnlineGame::leaveTable, this, static_cast<float>(seconds));
}

// Joining

void OnlineGame::connect(bool ok, int result) {
  engine::log("OnlineGame::connect >>> ok={}, result={}", ok, result);
  // Recorded for refusals too, so a failed join resets the flag.
  joined_ = ok;
  hand().clearTrusteeship();
  dispatchEvent(NTF_CLEAR_CLOCK);
  if (!ok) {
    hideWaiting();
    return joinRefused(result, true, "加入游戏", MsgId::REQJoinGame);
  }

  dispatchEvent(NTF_GAME_JOIN_FINISH);
  const PKROOM room = models().getRoomModel()->getCurrentRoomInfo();
  if (result == RESULT_OK) {
    // With automatic ready the waiting display is not hidden here; ready() hides it when the
    // answer comes. Where the stake floats, no ready request is sent from here and no buttons are
    // offered.
    if (models().getOnlineModel()->getGameAutoReady()) {
      if (mode().stakeFloats(room)) return;
      dispatchEvent(NTF_OPTIONS, {{PROCESS::Seated, 10, ViewSeat::Self}, {}});
      return doReady();
    }
    hideWaiting();
    // The usual choice is to change table or get ready. Where the stake floats it is replaced by
    // Start alone, or by no button when the game is already marked as connected.
    std::vector<OPTION_TYPE> buttons{OPTION_TYPE::ChangeTable, OPTION_TYPE::Ready};
    if (mode().stakeFloats(room))
      buttons = models().getOnlineModel()->getGameConnected() ? std::vector<OPTION_TYPE>{}
                                                              : std::vector<OPTION_TYPE>{OPTION_TYPE::Start};
    return dispatchEvent(NTF_OPTIONS, {{PROCESS::Seated, 0, ViewSeat::Self}, buttons});
  }
  // Back at a table joined earlier, the player is offered no buttons and no ready request is sent.
  if (result == RESULT_REJOINED) {
    hideWaiting();
    dispatchEvent(NTF_UPDATE_OPTIONLAYER_ATTACHED_STATUS, 2);
    dispatchEvent(NTF_OPTIONS, {{PROCESS::Seated, 0, ViewSeat::Self}, {}});
    if (room.onebyone) {
      dispatchEvent(NTF_REMOVE_CHANGETABLE_SCHEDULE);
      // In a one-by-one series the change-table entry stays visible but cannot be used.
      ZZMENUSTATE menu;
      menu.changeTableEnabled = ZZMENUSTATE::Switch::Off;
      menu.changeTableShown = ZZMENUSTATE::Switch::On;
      dispatchEvent(NTF_MENUOPT_UPDATE, menu);
    }
  }
}

void OnlineGame::connectPrivy(bool ok, int result) {
  engine::log("OnlineGame::connectPrivy >>> ok={}, result={}", ok, result);
  joined_ = ok;
  hand().clearTrusteeship();
  dispatchEvent(NTF_CLEAR_CLOCK);
  hideWaiting();
  if (ok) {
    dispatchEvent(EVT_PRIVY_ENTER_GAME);
    return dispatchEvent(NTF_GAME_JOIN_FINISH);
  }
  // Checked before joinRefused(), which has no entry for this code and would report it as a bug.
  if (result == JOIN_ROOM_FULL) return tipCommon("来晚了，房间已经爆满了。");
  joinRefused(result, false, "加入私人场", MsgId::REQPrivyJoinGame);
}

// Takes the table up again after a lost connection. The result event goes out for success and
// failure alike, and on success any stored move is sent again before it.
void OnlineGame::reconnect(bool ok, int result) {
  engine::log("OnlineGame::reconnect >>> ok={}, result={}", ok, result);
  joined_ = ok;
  hand().clearTrusteeship();
  if (ok) {
    models().getRemoteModel()->setJoinState(0);
    const ZZMYOPTION option = hand().getMyOption();
    // Only the moves between Declare and GiveBack can be sent again, so new ZZMYOPTION values must
    // respect that order. A stored value of -1 suppresses the resend.
    if (option.type >= ZZMYOPTION::Declare && option.type <= ZZMYOPTION::GiveBack && option.value != -1)
      rejoinSend(option);
  }
  dispatchEvent(EVT_RLT_REJOIN_GAME, result);
}

// Repeats the player's last move through the service call that belongs to its type. Several types
// share a request: a normal and a last lead go out the same way, as do a fry and a pass. The three
// river types share one too and differ only in the choice sent along.
void OnlineGame::rejoinSend(const ZZMYOPTION& option) {
  CardIds ids;
  // The stored move holds card seqs, whereas the requests take card ids.
  for (int seq : option.cards) ids.push_back(card::id(seq));
  OnlineGameService& service = *app->gameService;
  switch (option.type) {
    case ZZMYOPTION::Declare:
      return service.SendShowMain(ids);
    case ZZMYOPTION::Bury:
      return service.SendCover(ids);
    case ZZMYOPTION::Fry:
    case ZZMYOPTION::FryPass:
      return service.SendButtomUp(ids);
    case ZZMYOPTION::FryBury:
      return service.SendBottonUpCover(ids);
    case ZZMYOPTION::Lead:
    case ZZMYOPTION::LastLead:
      return service.SendPlayCards(ids);
    case ZZMYOPTION::Follow:
    case ZZMYOPTION::LastFollow:
      return service.SendFollowCards(ids);
    case ZZMYOPTION::River:
      return service.SendMain5River(static_cast<int>(RIVER_CHOICE::Give), ids);
    case ZZMYOPTION::NoRiver:
      return service.SendMain5River(static_cast<int>(RIVER_CHOICE::Decline), ids);
    case ZZMYOPTION::GiveBack:
      return service.SendMain5River(static_cast<int>(RIVER_CHOICE::GiveBack), ids);
    default:
      return;
  }
}

// Seats of a private room

void OnlineGame::sitDown(bool ok, int result) {
  // The waiting display goes before the result is examined, so a refusal does not leave it on
  // screen.
  hideWaiting();
  engine::log("OnlineGame::sitDown >>> ok={}, result={}", ok, result);
  if (ok) {
    models().getRemoteModel()->setOnlineState(ONLINE_STATE::Seated);
    // A seated player still has to get ready, so only that button is offered.
    return dispatchEvent(NTF_OPTIONS, {{PROCESS::Joined, -1, ViewSeat::Self}, {OPTION_TYPE::Ready}});
  }
  tipRefusal(result,
             {{4, "游戏已经开始，不允许坐下！"},
              {5, "您当前没有加入桌子！"},
              {6, "不是真实玩家！"},
              {7, "哎呀！慢了一步，被人抢座了！"}},
             "坐下失败请重试！");
}

// Handles the answer to standing up. On success the process falls back to Joined, the remote state
// is updated, and the buttons are cleared because a standing player has nothing to confirm.
void OnlineGame::standUp(bool ok, int result) {
  hideWaiting();
  engine::log("OnlineGame::standUp >>> ok={}, result={}", ok, result);
  if (ok) {
    hand().setProcess(PROCESS::Joined);
    models().getRemoteModel()->setOnlineState(ONLINE_STATE::StoodUp);
    if (choosesSeats()) dispatchEvent(NTF_CHOSEN_SEAT_LEFT);
    return dispatchEvent(NTF_CLEAR_OPTION);
  }
  tipRefusal(result, {{2, "您还没有坐下，无法站起！"}, {3, "游戏已经开始不允许站起！"}}, "站起失败请重试！");
}

void OnlineGame::exchangeSeat(bool ok, int result) {
  hideWaiting();
  engine::log("OnlineGame::exchangeSeat >>> ok={}, result={}", ok, result);
  if (ok) {
    // The new seat needs its own ready button, and the chat positions have to follow the changed
    // view.
    dispatchEvent(NTF_OPTIONS, {{PROCESS::Joined, -1, ViewSeat::Self}, {OPTION_TYPE::Ready}});
    return dispatchEvent(NTF_CHAT_POS);
  }
  tipRefusal(result,
             {{4, "游戏已开始不允许换座！"},
              {5, "您当前还没有加入桌子！"},
              {6, "不是真实玩家！"},
              {7, "您当前没有坐下，不可以换座！"},
              {8, "哎呀！慢了一步，被人抢座了！"}},
             "换座失败请重试！");
}

// Turns a seat number of the server into a position on screen, seen from the player's own seat.
// Where seats are chosen, the player may have none at the moment, and a substitute viewpoint is
// needed.
ViewSeat OnlineGame::viewSeat(int realSeat) const {
  if (choosesSeats() && !isSeat(models().getPrivyModel()->getCurrRealSeat())) {
    // Having stood up, the player sees the table as from the seat left last, or from the first seat.
    const int last = models().getPrivyModel()->getLastRealSeat();
    return viewSeatOf(realSeat, isSeat(last) ? last : 0);
  }
  return table().getTopoSeat(realSeat);
}

int OnlineGame::realSeatOf(std::uint64_t userId) const { return table().getUserRealSeat(userId); }

// Redraws one seat from the table model; user 0 stands for an empty seat. When it is the own seat
// in a resumed private room and the player sits there without being ready, the ready button
// follows a second later.
void OnlineGame::updateSeatState(int seat) {
  const std::uint64_t user = table().getUserInRealSeat(seat);
  dispatchEvent(NTF_SEAT_STATUS, {viewSeat(seat), user});
  if (choosesSeats() && user != 0 && user == myUserId() && table().getUserState(user) == USER_STATE::Seated &&
      models().getPrivyModel()->getPrivyReconnect()) {
    dispatchEvent(NTF_RUN_RESUMED_SEATED);
    tickOnce(&OnlineGame::delayCreatePrivyReadyMenu, this, 1.0f);
  }
}

void OnlineGame::clearSeat(int seat) { dispatchEvent(NTF_SEAT_STATUS, {viewSeat(seat), 0}); }

// Empties the other players' seats on screen only; they remain in the table model. Where the
// server fills the seats nothing is touched.
void OnlineGame::clearOtherSeats() {
  if (mode().serverFillsSeats) return;
  for (std::uint64_t user : table().getUsers()) {
    if (user != myUserId()) clearSeat(table().getUserRealSeat(user));
  }
}

void OnlineGame::delayCreatePrivyReadyMenu(float) {
  unTick(&OnlineGame::delayCreatePrivyReadyMenu, this);
  dispatchEvent(NTF_OPTIONS, {{PROCESS::Joined, -1, ViewSeat::Self}, {OPTION_TYPE::Ready}});
}

void OnlineGame::privyContinueNum(int count) {
  // Stored before the delay because delayPrivyContinueNum() reads it back from the model. If
  // another count arrives within the 0.6 seconds, the newer one decides.
  hand().setContinueNum(count);
  dispatchEvent(NTF_RUN_RESUMED);
  tickOnce(&OnlineGame::delayPrivyContinueNum, this, 0.6f);
}

void OnlineGame::delayPrivyContinueNum(float) {
  unTick(&OnlineGame::delayPrivyContinueNum, this);
  // Standing up is offered only with a continue count of 0 and while the player is seated but not
  // ready. In every other case the entry is both hidden and disabled.
  const bool waiting = hand().getContinueNum() == 0 && table().getUserState(myUserId()) == USER_STATE::Seated;
  const auto value = waiting ? ZZMENUSTATE::Switch::On : ZZMENUSTATE::Switch::Off;
  ZZMENUSTATE menu;
  menu.standUpEnabled = menu.standUpShown = value;
  dispatchEvent(NTF_MENUOPT_UPDATE, menu);
}

// Ready, leave and escape

void OnlineGame::ready(bool ok, int reason) {
  hideWaiting();
  engine::log("OnlineGame::ready >>> ok={}, reason={}", ok, reason);
  // An answer has come, so a disconnect still scheduled must not fire. A refusal disconnects by
  // itself at the end.
  unTick(&OnlineGame::disconnect, this);
  RemoteModel* remote = models().getRemoteModel();
  if (ok) {
    remote->setOnlineState(ONLINE_STATE::Ready);
    dispatchEvent(NTF_UPDATE_OPTIONLAYER_ATTACHED_STATUS, 2);
    hand().setProcess(PROCESS::Ready);
    // A ready player must not be taken off the table by the countdown of
    // updateWaitReadyLeftTime(), and the time shown is set to 0 with it.
    unTick(&OnlineGame::leaveTable, this);
    dispatchEvent(NTF_WAITREADY_LEFTTIME, 0);
    return dispatchEvent(NTF_CLEAR_ROOMINFO_DETAIL);
  }

  // Every listener below may end the table, so the flow stays alive until it has left.
  const RefPtr<OnlineGame> keep = this;
  dispatchEvent(NTF_READY_FAILD);
  // Switched off so that the next join shows its buttons instead of repeating a request that was
  // just refused.
  models().getOnlineModel()->setGameAutoReady(false);
  remote->setOnlineState(ONLINE_STATE::None);
  const ReadyRefusal* known = readyRefusal(reason);
  // The order of the cases matters: a due top-up is handled alike in every room, and a room that
  // keeps its table goes back with a text even for an unknown code. Only other rooms use the
  // notice of the entry or the bug report.
  if (reason == READY_FREE_TOP_UP_DUE) {
    dispatchEvent(EVT_GET_FREECHARGE_INFO);
  } else if (mode().keepsTable) {
    dispatchEvent(EVT_BACK_TO_ROOM, std::string(known ? known->privyText : "哎呀游戏出问题了，快向客服报告吧！"));
  } else if (known) {
    known->notify();
  } else {
    gameBug("游戏准备", static_cast<std::uint32_t>(MsgId::REQReady), reason);
  }
  // Every refusal ends the flow. If a listener above has already done so, the destroyed_ check
  // makes this call do nothing.
  disconnect();
}

void OnlineGame::onReady() {
  dispatchEvent(NTF_CLEAR_CLOCK);
  // A player who gets ready in person takes the game back from trusteeship before the request is
  // sent.
  if (inTrusteeship()) doTrusteeship(TRUSTEESHIP::Leave);
  unTick(&OnlineGame::disconnect, this);
  showWaiting();
  doReady();
}

void OnlineGame::onLeave() { doLeave(); }

// Handles the answer to a leave request, whether the player asked for it or the ready countdown
// did. The stored leave-table flag tells the two apart.
void OnlineGame::leave(int result) {
  const RefPtr<OnlineGame> keep = this;
  hideWaiting();
  GameModel& game = hand();
  if (result == RESULT_OK) {
    models().getRemoteModel()->setOnlineState(ONLINE_STATE::None);
    dispatchEvent(NTF_CLEAR_CLOCK);
    if (game.getLeaveTable()) {
      // Reset before disconnecting, so that the next leave is not mistaken for one made by the
      // countdown.
      game.setLeaveTable(false);
      return disconnect();
    }
    clearOtherSeats();
    return dispatchEvent(NTF_LEAVE_GAME);
  }
  game.setLeaveTable(false);
  // Refused, the player stays: a change of table asked for is over, and a later leave leaves.
  models().getOnlineModel()->setChangeTable(false);
  // During a hand the player is asked about escaping and the flow lives on. Any other refusal is
  // reported and ends it.
  if (result == LEAVE_DURING_HAND) return dispatchEvent(NTF_ESCAPE_ASKED);
  gameBug("离开游戏", static_cast<std::uint32_t>(MsgId::REQLeaveGame), result);
  disconnect();
}

void OnlineGame::escape(int result) {
  const RefPtr<OnlineGame> keep = this;
  if (result == RESULT_OK) return dispatchEvent(EVT_EXIT_GAME_ONLINE);
  gameBug("逃跑", static_cast<std::uint32_t>(MsgId::REQEscape), result);
}

// Kicks and players who went away

void OnlineGame::kick(std::uint64_t kicker, std::uint64_t kicked, int reason, int seat) {
  engine::log("OnlineGame::kick >>> kicker={}, kicked={}, reason={}, seat={}", kicker, kicked, reason, seat);
  // Listeners may end the table and with it this flow, which must see its own calls through.
  const RefPtr<OnlineGame> keep = this;
  // Read now, because the kicked player is removed from the user model below and the toasts still
  // need the name.
  const std::string kickerNick = nickOf(kicker), kickedNick = nickOf(kicked);
  const bool me = kicked == myUserId();
  if (!me && !mode().serverFillsSeats) {
    // The seat is looked up through the table, so it has to be cleared before the user is deleted
    // from it. In the same way the user's info is copied into the result before removeUser() drops
    // it.
    clearSeat(table().getUserRealSeat(kicked));
    table().deleteUser(kicked);
    models().getRemoteModel()->updateResultInfo(kicked, users().getUserInfo(kicked));
    users().removeUser(kicked);
  }
  if (me) {
    // Only a player who had confirmed is matched again, and this is decided before the table is
    // cleared.
    if (reason == KICK_MATCH_AGAIN && hand().getProcess() == PROCESS::Ready) dispatchEvent(EVT_MATCH_TABLE);
    models().getRemoteModel()->setOnlineState(ONLINE_STATE::None);
    if (reason != KICK_KEEP_TABLE) {
      table().clear();
      for (ViewSeat view : {ViewSeat::Right, ViewSeat::Partner, ViewSeat::Left})
        dispatchEvent(NTF_SEAT_STATUS, {view, 0});
    }
    if (mode().playersComeAndGo && reason == KICK_TABLE_OVER) {
      GuessCardsModel* guess = models().getGuessCardsModel();
      // With no guess made the first test already holds and showShare() is not called. With a
      // guess, the cards guess stays visible only if showShare() returns true.
      if (guess->getGuessResult().type == NO_GUESS || !guess->showShare())
        dispatchEvent(NTF_GUESS_CARDS_VISIBLE, false);
      dispatchEvent(NTF_GUESS_CARDS_END);
      if (models().getOnlineModel()->getGameAutoReady()) dispatchEvent(EVT_MATCH_TABLE);
    }
    // This returns before the switch and the disconnect; the exit event takes over from here.
    if (mode().keepsTable && (reason == KICK_TABLE_OVER || reason == KICK_PRIVY_LEAVE))
      return dispatchEvent(EVT_EXIT_GAME_ONLINE);
    // Cases that break go on to disconnect() below, while those that return have dispatched the
    // exit event instead. A new case has to choose one of the two ways.
    switch (reason) {
      case KICK_PRIVY_START:
        dispatchEvent(NTF_KICK_PRIVY_START);
        break;
      case KICK_NOT_SEATED:
        dispatchEvent(EVT_EXIT_GAME_ONLINE);
        return dispatchEvent(EVT_SHOW_KICK_DIALOG, {"由于您长时间没有坐下，已被请出房间。", 0});
      case KICK_BY_MEMBER: {
        const VIPModel* vip = models().getVIPModel();
        // Both the level and the type must be above 0 for dialog 5. A level of 3 with type 0 still
        // gets dialog 4.
        const int dialog = vip->getMyVIPLevel() > 0 && vip->getMyVIPType() > 0 ? 5 : 4;
        dispatchEvent(EVT_EXIT_GAME_ONLINE);
        return dispatchEvent(EVT_SHOW_KICK_DIALOG,
                             {"会员" + kickerNick + "不想和您同桌游戏，将您请出了桌子。", dialog});
      }
      case KICK_SERVER_CLOSE:
        dispatchEvent(NTF_SERVER_CLOSE);
        break;
      case KICK_PRACTICE_END:
        showToast("练习场结束");
        dispatchEvent(EVT_MENUOPT_RESULT);
        dispatchEvent(NTF_PRIVY_PRACTICE_END);
        break;
      case KICK_ESCAPED:
        showToast("有玩家逃跑，游戏结束");
        return dispatchEvent(EVT_EXIT_GAME_ONLINE);
      default:
        break;
    }
    disconnect();
  } else {
    // The member who asked for the removal reads a confirmation, and the others at the table read
    // who turned whom away. The kicked player gets the dialog above instead.
    if (kicker == myUserId() && reason == KICK_BY_MEMBER) showToast(kickedNick + "成功被您请出桌子，眼不见心不烦。");
    if (kicker != myUserId() && reason == KICK_BY_MEMBER)
      showToast(kickerNick + "不想与" + kickedNick + "同桌游戏，" + kickedNick + "被请出桌子。");
    models().getUserShowInfoModel()->deleteUserShowInfo(kicked);
  }
  if (reason == KICK_ESCAPED_SERIES) {
    // The models outlive the flow, which the disconnect above may already have ended.
    ZZGAMERESULT result = hand().getGameResult();
    result.temporary = 0;
    hand().setGameResult(result);
    showToast("有玩家逃跑，连打结束");
    dispatchEvent(NTF_CLEAR_ONEBYONE_WAIT_TIP);
  }
}

void OnlineGame::offline(std::uint64_t userId) {
  // A player in a running hand keeps the seat and the state, so a lost connection does not disturb
  // the hand.
  if (table().getUserState(userId) == USER_STATE::Playing) return;
  // Read before the user may be deleted below, as the seat can no longer be looked up afterwards.
  // updateSeatState() then shows that seat as empty or offline.
  const int seat = table().getUserRealSeat(userId);
  if (mode().playersComeAndGo) {
    users().removeUser(userId);
    table().deleteUser(userId);
  } else {
    table().updateUser(userId, USER_STATE::Offline);
  }
  updateSeatState(seat);
}

// Money

void OnlineGame::moneyChange(std::uint64_t userId, int change, int reason, std::int64_t current) {
  engine::log("OnlineGame::moneyChange >>> user={}, change={}, reason={}, current={}", userId, change, reason, current);
  ZZGAMEINFO info = users().getGameInfo(userId);
  // The balance is taken over as sent, not computed: a change of -500 with a current value of 9500
  // stores 9500. The change and the reason only reach the log.
  info.money = current;
  users().updateGameInfo(info);
  if (userId == myUserId()) dispatchEvent(NTF_MY_INFO_UPDATE);
}

void OnlineGame::freeCharge(const FREECHARGEINFO& charge) {
  engine::log("OnlineGame::freeCharge >>> user={}, change={}, {}/{} , nviplevel = {}, nExtraTimes = {}, bvip = {}",
              charge.userId, charge.moneyChange, charge.countThis, charge.countAll, charge.vipLevel, charge.present,
              charge.isVip);
}

void OnlineGame::throwFail(std::uint64_t from, std::uint64_t to, int punish, int makeUp) {
  // Both players are given as view seats, so the screen can place the payer and the receiver
  // without knowing user ids.
  dispatchEvent(NTF_THROWFAIL_MONEY, {viewSeat(realSeatOf(from)), viewSeat(realSeatOf(to)), punish, makeUp});
}

void OnlineGame::practiceTotalResult(const ZZPRACTICETOTALRESULT& result) {
  // The incoming result is const, so names and avatars are filled into a copy, looked up by the
  // user id of each item.
  ZZPRACTICETOTALRESULT filled = result;
  for (ZZPRACTICERESULTITEM& item : filled.items) {
    const ZZUSERINFO user = users().getUserInfo(item.userId);
    item.nick = user.nick;
    item.avatar = user.avatar;
    item.avatarUrl = user.avatarurl;
  }
  dispatchEvent(NTF_PRACTICE_TOTAL_RESULT, filled);
  // Cleared only after the notice has gone out, so its listeners run before the flag changes.
  users().setIsResult(false);
}
