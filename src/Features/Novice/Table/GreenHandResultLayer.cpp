#include "Features/Novice/Table/GreenHandResultLayer.h"

#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Table/Results/DegreeBar.h"
#include "Table/Results/ResultButton.h"
#include "Table/Results/ResultPieces.h"
#include "Table/Results/ResultTeams.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

/// Where the pieces of the novice result stand on its page.
struct NoviceResultStyle {
  int dimAlpha = 160;
  Point background{310, 280};
  /// The head of a win: its ribbon carries the winnings under the banner's word.
  Point victoryHead{310, 528};
  float bannerWinY = 357;
  float bannerLoseY = 307;
  Point scoreLine{310, 390};
  Point roomFee{310, 420};
  float roomFeeBandHeight = 32;
  /// The offer to become a member: at the sheet's upper corner on a members' free day, and on a discount day just
  /// under its lower corner, where the page still lies on the screen.
  Point freeDayOffer{545, 470};
  Point discountDayOffer{583, 75};
  // Side by side, the wider one to the right.
  Point continueButton{425, 150};
  float continueWidth = 230;
  float continueScale = 0.93f;
  Point changeTableButton{175, 150};
  float changeTableWidth = 185;
  /// The defenders' points above which a win is named so on the banner.
  int namedWinPoints = 39;
};
constexpr NoviceResultStyle STYLE;

const DegreeBar::Fills SCORE_FILLS{.standing = {"sign/bg_sign_progress_bar.png", {30, 25}, {11, 11, 1, 1}},
                                   .gain = {"game/icon_progress_green.png", {30, 25}, {12, 11, 1, 1}},
                                   .loss = {"game/icon_progress_red.png", {30, 25}, {12, 11, 1, 1}}};

/// The pages make room for the mascot beside them, who stays in the middle of a run too.
Point pageCenter() { return device().center + Point(187 * fitScale(), 0); }

Color nameColor(const HandOutcome& outcome, int seat) {
  const ZZUSERSHOWINFO user = models().getUserShowInfoModel()->findUserShowInfo(outcome.item(seat).userId);
  const bool myTeam = teamOf(seat) == teamOf(0);
  return myTeam == outcome.isLocalWin() ? ResultTeams::WINNER_INK : UserShowInfoModel::selectNickColor(user);
}

}  // namespace

GreenHandResultLayer::GreenHandResultLayer(const TableMode& mode, const ZZGAMERESULT& result, SHOWTYPE showType)
    : ResultLayer(result, showType, STYLE.dimAlpha),
      mode_(mode),
      content_(addPage(pageCenter())),
      panel_(addPage(pageCenter())) {
  addBackground();
  addBanner(content_, {310, isLocalWin() ? STYLE.bannerWinY : STYLE.bannerLoseY});
  addMascot();
  addWinnings();
  addTeams();
  showExperienceInfo();
  addBackButton();
  addButtons();
}

void GreenHandResultLayer::addBackground() {
  const bool won = isLocalWin();
  place(sprite(won ? "bg/bg_result_common_red.png" : "bg/bg_result_common_blue.png")).at(STYLE.background).in(content_);
  // Over the sheet and under the banner, whose own ribbon it stands for.
  if (won) place(sprite("bg/bg_head_victory.png")).at(STYLE.victoryHead).in(content_);
}

void GreenHandResultLayer::onEnter() {
  addEventListener(VIEW_SHOW_RESULT_MENU, [this] { setBtnVisible(true); });
  if (showType_ == SHOWTYPE::Live) return showAnimation(nextHandButtons());
  showFinalState();
  teams_->addBust(false);
  for (Node* button : nextHandButtons()) button->setVisible(true);
  offerMembership();
}

void GreenHandResultLayer::onWinLoseEnd() {
  ResultLayer::onWinLoseEnd();
  teams_->addBust(true);
  if (!outcome_.isGameRound()) teams_->onLevelAnimation();
  playMascot();
  offerMembership();
}

void GreenHandResultLayer::offerMembership() {
  auto offer = createMembershipOffer(mode_.staked);
  if (!offer) return;
  const bool freeDay = models().getVIPModel()->getInVIPDay();
  placeButton(offer).at(freeDay ? STYLE.freeDayOffer : STYLE.discountDayOffer).inMenuOf(content_);
}

/// Only once the banner has played: a reopened result stands still. Both mascots carry the same slow sway.
void GreenHandResultLayer::playMascot() { mascot_->play("animation"); }

void GreenHandResultLayer::addWinnings() {
  if (isLocalWin()) {
    banner_->setBoneContent("bg_pt", group());
    const bool bald = outcome_.bald() != HandOutcome::Bald::None;
    if (!bald && outcome_.record().scoreTotal > STYLE.namedWinPoints)
      banner_->setBoneContent("shengli_pt", sprite("txt/txt_win.png"));
  }
  banner_->setBoneContent("text_pt", createMoneyLine(outcome_, mode_.staked));
  if (!mode_.staked) return;
  const int roomCost = models().getGreenHandModel()->getCurrentRoom().cost;
  Sprite* band = place(sprite("common/bg_free_charge.png")).at(STYLE.roomFee).in(content_);
  band->setScale(1, STYLE.roomFeeBandHeight / band->height());
  place(createRoomRateNode(outcome_.mine().moneyRoomCostChange, roomCost, {.caption = "房间费", .freeDayTextSize = 24}))
      .at(STYLE.roomFee)
      .in(content_);
}

void GreenHandResultLayer::addTeams() {
  teams_ = place(create<ResultTeams>(outcome_)).in(panel_);
  for (int seat = 0; seat < SEAT_COUNT; ++seat)
    teams_->addName(seat, outcome_.item(seat).userName, nameColor(outcome_, seat));
}

void GreenHandResultLayer::showExperienceInfo() {
  DegreeBar* bar = place(create<DegreeBar>("积分", outcome_.mine().scoreChange, isLocalWin(), SCORE_FILLS))
                       .at(STYLE.scoreLine)
                       .in(content_);
  const std::int64_t score = models().getUserModel()->getMyDisplayedInfo().score;
  if (showType_ == SHOWTYPE::Reopened) return bar->showAtOnce(score);
  bar->advanceTo(score, [this](int level) { showLevelUpAnimation(level, true, [] {}); });
}

void GreenHandResultLayer::addButtons() {
  using enum LabelButtonStyle;
  continueButton_ = placeButton(LabelButton::createDisabledButton(YellowMNew, "继 续", STYLE.continueWidth,
                                                                  [] { continuePlaying(); }))
                        .at(STYLE.continueButton)
                        .scale(STYLE.continueScale)
                        .hidden()
                        .inMenuOf(panel_);
  // The opponents are new at every hand: another table is only the next hand.
  changeTableButton_ =
      placeButton(LabelButton::createDisabledButton(GreenMNew, "换 桌", STYLE.changeTableWidth,
                                                    [] { dispatchEvent(VIEW_OPTION, OPTION_TYPE::ChangeTable); }))
          .at(STYLE.changeTableButton)
          .hidden()
          .inMenuOf(panel_);
}

std::vector<Node*> GreenHandResultLayer::nextHandButtons() const {
  if (outcome_.isTemporary()) return {};
  return {continueButton_, changeTableButton_};
}

void GreenHandResultLayer::setBtnVisible(bool visible) {
  backButton_->setVisible(visible);
  for (Node* button : nextHandButtons()) button->setVisible(visible);
}
