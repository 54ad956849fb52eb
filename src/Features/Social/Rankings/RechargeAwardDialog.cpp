/*
 * Shows last month's recharge place with its award, and the table of awards by level. The
 * constructor reads the rank model once and picks the message, with a claim button for a place
 * that earns something. The button sends an event, and the begin, finish and failed events that
 * answer it drive the waiting sign and the final message. Those are heard just while the dialog is
 * on stage.
 */
#include "Features/Social/Rankings/RechargeAwardDialog.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "Core/Preferences/MusicUtil.h"
#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/Social/RankModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SocialEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size BOX{730, 500}, FORM{576, 213}, BODY{576, 168};
constexpr Color TABLE_INK{67, 152, 213};
constexpr float LEVEL_HEIGHT = 42;
constexpr int LAST_PLACE = 20, ALREADY_TAKEN = 1;
constexpr char TAKEN[] = "奖励已成功领取，本月继续加油哦！";
constexpr const char* HEADERS[] = {"名次", "会员成长值", "双倍积分卡"};
constexpr float HEADER_X[] = {90, 286, 482};

}  // namespace

RechargeAwardDialog::RechargeAwardDialog() : CommonPopDialog(POPTYPE::Small, BOX, "领取奖励") {
  const RankModel& ranks = *models().getRankModel();
  const int place = ranks.getUltPayRanking();
  // The local `place` hides the engine's function of that name, hence the qualified calls in this
  // constructor.
  message_ = engine::place(label("", 28, DialogInk::Blue)).in(container());
  // The taken flag is checked first and wins over the place. After it, -1 or 21 and beyond means
  // no award, and 1 to 20 gets the button. A place of 0 matches no branch and leaves the message
  // empty.
  if (ranks.getReceivePayAward()) {
    message_->setText(TAKEN);
    message_->setPosition({365, 368});
  } else if (place == -1 || place > LAST_PLACE) {
    message_->setText("您上月未入榜，本月继续努力哟。");
    message_->setPosition({365, 368});
  } else if (place >= 1) {
    awardBtn_ = engine::place(LabelButton::createDisabledButton(LabelButtonStyle::YellowM2, "领   取", 137,
                                                                [] {
                                                                  playClick();
                                                                  dispatchEvent(EVT_GET_RANK_RECHARGE_AWARD);
                                                                }))
                    .scale(0.9f)
                    .at(596, 370)
                    .inMenuOf(container());
    message_->setText(fmt::format("您上月充值排名第{}名，可领取奖励。", place));
    // Anchored at its right end, the text grows to the left when the place has two digits, and its
    // end stays at 539 by the button.
    message_->setAnchor(Anchor::Right);
    message_->setPosition({539, 368});
  }
  engine::place(label("月充值奖励方案：", 24, TABLE_INK)).anchor(Anchor::Left).at(81, 286).in(container());
  initFormView();
}

void RechargeAwardDialog::initFormView() {
  Node* form = place(nineSlice("rank/charge_bg.png", FORM, {26, 60, 1, 1})).at(BOX.width / 2 + 2, 152).in(container());
  place(nineSlice("rank/charge_line.png", {FORM.width, 1})).anchor(Anchor::Top).at(FORM.width / 2, 169).in(form);
  // The two upright lines cut the width of 576 into three columns of 192.
  for (float x : {192.f, 384.f}) {
    place(nineSlice("rank/charge_line.png", {1, 44})).anchor(Anchor::TopLeft).at(x, FORM.height).in(form);
  }
  for (int column = 0; column < 3; ++column) {
    place(label(HEADERS[column], 24, DialogInk::Blue)).at(HEADER_X[column], 187).in(form);
  }

  const std::vector<RECHARGEAWARDCONFIG> levels = models().getRankModel()->getRechargeAwardConfig();
  const int n = static_cast<int>(levels.size());
  // Four levels make 168, exactly the height of the body; five make 210.
  const float height = LEVEL_HEIGHT * n;
  body_ = place(create<ScrollView>(BODY)).at(79, 47).in(container());
  body_->setBounces(false);
  body_->setInnerSize({BODY.width, height});
  // The view is moved to the top after the inner size is set, as that size decides where the top
  // lies.
  body_->jumpToTop();
  // The body shows four levels; a fifth and more are reached by dragging.
  body_->setTouchEnabled(n >= 5);
  Node* rows = body_->content();
  for (int i = 0; i < n; ++i) {
    const RECHARGEAWARDCONFIG& level = levels[i];
    // Lines run between levels, so the last level has none below it.
    if (i + 1 < n) {
      place(nineSlice("rank/charge_line.png", {598, 1})).anchor(Anchor::Left).at(0, height - 43 * (i + 1)).in(rows);
    }
    for (float x : {192.f, 384.f}) {
      place(nineSlice("rank/charge_line.png", {1, 43})).anchor(Anchor::TopLeft).at(x, height - 43 * i).in(rows);
    }
    // Heights count up from the bottom, so the first level gets the largest y. With four levels
    // the texts stand at 143, 101, 59 and 17.
    const float y = std::trunc(height - 25) - LEVEL_HEIGHT * i;
    place(label(level.AWARD_RANK, 24, TABLE_INK)).at(93, y).in(rows);
    // An amount of 0 or less is shown as a dash, here and in the card column.
    place(label(level.AWARD_VIPPOINT > 0 ? fmt::format("{}点", level.AWARD_VIPPOINT) : "-", 24, TABLE_INK))
        .at(288, y)
        .in(rows);
    place(label(level.prop_num > 0 ? fmt::format("{}张", level.prop_num) : "-", 24, TABLE_INK)).at(488, y).in(rows);
  }
}

void RechargeAwardDialog::onEnter() {
  CommonPopDialog::onEnter();
  // The waiting sign raised here is taken down by both the finish and the failed handler; a new
  // way for the request to end has to do the same.
  addEventListener(EVT_RANK_RECHARGE_AWARD_BEGIN, [] { showWaiting(); });
  addEventListener(EVT_RANK_RECHARGE_AWARD_FINISH, &RechargeAwardDialog::onAwardFinish);
  addEventListener(EVT_RANK_RECHARGE_AWARD_FAILED, &RechargeAwardDialog::onAwardFailed);
}

void RechargeAwardDialog::onExit() {
  CommonPopDialog::onExit();
  removeAllEventListeners();
}

// The message may still be anchored at its right end from the claim text, so the anchor goes back
// to the centre along with the new position. The button exists just for a place that could claim,
// hence the check.
void RechargeAwardDialog::showTaken() {
  if (awardBtn_) awardBtn_->setVisible(false);
  message_->setText(TAKEN);
  message_->setAnchor(Anchor::Center);
  message_->setPosition({365, 345});
}

void RechargeAwardDialog::onAwardFinish(int code) {
  hideWaiting();
  showTaken();
  // Any finish code shows the award as taken, but the award action and the membership notice
  // follow for code 0 alone.
  if (code != 0) return;
  dispatchEvent(EVT_SHOW_AWARD_ACTION, {.message = "领取成功", .type = 0});
  if (!models().getVIPModel()->getMyVIPValid()) showToast("您不是会员，成长值领取失败。");
}

void RechargeAwardDialog::onAwardFailed(int code) {
  hideWaiting();
  // A refusal because the award was already taken ends in the same view as a success. Other codes
  // leave message and button as they were and show a toast.
  if (code == ALREADY_TAKEN) {
    showTaken();
  } else {
    showToast("领取失败");
  }
}
