/*
 * Turns prop events into web or socket requests and writes the replies into the models before
 * announcing them, so that listeners can read the new figures from there. The score and record
 * erasers share one path and differ only in a small set of member pointers; the escape eraser has
 * its own. Bag refreshes share one flag that decides whether the reply also opens the user centre.
 * A horn goes out over the socket, and its result comes back as a separate event that stops the
 * timeout.
 */
#include "Features/Exchange/Props/PropController.h"

#include "Core/App.h"
#include "Core/Preferences/TablePreferences.h"
#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/Match/TicketModel.h"
#include "Models/RemoteModel.h"
#include "Models/Social/HornModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Services/BroadService.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/PropIds.h"
#include "UI/WebRequest.h"

namespace {

constexpr float HORN_TIMEOUT = 3.0f;
constexpr char HORN_TIMER[] = "horn";
constexpr int FEWEST_GAMES_FOR_HORN = 10;
constexpr int BAG_PAGE = 3;
/// The kinds of record that the eraser dialog tells of.
constexpr int SCORE_ERASED = 0, RECORD_ERASED = 1;

/// A frozen account or an expired login is a refusal here, toasted like any other.
RequestOptions options(bool overlay) { return {.overlay = overlay, .lostLogin = LostLogin::Refusal}; }

/// The negative-score and the record eraser both grant props and reset figures; they differ in these.
struct Eraser {
  void (UserModel::*reset)();
  void (RemoteModel::*keepGrants)(const RemoteModel::Props&);
  int kind;
};

// The grants are stored before the dialog event goes out, because UseEraseDialog reads them from
// the remote model in its constructor, where the same kind picks the set to show.
void onErased(const Eraser& eraser, const EraseCommonResult& result) {
  (models().getUserModel()->*eraser.reset)();
  dispatchEvent(NTF_MY_INFO_UPDATE);
  (models().getRemoteModel()->*eraser.keepGrants)(result.props);
  dispatchEvent(NTF_SHOW_USEERASE_DIALOG, eraser.kind);
  // Brings the eraser's count and the granted timers up to date.
  dispatchEvent(EVT_GET_PROPS_INFO, true);
}

// The eraser is captured by value, since the reply arrives after this function and its caller have
// returned.
void doErase(bool (WebManager::*operation)(WebCallback<EraseCommonResult>), Eraser eraser) {
  (webManager().*
   operation)(request(options(true), [eraser](const EraseCommonResult& result) { onErased(eraser, result); }));
}

void doEscapeClear() {
  RequestOptions refused = options(true);
  refused.onRefusal = [](const WebResult& result) {
    dispatchEvent(NTF_USE_ESCAPE_PROP_FAILED, result.reason);
    showToast(result.reason);
  };
  webManager().doEscapeClear(request(refused, [](const EscapeResult&) {
    // The count is lowered by one locally; this path does not fetch the bag again, as the other
    // two erasers do.
    models().getPropsModel()->decreasePropNum(PropId::EscapeEraser, 1);
    models().getUserModel()->resetMyGameEscapeCount();
    dispatchEvent(NTF_MY_INFO_UPDATE);
    showToast("逃跑已清零，快快开始游戏吧。");
    dispatchEvent(NTF_USE_ESCAPE_PROP_FINISH);
  }));
}

}  // namespace

PropController::PropController() : Controller("PropController") {
  // Whether the event carries a value decides, not the value itself: with one, the refresh runs
  // without the overlay; with none, the overlay is shown.
  route(EVT_GET_PROPS_INFO, [this](const bool* silent) {
    // Each route sets the flag before it asks, because neither doGetPropsInfo nor the reply resets
    // it. With two refreshes under way, the later event decides for both replies.
    openBagAfterRefresh_ = false;
    doGetPropsInfo(silent != nullptr);
  });
  route(EVT_SHOW_USERCENTER_BAG, [this] {
    openBagAfterRefresh_ = true;
    doGetPropsInfo(true);
  });
  route(EVT_USE_HORN, &PropController::onUseHorn);
  route(NTF_USE_HORN_RESULT, &PropController::onUseHornComplete);
  route(NTF_NEW_HORN, &PropController::onNewHorn);
  route(EVT_USE_ESCAPECLEAR_PROP, &doEscapeClear);
  route(EVT_USE_SCORECLEAR_PROP, [] {
    doErase(&WebManager::doScoreClear, {&UserModel::resetMyGameScore, &RemoteModel::setScoreEraseProps, SCORE_ERASED});
  });
  route(EVT_USE_RECORDCLEAR_PROP, [] {
    doErase(&WebManager::doRecordClear,
            {&UserModel::resetMyGameRecord, &RemoteModel::setGameRecordEraseProps, RECORD_ERASED});
  });
  route(EVT_PAUSE_PROP_TIME, &PropController::doPausePropTime);
}

void PropController::doGetPropsInfo(bool silent) {
  engine::log("PropController >>> doGetPropsInfo 获取道具信息");
  webManager().doGetPropsInfo(request(
      options(!silent), whileAlive(this, [this](const GetPropsResult& result) { onGetPropsInfoComplete(result); })));
}

void PropController::onGetPropsInfoComplete(const GetPropsResult& result) {
  engine::log("PropController >>> 获取道具信息完成[code={}]", result.code);
  models().getTicketModel()->setTicketInfos(result.tickets);
  models().getPropsModel()->setPropInfos(result.props);
  dispatchEvent(NTF_GET_PROPS_INFO_FINISH);
  if (openBagAfterRefresh_) dispatchEvent(NTF_SHOW_USERCENTER, BAG_PAGE);
}

void PropController::onUseHorn(const HornRequest& horn) {
  // Nine games are refused, ten are enough.
  if (models().getUserModel()->getMyDisplayedInfo().game < FEWEST_GAMES_FOR_HORN) {
    return showToast("您的游戏局数不足，无法发送喇叭");
  }
  app->broadService->SendHorn(horn.type, horn.content, horn.playerType, horn.playerContent);
  // Fires 3 seconds after sending unless onUseHornComplete stops it first; the shared timer name
  // is what links the two.
  tickOnce(HORN_TIMER, HORN_TIMEOUT, [] { showToast("喇叭发送超时。"); });
  if (horn.fromChat == 1) dispatchEvent(VIEW_CHATLL_CLOSE);
}

void PropController::onUseHornComplete(int result) {
  unTick(HORN_TIMER);
  // Only success uses up a horn and empties the stored chat text, so after a refusal the text is
  // still there for another try. Codes 1 and 2 are only logged, and unknown codes pass silently.
  switch (result) {
    case 0:
      engine::log("PropController >>> 喇叭发送成功");
      models().getPropsModel()->decreasePropNum(PropId::Horn, 1);
      dispatchEvent(NTF_UPDATE_HORN_COUNT);
      models().getLocalStorageModel()->setChatText("");
      return;
    case 1:
      engine::log("PropController >>> 喇叭数量不够");
      return;
    case 2:
      engine::log("PropController >>> 账号被冻结 不可用");
      return;
    case 3:
      return showToast("游戏局数过少");
    case 4:
      return showToast("您已被禁言");
    case 5:
      return showToast("发送过于频繁，请稍后再试");
    default:
      return;
  }
}

void PropController::onNewHorn(const ZZHORNINFO& horn) {
  HornModel* horns = models().getHornModel();
  horns->add(horn);
  std::vector<ZZRICHTEXT> segments = HornModel::getHornRichText(horn);
  // A horn without a line is only kept; only a horn from the player's table runs across it.
  if (segments.empty() || !models().getTableModel()->inTable(segments.front().userId)) return;
  // Worked out before the segments are moved into the model below, as they cannot be relied on
  // afterwards. One invitation among them holds back the barrage event, though the horn is stored
  // all the same.
  const bool invites = std::ranges::any_of(segments, [](const ZZRICHTEXT& segment) {
    return segment.addInfo.type == ENUM_PLAYER_HORN_TYPE::PrivyInvitation;
  });
  horns->setBarrageHornInfo(std::move(segments));
  if (!invites && util::BarrageUtil::is_game_hron_barrage_on()) dispatchEvent(NTF_SHOW_BARRAGE_HORN);
}

void PropController::doPausePropTime(int propId) {
  RequestOptions paused = options(false);
  // The begin event belongs to the request itself; the end event follows from the reply, after
  // both models have been updated.
  paused.begin = NTF_PAUSE_PROP_TIME_BEGIN;
  webManager().doPausePropTimes(propId, request(paused, [](const PausePropTimesResult& result) {
                                  models().getPropsModel()->updatePropInfo(result.proplist);
                                  models().getVIPModel()->updatePauseTimes(result.pausetimes);
                                  dispatchEvent(NTF_PAUSE_PROP_TIME_END);
                                }));
}
