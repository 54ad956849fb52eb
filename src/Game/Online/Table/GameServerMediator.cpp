/*
 * Turns trouble reported about the game server into dialogs whose answers steer the table. A
 * report comes in through onTrouble, which closes the dialog on show before its handler runs; the
 * handler chooses text and buttons, often by the current room's row, and gives them to show.
 * Answers go out mainly as VIEW_GAME_MENU presses, which TableMediator hears and its overrides
 * sort further. The one slot dialog_ is shared by all handlers, so a new report replaces the
 * former dialog.
 */
#include "Game/Online/Table/GameServerMediator.h"

#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Net/Socket/Channels/MatchChannel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SeatEvents.h"

namespace {

bool atTable() { return models().getSceneType() == SCENE_TYPE::Game; }

/// The row of the current room's type; the default row for a type without one.
const RoomRow& room() {
  // A static default lets this return a reference that stays valid when the registry has no row
  // for the type. The answer handlers call room() again when the player answers, so they follow
  // the room that is current then.
  static const RoomRow none;
  const RoomRow* row = registry().room(models().getRoomModel()->getCurrentRoomType());
  return row ? *row : none;
}

void press(BUTTON_TYPE button) { dispatchEvent(VIEW_GAME_MENU, button); }

DialogMessage notice(const char* text, std::vector<ButtonElement> buttons, const char* icon = "") {
  return {.content = text, .buttons = std::move(buttons), .icon = icon, .closeButton = false, .sound = ERROR_SOUND};
}

}  // namespace

// Takes a member function or a callable that accepts the mediator, since std::invoke treats both
// alike. The template is defined in this source file, so it can be used only here. A handler that
// returns early still leaves the former dialog closed.
template <class Handler>
void GameServerMediator::onTrouble(Event<> event, Handler handler) {
  addEventListener(event, [this, handler] {
    dialog_.close();
    std::invoke(handler, this);
  });
}

void GameServerMediator::addObserver() {
  // The returned lambda keeps only the pointer, so the reason must outlive the listener; the
  // string literals passed below do.
  const auto refusal = [](const char* reason) {
    return [reason](GameServerMediator* self) { self->showRefusal(reason); };
  };
  onTrouble(NTF_SERVER_CLOSE, &GameServerMediator::onServerClose);
  onTrouble(NTF_MULTIPLE_LOGIN, &GameServerMediator::onMultipleLogin);
  onTrouble(NTF_CONNECT_TIMEOUT, &GameServerMediator::onTimeout);
  onTrouble(NTF_GAME_NO_MATCHINFO, &GameServerMediator::onNoMatchInfo);
  onTrouble(NTF_GAME_MONEY_TOO_MUCH, &GameServerMediator::onMoneyTooMuch);
  onTrouble(NTF_GAME_JOIN_FAILED, &GameServerMediator::onJoinFailed);
  onTrouble(NTF_GAME_FROZEN_ID, refusal("您的账号已被冻结，请联系客服。"));
  onTrouble(NTF_GAME_LOW_VERSION, refusal("您的游戏版本太低啦，升级后再来玩吧！"));
  onTrouble(NTF_KICK_PRIVY_START, refusal("游戏开始了，暂不支持旁观！"));
  // Closes the dialog without putting another in its place, so it does not go through onTrouble.
  addEventListener(EVT_CHECK_INGAME, [this] { dialog_.close(); });
}

// The common way for every dialog here. At a table the dialog stays open after an answer unless
// the handler closes it, so a handler whose answer keeps the player at the table has to close
// dialog_ itself, as onMoneyTooMuch does before it asks for a higher room.
void GameServerMediator::show(DialogMessage message, BaseDialog::Handler onAnswer) {
  // Each of these ends what the player waited for, and the dialog asks for an answer that a wait would cover.
  hideWaiting();
  dialog_.open(std::move(message), [this, onAnswer](BTN_TYPE answer) {
    // Away from a table there is no table to leave, and so no change of scene to take the dialog away.
    if (!atTable()) dialog_.close();
    onAnswer(answer);
  });
  util::MusicUtil::PlayEffectMusic(ERROR_SOUND);
}

void GameServerMediator::onServerClose() {
  const bool canChange = room().serverCloseOffersTable && atTable();
  DialogMessage message =
      notice(canChange ? "服务器开小差了，试一下换桌或者重新登录吧。" : "服务器开小差了，重新登录试试吧。",
             {{canChange ? "换 桌" : "确 认", LabelButtonStyle::BlueMNew}, {"重新登录"}}, "commontip/icon_warning.png");
  message.closeButton = true;
  // The second button goes home, and the first leaves in a room whose row does not offer another
  // table. Whatever gets past both checks closes the dialog, so the close button does no more than
  // that.
  show(message, [this](BTN_TYPE answer) {
    if (answer == BTN_TYPE::Second) return press(BUTTON_TYPE::BackToHall);
    if (answer == BTN_TYPE::First && !room().serverCloseOffersTable) return press(BUTTON_TYPE::Leave);
    dialog_.close();
    if (answer == BTN_TYPE::First) dispatchEvent(VIEW_OPTION, OPTION_TYPE::ChangeTable);
  });
}

// Heard away from a table, this shows nothing. The second button goes home through the menu, while
// any other answer sends EVT_EXIT_GAME_ONLINE directly and so skips the questions gameExit may
// ask.
void GameServerMediator::onMultipleLogin() {
  if (!atTable()) return;
  show(notice("报告：你的账号刚刚在别的设备游戏，快去看看吧。", {{"确 认", LabelButtonStyle::BlueMNew}, {"我要登录"}},
              "commontip/icon_salute.png"),
       [](BTN_TYPE answer) {
         answer == BTN_TYPE::Second ? press(BUTTON_TYPE::BackToHall) : dispatchEvent(EVT_EXIT_GAME_ONLINE);
       });
}

void GameServerMediator::onTimeout() {
  if (!atTable()) return;
  show(notice("你目前的网络状况令人堪忧，请重新登录试试吧", {{"重新登录"}}), [](BTN_TYPE answer) {
    // Rooms seated by the match channel part from the others on both answers: they exit directly
    // instead of pressing Leave, and they drop their connections before going home.
    const bool run = room().seatedByMatchChannel;
    if (answer != BTN_TYPE::First) {
      // Marked offline before the exit request goes out, so its listeners already find the new
      // state.
      models().getRemoteModel()->setOnline(false);
      return run ? dispatchEvent(EVT_EXIT_GAME_ONLINE) : press(BUTTON_TYPE::Leave);
    }
    if (run) {
      // The match channel and the online game are torn down before BackToHall is pressed, so the
      // way home starts without them.
      models().getOnlineModel()->destoryMatchChannel();
      models().getOnlineModel()->destoryOnlineGame();
    }
    press(BUTTON_TYPE::BackToHall);
  });
}

// Three outcomes, in order of precedence: a room seated by the match channel asks to join again
// without a dialog, a room with its own notice shows it and leaves, and any other offers a change
// of table.
void GameServerMediator::onNoMatchInfo() {
  const RoomRow& row = room();
  if (row.seatedByMatchChannel) {
    // Without a match channel nothing is sent and nothing is shown.
    if (MatchChannel* channel = models().getOnlineModel()->getMatchChannel()) channel->DoJoinMatch();
    return;
  }
  if (!row.noSeatNotice.empty())
    return show(notice(row.noSeatNotice.c_str(), {{"确 认"}}), [](BTN_TYPE) { press(BUTTON_TYPE::Leave); });
  show(notice("差一丢丢就能挤进牌桌啦，点下换桌试试吧。", {{"换 桌"}}), [this](BTN_TYPE answer) {
    if (answer != BTN_TYPE::First) return press(BUTTON_TYPE::Leave);
    // Closed first because the player stays at the table while another is sought. The press
    // reaches TableMediator::passOnMenuRequest, which sends it on as the option ChangeTable.
    dialog_.close();
    press(BUTTON_TYPE::ChangeTable);
  });
}

void GameServerMediator::onMoneyTooMuch() {
  show(notice("土豪，您的豆太多了，更高场次才符合您的身份！", {{"高场次 >>"}}, "commontip/icon_makefriends.png"),
       [this](BTN_TYPE answer) {
         if (answer != BTN_TYPE::First) return press(BUTTON_TYPE::Leave);
         dialog_.close();
         dispatchEvent(EVT_QUICK_ENTER, static_cast<int>(models().getPlayType()));
       });
}

void GameServerMediator::onJoinFailed() {
  // A room that has its own word for a seat it cannot give, as a room gone meanwhile, says it and leads back to it.
  if (const RoomRow& row = room(); !row.noSeatNotice.empty())
    return show(notice(row.noSeatNotice.c_str(), {{"确 认"}}), [](BTN_TYPE) { press(BUTTON_TYPE::Leave); });
  show(notice("挤破小脑瓜还是加入游戏失败啦，稍后再试一下把。", {{"重新登录"}}, "commontip/icon_cry.png"),
       [](BTN_TYPE answer) { press(answer == BTN_TYPE::First ? BUTTON_TYPE::BackToHall : BUTTON_TYPE::Leave); });
}

void GameServerMediator::showRefusal(const char* reason) {
  show(notice(reason, {{"确 定"}}, "commontip/icon_freeze.png"), [](BTN_TYPE) { press(BUTTON_TYPE::Leave); });
}
