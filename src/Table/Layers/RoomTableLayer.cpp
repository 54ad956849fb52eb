/*
 * Holds what tables in rooms share on top of TableLayer: the listeners, the river of trump cards,
 * the lead-suit tip, trusteeship and the result. Derived tables pick the groups of listeners they
 * need by calling the hear methods when they enter. hasPlayed_ separates the time before the first
 * play from the rest of a game; onGameStart resets it and notePlay sets it. A result goes from
 * onResult through delayResult to updateResult, at once or after the room's delay, and
 * removeResult brings the cards back.
 */
#include "Table/Layers/RoomTableLayer.h"

#include "Core/ScreenRequests.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CueEvents.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Table/Layers/Widgets.h"
#include "Table/Results/OnlineResultLayer.h"

namespace {

// Serves both as the most trumps a hand may hold to be asked for the river and as the number of
// cards to pick.
constexpr int RIVER_CARDS = 5;
/// The lead-suit tip numbers the side suits from 1.
constexpr int TRUMP_MARK = 5;
constexpr float FREE_CHARGE_SECONDS = 6.0f;
constexpr float MONEY_CHANGE_SECONDS = 1.0f;
constexpr float BOTTOM_BUTTON_SECONDS = 0.8f;

// The model hands out a result at any time; a bankerLost of -1 marks one that has not been filled.
bool holdsResult(const ZZGAMERESULT& result) { return result.bankerLost != -1; }

void closePanels() {
  dispatchEvent(NTF_CLOSE_TASKLAYER);
  dispatchEvent(VIEW_CHATLL_CLOSE);
}

void resetMenu() {
  dispatchEvent(EVT_MENUOPT_UPDATE);
  dispatchEvent(EVT_MENUOPT_RESET);
}

}  // namespace

RoomTableLayer::RoomTableLayer(const TableMode& mode) : TableLayer(mode) {
  roleBar_->enableExp(false);
  option_->enableDealAgain(false);
  option_->clearStart();
  option_->clearAuto();
}

void RoomTableLayer::hearRoom() {
  hearHand();
  addEventListener(NTF_GAME_JOIN_BEGIN, showWaiting);
  addEventListener(NTF_GAME_JOIN_FINISH, [] { playSound("music/sfx_enter_table.mp3"); });
  addEventListener(NTF_SEAT_STATUS, &RoomTableLayer::onSeatStatus);
  addEventListener(NTF_CHAT_VISIBLE, &RoomTableLayer::setChatVisible);
  addEventListener(NTF_SHOW_ONEBYONE_INFO, [this] { facePanel_->setOneByOneInfo(); });
  addEventListener(NTF_DEAL_BEGIN, [this] {
    for (Role* role : roles_) role->getDeck()->setVisible(true);
  });
  addEventListener(NTF_OPTIONS_UPDATE, &RoomTableLayer::updateOptions);
  // Only the buttons are offered again; the process that comes with the offer is not used.
  addEventListener(NTF_INVALID_OPTION, [this](const ZZOPTIONS& offer) { option_->updateOptions(offer.options); });
  addEventListener(NTF_TRUSTEESHIP_UPDATE, &RoomTableLayer::onTrusteeship);
  addEventListener(NTF_DECK_TOUCH_ENABLE, &RoomTableLayer::onDeckEnable);
  // A preview takes the full path of a play or follow. The replacing event only corrects the count
  // and the cards shown, so the effects of a first play are not repeated.
  addEventListener(NTF_PLAY_PREVIEW, &RoomTableLayer::onPlay);
  addEventListener(NTF_PLAY_REPLACE, &RoomTableLayer::onPlayReplace);
  addEventListener(NTF_FOLLOW_PREVIEW, &RoomTableLayer::onFollow);
  addEventListener(NTF_FOLLOW_REPLACE, &RoomTableLayer::onFollowReplace);
}

void RoomTableLayer::hearRuleTips() {
  addEventListener(NTF_TIP_GAME_RULE_SHOW, [this](const RuleTip& texts) { showRuleBanner(texts.rule, texts.tip); });
  addEventListener(NTF_TIP_GAME_RULE_CLEAR, &RoomTableLayer::clearRuleBanner);
}

// The banner stands where the room's stake is written under the title, which gives way to it meanwhile.
void RoomTableLayer::showRuleBanner(std::string text, std::string caption) {
  tipGameRuleLayer_->show(std::move(text), std::move(caption));
  roomInfo_->setRuleBannerShown(true);
}

void RoomTableLayer::clearRuleBanner() {
  tipGameRuleLayer_->clear();
  roomInfo_->setRuleBannerShown(false);
}

// A touch anywhere plays the follow when just one is possible, except while a player's card is
// open. Touches are not swallowed, so the widgets beneath still get them.
void RoomTableLayer::playOnlyFollowOnTouch() {
  const auto began = [this](const engine::Touch&) {
    if (game_.getOnlyFollow() && !game_.getShowUserInfo()) dispatchEvent(VIEW_OPTION, OPTION_TYPE::Follow);
    return true;
  };
  listenToTouches({.began = began, .swallows = false});
}

PKROOM RoomTableLayer::currentRoom() const { return models().getRoomModel()->getCurrentRoomInfo(); }

// The model keeps trusteeship by real seat, so the own view seat has to be translated first.
bool RoomTableLayer::inTrusteeship() const { return game_.getTrusteeShip(realSeat(ViewSeat::Self)); }

void RoomTableLayer::showStatus(std::string text) {
  statusLabel_->setText(std::move(text));
  statusLabel_->setVisible(true);
}

// Called after whatever may change the hand's height or the buttons: burying, a refreshed deck and
// trusteeship.
void RoomTableLayer::fitOptionsToHand() {
  option_->onDeckSizeChanged({device().width / fitScale(), deck_->getDeckSize().height});
}

// Entering and seats

void RoomTableLayer::onStartBegin() {
  showStatus(models().getOnlineModel()->getChangeTable() ? "正在努力换桌中..." : "正在努力配桌中...");
  showWaiting();
}

// An empty seat has user id 0 and shows no money. roleAt gives null for an invalid seat, which is
// then skipped.
void RoomTableLayer::onRoleSeat(const ZZSEAT& seat) {
  TableLayer::onRoleSeat(seat);
  if (Role* role = roleAt(seat.seatId)) role->getMoney()->setVisible(seat.userId != 0);
}

void RoomTableLayer::onSeatStatus(const ZZSEAT& seat) {
  onRoleSeat(seat);
  if (Role* role = roleAt(seat.seatId)) role->updateSeatStatus();
}

void RoomTableLayer::clearReadyState() {
  // Outside a running game, and while its result is up, the ready marks are left as they are.
  if (!game_.isPlaying() || game_.getProcess() == PROCESS::Result) return;
  for (Role* role : roles_) role->clearReadyState();
}

void RoomTableLayer::onFreeCharge() {
  scheduleOnce("delayFreeCharge", FREE_CHARGE_SECONDS, [] { dispatchEvent(EVT_GET_FREECHARGE_INFO); });
}

// Clears the last game but keeps the faces and the role bar, which changeTable takes away as well.
void RoomTableLayer::ready() {
  for (Role* role : roles_) role->clear(false);
  facePanel_->clear();
  option_->clear(true);
  clearTable();
  action_->clear();
}

// Unlike ready, it leaves the roles and the face panel alone and hides the trick's points and the
// result button.
void RoomTableLayer::restart() {
  clearTable();
  option_->clearStart();
  option_->clearAuto();
  option_->setBtnViewResultVisible(false);
  scoreScroller_->setVisible(false);
  resetMenu();
  dispatchEvent(NTF_TIP_GAME_RULE_CLEAR);
}

void RoomTableLayer::changeTable() {
  // The other players will be different ones, so the roles are reset rather than cleared and the
  // faces go too.
  for (Role* role : roles_) role->reset();
  facePanel_->clear();
  facePanel_->clearFaces();
  roleBar_->setVisible(false);
  option_->clear(true);
  option_->clearStart();
  clearTable();
  action_->clear();
  dispatchEvent(VIEW_USERINFO_CLOSE);
  roomInfo_->setRoomInfo(currentRoom());
}

// Dealing and burying

void RoomTableLayer::onGameStart() {
  roomInfo_->clearDetail();
  // Seats may have been hidden while the table waited for players.
  for (Role* role : roles_) role->setVisible(true);
  TableLayer::onGameStart();
  // The last result hid it.
  eightBottom_->setVisible(true);
  // Arms notePlay and the first-lead steps of onPlay again for this game.
  hasPlayed_ = false;
  game_.setShowShuiInfoBg(true);
  clearRuleBanner();
  dispatchEvent(VIEW_USERINFO_CLOSE);
  resetMenu();
}

void RoomTableLayer::onMainSuit(const ZZMAINSUIT& offer) {
  option_->updateOptionAboutMain(offer, !inTrusteeship());
  // A trump decided by turning up the bottom hides the button for not declaring. Otherwise it is
  // shown if the model asks for it, and if not, it stays as it was.
  if (offer.status == MAIN_BOTTOM_UP) {
    option_->notShowMainBtnVisible(false);
  } else if (game_.getNotShowMain()) {
    option_->notShowMainBtnVisible(true);
  }
}

void RoomTableLayer::onCoverBegin(const ZZCOVERSEQS* cover) {
  closePanels();
  TableLayer::onCoverBegin(cover);
  // Without a cover there are no cards for this player to bury, and the buttons keep their place.
  if (cover) fitOptionsToHand();
}

void RoomTableLayer::onCoverEnd() {
  TableLayer::onCoverEnd();
  if (game_.getPokerSet() == card::kOneDeck) eightBottom_->hideSixBottomCard();
  fitOptionsToHand();
  endDeclarations();
  option_->updateViewScoreCards();
}

void RoomTableLayer::onShowCoveredCards() {
  TableLayer::onShowCoveredCards();
  // The bottom's button is refreshed 0.8 seconds after the covered cards are shown.
  tickOnce("delayBottomMenu", BOTTOM_BUTTON_SECONDS, [this] { option_->updateBottom(); });
}

void RoomTableLayer::onDeckRefresh(const ZZHANDSEQS* hand) {
  TableLayer::onDeckRefresh(hand);
  fitOptionsToHand();
}

// The river

void RoomTableLayer::hearRiver() {
  addEventListener(NTF_UPDATE_MAIN_5_INDICATOR, [this](const RiverIndicator& mark) {
    main5RiverIndicator_->setVisible(true);
    main5RiverIndicator_->updateIndicatorBySeat(mark.seat, mark.visible);
    // The indicator is switched on for the update, then kept only if some seat still has a mark,
    // so removing the last mark hides it.
    main5RiverIndicator_->setVisible(main5RiverIndicator_->isAnyItemVisible());
  });
  addEventListener(NTF_MAIN_5_INDICATOR_CLEAR, &RoomTableLayer::onMain5IndicatorClear);
  addEventListener(NTF_MAIN_5_RIVER_CARDS_UP, &RoomTableLayer::onUpdateMain5CardsUp);
  addEventListener(NTF_MAIN_5_RIVER_GIVEN_CARDS,
                   [this] { deck_->refreshDeck(game_.getMySeqs(), game_.getMain5RiverBackCards()); });
  // Shown once: delayShowMain5RiverInfo sets the flag that is tested here. The zero delay lets the
  // table finish entering first.
  if (currentRoom().main5_river && !models().getRemoteModel()->getShowMain5RiverInfo()) {
    scheduleOnce(&RoomTableLayer::delayShowMain5RiverInfo, 0);
  }
}

void RoomTableLayer::delayShowMain5RiverInfo() {
  models().getRemoteModel()->setShowMain5RiverInfo(true);
  showRuleBanner("除打无主时，主牌≤5张可过河给同伴。", "五主过河");
}

void RoomTableLayer::askForRiverCards(const ZZPROCESS& step) {
  // A hand with 5 trumps is asked to give and one with 6 is not. Giving back depends on the seat
  // in the step instead, which must be the own one.
  const bool gives = step.process == PROCESS::River && game::getMainTotalFromSeqs(game_.getMySeqs()) <= RIVER_CARDS;
  const bool givesBack = step.process == PROCESS::RiverBack && step.seatId == ViewSeat::Self;
  if (!gives && !givesBack) return;
  const float x = givesBack ? device().center.x * device().scaleX : device().center.x;
  deck_->updateSelectTip({.kind = gives ? TIP_CARD_TIP_TYPE::River : TIP_CARD_TIP_TYPE::RiverBack,
                          .total = RIVER_CARDS,
                          .background = "common/bg_gray_blue.png",
                          .textSize = 30,
                          .numberSize = 32},
                         {x, 242 * device().scaleY});
}

// The hand is laid out anew before the cards are marked. All the proposed cards are selected, but
// only those in mainSeqs are grayed.
void RoomTableLayer::onUpdateMain5CardsUp(const ZZRIVERCARDS& cards) {
  Seqs proposed = cards.mainSeqs;
  proposed.insert(proposed.end(), cards.otherSeqs.begin(), cards.otherSeqs.end());
  deck_->refreshDeck(game_.getMySeqs());
  deck_->setSelectedCards(proposed);
  deck_->grayHandCards(cards.mainSeqs);
}

void RoomTableLayer::onMain5IndicatorClear() {
  main5RiverIndicator_->reset();
  main5RiverIndicator_->setVisible(false);
}

// Turns

void RoomTableLayer::updateProcess(const ZZPROCESS& step) {
  TableLayer::updateProcess(step);
  // Past Ready the seats are filled, so those hidden during the wait come back.
  if (step.process > PROCESS::Ready) {
    for (Role* role : roles_) role->setVisible(true);
  }
  askForRiverCards(step);
  // A new trick has no led suit yet; showLeadSuit brings the tip back with the next play.
  if (step.process == PROCESS::Lead) gameTip_->setCurPlaySuiVisible(false);
}

void RoomTableLayer::updateOptions(const ZZOPTIONS& options) {
  TableLayer::updateOptions(options);
  const ZZPROCESS& step = options.process;
  if (step.process == PROCESS::Follow && step.seatId != ViewSeat::Self) gameTip_->setCurPlaySuiVisible(true);
}

void RoomTableLayer::onClearOption() {
  TableLayer::onClearOption();
  gameTip_->clear();
  deck_->setBlack(false);
  deck_->clearSelectTip();
  deck_->clearMainNum();
}

void RoomTableLayer::onTrusteeship() {
  option_->updateTrusteeship();
  // Cards picked by hand are put back only when trusteeship begins, not when it ends.
  if (inTrusteeship()) deck_->unSelectAll();
  fitOptionsToHand();
  dispatchEvent(EVT_MENUOPT_UPDATE);
}

void RoomTableLayer::onDeckEnable(bool enable) {
  // Selected cards are put back before the lock, since the player could no longer do it
  // afterwards.
  if (!enable) deck_->unSelectAll();
  deck_->setTouchable(enable);
}

// Plays

void RoomTableLayer::onPlay(const ZZPLAYSEQS& play) {
  TableLayer::onPlay(play);
  // Must be tested before notePlay sets the flag. The river marks matter only until the first
  // play, so later leads skip this.
  if (!hasPlayed_) {
    onMain5IndicatorClear();
    option_->updateViewScoreCards();
  }
  notePlay();
  showLeadSuit(play);
}

void RoomTableLayer::onFollow(const ZZPLAYSEQS& play) {
  TableLayer::onFollow(play);
  notePlay();
}

void RoomTableLayer::onPlayReplace(const ZZPLAYSEQS& play) {
  countLead(play);
  updatePlayed(play, true);
  option_->updateLastRound();
}

void RoomTableLayer::onFollowReplace(const ZZPLAYSEQS& play) {
  countFollow(play);
  updatePlayed(play, false);
}

void RoomTableLayer::updatePlayed(const ZZPLAYSEQS& play, bool isLead) {
  TableLayer::updatePlayed(play, isLead);
  Role* role = roleAt(viewSeatNumbered(play.seatId));
  // Only a lead gets an icon for its pattern, worked out again from the cards, so a replaced lead
  // shows that of the cards that now lie there.
  if (role && isLead) role->updateCardSetDesIcon(RuleCardSet::getCardSet(play.seqs, game_.getMainSuit()));
}

void RoomTableLayer::notePlay() {
  // exchange returns the old value while setting the new one, so the events below go out once a
  // game, whichever play comes first.
  if (std::exchange(hasPlayed_, true)) return;
  dispatchEvent(EVT_MENUOPT_UPDATE);
  dispatchEvent(NTF_HIDE_SIX_BOTTOM_CARD);
}

void RoomTableLayer::showLeadSuit(const ZZPLAYSEQS& lead) {
  if (lead.seqs.empty()) return;
  const int first = lead.seqs.front();
  gameTip_->setCurPlaySuiVisible(true);
  // The first card decides for the whole lead. A trump gives 5 and a side suit its number plus
  // one, so suit 0 is shown as 1.
  gameTip_->updateCurPlaySuit(card::isTrump(first) ? TRUMP_MARK : card::suit(first) + 1);
}

// The result

void RoomTableLayer::onResult() {
  TableLayer::onResult();
  gameTip_->setCurPlaySuiVisible(false);
  // Drops a result still waiting from an earlier call, so that it cannot open after the one set up
  // here.
  unschedule(&RoomTableLayer::delayResult);
  dispatchEvent(EVT_MENUOPT_UPDATE);
  dispatchEvent(NTF_HIDE_GAME_MOREMENU);

  const int seconds = currentRoom().result_time;
  // Without a delay the result opens at once and the floating money is skipped, as there is no
  // time before it to show the change.
  if (seconds <= 0) return delayResult();
  scheduleOnce(&RoomTableLayer::delayResult, seconds);
  if (!floatsMoneyChange()) return;
  scheduleOnce("delayMoneyChange", MONEY_CHANGE_SECONDS, [this] {
    // Tested when the timer fires, not when it is set, because the result may have been reset in
    // that second.
    if (holdsResult(game_.getGameResult())) delayMoneyChange();
  });
}

void RoomTableLayer::delayMoneyChange() {
  for (const auto& [key, item] : game_.getGameResult().items) {
    if (isSeat(item.seatId)) action_->onResultMoneyChange(viewSeatNumbered(item.seatId), shownMoney(item));
  }
}

void RoomTableLayer::delayResult() {
  // Open panels and a player's card are closed first so that they do not stay open with the
  // result.
  closePanels();
  removeUserInfo();
  updateResult(false);
}

void RoomTableLayer::updateResult(bool reopen) {
  const ZZGAMERESULT result = game_.getGameResult();
  // Without a filled result nothing is touched, neither the menu nor the buttons.
  if (!holdsResult(result)) return;
  dispatchEvent(EVT_MENUOPT_RESULT);
  if (!reopen) roleBar_->updateInfo();
  option_->setBtnViewResultVisible(mode_.result != ResultView::Banner);
  option_->updateBottom();
  option_->clearStart();
  option_->clearAuto();
  showResultView(result, reopen);
  // Comes after showResultView because the tip is put over the result. Reopening an intermediate
  // result does not start the countdown again.
  if (!reopen && result.temporary == 1) addOneByOneWaitTip(result.countdown);
}

void RoomTableLayer::showResultView(const ZZGAMERESULT& result, bool reopen) {
  using enum OnlineResultLayer::SHOWTYPE;
  // The played cards and the bottom are hidden for as long as the result is up; removeResult shows
  // them again.
  showAllCard(false);
  // Reopening outranks the kind of result: an intermediate one that is opened again is shown as
  // Reopened.
  resultNode_->add(create<OnlineResultLayer>(mode_, result,
                                             reopen             ? Reopened
                                             : result.temporary ? Intermediate
                                                                : Live));
  const RemoteModel* remote = models().getRemoteModel();
  if (remote->bHaveNewUserBox() && remote->CountNewUserLeftRounds() < 1) dispatchEvent(NTF_OPEN_NEW_USER_CHEST_SCENE);
}

void RoomTableLayer::removeResult() {
  resultNode_->removeChildren();
  showAllCard(true);
}

void RoomTableLayer::showAllCard(bool visible) {
  for (Role* role : roles_) role->getCurrPlayed()->setVisible(visible);
  eightBottom_->setVisible(visible);
}
