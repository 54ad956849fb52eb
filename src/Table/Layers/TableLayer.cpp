/*
 * Connects a hand's notifications to the table's widgets and keeps the small steps that the
 * dealing and trick handlers share. A mode calls `hearHand` as it is entered; from then on each
 * notification runs either a handler, many of them virtual, or a short lambda that touches one
 * widget. Seats need care: the game model counts real seats while notifications carry view seats,
 * so handlers pass through `viewSeat` or `realSeat` before they ask the model. Delayed steps are
 * ticks owned by the layer, and both leaving the table and clearing it cancel them.
 */
#include "Table/Layers/TableLayer.h"

#include "Core/Preferences/MusicUtil.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/TableModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CueEvents.h"
#include "Table/Layers/Widgets.h"
#include "Table/Widgets/Tips/RoomInfoLayer.h"

TableLayer::TableLayer(const TableMode& mode) : GameCommonLayer(mode), game_(*models().getGameModel()) {}

void TableLayer::onEnter() {
  GameCommonLayer::onEnter();
  // What every hand sounds, from the table's greeting and the deal to its result, is decoded before it is first heard.
  constexpr std::string_view everyHand[] = {
      "music/sfx_enter_table.mp3", "music/sfx_dispatch.mp3",   "music/sfx_gain_level_card.wav",
      "music/sfx_select_card.mp3", "music/sfx_game_click.mp3", "music/sfx_grab.wav",
      "music/sfx_thow_fail.mp3",   "music/sfx_clock.mp3",      "music/sfx_win.mp3",
      "music/sfx_lose.mp3",
  };
  util::MusicUtil::LoadEffectsAhead(everyHand);
}

// Ticks and schedules go before the base class leaves, because their callbacks hold this layer and
// would otherwise still reach its widgets afterwards.
void TableLayer::onExit() {
  unTickAll();
  unscheduleAll();
  GameCommonLayer::onExit();
}

void TableLayer::hearHand() {
  addEventListener(NTF_GAME_START, &TableLayer::onGameStart);
  addEventListener(NTF_ROLE_SEAT, &TableLayer::onRoleSeat);
  addEventListener(NTF_FACES, [this](const ZZFACES& faces) { facePanel_->setFaces(faces); });
  addEventListener(NTF_DEAL_REFRESH, &TableLayer::onDealRefresh);
  addEventListener(NTF_DECK_TEST, &TableLayer::onDeckTest);
  addEventListener(NTF_DEAL_MYCARD, &TableLayer::onDealMyCard);
  addEventListener(NTF_DEAL_END, &TableLayer::onDealEnd);

  addEventListener(NTF_MAIN_SUIT, &TableLayer::onMainSuit);
  addEventListener(NTF_MAIN_STATUS, &TableLayer::onMainStatus);
  addEventListener(NTF_MAIN_END, [this] { option_->clearMain(); });
  addEventListener(NTF_MULTIPLE_MAIN, &TableLayer::onMultipleMain);
  addEventListener(NTF_MUlTIPLE_SHOW, &TableLayer::onShowMultipleInfo);
  addEventListener(NTF_BANKER, &TableLayer::onBanker);
  addEventListener(NTF_COVER_BEGIN, &TableLayer::onCoverBegin);
  addEventListener(NTF_COVER_END, &TableLayer::onCoverEnd);
  addEventListener(NTF_SHOW_BOTTOM_STATUS, &TableLayer::onBottomUpStatus);
  addEventListener(NTF_DECK_REFRESH, &TableLayer::onDeckRefresh);

  addEventListener(NTF_OPTIONS, &TableLayer::onOptions);
  addEventListener(NTF_CLEAR_OPTION, &TableLayer::onClearOption);
  addEventListener(NTF_PLAY, &TableLayer::onPlay);
  addEventListener(NTF_FOLLOW, &TableLayer::onFollow);
  addEventListener(NTF_CLEAR_CUR_CARD, &TableLayer::onClearCurCard);
  hearHints();

  addEventListener(NTF_SCORE_CHANGE, &TableLayer::onScoreChanged);
  addEventListener(NTF_SCORE_BREAK, [this] { roles_[OWN_SEAT]->updatePlayStatus(PLAY_INVALID, false); });
  addEventListener(NTF_DIGOUT, &TableLayer::onDigOut);
  addEventListener(NTF_GAME_RESULT, &TableLayer::onResult);
}

// `deck_` shows the own hand only, so each card hint is dropped unless it is meant for `OWN_SEAT`.
void TableLayer::hearHints() {
  addEventListener(NTF_CUE_CARD, [this](const ZZHANDSEQS& hint) {
    if (hint.seatId == OWN_SEAT) deck_->setSelectedCards(hint.seqs);
  });
  addEventListener(NTF_CUE_MUST_FOLLOW, [this](const ZZHANDSEQS& hint) {
    if (hint.seatId == OWN_SEAT) deck_->setMustPlayCard(hint.seqs);
  });
  addEventListener(NTF_CUE_ONLY_FOLLOW, [this](const ZZHANDSEQS& hint) {
    if (hint.seatId == OWN_SEAT) deck_->setOnlyPlayCard(hint.seqs);
  });
  addEventListener(NTF_CUE_DISABLED, [this](const ZZHANDSEQS& hint) {
    if (hint.seatId == OWN_SEAT) deck_->setDisabed(hint.seqs);
  });
  // Only the own seat's failed throw brings up a tip; a throw that succeeds changes nothing here.
  addEventListener(NTF_THROW_CARDS, [this](const ZZTHROWCARDS& thrown) {
    if (thrown.seatId == ViewSeat::Self && !thrown.success) gameTip_->updateThrowFail();
  });
  addEventListener(NTF_PATTERN_UNKNOWN, [this](ViewSeat seat) {
    if (seat == ViewSeat::Self) gameTip_->updatePatternUnknown();
  });
}

void TableLayer::hearOpenBottom() {
  addEventListener(NTF_SHOW_SIX_BOTTOM_CARD, &TableLayer::onShowSixCards);
  addEventListener(NTF_SHOW_SIX_COVER_CARD, &TableLayer::onShowCoveredCards);
}

// Virtual together with `realSeat`: a layer that seats players differently has to override both so
// that they still agree.
ViewSeat TableLayer::viewSeat(int realSeat) const { return models().getTableModel()->getTopoSeat(realSeat); }

int TableLayer::realSeat(ViewSeat viewSeat) const { return models().getTableModel()->getRealSeat(viewSeat); }

Seqs TableLayer::getSelectedCards() const { return deck_->getSelectedCards(); }

void TableLayer::updateEight() { eightBottom_->toggleEight(game_.getEight(), game_.getScoreEight()); }

void TableLayer::updateGrabCards() { grabScoreCards_->toggleScore(game_.getGrabCard(), game_.getTotalScore()); }

// Walks the view seats but asks the model by real seat. The flag for a play of at least
// `PLAY_BIGGER` uses the same threshold by which `updatePlayed` marks the play holding the trick.
void TableLayer::updateLastRound() {
  for (ViewSeat seat : VIEW_SEATS) {
    const ZZPLAYSEQS play = game_.getLastPlaySeqs(realSeat(seat));
    roleAt(seat)->toggleLastPlayed(play.seqs, play.playType >= PLAY_BIGGER, play.isFirst);
  }
}

void TableLayer::updateResultExit() { option_->updateResult(); }

// An empty name plays nothing, so a caller can pass on the outcome of a lookup unchecked, as
// `updateSoundEffect` does.
void TableLayer::playSound(std::string_view file) {
  if (!file.empty()) util::MusicUtil::PlayEffectMusic(file);
}

// Also takes back what `onCoverBegin` sets up (black deck, pick tip, burial tip, trump count), so
// a hand that stops during the burial leaves none of it to the next.
void TableLayer::clearTable() {
  // The ticks all belong to the hand that is being cleared away.
  unTickAll();
  eightBottom_->onStart();
  emptyHand();
  deck_->setVisible(true);
  deck_->setBlack(false);
  deck_->clearSelectTip();
  roomInfo_->setBurialTipShown(false);
  deck_->clearMainNum();
  deck_->showOnlyChoiceFollow(false);
  resultNode_->removeChildren();
  gameTip_->clear();
  gameTip_->setClockVisible(true);
}

void TableLayer::emptyHand() { deck_->refreshDeck({}); }

// Removes the cards but leaves each set's visibility alone; `onPlay` and `onBanker` set that
// themselves.
void TableLayer::clearPlayedCards() {
  for (Role* role : roles_) role->getCurrPlayed()->clear();
}

// May run twice for one notification: on the own `Cover` turn both `updateProcess` and
// `updateOptions` call it, so it has to stay harmless when repeated.
void TableLayer::endDeclarations() {
  for (Role* role : roles_) {
    role->setMainStatus(MAIN_NONE);
    role->updateMainStatusEnd();
  }
}
