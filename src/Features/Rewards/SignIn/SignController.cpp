#include "Features/Rewards/SignIn/SignController.h"

#include "Models/AppModel.h"
#include "Models/Credit.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Rewards/SignModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/PropIds.h"
#include "Records/Web/SignIn.h"
#include "UI/WebRequest.h"

namespace {

constexpr int ALREADY_SIGNED = 1;

/// A sign-in or re-sign: the model takes the record and the beans that it paid are shown at once.
void takeSigned(const SignInfoResult& result) {
  models().getSignModel()->setSignData(result.data);
  credit::beans(result.data.money);
}

/// A frozen account or a lost login is a failure of the sign-in like any other refusal.
RequestOptions signOptions(Event<> begin, Event<SignFailure> failed, bool signing) {
  return {.begin = begin, .lostLogin = LostLogin::Refusal, .onRefusal = [failed, signing](const WebResult& result) {
            const bool already = signing && result.code == ALREADY_SIGNED;
            dispatchEvent(failed, {result.code, already ? "您今天已经签到了！" : result.reason});
          }};
}

}  // namespace

SignController::SignController() : Controller("SignController") {
  route(EVT_GET_SIGNINFO, &SignController::doGetSignInfo);
  route(EVT_SIGN, &SignController::doSign);
  route(EVT_RESIGN, &SignController::doResign);
  route(EVT_SIGN_STEP_AWARD, &SignController::doSignStepAward);
}

void SignController::doGetSignInfo() {
  engine::log("SignController >>> 获取签到信息");
  const RequestOptions options{
      .begin = NTF_GET_SIGNINFO_BEGIN, .onRefusal = [](const WebResult& result) {
        dispatchEvent(NTF_GET_SIGNINFO_FAILED, {result.code, "获取签到信息失败，请稍后再试！"});
      }};
  webManager().doGetSignInfo(request(options, [](const SignInfoResult& result) {
    SignModel* sign = models().getSignModel();
    ZZSIGNDATA data = result.data;
    // Signed already: tomorrow's beans are today's.
    if (sign->getSigned()) data.tmoney = data.money;
    sign->setSignData(data);
    dispatchEvent(NTF_GET_SINGINGO_FINISH);
  }));
}

void SignController::doSign() {
  engine::log("SignController >>> 签到");
  webManager().doSign(request(signOptions(NTF_SIGN_BEGIN, NTF_SIGN_FAILED, true), [](const SignResult& result) {
    takeSigned(result);
    dispatchEvent(NTF_SIGN_FINISH);
  }));
}

void SignController::doResign() {
  const SignModel* sign = models().getSignModel();
  const ZZSIGNDATA data = sign->getSignData();
  if (data.resigncard_week - data.resigncard_used <= 0 || sign->getDropSignNum() <= 0) {
    return dispatchEvent(NTF_SIGN_FAILED, {0, "本月最多补签10次，您的补签次数已用完"});
  }
  engine::log("SignController >>> 补签");
  webManager().doResign(
      request(signOptions(NTF_RESIGN_BEGIN, NTF_RESIGN_FAILED, false), [](const ResignResult& result) {
        takeSigned(result);
        models().getPropsModel()->decreasePropNum(PropId::ResignCard, 1);
        dispatchEvent(NTF_RESIGN_FINISH);
      }));
}

void SignController::doSignStepAward(int step) {
  engine::log("SignController::doSignStepAward >>> nStep = {}", step);
  // The begin is the sign-in's own: the dialog waits on it as for a sign-in.
  const RequestOptions options{.begin = NTF_SIGN_BEGIN, .onRefusal = [](const WebResult& result) {
                                 dispatchEvent(NTF_GET_SIGNINFO_FAILED, {result.code, result.reason});
                               }};
  webManager().doSignStepAward(step, request(options, [](const SignStepAwardResult& result) {
                                 SignModel* sign = models().getSignModel();
                                 sign->updateStepAwardInfo(result.stepsign_award);
                                 sign->setStepAwards(result.awardlist);
                                 bool props = false;
                                 for (const ZZPROPINFO& prop : result.awardlist) {
                                   if (prop.id == PropId::Beans) {
                                     credit::beans(prop.num);
                                   } else {
                                     props = true;
                                   }
                                 }
                                 if (props) dispatchEvent(EVT_GET_PROPS_INFO, true);
                                 dispatchEvent(NTF_SIGN_STEP_FINISH);
                               }));
}
