/*
 * Replays a recorded card hand frame by frame: OnProcessMsg passes the frame's bytes to the proxy,
 * which runs the handler registered for that id, and the handlers update the game model and the
 * hand book and dispatch the events the table listens to. Hands in the model are addressed by real
 * seat, while seats in events are turned to the viewer's side through viewOf and slotOfSeat. In
 * rollback the play handlers return the cards to the hand and rebuild the trick from earlier
 * frames, since the trick itself keeps no undo record. Some state links one frame to later ones:
 * the bottoms that burials replaced, a lead still to be shown, and whether the score break was
 * announced. OnSaveMsgResult has to run before a result is shown, because OnNTFResult reads the
 * banker and final score it stores.
 */
#include "Features/Replay/Playback/GameVideoLogic.h"

#include "Models/AppModel.h"
#include "Models/Config/ChatCatalogue.h"
#include "Models/GameModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/Social/ChatModel.h"
#include "Models/UserShowInfoModel.h"
#include "Net/Socket/Channels/Reading.h"
#include "Net/Socket/Channels/ResultBuilder.h"
#include "Net/Socket/Channels/TableEventReading.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/ReplayEvents.h"
#include "Records/Replay.h"
#include "Records/WireRanges.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleResult.h"

namespace {

/// A failed throw's accepted cards follow the attempt after this long.
constexpr float THROW_FAIL_SECONDS = 0.5f;
constexpr int NOTICE_SECONDS = 3;
constexpr int BOTTOM_POINTS = 2;  // the kind of score change that the bottom makes

CardIds idsOf(const google::protobuf::RepeatedField<int>& field) { return listOf(field); }

}  // namespace

GameVideoLogic::GameVideoLogic() { ConfigureMsgs(); }

void GameVideoLogic::ConfigureMsgs() {
  // Message is deduced from the handler's parameter, so the message class that the proxy parses
  // cannot differ from the one the handler takes.
  const auto on = [this]<class Message>(MsgId id, void (GameVideoLogic::*handler)(const Message&)) {
    proxy_.RegisterMsg<Message>(id, [this, handler](const Message& message) { (this->*handler)(message); });
  };
  using enum MsgId;
  on(NTFTableEvent, &GameVideoLogic::OnNTFTableEvent);
  on(NTFGameInit, &GameVideoLogic::OnNTFGameInit);
  on(NTFDealCards, &GameVideoLogic::OnNTFDealCards);
  on(NTFAbortion, &GameVideoLogic::OnNTFAbortion);
  on(NTFToken, &GameVideoLogic::OnNTFToken);
  on(NTFShowMain, &GameVideoLogic::OnNTFShowMain);
  on(NTFBottom, &GameVideoLogic::OnNTFBottom);
  // The using enum above brings in enumerators with the same names as the message classes and
  // hides them here, so a class has to be written with a leading :: while the bare name is the id.
  proxy_.RegisterMsg<::NTFCover>(NTFCover, [this](const ::NTFCover& m) { bury(m.user_id(), idsOf(m.card_id())); });
  on(NTFPlayCards, &GameVideoLogic::OnNTFPlayCards);
  on(NTFFollowCards, &GameVideoLogic::OnNTFFollowCards);
  on(NTFScoreChange, &GameVideoLogic::OnNTFScoreChange);
  on(NTFDigOut, &GameVideoLogic::OnNTFDigOut);
  on(NTFResult, &GameVideoLogic::OnNTFResult);
  on(NTFThrowFail, &GameVideoLogic::OnNTFThrowFail);
  proxy_.RegisterMsg<::NTFChat>(NTFChat, [this](const ::NTFChat& m) { chat(m.send_user_id(), m.chat_msg_id()); });
  proxy_.RegisterMsg<::NTFVipChat>(NTFVipChat,
                                   [this](const ::NTFVipChat& m) { chat(m.send_user_id(), m.chat_msg_id()); });
  on(NTFButtomUp, &GameVideoLogic::OnNTFButtomUp);
  // After a fry the burial is an ordinary one: the bottom came into the hand with its own frame.
  proxy_.RegisterMsg<::NTFButtomUpCover>(
      NTFButtomUpCover, [this](const ::NTFButtomUpCover& m) { bury(m.user_id(), idsOf(m.card_id())); });
  on(NTFUseProp, &GameVideoLogic::OnNTFUseProp);
  on(NTFOneByOneSchedule, &GameVideoLogic::OnOneByOneSchedule);
  on(NTFSingleLastCards, &GameVideoLogic::OnNTFSingleLastCards);
  on(NTFSingleCoverCard, &GameVideoLogic::OnNTFSingleCoverCard);
  on(NTFMain5River, &GameVideoLogic::OnNTFMain5River);
}

void GameVideoLogic::OnProcessMsg(MsgId id, std::string_view bytes) {
  // Frames taken in a burst (a step or a swipe) come before a failed throw's lead has been shown: it is shown now.
  if (throwLeadDue_) playEnd();
  proxy_.OnProcessMsg(id, bytes);
}

// Clears the flag together with the timer. If the flag alone stayed set, the next frame would
// still show the abandoned lead; if the timer stayed, it would fire into a replay that has moved
// on.
void GameVideoLogic::stop() {
  throwLeadDue_ = false;
  unTick(&GameVideoLogic::playEnd, this);
}

GameModel& GameVideoLogic::hand() const { return *models().getGameModel(); }
GameVideoModel& GameVideoLogic::video() const { return *models().getGameVideoModel(); }
bool GameVideoLogic::rollingBack() const { return video().isRollback(); }
int GameVideoLogic::seatOf(std::int64_t userId) const { return video().getRealSeatId(userOrNobody(userId)); }
ViewSeat GameVideoLogic::viewOf(int realSeat) const { return viewSeatOf(realSeat, video().getMySeatId()); }

// The seat is tested as well as the id, so a viewer who does not sit at this table matches no
// user.
bool GameVideoLogic::isViewer(std::int64_t userId) const {
  return userOrNobody(userId) == video().getMyUserId() && isSeat(seatOf(userId));
}

// What several handlers share

void GameVideoLogic::updateDealCards(int realSeat) {
  dispatchEvent(NTF_DEAL_REFRESH, {slotOfSeat(realSeat), book_.seqs(hand().getDealCards(realSeat).cardIds)});
}

void GameVideoLogic::refreshDeck(int realSeat) {
  dispatchEvent(NTF_DECK_TEST, {slotOfSeat(realSeat), hand().getHandSeqs(realSeat).seqs});
}

// Each hand is rebuilt from the seat's dealt cards, not from its present groups, under the current
// main suit. A change to the dealt cards or the main suit must therefore be made before this call.
void GameVideoLogic::regroupHands() {
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    hand().initHandDeck(seat,
                        RuleDeck::getHandDeck(hand().getMainSuit(), book_.seqs(hand().getDealCards(seat).cardIds)));
    refreshDeck(seat);
  }
}

// Adds the cards to those still held and groups the whole hand anew, so they return to their
// sorted places instead of the end. It sends no event: the caller refreshes the deck. An invalid
// seat is ignored.
void GameVideoLogic::putBack(int realSeat, const Seqs& cards) {
  if (!isSeat(realSeat)) return;
  Seqs held = hand().getHandSeqs(realSeat).seqs;
  held.insert(held.end(), cards.begin(), cards.end());
  hand().initHandDeck(realSeat, RuleDeck::getHandDeck(hand().getMainSuit(), held));
}

void GameVideoLogic::takeBack(int realSeat, const CardIds& cards) {
  putBack(realSeat, book_.seqs(cards));
  refreshDeck(realSeat);
  const int size = static_cast<int>(video().getPlayFrame().size());
  // The frame being undone sits at the current number less one: at number 12 of 40 frames, index
  // 11 is undone and the trick is built from frames before it. The min keeps a number past the end
  // on the last frame.
  layTrickBefore(std::min(video().getCurNum(), size) - 1);
}

/// The trick that the plays before the frame had built, and the one before it as the last round, from their frames.
void GameVideoLogic::layTrickBefore(int frame) {
  const std::vector<ZZPLAYFRAME> frames = video().getPlayFrame();
  const auto isLead = [&](int at) { return frames[at].play && frames[at].msgtype == MsgId::NTFPlayCards; };
  // Walks back until it has met two leads. With leads at 4 and 8 and frame 10, it finds 8, then 4,
  // and the loop below lays frames 4 to 9: one earlier trick and the current one. With a single
  // lead it starts there; with none, from stays at frame and nothing is laid.
  int from = frame;
  for (int leads = 0, at = frame - 1; at >= 0 && leads < 2; --at) {
    if (isLead(at)) {
      from = at;
      ++leads;
    }
  }
  hand().clearLastRound();
  // An empty recording gives frame -1. The max keeps the index from going negative, and the loop
  // does not run.
  for (int at = std::max(from, 0); at < frame; ++at) {
    // Frames not marked as plays are passed over here just as isLead passes over them.
    if (!frames[at].play) continue;
    const std::string& bytes = frames[at].msgcontent;
    if (frames[at].msgtype == MsgId::NTFPlayCards) {
      NTFPlayCards lead;
      // A frame that does not parse is left out, and the rest of the trick is still laid.
      if (!lead.ParsePartialFromString(bytes)) continue;
      readWithinMeanings(lead);
      // The leader is set for each lead in turn, so after the loop it is the leader of the latest
      // trick and no longer the seat whose play was undone.
      hand().setSeatFst(seatOf(lead.user_id()));
      book_.lead(idsOf(lead.valid_card_id()), seatOf(lead.user_id()), false);
    } else if (frames[at].msgtype == MsgId::NTFFollowCards) {
      NTFFollowCards follow;
      if (!follow.ParsePartialFromString(bytes)) continue;
      readWithinMeanings(follow);
      book_.follow(seatOf(follow.user_id()), PLAY_TYPE(follow.play_type()), idsOf(follow.card_id()), false);
    }
  }
  dispatchEvent(NTF_VIDEO_TRICK);
}

void GameVideoLogic::moveCards(int from, int to, const Seqs& cards) {
  // Both seats are checked before either hand changes; otherwise the cards could leave one hand
  // without arriving in the other.
  if (!isSeat(from) || !isSeat(to)) return;
  const Seqs left = game::CardUtil::getOtherSeqs(hand().getHandSeqs(from).seqs, cards);
  hand().initHandDeck(from, RuleDeck::getHandDeck(hand().getMainSuit(), left));
  putBack(to, cards);
}

void GameVideoLogic::updateScoreChange(int change, int total) {
  GameModel& game = hand();
  // The earlier points are read before the model is updated, so that the event carries both ends
  // of the change.
  ZZSCORECHANGE score{.grabbedBefore = game.getScoreGrabbed(), .throwBefore = game.getScoreThrow()};
  game.updateScoreChange(SCORE_TYPE(BOTTOM_POINTS), change, total, {});
  score.grabbedAfter = game.getScoreGrabbed();
  score.throwAfter = game.getScoreThrow();
  score.bottomAfter = game.getMultipliedEight();
  const int breakPoints = RuleResult().winningPoints();
  // The break is announced once on reaching the threshold and armed again when a total falls below
  // it. Were the threshold 80, totals of 70, 85 and 95 would announce it at 85 only.
  if (total < breakPoints) {
    scoreBreakShown_ = false;
  } else if (!scoreBreakShown_) {
    scoreBreakShown_ = true;
    dispatchEvent(NTF_SCORE_BREAK, teamOf(video().getMySeatId()) == teamOf(game.getBankerCurr()));
  }
  dispatchEvent(NTF_SCORE_CHANGE, score);
}

// Shows the accepted part of a failed throw, either when the timer fires or earlier, when the next
// frame arrives. It has to come before that frame is handled, because the leader and the current
// play are read from the model and a new lead would replace them. Stopping first keeps the timer
// from showing the lead a second time.
void GameVideoLogic::playEnd() {
  stop();
  const int leader = hand().getSeatFst();
  ZZPLAYSEQS play = hand().getCurrPlaySeqs(leader);
  play.seatId = slotOfSeat(leader);
  dispatchEvent(NTF_PLAY, play);
}

// The handlers

void GameVideoLogic::OnNTFTableEvent(const NTFTableEvent& message) {
  GameVideoModel& record = video();
  for (const TableEventItem& item : message.event_list()) {
    const std::uint64_t userId = userOrNobody(item.user_id());
    const bool viewer = userId == record.getMyUserId();
    switch (static_cast<TABLE_EVENT>(item.event_type())) {
      case TABLE_EVENT::UserInfoChange:
        // The known profile is handed in with the buffer, and the record changes only if a profile
        // comes back. The viewer's own panel is told only when the change concerns the viewer.
        if (const auto profile = userInfoOf(record.getUserInfo(userId), item.pb_buffer())) {
          record.updateUserInfo(*profile);
          if (viewer) dispatchEvent(NTF_MY_INFO_UPDATE);
        }
        break;
      case TABLE_EVENT::TableInfoShow:
        if (const auto decorations = decorationsOf(userId, item.pb_buffer())) {
          models().getUserShowInfoModel()->addUserShowInfo(userId, decorations->show);
          dispatchEvent(NTF_INFO_UPDATE, userId);
        }
        break;
      case TABLE_EVENT::GameInfoChange:
        if (const auto figures = gameInfoOf(userId, item.pb_buffer())) {
          record.updateGameInfo(*figures);
          if (viewer) dispatchEvent(NTF_MY_INFO_UPDATE);
        }
        break;
      default:
        break;
    }
  }
}

void GameVideoLogic::OnNTFGameInit(const NTFGameInit& message) {
  GameModel& game = hand();
  const int banker = message.bank_seat_id();
  const auto faceA = CARD_FACE(message.face_team_a()), faceB = CARD_FACE(message.face_team_b());
  game.clear();
  // Replaced bottoms belong to one hand. Any left over would be laid down when stepping back over
  // a burial of the new hand.
  replacedBottoms_.clear();
  game.setProcess(PROCESS::Start);
  game.setContinueNum(message.continue_num());
  scoreBreakShown_ = false;
  game.setFaces({faceA, faceB});
  game.setBankerCurr(banker);
  if (isSeat(banker)) {
    game.setBankTeam(teamOf(banker));
    dispatchEvent(NTF_BANKER, viewOf(banker));
  } else {
    game.setBankTeam(NO_TEAM);
  }
  // Team A sits on the even seats and team B on the odd ones, so banker 3 plays team B's face.
  // Without a banker yet, team A's face is used.
  game.setMainFace(isSeat(banker) && banker % 2 == 1 ? faceB : faceA);
  if (game.getContinueNum() == 1) dispatchEvent(NTF_UPDATE_RAND_MAIN_ANI, game.getMainFace());
  ZZFACES faces{faceA, faceB};
  // The event puts the viewer's team first, so the two faces change places for a viewer on an odd
  // seat. The model keeps them in team order.
  if (video().getMySeatId() % 2 == 1) std::swap(faces.faceTeamA, faces.faceTeamB);
  dispatchEvent(NTF_FACES, faces);
  // No suit is declared yet at the start of a hand, but the book already needs the main face, so
  // this follows the choice above.
  book_.update(SUIT_NONE, game.getMainFace());
}

void GameVideoLogic::OnNTFDealCards(const NTFDealCards& message) {
  const int seat = seatOf(message.user_id());
  // Stepping back over a deal runs the same path with an empty list, which clears both the dealt
  // cards and the deck on the table.
  const CardIds cards = rollingBack() ? CardIds() : idsOf(message.card_id());
  hand().updateDealCards(seat, cards);
  dispatchEvent(NTF_DECK_TEST, {slotOfSeat(seat), book_.seqs(cards)});
}

void GameVideoLogic::OnNTFAbortion(const NTFAbortion&) {
  hand().setProcess(PROCESS::Abandon);
  hand().clearForAbandon();
  for (ViewSeat seat : VIEW_SEATS) dispatchEvent(NTF_DECK_TEST, {slotOf(seat), {}});
  dispatchEvent(SHOW_VIDEO_PROCESS, {PROCESS::Abandon, NOTICE_SECONDS, 0, "流局"});
}

void GameVideoLogic::OnNTFToken(const NTFToken& message) {
  const auto& users = message.user_id();
  // A token may name several users. The viewer's seat is preferred if it is among them, then the
  // first user's, and an empty list gives no seat.
  const auto viewer = std::ranges::find_if(users, [this](std::int64_t user) { return isViewer(user); });
  const int seat = viewer != users.end() ? seatOf(*viewer) : users.empty() ? NO_SEAT : seatOf(users[0]);
  VideoProcess notice{PROCESS::None, NOTICE_SECONDS};
  switch (message.token_type()) {
    case 0:
      notice = {PROCESS::Deal, NOTICE_SECONDS, 0, "发牌"};
      break;
    case 1:
      notice.process = PROCESS::Main;
      break;
    case 2: {
      notice = {PROCESS::Cover, NOTICE_SECONDS, 0, "开始扣底"};
      // Remembered before the banker is overwritten: a banker already known, for example from the
      // hand's start, is not announced again.
      const bool hadBanker = isSeat(hand().getBankerCurr());
      hand().setBankerCurr(seat);
      hand().setBankTeam(teamOf(seat));
      if (!hadBanker) dispatchEvent(NTF_BANKER, viewOf(seat));
      break;
    }
    case 3:
      notice.process = PROCESS::BottomUp;
      break;
    case 4:
      notice = {PROCESS::BottomUpCover, NOTICE_SECONDS, 0, "开始扣底"};
      break;
    case 5:
      notice.process = PROCESS::Lead;
      break;
    case 6:
      notice.process = PROCESS::Follow;
      break;
    case 10:
      notice.process = PROCESS::River;
      break;
    case 11:
      notice.process = PROCESS::RiverBack;
      break;
    case 12:
      notice.process = PROCESS::RiverEnd;
      break;
    default:
      // An unlisted token type uses Joined as a marker. The event still goes out, with no time and
      // no text, but the model's process stays as it was.
      notice = {PROCESS::Joined, 0, 0, ""};
      break;
  }
  if (notice.process != PROCESS::Joined) hand().setProcess(notice.process);
  dispatchEvent(SHOW_VIDEO_PROCESS, notice);
}

void GameVideoLogic::OnNTFBottom(const NTFBottom& message) {
  const int seat = seatOf(message.user_id());
  const CardIds cards = idsOf(message.card_id());
  // Adding the bottom takes only the seat, so the bottom cards have to be in the model beforehand.
  // The dealt cards are announced last, once they include or have lost the bottom.
  hand().setBottomCard(cards);
  rollingBack() ? hand().deleteEight(seat, cards) : hand().addEight(seat);
  updateDealCards(seat);
  if (!rollingBack()) dispatchEvent(NTF_VIDEO_SHOW_BOTTOM_CARDS, {slotOfSeat(seat), book_.seqs(cards)});
}

// Forward, the old bottom is pushed, the buried cards leave the hand and become the new bottom.
// Backward, they return to the hand and the old bottom is popped. If Y replaced X and then Z
// replaced Y, the stack holds X, Y. Stepping back over Z restores Y and leaves X, so the bottom is
// announced as open; stepping back over Y restores X and empties the stack, so it is announced as
// closed.
void GameVideoLogic::bury(std::int64_t userId, const CardIds& cards) {
  const int seat = seatOf(userId);
  if (rollingBack()) {
    hand().setBottomCard(book_.seqs(cards));
    hand().addEight(seat);
    // The pop comes after the cards went back to the hand, since addEight works from the bottom
    // that is set at that moment.
    if (!replacedBottoms_.empty()) {
      hand().setBottomCard(replacedBottoms_.back());
      replacedBottoms_.pop_back();
    }
  } else {
    // Saved before the bottom is overwritten below; a step back has no other source for it.
    replacedBottoms_.push_back(hand().getEight());
    hand().deleteEight(seat, cards);
    hand().setBottomCard(book_.seqs(cards));
  }
  // Needed in both directions, as the burial changed the seat's dealt cards, from which the hands
  // are rebuilt.
  regroupHands();
  // Stepped back over a fry's burial, the burial before it lies open again.
  dispatchEvent(NTF_SHOW_BOTTOM_CARDS, !rollingBack() || !replacedBottoms_.empty());
  dispatchEvent(NTF_COVER_END);
}

void GameVideoLogic::OnNTFPlayCards(const NTFPlayCards& message) {
  const int seat = seatOf(message.user_id());
  hand().setSeatFst(seat);
  if (isViewer(message.user_id())) hand().clearMyOption();
  const CardIds valid = idsOf(message.valid_card_id());
  // Only the accepted cards are put back. The refused cards of a failed throw never left the hand,
  // so returning them would duplicate them.
  if (rollingBack()) return takeBack(seat, valid);
  // The book takes the lead first, so that the deck refreshed next and the play read from the
  // model both reflect it.
  book_.lead(valid, seat, true);
  refreshDeck(seat);
  if (message.invalid_card_id().empty()) {
    ZZPLAYSEQS play = hand().getCurrPlaySeqs(seat);
    play.seatId = slotOfSeat(seat);
    return dispatchEvent(NTF_PLAY, play);
  }
  // The table first sees the whole attempt: with one accepted card and three refused, four cards
  // are laid, and playEnd later replaces them with the one that counts.
  Seqs attempt = book_.seqs(valid);
  const Seqs refused = book_.seqs(idsOf(message.invalid_card_id()));
  attempt.insert(attempt.end(), refused.begin(), refused.end());
  dispatchEvent(NTF_PLAY_REPLACE, {PLAY_INVALID, PATTERN_THROW, slotOfSeat(seat), attempt, false});
  dispatchEvent(NTF_THROW_CARDS, {viewOf(seat), false});
  // The flag lets OnProcessMsg bring the lead forward if another frame comes before the timer
  // does.
  throwLeadDue_ = true;
  tickOnce(&GameVideoLogic::playEnd, this, THROW_FAIL_SECONDS);
}

void GameVideoLogic::OnNTFFollowCards(const NTFFollowCards& message) {
  const int seat = seatOf(message.user_id());
  if (isViewer(message.user_id())) hand().clearMyOption();
  const CardIds cards = idsOf(message.card_id());
  // Returns before the book takes the follow: the trick is rebuilt from the earlier frames, which
  // do not include this one.
  if (rollingBack()) return takeBack(seat, cards);
  ZZPLAYSEQS play = book_.follow(seat, PLAY_TYPE(message.play_type()), cards, true);
  refreshDeck(seat);
  play.seatId = slotOfSeat(seat);
  dispatchEvent(NTF_FOLLOW, play);
}

void GameVideoLogic::OnNTFScoreChange(const NTFScoreChange& message) {
  GameModel& game = hand();
  const auto type = SCORE_TYPE(message.score_type());
  const int change = wire::pointsOf(message.score_change());
  const int total = wire::scoreOf(message.score_total());
  if (rollingBack()) {
    // The frame holds only the change and the total after it, so the earlier total is worked out:
    // a change of 10 to a total of 45 goes back to 35, and the model is given -10 and 35. The
    // subtraction is done in 64 bits, so it cannot overflow before scoreOf takes the value.
    const int before = wire::scoreOf(std::int64_t{total} - change);
    game.updateScoreChange(type, -change, before, {});
    return dispatchEvent(NTF_VIDEO_SCORE, before);
  }
  ZZSCORECHANGE score{.grabbedBefore = game.getScoreGrabbed(), .throwBefore = game.getScoreThrow()};
  game.updateScoreChange(type, change, total, idsOf(message.card_id()));
  score.grabbedAfter = game.getScoreGrabbed();
  score.throwAfter = game.getScoreThrow();
  score.bottomAfter = game.getMultipliedEight();
  if (total < RuleResult().winningPoints()) {
    // The flag is shared with updateScoreChange, so a break announced during the tricks is not
    // announced again when the bottom is counted.
    scoreBreakShown_ = false;
  } else if (!scoreBreakShown_) {
    scoreBreakShown_ = true;
    dispatchEvent(NTF_SCORE_BREAK, teamOf(video().getMySeatId()) == teamOf(game.getBankerCurr()));
  }
  dispatchEvent(NTF_SCORE_CHANGE, score);
}

void GameVideoLogic::OnNTFDigOut(const NTFDigOut& message) {
  GameModel& game = hand();
  // The card ids are set first and then replaced, two lines down, by the book's seqs for those
  // same cards, read back through getEight.
  game.setBottomCard(idsOf(message.card_id()));
  game.updateDigOut(wire::multipleOf(message.multiple()));
  game.setBottomCard(book_.seqs(game.getEight()));
  dispatchEvent(NTF_DIGOUT, game.getMultipleDigOut());
  if (rollingBack()) {
    // The points are those before the bottom was counted, as they were when this frame came playing forward; the
    // last trick lies on the table again.
    game.updateDigOut(0);
    dispatchEvent(NTF_VIDEO_SCORE, game.getScoreGrabbed() + game.getScoreThrow());
    const int size = static_cast<int>(video().getPlayFrame().size());
    return layTrickBefore(std::min(video().getCurNum(), size) - 1);
  }
  // The change passed on is the bottom's plain points; the multiple enters only the total, through
  // scoreWithBottom.
  const int bottom = game.getScoreEight();
  updateScoreChange(bottom, wire::scoreWithBottom(std::int64_t{game.getScoreGrabbed()} + game.getScoreThrow(), bottom,
                                                  game.getMultipleDigOut()));
}

void GameVideoLogic::OnNTFResult(const NTFResult& message) {
  GameModel& game = hand();
  const GameVideoModel& record = video();
  // This is the banker found when the package was stored, not the model's current one, so the
  // result can also be shown when the hand has not been played through.
  const int banker = game.getVideoBankSeatId();
  // Decides which team's fields belong to the banker's side. For banker 3 the banker's face and
  // upgrade come from team B and the other side's from team A; without a banker, team A stands in
  // the banker's place.
  const bool bankerEven = !isSeat(banker) || banker % 2 == 0;
  ZZGAMERESULT result = resultOf(message);
  result.bankerSeat = banker;
  result.bankerLost = teamOf(banker) != message.win_team();
  result.bankerFace = CARD_FACE(bankerEven ? message.face_team_a() : message.face_team_b());
  result.otherFace = CARD_FACE(bankerEven ? message.face_team_b() : message.face_team_a());
  const ZZFACES played = game.getFaces();
  result.playedBankerFace = bankerEven ? played.faceTeamA : played.faceTeamB;
  result.playedOtherFace = bankerEven ? played.faceTeamB : played.faceTeamA;
  result.bankerUpgrade = bankerEven ? message.upgrade_team_a() : message.upgrade_team_b();
  result.otherUpgrade = bankerEven ? message.upgrade_team_b() : message.upgrade_team_a();
  result.scoreTotal = record.getFinalScore();
  for (const ResultItem& line : message.result_list()) {
    const std::uint64_t userId = userOrNobody(line.user_id());
    const int seat = record.getRealSeatId(userId);
    ZZGAMERESULTITEM item = resultItemOf(line, seat, message.win_team());
    // A streak counts as a new best only from 2 upwards and only above the recorded one: 1 against
    // 0 is no new best, 2 against 1 is, and 5 against 5 is not.
    item.newBestStreak = line.cur_win_streak() > std::max(1, record.getGameInfo(userId).win_streak);
    item.roomCostDiscount = line.roomcost_discount();
    item.moneyRoomCostChange = line.money_roomcost_chg();
    item.freeScore = wire::scoreOf(line.free_score());
    // A line of somebody who did not play, or a second one of a seat, is no line of the table.
    if (isSeat(seat)) result.items.emplace(slotOfSeat(seat), item);
  }
  // The items are keyed by turned slot, and their seat is set to match the key.
  for (auto& [slot, item] : result.items) item.seatId = slot;
  // Turned only now, because the team and parity tests above need real seats.
  result.bankerSeat = slotOfSeat(result.bankerSeat);
  result.nextBankerSeat = slotOfSeat(result.nextBankerSeat);
  // The result event carries nothing, so the result must be in the model before it is sent.
  game.setGameResult(result);
  models().getChatModel()->reset();
  if (!rollingBack()) dispatchEvent(NTF_GAME_RESULT);
}

void GameVideoLogic::OnNTFThrowFail(const NTFThrowFail& message) {
  dispatchEvent(NTF_THROWFAIL_MONEY, {viewOf(seatOf(message.from_user_id())), viewOf(seatOf(message.to_user_id())),
                                      message.ps_money(), message.mp_money()});
}

void GameVideoLogic::chat(std::int64_t userId, int phrase) {
  const std::uint64_t sender = userOrNobody(userId);
  dispatchEvent(NTF_VIDEO_PRESET_CHAT, {sender, phrase});
  // The event goes out for any phrase number, but only one found in the catalogue has a text to
  // add to the chat model.
  if (config::isValidChatText(phrase)) models().getChatModel()->chat(sender, config::getChatText(phrase));
}

void GameVideoLogic::OnNTFUseProp(const NTFUseProp& message) {
  dispatchEvent(NTF_VIDEO_EXEC_EXPRESSION,
                {userOrNobody(message.send_user_id()), userOrNobody(message.to_user_id()), message.prop_id(),
                 wire::countOf(message.prop_num()), message.super_prop()});
}

void GameVideoLogic::OnOneByOneSchedule(const NTFOneByOneSchedule& message) {
  // The two faces may come in separate messages. The beginning face is stored silently, and the
  // table is told only once an end face arrives.
  if (message.has_begin_mainface()) hand().setOneByOneBeginFace(CARD_FACE(message.begin_mainface()));
  if (!message.has_end_mainface()) return;
  hand().setOneByOneEndFace(CARD_FACE(message.end_mainface()));
  dispatchEvent(NTF_SHOW_ONEBYONE_INFO);
}

void GameVideoLogic::OnNTFSingleCoverCard(const NTFSingleCoverCard& message) {
  hand().setBottomCard(idsOf(message.cards()));
  hand().setBottomCard(book_.seqs(hand().getEight()));
}

// A stored package

int GameVideoLogic::finalScoreOf(const std::vector<ZZPLAYFRAME>& frames) {
  int total = 0;
  std::size_t last = frames.size();
  for (std::size_t i = frames.size(); i-- > 0;) {
    if (frames[i].msgtype != MsgId::NTFScoreChange) continue;
    total = wire::scoreOf(GameVideoProxy::parse<NTFScoreChange>(frames[i].msgcontent).score_total());
    last = i;
    break;
  }
  // The value last keeps when no score change exists is the size itself. Then the search starts at
  // frame 0 with a total of 0, so a hand decided by the bottom alone still gets its points.
  for (std::size_t i = last == frames.size() ? 0 : last + 1; i < frames.size(); ++i) {
    if (frames[i].msgtype != MsgId::NTFDigOut) continue;
    const auto digOut = GameVideoProxy::parse<NTFDigOut>(frames[i].msgcontent);
    return wire::scoreWithBottom(total, game::getScore(idsOf(digOut.card_id())), digOut.multiple());
  }
  return total;
}

void GameVideoLogic::OnSaveMsgResult() {
  GameVideoModel& record = video();
  const std::vector<ZZPLAYFRAME> frames = record.getPlayFrame();
  // Searched from the end, so the latest result counts if there are several. Without one, no
  // result is stored here.
  for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
    if (frame->msgtype != MsgId::NTFResult) continue;
    record.setResultVo(MsgId::NTFResult,
                       std::make_shared<const NTFResult>(GameVideoProxy::parse<NTFResult>(frame->msgcontent)));
    break;
  }
  int banker = NO_SEAT;
  // The first token of type 2 that names anybody's burial turn settles the banker, by the same
  // preference for the viewer as in OnNTFToken. Writing i + 1 < size, not i < size - 1, keeps an
  // empty recording from wrapping around.
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
    if (frames[i].msgtype != MsgId::NTFToken) continue;
    const auto token = GameVideoProxy::parse<NTFToken>(frames[i].msgcontent);
    if (token.token_type() != 2) continue;
    const auto& users = token.user_id();
    const auto viewer = std::ranges::find_if(users, [this](std::int64_t user) { return isViewer(user); });
    if (viewer != users.end() || !users.empty()) banker = seatOf(viewer != users.end() ? *viewer : users[0]);
    break;
  }
  hand().setVideoBankSeatId(banker);
  // Stored in the record first, as both the line below and OnNTFResult read it from there.
  record.setFinalScore(finalScoreOf(frames));
  hand().setTotalScore(record.getFinalScore());
}

void GameVideoLogic::OnShowMsgResult() {
  const auto result = video().getResultVo();
  // Goes through the ordinary handler, so the model is filled afresh; as with a played frame, the
  // event is sent only when not stepping back.
  if (video().getResultType() && result) OnNTFResult(*result);
}
