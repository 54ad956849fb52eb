// How cards of the own hand are picked: by tapping and sliding, by a hint, or because the rules force them.
#include "Core/Preferences/MusicUtil.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Lookup.h"
#include "Models/RemoteModel.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/TableWidgetEvents.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Table/Widgets/Hand/DeckLayer.h"

using namespace engine;

namespace {

GameModel& hand() { return *models().getGameModel(); }

bool isLeading() { return hand().getSeatFst() == hand().getSeatCur(); }
bool isTurn(TOKEN_TYPE type) { return hand().getCurrentToken().tokenType == type; }
CARD_PATTERN ledPattern() { return hand().getCurrPlaySeqs(hand().getSeatFst()).pattern; }

Seqs ownCardsOfLedSuit() {
  return RuleCardSet::getSeqSameSuit(hand().getMySeqs(), hand().getSetMax().suit, hand().getMainSuit());
}

bool isAllPairs(const Seqs& seqs) {
  return !seqs.empty() && game::CardUtil::getSeqPair(seqs).size() * 2 == seqs.size();
}

/// When the follow is one card, or one of several pairs, a new pick can only be meant in place of the old.
bool newPickReplacesOld() {
  if (isLeading() || hand().isPlayCardCurRound()) return false;
  return ledPattern() == PATTERN_SINGLE ||
         (ledPattern() == PATTERN_PAIR && game::CardUtil::getSeqPair(ownCardsOfLedSuit()).size() >= 2);
}

bool mustSplitAPair() {
  return !isLeading() && ledPattern() == PATTERN_SINGLE &&
         (isAllPairs(ownCardsOfLedSuit()) || isAllPairs(hand().getMySeqs()));
}

void disable(Card* card) {
  card->setColor(Color::Grey);
  card->setTouchable(false);
}

void tellGuideOfFirstPick() {
  RemoteModel* remote = models().getRemoteModel();
  if (remote->getHasCardClickSend()) return;
  remote->setHasCardClickSend(true);
  dispatchEvent(EVT_HAS_CARD_SELECTED);
}

}  // namespace

void DeckLayer::onSelectStart(const CardTouch& touch) {
  touchStartX_ = touch.x;
  touchRow_ = static_cast<int>(touch.initY);
  onSelectUpdate(touch);
}

void DeckLayer::onSelectUpdate(const CardTouch& touch) {
  touchX_ = touch.x;
  upDateCurCards();
}

void DeckLayer::onSelectEnd(const CardTouch& touch) {
  touchX_ = touch.x;
  upDateSelectedCards();
  if (const Card* first = cardAt(touchStartX_))
    setCurSuitTargetPos(card::group(first->getSeqId(), hand().getMainSuit()));
  showSelection();
  util::MusicUtil::PlayEffectMusic("music/sfx_select_card.mp3");
  dispatchEvent(VIEW_CARD_SELECT_OVER);
  if (mode_.guided) tellGuideOfFirstPick();
}

/// A card's left edge is its own, so no point lies on two cards.
bool DeckLayer::checkIsTouch(float fromX, float toX, const Card* card) const {
  return card->getInitY() == touchRow_ && card->x() <= std::max(fromX, toX) &&
         std::min(fromX, toX) < card->x() + card->getDis();
}

Card* DeckLayer::cardAt(float x) const {
  auto found = std::ranges::find_if(cards_, [&](const Card* card) { return checkIsTouch(x, x, card); });
  return found == cards_.end() ? nullptr : found->get();
}

/// Shades the cards between where the finger came down and where it is.
void DeckLayer::upDateCurCards() {
  endGesture();
  for (Card* card : cards_) {
    if (!card->getTouchable() || card->getIsMustplayCard() || !checkIsTouch(touchStartX_, touchX_, card)) continue;
    card->setColor(Color::Grey);
    gesture_.push_back(card);
  }
}

void DeckLayer::endGesture() {
  for (Card* card : std::exchange(gesture_, {}))
    if (card->getTouchable()) card->setColor(Color::White);
}

/// A gesture raises the lowered cards that it crosses; only when it crosses none does it lower the raised ones.
void DeckLayer::upDateSelectedCards() {
  const Cards crossed = gesture_;
  endGesture();
  Cards fresh = crossed;
  std::erase_if(fresh, [this](const Card* card) { return isSelected(card) || !card->getTouchable(); });
  if (fresh.empty())
    std::erase_if(selection_, [&](Card* card) { return contains(crossed, card); });
  else
    pick(fresh);
}

void DeckLayer::pick(const Cards& cards) {
  if (newPickReplacesOld()) cancelSelected();
  for (Card* card : cards) select(card);

  const Card* tapped = cardAt(touchStartX_);
  if (tapped != cards.front() || tapped != cardAt(touchX_) || layout_.mode == HandLayout::Mode::Burying) return;
  addTractorSeqToSelecte(tapped);
  addSameSeqToSelecte(tapped);
}

/// Each tractor completes itself only once, so that the player can still lead a part of it.
void DeckLayer::addTractorSeqToSelecte(const Card* tapped) {
  if (!isLeading() || isTurn(TOKEN_TYPE::River) || isTurn(TOKEN_TYPE::RiverBack)) return;
  for (const ZZCARDTRACTOR& tractor : game::CardUtil::getMyTractors(hand().getMySeqs(), hand().getMainSuit())) {
    if (!contains(tractor.pairSeqs, tapped->getSeqId()) || contains(completedTractors_, tractor)) continue;
    const std::size_t before = selection_.size();
    for (Card* card : findCards(RuleCardSet::getSeqsFromPair(tractor.pairSeqs))) select(card);
    if (selection_.size() > before) completedTractors_.push_back(tractor);
  }
}

void DeckLayer::addSameSeqToSelecte(const Card* tapped) {
  if (mustSplitAPair()) return;
  for (Card* card : findCards({tapped->getSeqId(), tapped->getSeqId()}))
    if (card->getTouchable()) select(card);
}

bool DeckLayer::isSelected(const Card* card) const { return std::ranges::find(selection_, card) != selection_.end(); }

void DeckLayer::select(Card* card) {
  if (!isSelected(card)) selection_.push_back(card);
}

/// Forced cards stay: the player could not raise them again.
void DeckLayer::cancelSelected() {
  std::erase_if(selection_, [](const Card* card) { return !card->getIsMustplayCard(); });
}

/// Moves the cards to match the selection, and has the buttons and tips follow it.
void DeckLayer::showSelection() {
  for (Card* card : cards_) card->setTagetY(card->getInitY() + (isSelected(card) ? HandLayout::RISE : 0));
  doAllAction();
  updateTractorShow();

  const Seqs seqs = getSelectedCards();
  if (selectTip_) selectTip_->updateSelectedCount(std::ssize(seqs), game::getScore(seqs));
  hand().getDeckModel()->setSelectSeqs(seqs);
  dispatchEvent(EVT_PLAY_BTN_DISABLED);
  dispatchEvent(EVT_COVER_BTN_DISABLED);
  if (isTurn(TOKEN_TYPE::River)) dispatchEvent(EVT_MAIN_5_RIVER_BTN_DISABLE);
  if (isTurn(TOKEN_TYPE::RiverBack)) dispatchEvent(EVT_MAIN_5_YES_BTN_DISABLE);
}

Seqs DeckLayer::getSelectedCards() const {
  Seqs seqs;
  for (const Card* card : selection_) seqs.push_back(card->getSeqId());
  return seqs;
}

void DeckLayer::setSelectedCards(const Seqs& seqs) {
  cancelSelected();
  for (Card* card : findCards(seqs)) select(card);
  showSelection();
}

void DeckLayer::setMustPlayCard(const Seqs& seqs) {
  endGesture();
  for (Card* card : findCards(seqs)) {
    card->setIsMustplayCard(true);
    card->setMustPlayColor();
    select(card);
  }
  showSelection();
}

void DeckLayer::setOnlyPlayCard(const Seqs& seqs) {
  endGesture();
  selection_ = findCards(seqs);
  showSelection();
  if (seqs.empty()) return;
  for (Card* card : cards_)
    if (!isSelected(card)) disable(card);
  showOnlyChoiceFollow(true);
}

void DeckLayer::setTouchable(bool touchable) {
  for (Card* card : cards_) card->setTouchable(touchable);
}

void DeckLayer::grayHandCards(const Seqs& seqs) {
  for (Card* card : cards_)
    if (contains(seqs, card->getSeqId())) disable(card);
}

void DeckLayer::setDisabed(const Seqs& seqs) {
  grayHandCards(seqs);
  if (std::erase_if(selection_, [&](const Card* card) { return contains(seqs, card->getSeqId()); })) showSelection();
}
