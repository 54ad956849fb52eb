// The own hand's layout, marks and overlays. Picking cards is in DeckSelection.cpp.
#include "Table/Widgets/Hand/DeckLayer.h"

#include <fmt/format.h>

#include <map>

#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/TableWidgetEvents.h"
#include "Rules/Cards/CardUtil.h"
#include "Table/Widgets/Hand/OptionLayer.h"
#include "UI/Dialogs/ModalLayer.h"

using namespace engine;

namespace {

constexpr std::size_t RIVER_CARDS = 5;
/// While the hand is longer, which it is only with the bottom in it, tractors are not marked.
constexpr std::size_t FULL_HAND = 25;
constexpr float MAIN_COUNT_SIZE = 32;
constexpr char MESSAGE_STYLE[] = "txt/fnt_yellow_12.fnt";
/// In design points: how far the turn buttons reach above their row's line, and the room between them and the badge of
/// the only choice.
constexpr float TURN_BUTTON_ABOVE_ROW = 40, ONLY_CHOICE_GAP = 6;

GameModel& hand() { return *models().getGameModel(); }

template <class T>
void discard(RefPtr<T>& node) {
  if (node) node->remove();
  node.reset();
}

}  // namespace

DeckLayer::DeckLayer(const TableMode& mode)
    : mode_(mode), backLayer_(place(create<Layer>()).in(this)), container_(place(group()).scale(fitScale()).in(this)) {}

void DeckLayer::onEnter() {
  addEventListener(NTF_CARD_SELECT_START, &DeckLayer::onSelectStart);
  addEventListener(NTF_CARD_SELECT_UPDATE, &DeckLayer::onSelectUpdate);
  addEventListener(NTF_CARD_SELECT_END, &DeckLayer::onSelectEnd);

  addEventListener(NTF_CUR_SELECT_CARDS_BIGGEST, [this] { showMessage(biggestMessage_, "您选择的牌大过其他玩家"); });
  addEventListener(NTF_CLEAR_SELECT_CARDS_BIGGEST, [this] { discard(biggestMessage_); });
  addEventListener(NTF_CUR_SELECT_NOT_TRACTOR, [this] { showMessage(notTractorMessage_, "不是拖拉机!"); });
  addEventListener(NTF_CLEAR_TIP_NOT_TRACTOR, [this] { discard(notTractorMessage_); });
  addEventListener(NTF_TIP_MUST_FOLLOW, [this] {
    showMessage(mustFollowMessage_, "本轮必出，不可放下");
    scheduleOnce("hideMustFollow", 1, [] { dispatchEvent(NTF_CHANGE_TIP, {TIP_MUST_FOLLOW, false}); });
  });
  addEventListener(NTF_CLEAR_TIP_MUST_FOLLOW, [this] { discard(mustFollowMessage_); });
  drawTextsAhead();
}

// What it tells comes up in the middle of a hand, each text in a frame of its own: their glyphs are drawn ahead.
void DeckLayer::drawTextsAhead() const {
  const float scale = worldTransform().largestScale() * fitScale();
  label("", MAIN_COUNT_SIZE)->drawAhead("主牌有 0123456789 张", scale);
  styledLabel("", MESSAGE_STYLE)->drawAhead("您选择的牌大过其他玩家不是拖拉机!本轮必出，不可放下", scale);
  const CardSelectTip::Options tip;
  label("", tip.textSize)->drawAhead("请选 0123456789 张牌，已选 张底牌扣下(最多 分)", scale);
  label("", tip.numberSize)->drawAhead("0123456789", scale);
}

void DeckLayer::onExit() {
  clearAllCards();
  removeAllEventListeners();
}

void DeckLayer::refreshDeck(Seqs seqs, const Seqs& extra) {
  const bool burying = !extra.empty() && extra.size() != RIVER_CARDS;
  layout_.mode = burying ? HandLayout::Mode::Burying : HandLayout::Mode::Playing;
  if (burying) game::CardUtil::append(seqs, extra);
  // The hand dealt is laid out again, with the bottom, or the river, now to be picked from.
  createCardsHands(inDisplayOrder(seqs), true, dealt_);
  dealt_ = false;
  for (Card* card : findCards(extra)) {
    card->setBottom();
    card->obtainBottomAnimation(card->x(), card->y(), HandLayout::RISE, 1.5);
  }
  updateTractorShow();
  hand().getDeckModel()->setSelectSeqs({});
}

void DeckLayer::refreshDeal(const Seqs& seqs) {
  createCardsHands(inDisplayOrder(seqs), false, dealt_);
  dealt_ = true;
  updateTractorShow();
}

void DeckLayer::createHandDeck(const Seqs& seqs) { createCardsHands(game::CardUtil::sortedDescending(seqs), true); }

Seqs DeckLayer::inDisplayOrder(const Seqs& seqs) const {
  return game::CardUtil::getSortSeqsInSuitNColor(seqs, hand().getMainSuit());
}

void DeckLayer::createCardsHands(const Seqs& ordered, bool touchable, bool reusing) {
  // While cards are dealt, each deal lays out the cards dealt before again, and one more: those are laid anew, just
  // as they were made, rather than made again.
  std::multimap<int, RefPtr<Card>> made;
  if (reusing)
    for (const RefPtr<Card>& card : cards_) {
      // What the layout gave it is given again.
      card->clearTractorShow();
      card->setNext(nullptr);
      if (card->parent() == container_ && card->sizeType() == Card::SIZETYPE::Large && card->isAsMade())
        made.emplace(card->getSeqId(), card);
    }
  if (!made.empty()) {
    selection_.clear();
    gesture_.clear();
    cards_.clear();
    for (Node* child : std::vector(container_->children()))
      if (!std::ranges::any_of(made, [child](const auto& entry) { return entry.second.get() == child; }))
        child->remove();
    dispatchEvent(NTF_CLEAR_ALL_TIP);
    showOnlyChoiceFollow(false);
  } else {
    clearAllCards();
  }
  layout_ = HandLayout(layout_.mode, std::ssize(ordered), hand().getPokerSet() == card::kOneDeck);
  for (int index = 0; index < layout_.count; ++index) {
    const Point slot = layout_.position(index);
    Card* card = nullptr;
    if (auto kept = made.find(ordered[index]); kept != made.end()) {
      card = kept->second.get();
      made.erase(kept);
      card->setTouchable(touchable);
      card->setPosition(slot);
      // Drawn after those before it, as a card just made would be.
      card->setZ(0);
    } else {
      card = place(create<Card>(ordered[index], Card::SIZETYPE::Large, touchable)).at(slot).in(container_);
    }
    card->setTagetX(slot.x);
    card->setTagetY(slot.y);
    card->setInitY(slot.y);
    card->setDis(layout_.strip(index));
    // Within a row each card lies over the one before it.
    if (index % layout_.perRow != 0) cards_.back()->setNext(card);
    cards_.push_back(card);
  }
  for (const auto& [seq, card] : made) card->remove();
}

void DeckLayer::clearAllCards() {
  dealt_ = false;
  selection_.clear();
  gesture_.clear();
  cards_.clear();
  container_->removeChildren();
  dispatchEvent(NTF_CLEAR_ALL_TIP);
  showOnlyChoiceFollow(false);
}

/// One card for each entry, the leftmost of twins first.
void DeckLayer::setAside(const Seqs& seqs) {
  // Of two equal cards, the raised one is the one that was played.
  std::multiset<int> wanted(seqs.begin(), seqs.end());
  const auto take = [&](Card* card) {
    auto entry = wanted.find(card->getSeqId());
    if (entry == wanted.end() || !card->isVisible()) return;
    wanted.erase(entry);
    card->setVisible(false);
  };
  for (Card* card : selection_) take(card);
  for (Card* card : cards_) take(card);
}

DeckLayer::Cards DeckLayer::findCards(const Seqs& seqs) const {
  std::multiset<int> wanted(seqs.begin(), seqs.end());
  Cards found;
  for (Card* card : cards_) {
    if (auto entry = wanted.find(card->getSeqId()); entry != wanted.end()) {
      wanted.erase(entry);
      found.push_back(card);
    }
  }
  return found;
}

void DeckLayer::doAllAction() {
  for (Card* card : cards_) {
    card->stopActions();
    card->run(act::moveTo(0.1, card->getTarget()));
  }
}

void DeckLayer::clearAllAction() {
  for (Card* card : cards_) {
    card->stopActions();
    card->setPosition(card->getTarget());
  }
}

void DeckLayer::setCurSuit(CARD_SUIT suit) {
  clearAllAction();
  setCurSuitTargetPos(suit);
  updateTractorShow();
  doAllAction();
}

void DeckLayer::setCurSuitTargetPos(CARD_SUIT suit) {
  const auto inGroup = [&](const Card* each) { return card::group(each->getSeqId(), hand().getMainSuit()) == suit; };
  const int groupSize = std::ranges::count_if(cards_, inGroup);
  if (!layout_.isCrowded() || groupSize == 0 || groupSize == layout_.count) return;

  const auto [groupSpacing, otherSpacing] = layout_.spread(groupSize);
  int x = layout_.startX;
  for (Card* card : cards_) {
    const int spacing = inGroup(card) ? groupSpacing : otherSpacing;
    card->setTagetX(x);
    if (card != cards_.back()) card->setDis(spacing);
    x += spacing;
  }
}

/// A tractor is marked only where it lies whole: among the raised cards, or among the others.
void DeckLayer::updateTractorShow() {
  if (cards_.size() > FULL_HAND || hand().getMainSuit() == SUIT_NONE) return;
  Cards lowered;
  for (Card* card : cards_) {
    card->clearTractorShow();
    if (!isSelected(card)) lowered.push_back(card);
  }
  showTractorTip(selection_);
  showTractorTip(lowered);
}

void DeckLayer::showTractorTip(const Cards& cards) {
  Seqs seqs;
  for (const Card* card : cards) seqs.push_back(card->getSeqId());
  for (const ZZCARDTRACTOR& tractor : game::CardUtil::getMyTractors(seqs, hand().getMainSuit())) {
    const int lowest = std::ranges::min(tractor.pairSeqs);
    const Cards lastPair = findCards({lowest, lowest});
    const int strip = lastPair.front()->getDis();
    lastPair.back()->showTractor(strip * tractor.pairCount * 2, strip - 2);
  }
}

void DeckLayer::setBlack(bool black) {
  backLayer_->removeChildren();
  if (black) backLayer_->add(create<util::ModalLayer>(Color::Black.withAlpha(147)));
}

void DeckLayer::showMainNum(int count, Point position, Point anchor) {
  clearMainNum();
  auto text = label(fmt::format("主牌有 {} 张", count), MAIN_COUNT_SIZE, {255, 240, 0});
  mainNum_ = place(text).scale(fitScale()).anchor(anchor).at(position).in(this);
}

void DeckLayer::clearMainNum() { discard(mainNum_); }

void DeckLayer::showOnlyChoiceFollow(bool show) {
  discard(onlyChoice_);
  if (!show) return;
  // Above the row of turn buttons, where it covers neither them nor the cards of the hand.
  const float rowTop = device().scaleY * OptionLayer::TURN_ROW_Y + fitScale() * TURN_BUTTON_ABOVE_ROW;
  auto badge = sprite("game/icon_only_choice.png");
  onlyChoice_ = place(badge)
                    .scale(fitScale() * 1.2f)
                    .anchor(Anchor::Bottom)
                    .at(device().center.x, rowTop + fitScale() * ONLY_CHOICE_GAP)
                    .in(this);
}

void DeckLayer::updateSelectTip(const CardSelectTip::Options& options, Point position) {
  clearSelectTip();
  selectTip_ = place(create<CardSelectTip>(options)).anchor(Anchor::Center).scale(fitScale()).at(position).in(this);
  selectTip_->updateSelectedCount(std::ssize(selection_), game::getScore(getSelectedCards()));
}

void DeckLayer::clearSelectTip() { discard(selectTip_); }

void DeckLayer::moveSelectTip(Point position) {
  if (selectTip_) selectTip_->setPosition(position);
}

void DeckLayer::showMessage(RefPtr<Node>& slot, const char* text) {
  discard(slot);
  auto message = styledLabel(text, MESSAGE_STYLE);
  slot = place(message).scale(fitScale()).at(device().center.x, device().height * 0.52f).in(this);
}
