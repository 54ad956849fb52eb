/*
 * Turns the room's table into a stage for a recorded hand, seen from the recorded player's seat.
 * Entering registers the listeners and then asks for the start; from there the hand's events reach
 * the handlers, many of which clear away what a replay may have left before the base class acts.
 * Steps back are shown in two ways: layTrick rebuilds a trick from game_, while onVideoStep
 * restores the cards noted in declaredAt_ before the first lead. The result page follows the end
 * of the hand after a delay and is removed again by onVideoClear.
 */
#include "Features/Replay/Table/VideoGameLayer.h"

#include <fmt/format.h>

#include "Core/Registry.h"
#include "Core/View/WindowUtil.h"
#include "Features/Replay/Result/VideoResultLayer.h"
#include "Features/Replay/Table/VideoControls.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/ReplayEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Table/Layers/Widgets.h"
#include "Table/Widgets/Menus/OnlineGameMenu.h"

using namespace engine;

namespace {

constexpr float MONEY_CHANGE_SECONDS = 1.0f, RESULT_SECONDS = 2.0f;
constexpr Size MULTIPLE_GROUND{140, 43};
/// From the multiple's centre down to the led suit's.
constexpr float LEAD_SUIT_BELOW_MULTIPLE = 50;

GameVideoModel& video() { return *models().getGameVideoModel(); }

// A bankerLost of -1 stands for a hand that has no result yet, so neither the money change nor the
// result page may be shown.
bool holdsResult(const ZZGAMERESULT& result) { return result.bankerLost != -1; }

}  // namespace

VideoGameLayer::VideoGameLayer(const TableMode& mode) : RoomTableLayer(mode) {
  const auto& screen = device();
  topBar_->setVisible(false);
  bottomCardsPanel_ = place(create<VideoBottomCards>())
                          .scale(fitScale())
                          .anchor(Anchor::Center)
                          .at(screen.deviceWAdp - 126 * fitScale(), 158 * fitScale())
                          .in(this);
  // Another player's replay gets no copy button.
  optionPanel_ = place(create<VideoOptionLayer>(!video().getOtherVideo())).in(this);
  option_->clearStart();
  option_->clearAuto();
  deck_->setVisible(false);
  roleBar_->enableExp(false);
  roleBar_->start();
  setChatVisible(true);
  gameTip_->setVisible(true);
  roomInfo_->setVisible(true);
  roomInfo_->updateVideoRoomInfo(video().getCurPlayBack().roominfo);
  for (Role* role : roles_) {
    role->setVisible(true);
    role->start();
    role->getDeck()->setVisible(true);
    role->getCurrPlayed()->setVisible(true);
  }
  // Its Back key leaves the replay.
  menuLayer_->add(create<OnlineGameMenu>(mode_));
  menuLayer_->setVisible(false);

  // In the player's own replay the copy button lies 45 below the mark, so the multiple moves down
  // to 90; otherwise it takes that place at 45.
  const float below = (video().getOtherVideo() ? 45 : 90) * fitScale();
  const Point spot(screen.deviceWAdp - 20 * screen.scaleXAdp - 73 * fitScale(),
                   screen.height - 30 * screen.scaleY - below);
  place(nineSlice("common/bg_nick_rect_gray.png", MULTIPLE_GROUND)).at(spot).scale(fitScale()).in(this);
  multipleLabel_ = place(label("倍数：x1", 24)).at(spot).scale(fitScale()).in(this);
  // The led suit goes under the multiple: where a live table shows it, the right player's open hand lies.
  gameTip_->setLeadSuitPlace({spot.x, spot.y - LEAD_SUIT_BELOW_MULTIPLE * fitScale()});
}

void VideoGameLayer::onEnter() {
  RoomTableLayer::onEnter();
  hearRoom();
  hearOpenBottom();
  hearRiver();
  addEventListener(NTF_MAIN_CARDS_COUNT, &VideoGameLayer::onMainCardsCount);
  addEventListener(NTF_SCORE_EXCEEDS_LIMIT, &VideoGameLayer::onScoreExceedsLimit);
  addEventListener(NTF_FREE_CHARGE, &VideoGameLayer::onFreeCharge);
  addEventListener(NTF_SHOW_BOTTOM_CARDS, &VideoGameLayer::onShowBottomCards);
  addEventListener(SHOW_VIDEO_PROCESS, &VideoGameLayer::onVideoProcess);
  addEventListener(NTF_VIDEO_SCORE, [this](int points) { facePanel_->setScore(points, false); });
  addEventListener(NTF_VIDEO_SHOW_BOTTOM_CARDS, &VideoGameLayer::markBottomCards);
  addEventListener(NTF_VIDEO_TRICK, &VideoGameLayer::layTrick);
  addEventListener(UPDATE_VIDEO_TIMES, &VideoGameLayer::onVideoStep);
  // The start waits for the scheduler, with no added delay, so that the listeners above are in
  // place before the first events of the replay.
  scheduleOnce("startGame", 0, [] { dispatchEvent(EVT_PROCESS_START); });
}

// Seats are turned by the recorded player's seat, so that player sits at the near side even when
// someone else watches.
ViewSeat VideoGameLayer::viewSeat(int realSeat) const { return viewSeatOf(realSeat, video().getMySeatId()); }

int VideoGameLayer::realSeat(ViewSeat viewSeat) const { return realSeatOf(viewSeat, video().getMySeatId()); }

PKROOM VideoGameLayer::currentRoom() const { return video().getCurPlayBack().roominfo.tableRoom(); }

void VideoGameLayer::onGameStart() {
  RoomTableLayer::onGameStart();
  // A hand played again begins with no suit led.
  gameTip_->setCurPlaySuiVisible(false);
  deck_->setVisible(false);
  bottomCardsPanel_->clear();
}

// Undoes what showResultView did, removing the page and showing the hands again, because a replay
// can step back from its result into the play.
void VideoGameLayer::onVideoClear() {
  eightBottom_->clear();
  resultNode_->removeChildren();
  showAllCard(true);
  main5RiverIndicator_->setVisible(false);
}

void VideoGameLayer::onPlay(const ZZPLAYSEQS& play) {
  onVideoClear();
  RoomTableLayer::onPlay(play);
}

void VideoGameLayer::onFollow(const ZZPLAYSEQS& play) {
  onVideoClear();
  RoomTableLayer::onFollow(play);
}

void VideoGameLayer::onDigOut(int multiple) {
  // Stepped back over, the bottom is not laid open; the step lays out the last trick again.
  if (video().isRollback()) return;
  // The last trick goes as the bottom is laid open, as at a live table, so that the verdict beside it stays clear.
  stopClearCurCard();
  clearPlayedCards();
  RoomTableLayer::onDigOut(multiple);
}

void VideoGameLayer::onMultipleMain(int multiple) {
  RoomTableLayer::onMultipleMain(multiple);
  multipleLabel_->setText(fmt::format("倍数：x{}", multiple));
}

void VideoGameLayer::showTrumping(const ZZPLAYSEQS& play) {
  // The recorded hand names no seat to play next: the trick's holder before the ruff is the one beaten.
  if (Role* role = roleAt(viewSeatNumbered(play.seatId))) role->updatePlayStatus(play.playType, false);
  // At the first play of a trick there may be no earlier holder; the seat is checked before it is
  // turned into a view seat.
  const int beaten = game_.getPreSeatMax();
  if (Role* role = isSeat(beaten) ? roleAt(viewSeat(beaten)) : nullptr) role->updatePlayStatus(play.playType, true);
}

void VideoGameLayer::onVideoProcess(const VideoProcess& notice) {
  if (notice.text.empty()) return;
  dispatchEvent(NTF_TIP_COMMON, {notice.text, device().width / 2, 0.68f * device().height, 3.0f});
}

void VideoGameLayer::onShowBottomCards(bool shown) {
  shown ? bottomCardsPanel_->updateCards(game_.getEight()) : bottomCardsPanel_->clear();
}

void VideoGameLayer::markBottomCards(const ZZHANDSEQS& received) {
  Role* role = roleAt(viewSeatNumbered(received.seatId));
  if (!role) return;
  // Works on a copy and strikes out each id once it is used, so equal ids mark as many cards as
  // were received. With {7, 7} two cards of id 7 are marked and a third is left alone.
  std::vector<int> marks = received.seqs;
  for (const RefPtr<Card>& card : role->getDeck()->getCards()) {
    const auto found = std::ranges::find(marks, card->getSeqId());
    if (found == marks.end()) continue;
    marks.erase(found);
    card->setBottom();
  }
}

// Lays out the current trick from the state in game_ alone, whatever lay on the table before. The
// pending clearing is stopped first, or it would sweep away the cards laid out here.
void VideoGameLayer::layTrick() {
  stopClearCurCard();
  clearPlayedCards();
  onVideoClear();
  bool led = false;
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const ZZPLAYSEQS play = game_.getCurrPlaySeqs(seat);
    Role* role = roleAt(viewSeat(seat));
    if (!role || play.seqs.empty()) continue;
    led = true;
    CardSet* played = role->getCurrPlayed();
    // While the last round is being viewed, the current trick is filled in but kept hidden.
    played->setVisible(!game_.getViewLastRound());
    played->updateSeqs(play.seqs, true, game::GameConfig::get().posCardSetOffsets[slotOf(viewSeat(seat))].y);
    if (seat == game_.getSeatFst()) played->showCardsNum();
  }
  // The holder may be named before any of its cards lie in this trick; then there is nothing to
  // mark as the highest.
  if (isSeat(game_.getSeatMax()) && !game_.getCurrPlaySeqs(game_.getSeatMax()).seqs.empty())
    updateBig(slotOf(viewSeat(game_.getSeatMax())));
  // Before the first lead the declarer's cards lie there.
  Role* declarer = isSeat(game_.getSeatMain()) ? roleAt(viewSeat(game_.getSeatMain())) : nullptr;
  if (declarer && !led && !game_.hasLastRound()) declarer->getCurrPlayed()->updateSeqs(game_.getMainCardIds());
  option_->updateLastRound();
  // Stepped back, the led suit is the one of the trick laid out again.
  const ZZPLAYSEQS lead = isSeat(game_.getSeatFst()) ? game_.getCurrPlaySeqs(game_.getSeatFst()) : ZZPLAYSEQS{};
  if (lead.seqs.empty())
    gameTip_->setCurPlaySuiVisible(false);
  else
    showLeadSuit(lead);
}

// Tells whether a card was led in the same hand among the frames before `step`, searching
// backwards. For step 10 it looks at frames 9 down to 0: a play at frame 6 gives true, unless a
// game start at frame 7 is met first. A step beyond the record begins at its last frame.
bool VideoGameLayer::ledBefore(int step) const {
  const std::vector<ZZPLAYFRAME>& frames = video().getPlayFrame();
  for (int at = std::min(step, static_cast<int>(frames.size())) - 1; at >= 0; --at) {
    if (frames[at].msgtype == MsgId::NTFGameInit) return false;
    if (frames[at].play && frames[at].msgtype == MsgId::NTFPlayCards) return true;
  }
  return false;
}

void VideoGameLayer::onVideoStep(const VideoSteps& steps) {
  // Played forward, the count names the frame about to come: the table stands as it did at the step before it.
  const int step = video().isRollback() ? steps.curnum : steps.curnum - 1;
  // A forward count of 0 gives -1 and is left out. Once a card has been led, layTrick takes care
  // of the table and notes are neither made nor used.
  if (step < 0 || ledBefore(step)) return;
  // Before the first lead no suit has been led.
  if (video().isRollback()) gameTip_->setCurPlaySuiVisible(false);
  if (!video().isRollback()) {
    auto& rows = declaredAt_[step];
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
      // A step played again replaces its earlier note and does not add to it.
      rows[seat].clear();
      // A record whose frames leave the player on no seat has no table to note.
      const Role* role = roleAt(viewSeat(seat));
      if (!role) continue;
      const CardSet* played = role->getCurrPlayed();
      // Hidden cards leave the row empty, so a step back shows none for that seat.
      if (!played->isVisible()) continue;
      for (const RefPtr<Card>& card : played->getCards()) rows[seat].push_back(card->getSeqId());
    }
    return;
  }
  const auto noted = declaredAt_.find(step);
  // A step without a note leaves the table as it stands.
  if (noted == declaredAt_.end()) return;
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    Role* role = roleAt(viewSeat(seat));
    if (!role) continue;
    CardSet* played = role->getCurrPlayed();
    // Cleared even where the note is empty, so that cards declared after this step do not stay on
    // the table.
    played->clear();
    played->setVisible(true);
    if (!noted->second[seat].empty()) played->updateSeqs(noted->second[seat]);
  }
}

void VideoGameLayer::onResult() {
  // Calls TableLayer's handler directly, past anything that RoomTableLayer would add.
  TableLayer::onResult();
  // If the end is reached again while a result page is still pending, the wait starts over.
  unschedule("delayResult");
  dispatchEvent(EVT_MENUOPT_UPDATE);
  const RoomRow* row = registry().room(roomTypeOf(video().getCurPlayBack().roominfo));
  // Rooms that show only the outcome skip the money change, which otherwise runs one second before
  // the result page.
  if (!row || !row->replayOutcomeOnly) {
    scheduleOnce("delayMoneyChange", MONEY_CHANGE_SECONDS, [this] {
      // The result is read when the timer fires, not when it is set, since the replay may have
      // moved on in between.
      if (holdsResult(game_.getGameResult())) delayMoneyChange();
    });
  }
  scheduleOnce("delayResult", RESULT_SECONDS, [this] {
    dispatchEvent(NTF_CLOSE_TASKLAYER);
    dispatchEvent(VIEW_CHATLL_CLOSE);
    removeUserInfo();
    updateResult(false);
  });
}

void VideoGameLayer::updateResult(bool reopen) {
  const ZZGAMERESULT result = game_.getGameResult();
  // This also guards the delayed call: with no result at that moment, no page opens.
  if (!holdsResult(result)) return;
  option_->setBtnViewResultVisible(true);
  option_->updateBottom();
  option_->clearStart();
  option_->clearAuto();
  showResultView(result, reopen);
}

// Replaces any page already open, so opening the result twice leaves one. The hands are hidden
// until onVideoClear brings them back.
void VideoGameLayer::showResultView(const ZZGAMERESULT& result, bool) {
  resultNode_->removeChildren();
  showAllCard(false);
  resultNode_->add(create<VideoResultLayer>(result));
  const RemoteModel* remote = models().getRemoteModel();
  // The chest opens only for a player who has the box and no rounds left on it: 0 left opens it, 1
  // does not.
  if (remote->bHaveNewUserBox() && remote->CountNewUserLeftRounds() < 1) dispatchEvent(NTF_OPEN_NEW_USER_CHEST_SCENE);
}

// Returns the table to its state before the first frame. Every role is made visible and emptied,
// and the parts that a replay keeps hidden or blank are reset after the base class has run its own
// restart.
void VideoGameLayer::restart() {
  for (Role* role : roles_) {
    role->setVisible(true);
    role->start();
    role->getCurrPlayed()->clear();
    role->getCurrPlayed()->setVisible(true);
    role->getDeck()->setVisible(true);
  }
  facePanel_->clear();
  facePanel_->clearFaces();
  RoomTableLayer::restart();
  gameTip_->setCurPlaySuiVisible(false);
  deck_->setVisible(false);
  bottomCardsPanel_->clear();
  // Otherwise the multiple of the previous run would stand until the next onMultipleMain.
  multipleLabel_->setText("倍数：x1");
}
