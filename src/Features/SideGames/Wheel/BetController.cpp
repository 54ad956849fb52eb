/*
 * Turns the wheel's events into web requests, writes the replies into the shared `BetModel` and
 * then notifies the windows, which read the model. A bet marks the model as betting; its reply
 * settles stake and prize at once, while the announcement waits for the wheel's notice or a
 * fallback timer. `betAddDone_` lets only the first of these two announce the round. Apart from
 * bets, a repeating check tells the entry's red dot when the free bet is due.
 */
#include "Features/SideGames/Wheel/BetController.h"

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/RemoteModel.h"
#include "Models/SideGames/BetModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Records/Web/SideGames.h"
#include "UI/Messages/PromptText.h"
#include "UI/OnlineOnly.h"
#include "UI/WebRequest.h"

namespace {

// The first two appear as ids beside the prop ids in a result's `useid` and `getid`; the other two
// are values of its `gettype`.
constexpr int BEANS = 800, COINS = 900;
constexpr int COUNTED = 1, TIMED = 2;
constexpr float RECORD_TOAST_Y = 345;

BetModel* wheel() { return models().getBetModel(); }

/// Tells the wheel's windows that they close before the login feedback shows.
bool requireLoginClosing() {
  if (models().getRemoteModel()->isOnline()) return true;
  dispatchEvent(NTF_BET_CLOSE);
  return requireLogin();
}

/// Takes the stake off what the player holds, never below nothing.
void payStake(int id, int amount) {
  UserModel* user = models().getUserModel();
  if (id == BEANS) {
    // With 500 held and a stake of 800 this gives 0, not -300.
    user->updateMyMoney(std::max<std::int64_t>(0, user->getMyGameInfo().money - amount));
  } else if (id == COINS) {
    const std::uint64_t coins = user->getMyUserInfo().coin;
    // The count is unsigned, so it is compared before subtracting: 100 less 300 would wrap to a
    // huge number.
    user->updateMyCoin(coins > static_cast<std::uint64_t>(std::max(0, amount)) ? coins - amount : 0);
  } else if (id == PropId::BeanTicket) {
    // A stake with any id besides these three takes nothing off.
    models().getPropsModel()->decreasePropNum(id, amount);
  }
}

/// The server sends the new total of what was won.
void bookPrize(const BetResult& result) {
  UserModel* user = models().getUserModel();
  PropsModel* props = models().getPropsModel();
  if (result.getid == BEANS) {
    user->updateMyMoney(result.getvalue);
  } else if (result.getid == COINS) {
    // A negative total would become a huge count in the unsigned type.
    user->updateMyCoin(static_cast<std::uint64_t>(std::max<std::int64_t>(0, result.getvalue)));
  } else if (result.gettype == COUNTED) {
    const int count = static_cast<int>(result.getvalue);
    // The info's own id is compared because a prop that is not held gives an info with another id.
    if (props->getPropInfo(result.getid).id == result.getid) {
      props->updatePropNumByPropId(result.getid, count);
    } else {
      props->increasePropNum(result.getid, count);  // a prop not held before
    }
  } else if (result.gettype == TIMED) {
    props->syncPropTimeLeft(result.getid, static_cast<int>(result.getvalue));
  }
}

}  // namespace

BetController::BetController() : Controller("BetController") {
  route(EVT_GET_BET_CONFIG, [this] {
    if (requireLogin()) onGetBetConfig();
  });
  for (auto event : {EVT_BET_BET, EVT_BET_AUTO}) {
    route(event, [this](const BetStake& stake) {
      if (requireLoginClosing()) onGetBet(stake.type, stake.mult);
    });
  }
  route(EVT_BET_RECORD, [this] {
    if (requireLoginClosing()) onGetBetRecord();
  });
  route(NTF_BET_ADD, [this] { onBetAdd(false); });
  route(EVT_BET_ABSTRACT, &BetController::doGetBetAbstract);
}

void BetController::onGetBetConfig() {
  // Done before the request, so a request that fails leaves the model empty and not with old
  // grades.
  wheel()->reset();
  engine::log("BetController::onGetBetConfig");
  webManager().doGetBetConfig(
      request({.overlay = true, .begin = NTF_GET_BET_CONFIG_BEGIN}, [](const BetConfigResult& result) {
        wheel()->updateData(result.grades, result.items);
        models().getRemoteModel()->setPublicUrl(result.publicurl);
        dispatchEvent(NTF_GET_BET_CONFIG_COMPLETE);
      }));
}

void BetController::onGetBet(int type, int mult) {
  // Set before the request goes out; a failure clears it below, a success in `onBetAdd`.
  wheel()->setBetting(true);
  wheel()->setBetGrade(type);
  engine::log("BetController::onGetBet:grade={}", type);
  const RequestOptions options{.onFailure = [](const WebResult& result) {
    wheel()->setBetting(false);
    dispatchEvent(NTF_BET_BET, {.code = result.code});
  }};
  webManager().doGetBetBet(type, mult, request(options, [this](const BetResult& result) { onGetBetResult(result); }));
}

void BetController::onGetBetResult(const BetResult& result) {
  // Opens the new round for one announcement.
  betAddDone_ = false;
  // Stops a timer left from the round before, which would otherwise announce this one too early.
  unTick(&BetController::checkBetAdd, this);
  tickOnce(&BetController::checkBetAdd, this, ANNOUNCE_FALLBACK);
  wheel()->updateLeftTime();
  // The stake goes first because the prize is a total that overwrites. With 1000 beans, a stake of
  // 100 and a total of 1900, the balance ends at 1900; in reverse order it would be 1800.
  payStake(result.useid, result.usenum);
  bookPrize(result);
  wheel()->setBetedItemSeq(result.awards);
  dispatchEvent(NTF_BET_BET, {.code = 0, .seq = result.awards, .usePropId = result.useid, .usePropNum = result.usenum});
}

void BetController::onGetBetRecord() {
  engine::log("BetController::onGetBetRecord");
  const RequestOptions options{.overlay = true, .onRefusal = [](const WebResult&) {
                                 toast("未能获得最新的获奖记录，过会儿再来吧！", TOAST_SECONDS, RECORD_TOAST_Y);
                               }};
  webManager().doGetBetRecord(request(options, [](const BetRecordResult& result) {
    wheel()->updateRecords(result.record);
    dispatchEvent(NTF_BET_RECORD);
  }));
}

void BetController::doGetBetAbstract() {
  engine::log("BetController::doGetBetAbstract");
  webManager().doGeBetAbstract(request({.silent = true}, [this](const BetAbstractResult& result) {
    engine::log("BetController::onGetBetAbstractComplete code={}", result.code);
    wheel()->setFreeBetDueTime(result.nexttime);
    dispatchEvent(NTF_BET_RED_POINT);
    // Each reply starts the check anew, so repeated requests do not pile up timers.
    unTick(&BetController::checkBet, this);
    tick(&BetController::checkBet, this, RED_DOT_CHECK);
  }));
}

void BetController::checkBet() {
  engine::log("BetController::checkBet");
  // Once the time has come, the notice goes out at each check, until a later due time is set.
  if (engine::clock().seconds() >= wheel()->getFreeBetDueTime()) dispatchEvent(NTF_BET_RED_POINT);
}

void BetController::onBetAdd(bool fromTimer) {
  unTick(&BetController::checkBetAdd, this);
  BetModel* model = wheel();
  // Comes before the early returns, so the betting state ends even when there is nothing to
  // announce.
  model->setBetting(false);
  // Gives the old value while setting the new one: the first call of a round goes on, a second
  // stops here.
  if (std::exchange(betAddDone_, true)) return;
  if (model->getBetedItemSeq() == BetModel::NONE) return;
  const ZZBETITEM prize = model->getBetItem(model->getBetedItemSeq());
  // Cleared only after the prize has been copied out, so that it cannot be announced twice.
  model->setBetedItemSeq(BetModel::NONE);
  const int mult = model->getBetMult();
  // A wheel that is open and sent the notice itself needs no bubble.
  if (!fromTimer && !model->isHidden()) return;
  // With the wheel gone before its light stopped, nothing else tells the bars behind it of the prize.
  dispatchEvent(NTF_MY_INFO_UPDATE);
  std::string text = config::getPropName(prize.id);
  // Widened before multiplying, so a large prize does not overflow an int: a multiplier of 10 and
  // a number of 500 give 5000.
  if (prize.num > 0) text += "×" + config::getCalculateMoney(static_cast<std::uint64_t>(mult) * prize.num);
  dispatchEvent(NTF_HIDDEN_BET, text);
}
