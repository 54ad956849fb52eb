/*
 * Builds the result of an online or private hand on two pages with the same centre: content_
 * carries the banner, score bar and extras, panel_ the teams and the buttons for the next hand.
 * The table mode and the hand's outcome decide which pieces appear. onEnter either starts the
 * animation, whose closing steps are in onWinLoseEnd, or sets up the finished state itself. Some
 * nodes are made hidden and shown later, so the constructor creates them even where the hand does
 * not offer them.
 */
#include "Table/Results/OnlineResultLayer.h"

#include "Core/Bridge/Analytics.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/GameModel.h"
#include "Models/RoomModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/PropIds.h"
#include "Table/Results/DegreeBar.h"
#include "Table/Results/ResultButton.h"
#include "Table/Results/ResultDetailPage.h"
#include "Table/Results/ResultPieces.h"
#include "Table/Results/ResultTeams.h"
#include "Table/Results/ResultTips.h"
#include "Table/Results/ShowOffNode.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr int WECHAT_FRIEND = 0;
constexpr int QQ_FRIEND = 2;
/// The timed props' column reaches 50 units into the usable screen; the show-off node keeps a little beyond it.
constexpr float CLEAR_OF_TIMED_PROPS = 56;
/// The top of the table's buttons along the bottom, and the private room's card's distance from the screen's edge.
constexpr float TABLE_BUTTONS_TOP = 70, PRIVY_CARD_MARGIN = 10;

RoomModel& rooms() { return *models().getRoomModel(); }
bool isDynamicRoom(const TableMode& mode) { return mode.stakeFloats(rooms().getCurrentRoomInfo()); }

/// The pages make room for the mascot, who stays away in the middle of a run.
Point pageCenter(const HandOutcome& outcome) {
  // In the middle of a run the page stays centred; otherwise it moves right by 187 scaled units.
  return device().center + Point(outcome.isTemporary() ? 0 : 187 * fitScale(), 0);
}

/// The winners' names are yellow, unless a membership gives them a colour.
Color nameColor(const HandOutcome& outcome, int seat) {
  const ZZUSERSHOWINFO user = models().getUserShowInfoModel()->findUserShowInfo(outcome.item(seat).userId);
  const bool myTeam = teamOf(seat) == teamOf(0);
  // A VIP type counts for a player of either team, but the coloured nick privilege is looked at
  // only for the viewer's own team.
  const bool coloured =
      user.vipType != VipType::None || (myTeam && VIPModel::privilegeValid(PrivilegeId::ColouredNick, user.privileges));
  // The two sides are equal for winners of either team: if the viewer lost, an opponent gives
  // false == false and gets the winners' ink.
  return myTeam == outcome.isLocalWin() && !coloured ? ResultTeams::WINNER_INK
                                                     : UserShowInfoModel::selectNickColor(user);
}

void changeTable(const TableMode& mode) {
  // A room with a floating stake skips this status event and only asks for the change of table.
  if (!isDynamicRoom(mode)) dispatchEvent(NTF_UPDATE_OPTIONLAYER_ATTACHED_STATUS, 1);
  dispatchEvent(VIEW_OPTION, OPTION_TYPE::ChangeTable);
}

bool offersAttachedGames(const TableMode& mode) {
  const AppProtection* switches = AppProtection::getInstance();
  return mode.attachedGames && !rooms().isOneByOne() && (switches->isShowAttached() || switches->isShowH5Game());
}

void leaveForAttachedGames() {
  // The flag is set before the leave event goes out, so a handler that reads it finds it true.
  models().getGameModel()->setLeaveTable(true);
  dispatchEvent(EVT_LEAVE_GAME);
  dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1);
}

}  // namespace

// Both page centres are worked out from outcome_, which belongs to the base class and is therefore
// ready before these members are initialised.
OnlineResultLayer::OnlineResultLayer(const TableMode& mode, const ZZGAMERESULT& result, SHOWTYPE showType)
    : ResultLayer(result, showType, 204),
      mode_(mode),
      content_(addPage(pageCenter(outcome_))),
      panel_(addPage(pageCenter(outcome_))) {
  addBanner(content_, {310, isLocalWin() ? 357 : 307});
  addMascot();
  // The mascot is hidden rather than left out, because onEnter plays an animation on it in either
  // case.
  mascot_->setVisible(!outcome_.isTemporary());
  if (isLocalWin() && mode_.staked) showStreakAndBald();
  addWinnings();
  addTeams();
  showExperienceInfo();
  addBackButton();
  addButtons();
  addLeftEdge();
  // The detail page is given panel_ and both button pointers, so it has to come after addButtons.
  initDetailInfo();
  if (mode_.result == ResultView::OwnRoom) {
    // In the bottom right corner, a little in from the edge and above the table's buttons that wait under the
    // result, which stay in sight; the own seat is on the left.
    place(createPrivyCard(mode_.staked))
        .anchor(Anchor::BottomRight)
        .at(device().deviceWAdp - PRIVY_CARD_MARGIN * fitScale(), TABLE_BUTTONS_TOP * fitScale())
        .scale(fitScale())
        .in(this);
  }
  if (rooms().isOneByOne()) {
    place(sprite("game/icon_result_onebyone.png")).at(548, 524).in(content_);
    showOneByOneTips();
  }
}

void OnlineResultLayer::onEnter() {
  addEventListener(VIEW_SHOW_RESULT_MENU, [this] { setBtnVisible(true); });
  dispatchEvent(NTF_VIEW_CHAT_BUTTON_VISIBLE, false);
  mascot_->play(isLocalWin() ? "idle" : "cry");
  // Only a live hand that does not complete a round is animated. The buttons passed along are the
  // ones this hand offers.
  if (showType_ == SHOWTYPE::Live && !outcome_.completesRound()) return showAnimation(nextHandButtons());

  showFinalState();
  // The steps from here stand in for those of onWinLoseEnd: busts without animation, a slide of
  // zero seconds, and the buttons shown directly because they were created hidden.
  teams_->addBust(false);
  slideInShowOff(0);
  for (Node* button : nextHandButtons()) button->setVisible(true);
  onVipDiscount();
}

void OnlineResultLayer::onExit() {
  // Gives back the chat button that onEnter hid, so the two calls must stay paired.
  dispatchEvent(NTF_VIEW_CHAT_BUTTON_VISIBLE, true);
  removeAllEventListeners();
}

void OnlineResultLayer::onWinLoseEnd() {
  ResultLayer::onWinLoseEnd();
  teams_->addBust(true);
  // A won game round gets no level animation on the teams.
  if (!outcome_.isGameRound()) teams_->onLevelAnimation();
  slideInShowOff(0.5);
  onVipDiscount();
}

void OnlineResultLayer::showStreakAndBald() {
  const RefPtr<Node> bubble = createStreakBubble(outcome_);
  // Not every win earns a bubble; without one the mascot stands alone.
  if (!bubble) return;
  place(bubble).scale(0.9).centeredIn(mascot_, {-80, 400});
  // On a live result the bubble grows from almost nothing to its resting scale of 0.9; a reopened
  // one shows it at that size from the start.
  if (showType_ == SHOWTYPE::Live) place(bubble).scale(0.01).run(act::scaleTo(0.5, 0.9));
}

void OnlineResultLayer::addWinnings() {
  banner_->setBoneContent("text_pt",
                          createMoneyLine(outcome_, !(mode_.result == ResultView::OwnRoom && !mode_.staked)));
  banner_->moveBone("text_pt", {-18, 0});
  if (!mode_.staked) return;
  // With a floating stake the cost comes from the temporary room info, otherwise from the current
  // room.
  const int roomCost = (isDynamicRoom(mode_) ? rooms().getTempRoomInfo() : rooms().getCurrentRoomInfo()).cost;
  place(createRoomRateNode(outcome_.mine().moneyRoomCostChange, roomCost)).at(310, 420).in(content_);
}

void OnlineResultLayer::addTeams() {
  teams_ = place(create<ResultTeams>(outcome_)).in(panel_);
  for (int seat = 0; seat < SEAT_COUNT; ++seat)
    teams_->addName(seat, outcome_.item(seat).userName, nameColor(outcome_, seat));
}

void OnlineResultLayer::showExperienceInfo() {
  const DegreeBar::Fill fill{"icon/icon_result_yellow_bar.png", {25, 19}};
  DegreeBar* bar =
      place(create<DegreeBar>("积分", outcome_.mine().scoreChange, isLocalWin(), fill)).at(310, 390).in(content_);
  const std::int64_t score = models().getUserModel()->getMyDisplayedInfo().score;
  // After a rise in degree the tip waits for the medal to go.
  if (!bar->raisesDegree(score)) showGameRoundTip();

  // Without stakes the bar keeps its least width, though the caption still shows the change.
  if (!mode_.staked) return;
  if (showType_ == SHOWTYPE::Reopened) return bar->showAtOnce(score);
  bar->advanceTo(score, [this](int level) { showLevelUpAnimation(level, true, [this] { showGameRoundTip(); }); });
}

void OnlineResultLayer::showGameRoundTip() {
  // The message belongs to the live showing, so reopening the result does not send it again.
  if (outcome_.isGameRound() && !rooms().isOneByOne() && showType_ == SHOWTYPE::Live) sendGameRoundMessage();
}

void OnlineResultLayer::showOneByOneTips() {
  const ZZGAMERESULTITEM mine = outcome_.mine();
  // A player who went bust or has an escape change above zero gets no one-by-one status, nor does
  // a hand in the middle of a run.
  if (showType_ == SHOWTYPE::Reopened || outcome_.isTemporary() || mine.isBust || mine.escapeChange > 0) return;
  add(create<OneByOneStatus>(outcome_.record(), height() / 2 + 52 * device().scaleY));
}

void OnlineResultLayer::addButtons() {
  using enum LabelButtonStyle;
  // Both buttons are made for every mode, since setBtnVisible uses both pointers unchecked.
  // nextHandButtons decides which ones are offered. In an own room this one takes the middle, at
  // 310 instead of 440.
  continueButton_ = placeButton(LabelButton::createDisabledButton(YellowLNew, "继 续", 206, [] { continuePlaying(); }))
                        .at(mode_.result == ResultView::OwnRoom ? 310 : 440, 160)
                        .hidden()
                        .inMenuOf(panel_);
  changeTableButton_ =
      placeButton(LabelButton::createDisabledButton(GreenLNew, isDynamicRoom(mode_) ? "重新匹配" : "换 桌", 206,
                                                    [this] { changeTable(mode_); }))
          .at(180, 160)
          .hidden()
          .inMenuOf(panel_);
}

std::vector<Node*> OnlineResultLayer::nextHandButtons() const {
  // With an empty list, neither the animation nor the finished state is given a button to show.
  if (outcome_.isTemporary()) return {};
  if (mode_.result == ResultView::OwnRoom) return {continueButton_};
  return {continueButton_, changeTableButton_};
}

void OnlineResultLayer::addLeftEdge() {
  const float f = fitScale();
  // This centres a strip 720 units high: with a height of 720 and a scale of 0.8, its foot is at
  // 360 - 288 = 72.
  const Point corner{device().zeroXAdp, height() / 2 - 360 * f};
  Node* edge = place(group()).at(corner).scale(f).in(this);
  // Anchored by its right side at 0, the node starts wholly beyond the left edge, and
  // slideInShowOff brings it in.
  showOff_ = place(create<ShowOffNode>([this] { showOff(); })).anchor(Anchor::Right).at(0, 276).hidden().in(edge);
  if (!offersAttachedGames(mode_)) return;
  place(create<Animation>("action/zcj_shayu.json")).at(127, 95).scale(0.65).in(edge)->play("idle");
  // The button is an empty group of 184 by 172 laid over the animation, which has no touch
  // handling of its own here.
  placeButton(create<TintButton>(group({184, 172}), [] { leaveForAttachedGames(); }))
      .at(127, 151)
      .scale(0.65)
      .inMenuOf(edge);
}

void OnlineResultLayer::slideInShowOff(float seconds) {
  showOff_->setVisible(isLocalWin() && AppProtection::getInstance()->isShowShare() && !outcome_.isTemporary());
  // It comes to rest clear of the table's timed props, which stand at the left edge at about its height.
  showOff_->run(act::eased(ease::expoOut, act::moveBy(seconds, {showOff_->width() + CLEAR_OF_TIMED_PROPS, 0})));
}

void OnlineResultLayer::showOff() {
  umeng::MobClickCpp::event("share_result_showoff");
  // The controls are hidden before the screenshot is requested and return once the dispatch is
  // over; moving either call would put them in the picture or leave them hidden.
  setBtnVisible(false);
  dispatchEvent(VIEW_SCREENSHOT_SHARE,
                {.platforms = {WECHAT_FRIEND, QQ_FRIEND}, .done = NTF_GET_SHAREREWARD_MONEY, .showOff = true});
  setBtnVisible(true);
}

void OnlineResultLayer::setBtnVisible(bool visible) {
  backButton_->setVisible(visible);
  continueButton_->setVisible(visible);
  showOff_->setVisible(visible);
  // An own room offers no change of table, so the button stays hidden there even when the rest
  // come back.
  changeTableButton_->setVisible(visible && mode_.result != ResultView::OwnRoom);
  // The notice is only ever hidden here; making the buttons visible again does not bring it back.
  if (!visible) dispatchEvent(VIEW_NOTICE_SHOW, false);
  dispatchEvent(NTF_CHAT_VISIBLE, visible);
}

void OnlineResultLayer::initDetailInfo() {
  ResultDetailPage::Content content{.basePoint = rooms().getCurrentRoomInfo().base_point,
                                    .summary = panel_,
                                    .buttons = {continueButton_, changeTableButton_}};
  for (int seat = 0; seat < SEAT_COUNT; ++seat) content.names[seat] = outcome_.item(seat).userName;
  // The z of -1 puts the detail page behind the children of content_ that have the default order.
  content_->add(create<ResultDetailPage>(outcome_, std::move(content)), -1);
}

void OnlineResultLayer::onVipDiscount() {
  // The offer may be null, and then nothing is placed. Both the animated and the finished path end
  // here, so the button appears only after the result has settled.
  if (auto offer = createMembershipOffer(mode_.staked)) placeButton(offer).at(505, 418).inMenuOf(content_);
}
