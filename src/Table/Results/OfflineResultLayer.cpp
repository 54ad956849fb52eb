/*
 * Builds the result page of an offline hand and moves its experience bar to the total held by the
 * offline model. The constructor lays out the whole page first, and onEnter then picks between the
 * animated showing and the final state. The round tip depends on whether the hand raised the
 * degree, so the experience bar is handled before it. The box of point details slides in and out
 * on its own, by its arrow or by a tap.
 */
#include "Table/Results/OfflineResultLayer.h"

#include <fmt/format.h>

#include "Core/Bridge/Analytics.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/OfflineModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SeatEvents.h"
#include "Table/Results/DegreeBar.h"
#include "Table/Results/ResultButton.h"
#include "Table/Results/ResultTeams.h"
#include "Table/Results/ResultTips.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

std::string getNickNameBySeat(int viewSeat) {
  const std::uint64_t user = models().getTableModel()->getUserInTopoSeat(viewSeatNumbered(viewSeat));
  return models().getUserModel()->getDisplayedInfo(user).name;
}

}  // namespace

OfflineResultLayer::OfflineResultLayer(const ZZGAMERESULT& result, SHOWTYPE showType)
    : ResultLayer(result, showType, 160), content_(addPage(device().center + Point(0, 30 * device().scaleY))) {
  const bool won = isLocalWin();
  place(sprite(won ? "bg/bg_result_common_red.png" : "bg/bg_result_common_blue.png")).at(310, 250).in(content_);
  addTeams();
  addPointDetails();
  addBanner(content_, {310, won ? 315 : 262});
  addBackButton();
  addButtons();
  // This must stay ahead of addRoundTip, which reads the degreeRose_ set here, and after
  // addBanner, since the bar hangs on banner_.
  showExperienceInfo();
  addRoundTip();
  umeng::MobClickCpp::event("offline_result");
}

void OfflineResultLayer::onEnter() {
  // A reopened result and a hand that completes a round skip the animation, even if the latter is
  // live.
  if (showType_ == SHOWTYPE::Reopened || outcome_.completesRound()) return showFinalState();
  showAnimation({continueButton_});
}

void OfflineResultLayer::onWinLoseEnd() {
  ResultLayer::onWinLoseEnd();
  if (!outcome_.isGameRound()) teams_->onLevelAnimation();
}

void OfflineResultLayer::addTeams() {
  teams_ = place(create<ResultTeams>(outcome_, 0.9f)).at(0, -38).in(content_);
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    teams_->addWideName(seat, getNickNameBySeat(seat),
                        outcome_.isSeatWin(seat) ? ResultTeams::WINNER_INK : Color::White);
  }
}

void OfflineResultLayer::addPointDetails() {
  // It waits behind the banner, and only its tab shows.
  detailBox_ = place(nineSlice("game/bg_gray_rect.png", {355, 70})).at(310, 431).in(content_);
  const ZZGAMERESULT& record = outcome_.record();
  const struct {
    const char* caption;
    std::string value;
    Point at;
    float valueX;
  } figures[] = {
      {"抓分", fmt::format("{}分", record.scoreGrabbed), {20, 48}, 79},
      {"甩牌罚分", fmt::format("{}{}分", record.scoreThrow > 0 ? "+" : "", record.scoreThrow), {170, 48}, 273},
      {"底牌", fmt::format("{}分", record.scoreEight), {20, 19}, 79},
      {"抠底倍数", fmt::format("x{}", record.multipleDigOut), {170, 19}, 273},
  };
  // A value shares the height of its caption and has its own x, so the first pair sits at (20, 48)
  // and (79, 48).
  for (const auto& [caption, value, at, valueX] : figures) {
    place(label(caption, 20)).anchor(Anchor::Left).at(at).in(detailBox_);
    place(label(value, 20, ResultTeams::WINNER_INK)).anchor(Anchor::Left).at(valueX, at.y).in(detailBox_);
  }
  placeButton(LabelButton::createClickedGrayButton("game/btn_yellow_arrow.png", [this] { showDetail(); }))
      .anchor(Anchor::Top)
      .at(detailBox_->width() / 2, 2)
      .inMenuOf(detailBox_);
}

void OfflineResultLayer::showDetail() {
  detailOpen_ = !detailOpen_;
  // The moves are relative, so opening and closing must alternate: the box goes from 431 to 364
  // and back to 431.
  detailBox_->run(act::moveBy(0.2, {0, detailOpen_ ? -67 : 67}));
}

void OfflineResultLayer::onTouchEnded(const Touch& touch) {
  // The touch must both start and end on the box, so a drag that leaves it does nothing.
  if (detailBox_->covers(touch.start) && detailBox_->covers(touch.location)) showDetail();
}

void OfflineResultLayer::addButtons() {
  continueButton_ = placeButton(LabelButton::createDisabledButton(LabelButtonStyle::YellowLNew, "继 续", 206,
                                                                  [] { continuePlaying(); }))
                        .at(310, 128)
                        .inMenuOf(content_);
  const auto goOnline = [] { dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::GoOnline); };
  placeButton(LabelButton::createClickedGrayButton("button/btn_go_online_game.png", goOnline))
      .at(493, 128)
      .inMenuOf(content_);
}

void OfflineResultLayer::showExperienceInfo() {
  // A single Fill selects the plain bar, without separate gain and loss fills.
  auto bar = create<DegreeBar>("经验", outcome_.mine().scoreChange, isLocalWin(),
                               DegreeBar::Fill{"sign/bg_sign_progress_bar.png", {30, 25}});
  bar->setScale(1.25);
  banner_->setBoneContent("text_pt", bar);

  // The model's figure is taken as the total after the hand. With 500 here and a change of 20, the
  // bar starts from 480.
  const int experience = models().getOfflineModel()->getRecord().exp;
  // This return leaves degreeRose_ false, and addRoundTip checks for a reopened result itself.
  if (showType_ == SHOWTYPE::Reopened) return bar->showAtOnce(experience);
  // The flag is set before the run starts because the constructor goes straight on to addRoundTip,
  // long before the bar has finished moving.
  degreeRose_ = bar->raisesDegree(experience);
  bar->advanceTo(experience, [this](int level) {
    showLevelUpAnimation(level, false, [this] {
      // The round message is sent from the callback given to the level-up animation, not when the
      // bar fills.
      if (outcome_.completesRound()) sendGameRoundMessage();
    });
  });
}

void OfflineResultLayer::addRoundTip() {
  const bool live = showType_ != SHOWTYPE::Reopened;
  // A winner gets the round layer on a reopened result too. The losing side gets it only live, and
  // only if no rise in degree was found.
  if (outcome_.completesRound() && (isLocalWin() || (live && !degreeRose_))) {
    add(create<GameRoundLayer>(outcome_.record().roundRecord, live), 10);
  }
}
