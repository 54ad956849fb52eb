/*
 * Turns match events into dialogs: a waiting dialog while players sign up, the standings on
 * request, and a result window at the end. addObserver ties the events to handlers that open and
 * close window slots, and onMatchEnd clears the earlier dialogs before it picks a result. The
 * waiting dialog builds itself in its constructor and then runs two timed actions, one for the
 * countdown and one that releases the quit button. Dialog and mediator share the model's can-quit
 * flag: entering the dialog clears it, and the timer or the mediator's close sets it again.
 */
#include "Features/Match/Play/MatchDialogMeDiator.h"

#include <fmt/format.h>

#include "Core/Preferences/MusicUtil.h"
#include "Core/ScreenRequests.h"
#include "Core/View/WindowUtil.h"
#include "Features/Match/Common/PrizeRows.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Match/MatchModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MatchEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr float W = EscapeMatchDialog::WIDTH, H = EscapeMatchDialog::HEIGHT;
constexpr Color COUNT_INK{246, 235, 88};
constexpr match::PrizeListLook PRIZES{.row = {.lineSize = 28, .gap = 20}, .rowSpacing = 20, .top = 220};
/// Above this the prizes scroll.
constexpr float PLAIN_PRIZES = 230;
constexpr Size PRIZE_AREA{550, H - 70};
constexpr float PRIZE_AREA_TOP = 260;
/// A final result without a rank of 1 or more.
constexpr char UNREAD_RESULT[] = "比赛结果读取失败";
constexpr float COUNTDOWN_SIZE = 36;
constexpr int QUIT_AFTER = 5;

MatchModel& matchModel() { return *models().getMatchModel(); }

}  // namespace

// The waiting dialog

EscapeMatchDialog::EscapeMatchDialog() : ModalLayer(Color::Clear) {
  panel_ = place(group({W, H}))
               .anchor(Anchor::Center)
               .at(device().center.x, 463 * device().scaleY)
               .scale(fitScale())
               .in(this);
  // The sign-up line has a group of its own, so that refreshEnrollNum can clear it without
  // touching the rest of the panel.
  enrolment_ = place(group({W, H})).anchor(Anchor::BottomLeft).at(0, 0).in(panel_);
  place(nineSlice("match/bg_escape.png", {W, H})).centeredIn(panel_);
  place(sprite("match/bg_escape_title.png")).anchor(Anchor::Right).at(W / 2, H - 20).in(panel_);
  place(sprite("match/bg_escape_title.png")).flippedX().anchor(Anchor::Left).at(W / 2, H - 20).in(panel_);
  const PKROOM room = models().getRoomModel()->getCurrentRoomInfo();
  place(label(room.matchinfo.title, 30, {231, 231, 231})).at(W / 2, H - 10).in(panel_);
  // Set before the prizes are laid out, because both showReward methods and getItemPositionX read
  // prizes_.
  prizes_ = room.matchinfo.reward;

  // A float, so that an empty list gives -1 gap below and not a wrapped unsigned number.
  const float ranks = static_cast<float>(prizes_.size());
  // The height is all prize lines plus the gaps between ranks; three ranks add 2 * 20 = 40. With
  // no prizes and a total of 0 the sum is -20, so the empty case goes to showRewardByVector, which
  // has the text for it.
  if (matchModel().getTotalNumOfMatchReward() * match::PRIZE_LINE + (ranks - 1) * PRIZES.rowSpacing < PLAIN_PRIZES) {
    showRewardByVector();
  } else {
    showRewardByScrollView();
  }
  refreshEnrollNum();

  quit_ = place(create<LabelButton>(LabelButtonStyle::GreenM, "退 赛", 247,
                                    [] {
                                      // Once, with the button's own click.
                                      playClick();
                                      dispatchEvent(EVT_QUIT_MATCH);
                                    }))
              .at(W / 2, -0.4f * H)
              .inMenuOf(panel_);
  // Stays off until refreshEscapeButtonClick runs, five seconds later.
  quit_->setEnabled(false);
  if (matchModel().getIsShow() == 1 && AppProtection::getInstance()->isShowRealMatch() && room.matchinfo.hasrankinfo) {
    place(LabelButton::createClickedGrayButton("match/bg_match_rank_enter.png",
                                               [] {
                                                 playClick();
                                                 dispatchEvent(EVT_GET_MATCH_RANK_INFO);
                                               }))
        .anchor(Anchor::Right)
        .at(-230, -0.4f * H)
        .inMenuOf(panel_);
  }
  // Shows the starting value of seconds_, 5, beside the caption of the quit button.
  countdown_ =
      place(styledLabel(fmt::format("{}", seconds_), "txt/txt_btn_green.fnt")).at(W / 2 + 80, -0.4f * H).in(panel_);
  countdown_->setFontSize(COUNTDOWN_SIZE);
  // The number of ticks must match the starting value of seconds_: the fifth tick removes the
  // label, and a sixth would reach for a label that is gone.
  run(act::repeat(QUIT_AFTER, act::sequence(act::delay(1), [this] { updateWaitTimeBySecond(); })));
  run(act::sequence(act::delay(QUIT_AFTER), [this] { refreshEscapeButtonClick(); }));
}

void EscapeMatchDialog::onEnter() {
  ModalLayer::onEnter();
  // Set on entering and not in the constructor, so the flag changes when the dialog is really on
  // the scene.
  matchModel().setCanQuitMatch(false);
}

void EscapeMatchDialog::refreshEnrollNum() {
  enrolment_->removeChildren();
  const int signedUp = matchModel().getCurrTotalPlayers();
  // The room's required number less those signed up: 9 required and 6 signed up leave 3.
  const int missing = models().getRoomModel()->getCurrentRoomInfo().matchinfo.num - signedUp;
  const std::pair<std::string, bool> pieces[] = {{"已报名", false},
                                                 {fmt::format("{}", signedUp), true},
                                                 {"人，还需", false},
                                                 {fmt::format("{}", missing), true},
                                                 {"人即可开始", false}};
  float x = 96;
  for (const auto& [text, isCount] : pieces) {
    // Every piece starts where the one before it ended, so the sentence stays closed up however
    // many digits the counts have.
    x += place(label(text, 28, isCount ? COUNT_INK : Color::White))
             .anchor(Anchor::BottomLeft)
             .at(x, 5 - 0.2f * H)
             .in(enrolment_)
             ->width();
  }
}

void EscapeMatchDialog::showRewardByVector() {
  if (prizes_.empty()) {
    place(label("本场次比赛无奖励", 28, {152, 73, 49})).centeredIn(panel_);
    return;
  }
  // The same area as the scrolling list, so that the rows stand where they would scroll.
  Node* area = place(group(PRIZE_AREA)).anchor(Anchor::Top).at(W / 2, PRIZE_AREA_TOP).in(panel_);
  match::layPrizes(area, prizes_, PRIZES, getItemPositionX());
}

void EscapeMatchDialog::showRewardByScrollView() {
  auto* view = place(create<ScrollView>(PRIZE_AREA)).anchor(Anchor::Top).at(W / 2, PRIZE_AREA_TOP).in(panel_);
  match::layPrizes(view, prizes_, PRIZES, getItemPositionX(), 780);
  view->jumpToBottom();
}

float EscapeMatchDialog::getItemPositionX() const { return match::prizeRowsLeft(prizes_, PRIZES.row, W); }

void EscapeMatchDialog::updateWaitTimeBySecond() {
  // Counts before it tests: five calls show 4, 3, 2, 1 and then fall through to the removal.
  if (--seconds_ > 0) return countdown_->setText(fmt::format("{}", seconds_));
  countdown_->remove();
}

void EscapeMatchDialog::refreshEscapeButtonClick() {
  quit_->setEnabled(true);
  matchModel().setCanQuitMatch(true);
}

// The mediator

void MatchDialogMeDiator::addObserver() {
  // The roles are hidden first, then the dialog opens. The same event sent again while the dialog
  // stands just refreshes the count.
  addEventListener(EVT_CREATE_MATCH_ESCAPE_LAYER, [this] {
    dispatchEvent(NTF_SHOW_ROLE_VISIBLE, false);
    onOpenEscapeDialog();
  });
  addEventListener(EVT_CREATE_USERS_RANK_RESULT_LAYER, [this] { onMatchEnd(); });
  addEventListener(EVT_CLOSE_USERS_RANK_RESULT_LAYER, [this] { closeAllDialogs(); });
  addEventListener(EVT_CLOSE_ALL_MATCH_DIALOGS, [this] { closeAllDialogs(); });
  // One event both opens and closes the standings, depending on whether the slot is filled.
  // UsersRankLayer sends it too, for a touch outside its panel.
  addEventListener(EVT_SWITCH_USERS_RANK_DIALOG,
                   [this] { usersRank_ ? onCloseRankingDialog() : onOpenRankingDialog(); });
  // The player's turn needs the buttons that the standings would cover.
  addEventListener(NTF_OPTIONS, [this](const ZZOPTIONS& turn) {
    if (usersRank_ && turn.process.seatId == ViewSeat::Self && !turn.options.empty()) onCloseRankingDialog();
  });
  addEventListener(NTF_CREATE_MONEY_NOT_ENOUGH_LAYER, [this] { moneyNotEnough_.open(); });
  addEventListener(NTF_CLOSE_MONEY_NOT_ENOUGH_LAYER, [this] { moneyNotEnough_.close(); });
  addEventListener(NTF_CREATE_MATCH_CONGRALATE_RISE, [this] { rise_.open(); });
  addEventListener(NTF_CLOSE_MATCH_CONGRALATE_RISE, [this] { rise_.close(); });
}

void MatchDialogMeDiator::onOpenEscapeDialog() {
  // An open dialog is kept, so its five-second countdown runs on and does not start again with
  // each new sign-up.
  if (escape_) return escape_->refreshEnrollNum();
  escape_.open();
}

void MatchDialogMeDiator::onCloseEscapeDialog() {
  escape_.close();
  // Closing may come before the five seconds are over, when the dialog's timer has not yet set the
  // flag, so it is set here as well.
  matchModel().setCanQuitMatch(true);
}

void MatchDialogMeDiator::onOpenRankingDialog() {
  usersRank_.open();
  // The button that opens the standings goes while they are open; onCloseRankingDialog brings it
  // back.
  dispatchEvent(NTF_SET_RANKBUTTON_VISIBLE, 0);
}

void MatchDialogMeDiator::onCloseRankingDialog() {
  usersRank_.close();
  dispatchEvent(NTF_SET_RANKBUTTON_VISIBLE, 1);
}

void MatchDialogMeDiator::closeAllDialogs() {
  onCloseEscapeDialog();
  ranking_.close();
  rise_.close();
  // Guarded, because onCloseRankingDialog also shows the rank button, which should not appear just
  // because the other dialogs close.
  if (usersRank_) onCloseRankingDialog();
  reward_.close();
}

void MatchDialogMeDiator::onMatchEnd() {
  // Clears a waiting dialog, the standings or an earlier result, so that the new result does not
  // stand on top of them.
  closeAllDialogs();
  dispatchEvent(EVT_CLOSE_MATCH_WAITING_LAYER);
  // A result that names no rank is no first place: no prize is shown, and the table's exit leaves.
  if (matchModel().getCurrRank() < 1) return showToast(UNREAD_RESULT);
  // Rank 3 opens the cup screen, rank 4 the reward layer, which then chooses between certificate
  // and farewell by itself.
  if (matchModel().getCurrRank() > 3) {
    auto reward = create<MatchNewRewardLayer>();
    // The layer's content comes from init and not from its constructor, so it must run before the
    // layer is shown.
    reward->init();
    reward_.show(reward);
  } else {
    ranking_.open();
  }
}
