/*
 * Maps ranking events to web requests and their answers to the models and then to the windows.
 * Each board event ends in one request; its answer is stored first and only then announced,
 * because the window reads the model when it is told. The board requests share the refusal
 * handling of answered(), while claiming the prize reports its result through events of its own.
 */
#include "Features/Social/Rankings/RankController.h"

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/Social/RankModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Records/Events/StoreEvents.h"
#include "UI/WebRequest.h"

namespace {

/// The kinds of board, as the server numbers them.
constexpr int WEALTH = 1, SCORE = 2, TALENTS = 3, RECHARGE_LAST_MONTH = 5, RECHARGE_THIS_MONTH = 6;

/// The window shows the overlay before it asks; every answer hides it.
RequestOptions answered(const char* failure) {
  // The lambda keeps the pointer, not a copy of the text, so the message must outlive the request.
  // The callers here pass string literals.
  return {.hide = HideOverlay::Always, .onRefusal = [failure](const WebResult&) { showToast(failure); }};
}

}  // namespace

RankController::RankController() : Controller("RankController") {
  // Four events share one method and differ only in the kind they ask for.
  route(EVT_GET_RANK_LIST, [this] { doGetRankList(SCORE); });
  route(EVT_GET_RANK_MONEY_LIST, [this] { doGetRankList(WEALTH); });
  route(EVT_GET_RANK_CHARGE, [this] { doGetRankList(RECHARGE_THIS_MONTH); });
  route(EVT_GET_RANK_CHARGE_PRE, [this] { doGetRankList(RECHARGE_LAST_MONTH); });
  route(EVT_GET_RANK_TARENTO, &RankController::doGetTarentoRank);
  route(EVT_RANK_RECHARGE_AWARD_CONFIG, &RankController::doRechargeAwardConfig);
  route(EVT_GET_RANK_RECHARGE_AWARD, &RankController::doGetRechargeAward);
}

void RankController::doGetRankList(int kind) {
  webManager().doGetRankList(kind, request(answered("获取排行榜信息失败"), [](const RankResult& result) {
                               engine::log("RankController >>> 获取排行榜信息[code={}]", result.code);
                               RankModel* ranks = models().getRankModel();
                               ranks->setRankList(result.users);
                               ranks->setUserInfo(result.myinfo);
                               // The type comes from the answer rather than from the kind asked
                               // for, so the window shows what was really delivered.
                               ranks->setRankType(result.ranktype);
                               dispatchEvent(NTF_OPEN_RANK_WINDOW, result.ranktype);
                             }));
}

void RankController::doGetTarentoRank() {
  webManager().doGetTarentoRank(request(answered("获取达人排行信息失败"), [](const TarentoRankResult& result) {
    engine::log("RankController >>> 获取达人排行信息[code={}]", result.code);
    UserModel* users = models().getUserModel();
    // The talents of the board before go with it, but for those at the player's table: a board names thousands.
    for (const RANKTARENTOINFO& earlier : models().getRankModel()->getTarentoList())
      if (!models().getTableModel()->inTable(earlier.userid)) users->removeUser(earlier.userid);
    // The old list is replaced only now, since the loop above needed it to know whom to remove. A
    // talent on both boards is removed there and added again below.
    models().getRankModel()->setTarentoList(result.achievements);
    for (const RANKTARENTOINFO& talent : result.achievements) {
      // The user is added before the updates, which go by the same id.
      users->addUser(talent.userid);
      users->updateInfoSign(talent.userid, talent.runningdays);
      users->updateNickName(talent.userid, talent.nick);
      users->updateFace(talent.userid, talent.face);
      users->updateGender(talent.userid, talent.gender);
    }
    dispatchEvent(NTF_OPEN_RANK_WINDOW, TALENTS);
  }));
}

void RankController::doRechargeAwardConfig() {
  webManager().doRechargeAwardConfig(
      request(answered("获取充值排行榜奖励配置信息失败"), [](const RechargeAwardConfigResult& result) {
        engine::log("RankController >>> 获取充值排行榜奖励配置信息[code={}]", result.code);
        RankModel* ranks = models().getRankModel();
        ranks->setRechargeAwardConfig(result.awards);
        ranks->setUltPayRanking(result.lastmon_rank);
        ranks->setReceivePayAward(result.isaward);
        // Sent last, when the prizes, last month's rank and the claim flag are all in the model.
        dispatchEvent(SHOW_RANK_RECHARGE_AWARD_DIALOG);
      }));
}

void RankController::doGetRechargeAward() {
  const RequestOptions options{
      .begin = EVT_RANK_RECHARGE_AWARD_BEGIN, .hide = HideOverlay::Always, .onRefusal = [](const WebResult& result) {
        engine::log("RankController >>> 领取充值排行榜奖励信息失败[code={}]", result.code);
        // A refused claim shows no toast here; the code goes out with the event instead.
        dispatchEvent(EVT_RANK_RECHARGE_AWARD_FAILED, result.code);
      }};
  webManager().doGetRechargeAward(request(options, [](const WebResult&) {
    // After the success is announced, the props and the VIP state are asked for again, as a prize
    // may have changed them.
    dispatchEvent(EVT_RANK_RECHARGE_AWARD_FINISH, 0);
    dispatchEvent(EVT_GET_PROPS_INFO, true);
    dispatchEvent(EVT_GET_VIP_INFO);
  }));
}
