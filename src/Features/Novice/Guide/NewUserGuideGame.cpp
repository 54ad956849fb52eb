/*
 * Plays the guide's hand from fixed scripts: two deals, the burial of eight cards and six tricks.
 * Control runs on events: a method shows a dialog or the pointing finger, listens for the event
 * that continues the lesson and returns, and the controller sends that event on a tap or a first
 * touch. Within a trick, play opens the lead and follow passes from seat to seat, with timers
 * moving the scripted seats and EVT_PLAY or EVT_FOLLOW the player. The moves themselves go through
 * steps_, while trick_ picks the cards that count at each moment. start has to be called once the
 * object is made, and destory before it is let go.
 */
#include "Features/Novice/Guide/NewUserGuideGame.h"

#include <algorithm>

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Game/Offline/OfflineSeats.h"
#include "Models/AppModel.h"
#include "Models/Config/ComputerPlayers.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/CueEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TableWidgetEvents.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleSeq.h"
#include "Rules/Cards/RuleShuffle.h"

namespace {

constexpr int WINNING_POINTS = 80;
// Per seat over both deals, which is also what the six tricks use up: 4 + 6 + 2 + 8 + 1 + 4 cards.
constexpr int ALL_CARDS = 25;
constexpr float DEAL_INTERVAL = 0.2f;
constexpr float LAST_CALL_SECONDS = 2.0f;
constexpr float BANKER_SECONDS = 1.4f;
constexpr float SCRIPTED_SECONDS = 1.0f;
constexpr int SECOND_DEAL_CLOCK = 3;
// These clocks do not time the scripted seats: a seat moves after SCRIPTED_SECONDS, so after 1
// second and not after 20 or 12.
constexpr int SCRIPTED_LEAD_CLOCK = 20;
constexpr int SCRIPTED_FOLLOW_CLOCK = 12;
constexpr int REPORT_GUIDE_DEALT = 1500;
constexpr int BANKER = LOCAL_SEAT;

/// Cards written as a suit letter (S, H, C, D) and a face (2 to 10, J, Q, K, A); "jk" and "JK" are the jokers.
CardIds cards(std::string_view text) {
  // The order of both tables must match CARD_FACE and CARD_SUIT, because a position in them is
  // cast straight to the enum. "HQ" gives suit 2 and face 10.
  static constexpr std::string_view FACES[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  static constexpr std::string_view SUITS = "DCHS";
  CardIds ids;
  while (!text.empty()) {
    // find gives npos for the last word, so the end is capped at the text's size; the same cap
    // below keeps remove_prefix within the text. Words are parted by exactly one space.
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (word == "jk" || word == "JK") {
      ids.push_back(word == "jk" ? CARD_SMALL_JOKER : CARD_BIG_JOKER);
      continue;
    }
    const auto face = std::ranges::find(FACES, word.substr(1));
    ids.push_back(card::makeId(static_cast<CARD_SUIT>(SUITS.find(word[0])), static_cast<CARD_FACE>(face - FACES)));
  }
  return ids;
}

/// The player's cards: the burial, then the six tricks.
constexpr std::string_view PLAYER_STEPS[] = {"S9 S3 C10 C8 C4 D7 D3 D3", "SJ SJ SQ SQ", "H7 H7 H8 H8 H9 H9", "CQ CQ",
                                             "HA HQ C6 C6 D9 D9 D8 D8",  "H2",          "jk jk HK HK"};

/// The six tricks of seats 1, 2 and 3.
constexpr std::string_view SCRIPTED_TRICKS[3][NewUserGuideGame::TRICKS] = {
    {"S10 S10 S6 S6", "HQ H6 H5 H4 D2 D2", "C7 C7", "DA DA D7 D6 C8 C9 S4 S4", "C5", "H2 H3 C2 C5"},
    {"SK SK S8 S8", "HJ HJ H10 H10 S2 S2", "CJ CJ", "SA S9 S3 D4 D4 D5 D5 D6", "C4", "H6 H3 C3 C3"},
    {"S7 S7 S5 S5", "HA H5 H4 JK JK C2", "CK CK", "D10 D10 DJ DJ DQ DQ DK DK", "SA", "CA CA C10 C9"},
};

// Takes copies to sort, so the order in which cards were picked does not matter, but their number
// does: two of a card never equal one.
bool sameCards(Seqs a, Seqs b) {
  std::ranges::sort(a);
  std::ranges::sort(b);
  return a == b;
}

void send(Event<ZZHANDSEQS> event, const Seqs& seqs) { dispatchEvent(event, {LOCAL_SEAT, seqs}); }

}  // namespace

NewUserGuideGame::NewUserGuideGame() : game_(*models().getGameModel()), steps_(WINNING_POINTS) {
  game_.setPokerSet(card::kTwoDecks);
  // The partner is the player whose card the guide shows.
  OfflineSeats::updateSeats(NICKNAMES, {{partnerSeat(LOCAL_SEAT), config::getGuidePartnerFigures()}});
  // The controller answers by zeroing its counts of taps and raises, so the first tap sends
  // EVT_START_GUIDANCE and the first raise belongs to the burial.
  dispatchEvent(EVT_UPDATE_PARAMETERS);
}

void NewUserGuideGame::start() {
  unTickAll();
  steps_.begin({}, FACE_2);
  game_.setBankerCurr(BANKER);
  game_.setBankTeam(teamOf(BANKER));
  // Nothing is dealt yet: the first dialog stays until a tap brings EVT_START_GUIDANCE.
  dispatchEvent(EVT_ADD_NEW_USER_GUIDE_LAYER);
  addEventListener(EVT_START_GUIDANCE, &NewUserGuideGame::onBeforeDeal);
  addEventListener(EVT_SET_NEWUSERGUIDE_AIQUICK, &NewUserGuideGame::setAiPlayFollowQuick);
}

void NewUserGuideGame::destory() {
  // Timers and listeners go before the seats are cleared, so no delayed move or late tap carries
  // on a hand that was left.
  unTickAll();
  removeAllEventListeners();
  OfflineSeats::clearSeats();
}

// Dealing and declaring

void NewUserGuideGame::onBeforeDeal() {
  removeEventListener(EVT_START_GUIDANCE);
  dispatchEvent(EVT_DELETE_NEW_USER_GUIDE_LAYER);
  reportAction(REPORT_GUIDE_DEALT);
  deal();
}

void NewUserGuideGame::deal() {
  unTick(&NewUserGuideGame::updateDeal, this);
  game_.setProcess(PROCESS::Deal);
  CardIds ids = RuleShuffle::getNewUserGuideFirstCardIds();
  game_.setBottomCard(RuleDeal::getBottomCard(ids, card::kTwoDecks));
  hands_ = RuleDeal::getCardIds(ids);
  // The first hand's size stands for all seats, so the scripted hands must be equally long.
  cardsPerSeat_ = hands_.front().size();
  aboutMain();
}

// Shared by both deals: each starts its rounds from 0 and deals one every DEAL_INTERVAL.
void NewUserGuideGame::aboutMain() {
  steps_.openDeclaring();
  addEventListener(EVT_GRAB_MAIN, &NewUserGuideGame::onGrabMain);
  dealt_ = 0;
  tick(&NewUserGuideGame::updateDeal, this, DEAL_INTERVAL);
}

void NewUserGuideGame::updateDeal() {
  // Rounds count from 0, and the check follows the increment, so the tick that deals the last
  // round also ends the deal.
  steps_.dealRound(hands_, dealt_++);
  if (dealt_ >= cardsPerSeat_) endDeal();
}

// Runs at the end of both deals. The first time it shows the finger and waits for
// EVT_DEAL_CONTINUE; the second time the total reaches ALL_CARDS and mainEnd is scheduled. The two
// scripted deals must therefore add up to exactly 25 cards per seat, or the hand stops here.
void NewUserGuideGame::endDeal() {
  unTick(&NewUserGuideGame::updateDeal, this);
  models().getRemoteModel()->setClickGrabMain(true);
  if (++dealEnds_ == 1) {
    dispatchEvent(EVT_ADD_NEW_USER_DESCRIPTION);
    addEventListener(EVT_DEAL_CONTINUE, &NewUserGuideGame::secondDeal);
  }
  totalDealt_ += cardsPerSeat_;
  if (totalDealt_ == ALL_CARDS) tickOnce(&NewUserGuideGame::mainEnd, this, LAST_CALL_SECONDS);
}

void NewUserGuideGame::onGrabMain(const ZZMAINSTATUS& declaration) {
  if (isSeat(declaration.seatId)) steps_.declare(declaration.seatId, declaration.suit);
}

/// The script holds one declaration, so the second deal comes once, whatever is pressed afterwards.
void NewUserGuideGame::secondDeal() {
  removeEventListener(EVT_DEAL_CONTINUE);
  // Runs while the second deal is under way, as aboutMain starts that below without waiting. The
  // banker is fixed by the script and does not depend on who declared.
  tickOnce("banker", BANKER_SECONDS, [this] { steps_.seatBanker(BANKER); });
  dispatchEvent(EVT_DELETE_NEW_USER_DESCRIPTION);
  unTick(&NewUserGuideGame::updateDeal, this);
  steps_.updateProcess(PROCESS::Deal, SECOND_DEAL_CLOCK, LOCAL_SEAT);
  // Only the hands are replaced; the bottom set in the first deal stays.
  hands_ = RuleDeal::getCardIds(RuleShuffle::getNewUseGuideSecondCardIds());
  cardsPerSeat_ = hands_.front().size();
  aboutMain();
}

void NewUserGuideGame::mainEnd() {
  dispatchEvent(NTF_CLEAR_CLOCK);
  removeEventListener(EVT_GRAB_MAIN);
  unTick(&NewUserGuideGame::mainEnd, this);
  dispatchEvent(NTF_MAIN_END);
  dispatchEvent(EVT_ADD_NEW_USER_GUIDE_LAYER);
  addEventListener(EVT_DEAL_END, &NewUserGuideGame::coverConfig);
}

// The second tap ends up here and only swaps one dialog for the next; the burial opens with the
// third.
void NewUserGuideGame::coverConfig() {
  dispatchEvent(EVT_DELETE_NEW_USER_GUIDE_LAYER);
  removeEventListener(EVT_DEAL_END);
  dispatchEvent(EVT_ADD_NEW_USER_GUIDE_LAYER);
  addEventListener(EVT_COVER_BEGIN, &NewUserGuideGame::cover);
}

// The bottom

void NewUserGuideGame::cover() {
  addEventListener(EVT_COVER, &NewUserGuideGame::onCover);
  dispatchEvent(EVT_DELETE_NEW_USER_GUIDE_LAYER);
  removeEventListener(EVT_COVER_BEGIN);
  steps_.updateProcess(PROCESS::Cover, -1, BANKER);
  steps_.offerBottom(BANKER);

  // The seqs depend on the trump, and the script counts on hearts and 2 whatever was declared.
  // Another trump would also have to be changed in start, onPlay and onAIPlay.
  const RuleSeq hearts(SUIT_HEART, FACE_2);
  // Entry 0 is the burial, so the cards of trick n stand at stepCards_[n], whereas scripted_ has
  // no burial and keeps trick n at n - 1.
  for (std::size_t step = 0; step < stepCards_.size(); ++step)
    stepCards_[step] = hearts.getMappedSeq(cards(PLAYER_STEPS[step]));
  for (std::size_t seat = 0; seat < scripted_.size(); ++seat) {
    for (std::size_t trick = 0; trick < TRICKS; ++trick) {
      scripted_[seat][trick] = hearts.getMappedSeq(cards(SCRIPTED_TRICKS[seat][trick]));
    }
  }
  // Everything the banker holds with the bottom, less the burial: 25 + 8 - 8 leaves 25 cards
  // disabled. The filter goes by value, so both copies of a pair such as D3 stay open.
  Seqs disabled = steps_.dealtSeqs(BANKER);
  const Seqs bottom = steps_.bottomSeqs();
  disabled.insert(disabled.end(), bottom.begin(), bottom.end());
  std::erase_if(disabled,
                [this](int seq) { return std::ranges::find(stepCards_.front(), seq) != stepCards_.front().end(); });
  send(NTF_CUE_DISABLED, disabled);

  addEventListener(EVT_CARD_AUTOUP_COVER, &NewUserGuideGame::onCoverAutoUp);
  dispatchEvent(EVT_ADD_NEW_USER_DESCRIPTION);
}

// Answers the first touch of a card by raising all eight at once. The controller sends this event
// for its first raise only; later raises go to onPlayAutoUp.
void NewUserGuideGame::onCoverAutoUp() {
  removeEventListener(EVT_CARD_AUTOUP_COVER);
  send(NTF_CUE_CARD, stepCards_.front());
  send(NTF_CARD_GRAY, stepCards_.front());
}

/// Only the eight cards of the lesson are buried; anything else leaves the burial open.
void NewUserGuideGame::onCover(const ZZHANDSEQS& buried) {
  if (!sameCards(buried.seqs, stepCards_.front())) return;
  removeEventListener(EVT_COVER);
  steps_.bury(BANKER, buried.seqs);
  dispatchEvent(NTF_COVER_END);
  dispatchEvent(NTF_DECK_REFRESH);
  dispatchEvent(EVT_CUE_RESET);
  dispatchEvent(EVT_ADD_NEW_USER_GUIDE_LAYER);
  addEventListener(EVT_COVER_END, &NewUserGuideGame::playConfig);
}

// Tricks

void NewUserGuideGame::playConfig() {
  // Two ways lead here, the tap after the burial and the return from the emotion lesson, so both
  // listeners are dropped.
  removeEventListener(EVT_COVER_END);
  removeEventListener(EVT_PLAY_AGAIN);
  dispatchEvent(EVT_DELETE_NEW_USER_GUIDE_LAYER);
  play();
}

void NewUserGuideGame::play() {
  dispatchEvent(NTF_CLEAR_CLOCK);
  ++trick_;
  const int leader = game_.getSeatFst();
  game_.setSeatCur(leader);
  steps_.updateProcess(PROCESS::Lead, -1, leader);
  if (leader != LOCAL_SEAT) {
    steps_.updateProcess(PROCESS::Lead, SCRIPTED_LEAD_CLOCK, leader);
    // Lets setAiPlayFollowQuick bring the move forward while the timer runs.
    aiPlayPending_ = true;
    tickOnce(&NewUserGuideGame::onAIPlay, this, SCRIPTED_SECONDS);
  } else if (trick_ == 3 && !emotionShown_) {
    // The interaction with the players is taught before the player leads the third trick.
    dispatchEvent(NTF_CLEAR_CLOCK);
    emotionShown_ = true;
    // playConfig comes back through play, which counts the trick again: 3 goes to 2 and returns to
    // 3. emotionShown_ keeps the lesson from opening a second time.
    --trick_;
    dispatchEvent(EVT_ADD_NEW_USER_EMOTION);
    addEventListener(EVT_PLAY_AGAIN, &NewUserGuideGame::playConfig);
  } else {
    openPlayersTurn(TOKEN_TYPE::Lead);
  }
}

// Called after every lead and follow, and decides by the current seat who moves next. The turn
// must have passed on in steps_ before, or the same seat would be asked again.
void NewUserGuideGame::follow() {
  game_.setProcess(PROCESS::Follow);
  const int leader = game_.getSeatFst(), current = game_.getSeatCur();
  if (steps_.isTrickComplete()) {
    removeEventListener(EVT_FOLLOW);
    steps_.closeTrick();
    // Four dialogs come before the first trick and one after each of the six, which makes the ten
    // texts of NewUserGuideDialog. From the fifth tap on, the controller sends EVT_ROUND_OVER.
    dispatchEvent(EVT_ADD_NEW_USER_GUIDE_LAYER);
    addEventListener(EVT_ROUND_OVER, &NewUserGuideGame::updateNextRound);
    return;
  }
  // True for the first follower only, so it is sent once in a trick that a scripted seat leads.
  if (leader != LOCAL_SEAT && current == nextSeat(leader)) dispatchEvent(EVT_CUE_PLAY_OVER);
  if (current != LOCAL_SEAT) {
    steps_.updateProcess(PROCESS::Follow, SCRIPTED_FOLLOW_CLOCK, current);
    aiFollowPending_ = true;
    tickOnce(&NewUserGuideGame::onAIFollow, this, SCRIPTED_SECONDS);
    return;
  }
  openPlayersTurn(TOKEN_TYPE::Follow);
}

/// Only the cards of this trick may be touched, and the first touch raises them all.
void NewUserGuideGame::openPlayersTurn(TOKEN_TYPE turn) {
  RemoteModel* remote = models().getRemoteModel();
  // Each opening of the turn, also after wrong cards, makes the next touch count as a first one
  // again.
  remote->setHasCardClickSend(false);
  dispatchEvent(NTF_DECK_REFRESH);
  dispatchEvent(EVT_ADD_NEW_USER_DESCRIPTION);
  const Seqs later = laterSteps(false);
  remote->setHandGraySeqs(later);
  send(NTF_CUE_DISABLED, later);
  dispatchEvent(NTF_TOKEN, {turn, LOCAL_SEAT});
  if (turn == TOKEN_TYPE::Lead) {
    waiting_ = Waiting::Lead;
    addEventListener(EVT_PLAY, &NewUserGuideGame::onPlay);
  } else {
    waiting_ = Waiting::Follow;
    dispatchEvent(EVT_CUE_MYFOLLOW);
    addEventListener(EVT_FOLLOW, &NewUserGuideGame::onFollow);
  }
  addEventListener(EVT_CARD_AUTOUP_PLAYANDFOLLOW, &NewUserGuideGame::onPlayAutoUp);
  addEventListener(turn == TOKEN_TYPE::Lead ? EVT_CUE_PLAY : EVT_CUE_FOLLOW, &NewUserGuideGame::onHint);
}

/// The hint offers the cards of the lesson, as the first touch of a card does: before it, it is that touch, and the
/// guide's finger moves on to the button; after it, it raises them again.
void NewUserGuideGame::onHint() {
  // The hint listeners are not removed between turns, so waiting_ is what keeps a hint from acting
  // outside the player's turn.
  if (waiting_ == Waiting::Nothing) return;
  RemoteModel* remote = models().getRemoteModel();
  if (!remote->getHasCardClickSend()) {
    remote->setHasCardClickSend(true);
    // The controller takes the finger away, sends EVT_CARD_AUTOUP_PLAYANDFOLLOW, which raises the
    // cards in onPlayAutoUp, and asks for the next finger.
    return dispatchEvent(EVT_HAS_CARD_SELECTED);
  }
  send(NTF_CUE_CARD, stepCards_[trick_]);
}

void NewUserGuideGame::onPlayAutoUp() {
  // The current trick's cards are included here, unlike in openPlayersTurn: in trick 2 that is 6 +
  // 2 + 8 + 1 + 4 = 21 cards.
  send(NTF_CARD_GRAY, laterSteps(true));
  send(NTF_CUE_CARD, stepCards_[trick_]);
}

/// A play counts only in the player's own turn, and only with the cards of the lesson; anything else opens the
/// turn again.
void NewUserGuideGame::onPlay(const ZZHANDSEQS& played) {
  if (waiting_ != Waiting::Lead) return;
  removeEventListener(EVT_PLAY);
  waiting_ = Waiting::Nothing;
  if (!sameCards(played.seqs, stepCards_[trick_])) return openPlayersTurn(TOKEN_TYPE::Lead);
  steps_.lead(LOCAL_SEAT, RuleCardSet::getCardSet(played.seqs, SUIT_HEART));
  follow();
}

void NewUserGuideGame::onFollow(const ZZHANDSEQS& played) {
  if (waiting_ != Waiting::Follow) return;
  removeEventListener(EVT_FOLLOW);
  waiting_ = Waiting::Nothing;
  // Two tests must pass: the follow has to be allowed by the rules, and it has to be the lesson's
  // own cards. The judged set is then handed on with the play.
  const std::optional<ZZCARDSET> judged = steps_.judgeFollow(LOCAL_SEAT, played.seqs);
  if (!judged || !sameCards(played.seqs, stepCards_[trick_])) return openPlayersTurn(TOKEN_TYPE::Follow);
  steps_.follow(LOCAL_SEAT, played.seqs, *judged);
  follow();
}

void NewUserGuideGame::onAIPlay() {
  // The move may have been brought forward by setAiPlayFollowQuick; without this the timer would
  // make the seat lead a second time.
  unTick(&NewUserGuideGame::onAIPlay, this);
  aiPlayPending_ = false;
  const int seat = game_.getSeatCur();
  steps_.lead(seat, RuleCardSet::getCardSet(scriptedPlay(seat), SUIT_HEART));
  follow();
}

void NewUserGuideGame::onAIFollow() {
  unTick(&NewUserGuideGame::onAIFollow, this);
  aiFollowPending_ = false;
  const int seat = game_.getSeatCur();
  const Seqs& seqs = scriptedPlay(seat);
  const std::optional<ZZCARDSET> judged = steps_.judgeFollow(seat, seqs);
  // A refused follow is not replaced by another, and the trick goes no further, so the scripted
  // tricks must obey the rules of following.
  if (!judged) return engine::log("NewUserGuideGame::onAIFollow >>> refused, seat={}, trick={}", seat, trick_);
  steps_.follow(seat, seqs, *judged);
  follow();
}

void NewUserGuideGame::setAiPlayFollowQuick() {
  // The return matters: onAIPlay runs on into follow, which may set aiFollowPending_ for the next
  // seat, and that seat would then be hurried by the same call.
  if (aiPlayPending_) return onAIPlay();
  if (aiFollowPending_) onAIFollow();
}

void NewUserGuideGame::updateNextRound() {
  removeEventListener(EVT_ROUND_OVER);
  dispatchEvent(EVT_DELETE_NEW_USER_GUIDE_LAYER);
  if (game_.isDeckAllOut() || trick_ >= TRICKS) return digout();
  // Must come before play, which reads the leader from getSeatFst.
  game_.updateFirst();
  play();
}

void NewUserGuideGame::digout() {
  steps_.digOut();
  openWindow(RESULT_WINDOW);
  dispatchEvent(EVT_GET_NEWUSER_GUIDE_AWARD);
}

// Seats and tricks count from 1: seat 2 in trick 3 reads scripted_[1][2], "CJ CJ". Outside the
// script it returns a static empty list, so the reference stays valid.
const Seqs& NewUserGuideGame::scriptedPlay(int seat) const {
  static const Seqs none;
  if (seat < 1 || seat > std::ssize(scripted_) || trick_ < 1 || trick_ > TRICKS) return none;
  return scripted_[seat - 1][trick_ - 1];
}

// Collects the cards from the current step or the one after it to the end. In trick 4 that is 8 +
// 1 + 4 = 13 cards with the current ones and 5 without; in trick 6 without them it is empty.
Seqs NewUserGuideGame::laterSteps(bool withCurrent) const {
  Seqs later;
  for (std::size_t step = trick_ + (withCurrent ? 0 : 1); step < stepCards_.size(); ++step) {
    later.insert(later.end(), stepCards_[step].begin(), stepCards_[step].end());
  }
  return later;
}
