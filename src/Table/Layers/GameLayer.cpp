#include "Table/Layers/GameLayer.h"

#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/OfflineModel.h"
#include "Models/RemoteModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Web/Rooms.h"
#include "Table/Layers/Widgets.h"
#include "Table/Results/OfflineResultLayer.h"
#include "Table/Widgets/Menus/OfflineGameMenu.h"

namespace {

/// From the turn buttons' row to the middle of a count standing on their top.
constexpr float COUNT_OVER_TURN_BUTTONS = 68;

}  // namespace

GameLayer::GameLayer(const TableMode& mode) : TableLayer(mode) {
  // No room of the server: the cloth says what the mode says.
  roomInfo_->setRoomInfo({});
  roleBar_->enableExp(mode_.showsExperience);
  showStoredGame();
  menuLayer_->add(create<OfflineGameMenu>(mode_));
  if (mode_.guided) prepareGuide();
}

void GameLayer::showStoredGame() {
  const OfflineModel* stored = models().getOfflineModel();
  facePanel_->setFaces(stored->getDataFaces());
  if (isSeat(stored->getBankerCurr())) facePanel_->setBanker(teamOf(stored->getBankerCurr()));
}

void GameLayer::prepareGuide() {
  option_->clearStart();
  option_->clearAuto();
  listenToTouches(
      {.ended = [](const engine::Touch&) { dispatchEvent(EVT_SET_NEWUSERGUIDE_AIQUICK); }, .swallows = false});
}

void GameLayer::onEnter() {
  TableLayer::onEnter();
  playSound("music/sfx_enter_table.mp3");
  // Not NTF_DECK_TOUCH_ENABLE: a local hand locks the cards for frying and never unlocks them.
  hearHand();
  hearOpenBottom();
  addEventListener(NTF_PROCESS, &GameLayer::onProcess);
  addEventListener(NTF_TOKEN, &GameLayer::onToken);
  addEventListener(NTF_CARD_GRAY, &GameLayer::onGrayCards);
  addEventListener(NTF_MAIN_CARDS_COUNT, &GameLayer::onMainCardsCount);
  addEventListener(NTF_SCORE_EXCEEDS_LIMIT, &GameLayer::onScoreExceedsLimit);
}

void GameLayer::onGameStart() {
  TableLayer::onGameStart();
  option_->enableDealAgain(true);
  action_->clear();
  if (mode_.viewCards) option_->viewCardBtnVisible(true);
}

void GameLayer::onDealEnd() {
  TableLayer::onDealEnd();
  option_->enableViewCardBtn(true);
}

/// Hands that the player has paid to see stay open.
void GameLayer::abandonHand() {
  for (Role* role : roles_) {
    const bool open = role->getDeck()->isVisible();
    role->clear(false);
    role->getDeck()->setVisible(open);
  }
  option_->notShowMainBtnVisible(false);
}

void GameLayer::onCoverBegin(const ZZCOVERSEQS* cover) {
  TableLayer::onCoverBegin(cover);
  if (!cover) return;
  option_->updateOption(OPTION_TYPE::Cover);
  option_->enableDealAgain(false);
}

void GameLayer::onCoverEnd() {
  option_->clearOption();
  gameTip_->clear();
  TableLayer::onCoverEnd();
  option_->enableDealAgain(true);
}

void GameLayer::onProcess(const ZZPROCESS& step) {
  updateProcess(step);
  if (step.process == PROCESS::Lead) {
    for (Role* role : roles_) role->fitRemainCards();
    if (models().getRemoteModel()->getInViewCard()) option_->liftDealAgain();
  }
  option_->updateBottomUpOrder();
}

void GameLayer::onToken(const ZZTOKEN& token) {
  if (!isSeat(token.seatId)) return;
  if (token.tokenType == TOKEN_TYPE::Lead) {
    option_->updateOption(OPTION_TYPE::Lead);
  } else if (token.tokenType == TOKEN_TYPE::Follow) {
    option_->updateOption(OPTION_TYPE::Follow);
    prepareFollow();
  }
}

void GameLayer::onGrayCards(const ZZHANDSEQS& cards) {
  if (cards.seatId == OWN_SEAT) deck_->grayHandCards(cards.seqs);
}

void GameLayer::onPlay(const ZZPLAYSEQS& play) {
  TableLayer::onPlay(play);
  deck_->showOnlyChoiceFollow(false);
  option_->updateViewScoreCards();
  if (play.seatId != OWN_SEAT) return;
  option_->enableDealAgain(false);
  // A failed throw lies on the table until its smallest part is played instead: it is not in the hand meanwhile.
  if (play.playType == PLAY_INVALID) deck_->setAside(play.seqs);
}

void GameLayer::onFollow(const ZZPLAYSEQS& play) {
  showScoreScroller();
  TableLayer::onFollow(play);
  option_->clearOption();
  if (play.seatId == OWN_SEAT) option_->enableDealAgain(false);
  if (play.seatId == game_.getUserLastFollowSeat()) dispatchEvent(NTF_CLEAR_CUR_CARD);
}

void GameLayer::showScore(int change, int total) {
  if (game_.getViewLastRound()) return facePanel_->setScore(total, false);
  TableLayer::showScore(change, total);
}

void GameLayer::onResult() {
  TableLayer::onResult();
  for (const auto& [key, item] : game_.getGameResult().items) {
    action_->onResultExpChange(viewSeatNumbered(item.seatId), static_cast<int>(item.scoreChange));
  }
  updateResult(false);
}

void GameLayer::updateResult(bool reopen) {
  using enum OfflineResultLayer::SHOWTYPE;
  resultNode_->removeChildren();
  resultNode_->add(create<OfflineResultLayer>(game_.getGameResult(), reopen ? Reopened : Live));
  roleBar_->updateExp();
  option_->setBtnViewResultVisible(true);
  option_->enableViewCardBtn(false);
  option_->updateBottom();
  option_->clearStart();
  option_->clearAuto();
  option_->delayDealActionShow();
  gameTip_->clearClockAction();
  hideRemainCards();
  // The turned-up bottom and its verdict would peek out around the result's edges.
  eightBottom_->setVisible(false);
}

void GameLayer::updateResultExit() {
  TableLayer::updateResultExit();
  resultNode_->removeChildren();
  option_->updateAuto();
  eightBottom_->setVisible(true);
}

void GameLayer::showRemainCards() {
  for (Role* role : roles_) {
    if (role == roles_[OWN_SEAT]) continue;
    role->getDeck()->setVisible(true);
    role->toggleRemainCard();
  }
  if (game_.getProcess() == PROCESS::Follow) deck_->moveSelectTip(viewingTipSpot());
  // From the first lead the left seat's hand lies below its head.
  if (game_.getProcess() >= PROCESS::Lead) option_->liftDealAgain();
}

engine::Point GameLayer::followTipSpot() const {
  return models().getRemoteModel()->getInViewCard() ? viewingTipSpot() : TableLayer::followTipSpot();
}

/// From the first lead the right seat's hand on view stands below its head, where the count of cards to pick
/// usually stands; the count then goes over the play buttons, which are up whenever it is.
engine::Point GameLayer::viewingTipSpot() {
  return {device().width * 0.5f, OptionLayer::TURN_ROW_Y * device().scaleY + COUNT_OVER_TURN_BUTTONS * fitScale()};
}

void GameLayer::hideRemainCards() {
  for (Role* role : roles_) role->getDeck()->setVisible(false);
}
