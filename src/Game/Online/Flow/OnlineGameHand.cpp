// The hand at an online table: its start, the turns, the tricks, the bottom and the result.
#include "Game/Online/Flow/OnlineGame.h"
#include "Models/AppModel.h"
#include "Models/Config/Degrees.h"
#include "Models/Config/Money.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Random.h"
#include "Records/Events/HandEvents.h"
#include "Records/MessageIds.h"
#include "Records/Seats.h"
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleResult.h"

// The start of a hand

void OnlineGame::initGame(CARD_FACE faceTeamA, CARD_FACE faceTeamB, int bankerSeat, int continueNum) {
  // The flow's own state and the shared game model are emptied before anything of the new hand is
  // written; a clear further down would wipe the faces, the banker and the process set here.
  GameModel& game = hand();
  clear();
  game.clear();
  // The game model is shared with the tables offline and the replays, which may have played with another number of
  // decks since this table's last hand.
  game.setPokerSet(decks());
  game.setProcess(PROCESS::Start);
  game.setContinueNum(continueNum);
  if (mode().keepsTable && !mode().staked) dispatchEvent(NTF_UPDATE_PRACTICE_SCHEDULE);
  scoreBreakShown_ = false;
  game.setFaces({faceTeamA, faceTeamB});
  game.setBankerCurr(bankerSeat);
  // A hand may start without a banker. The bank team is then NO_TEAM and no NTF_BANKER goes out.
  if (isSeat(bankerSeat)) {
    game.setBankTeam(teamOf(bankerSeat));
    dispatchEvent(NTF_BANKER, viewSeat(bankerSeat));
  } else {
    game.setBankTeam(NO_TEAM);
  }
  // The main face is that of the banker's team, with odd seats on team B: a banker at seat 3 gives
  // faceTeamB, one at seat 2 gives faceTeamA. Without a banker faceTeamA is taken.
  game.setMainFace(isSeat(bankerSeat) && bankerSeat % 2 == 1 ? faceTeamB : faceTeamA);
  if (continueNum == 1) dispatchEvent(NTF_UPDATE_RAND_MAIN_ANI, game.getMainFace());
  table().setGameState(TableModel::GameState::Running);
  for (int seat = 0; seat < SEAT_COUNT; ++seat) updateSeatState(seat);
  models().getPropsModel()->updatePropUnFrozen();
  // result() reads this guess at the end of the hand, so the one from the hand before must not
  // stay.
  models().getGuessCardsModel()->setGuessResult({});
  // Comes last, so that a variant's override finds the models filled for the new hand. The base
  // version does nothing.
  start();
}

void OnlineGame::readRoomTimes() {
  const PKROOM room = models().getRoomModel()->getCurrentRoomInfo();
  dealTime_ = room.deal_time;
  abandonTime_ = room.abandon_time;
  mainMakeTime_ = room.main_make_time;
  // What is left for declaring once the deal is over: 20 to make the main and 12 to deal leave 8.
  // A deal that takes longer than the whole gives 0, not a negative time.
  grabTime_ = std::max(0, mainMakeTime_ - dealTime_);
  bottomUpTime_ = room.bottomup_time;
  digoutTime_ = room.digout_time;
  resultTime_ = room.result_time;
}

void OnlineGame::setDealCards(const CardIds& cards) {
  // The deal is the game server's word on the number of decks; a flow for another number would bury and play a
  // hand that the server does not hold.
  if (std::ssize(cards) != RuleDeal::handSize(decks()))
    return leaveForAWrongHand("发牌", MsgId::NTFDealCards, cards.size());
  takeDealCards(cards);
}

void OnlineGame::takeDealCards(const CardIds& cards) {
  dealCards_ = cards;
  // The cards come in the server's order; they are revealed in another.
  const std::size_t count = dealCards_.size();
  // Each step only swaps two places, so the hand keeps exactly the cards that were sent, doubles
  // included. With no cards the loop is skipped and no range ending at -1 is asked for.
  for (std::size_t i = 0; i < count; ++i) {
    const auto j = static_cast<std::size_t>(engine::random().between(0, static_cast<int>(count) - 1));
    if (j != i) std::swap(dealCards_[i], dealCards_[j]);
  }
}

void OnlineGame::revealRest() {
  // Goes on from where the reveal stands: with 25 cards and dealIndex_ at 10, cards 10 to 24 are
  // added and both counters end at 25. A second call adds nothing.
  for (; dealIndex_ < static_cast<int>(dealCards_.size()); ++dealIndex_)
    hand().addCardId(mySeat_, dealCards_[dealIndex_]);
  dealCount_ = dealIndex_;
}

// Reads the game model and not dealCards_, so cards that are not revealed yet are left out.
Seqs OnlineGame::dealtSeqs() const { return book_.seqs(hand().getDealCards(mySeat_).cardIds); }

void OnlineGame::updateDealCards() { dispatchEvent(NTF_DEAL_REFRESH, {slotOf(ViewSeat::Self), dealtSeqs()}); }

void OnlineGame::updateGrabMain(int seconds) { engine::log("OnlineGame::updateGrabMain >>> time={}", seconds); }

// Turns

void OnlineGame::updateToken(TOKEN_TYPE type, std::uint64_t userId, int) {
  const int seat = realSeatOf(userId);
  tokenGlobal_ = type;
  // tokenMine_ falls back to None as soon as another player gets the turn, while tokenGlobal_
  // follows every turn.
  tokenMine_ = userId == myUserId() ? type : TOKEN_TYPE::None;
  hand().setCurrentToken({type, seat});
  if (type == TOKEN_TYPE::Cover && userId != myUserId()) {
    dispatchEvent(NTF_BOTTOM_ANIMATION, {seat, true});
  } else if (type == TOKEN_TYPE::Lead) {
    dispatchEvent(NTF_HIDE_BOTTOM_CARD);
  } else if (type == TOKEN_TYPE::Deal) {
    models().getRemoteModel()->setCenter(false);
    dispatchEvent(NTF_HIDE_BOTTOM_CARD);
  }
}

ZZOPTIONS OnlineGame::options(PROCESS process, int seconds, ViewSeat seat, std::vector<OPTION_TYPE> buttons) const {
  // Only the buttons go; the process, the time and the seat are still passed on, so the turn can
  // be shown.
  if (inTrusteeship()) buttons.clear();
  return {{process, seconds, seat}, std::move(buttons)};
}

bool OnlineGame::inTrusteeship() const { return hand().getTrusteeShip(mySeat_); }

void OnlineGame::trusteeship(int seat, TRUSTEESHIP code) {
  GameModel& game = hand();
  game.updateTrusteeShip(seat, code == TRUSTEESHIP::Enter);
  // The seat is read afresh from the table before the comparison. The model above is updated for
  // every seat, but the rest concerns the own seat alone.
  mySeat_ = table().getMyRealSeat();
  if (seat != mySeat_) return;
  dispatchEvent(NTF_TRUSTEESHIP_UPDATE);
  const ZZTOKEN token = game.getCurrentToken();
  if (token.seatId != mySeat_ || tokenMine_ == TOKEN_TYPE::None) return;
  struct Offer {
    TOKEN_TYPE token;
    PROCESS process;
    std::vector<OPTION_TYPE> buttons;
  };
  // The buttons to bring back for each kind of turn when trusteeship ends in the middle of it.
  // River and RiverBack run under PROCESS::Follow and differ only in their buttons.
  static const Offer OFFERS[] = {
      {TOKEN_TYPE::Deal, PROCESS::Deal, {OPTION_TYPE::Main}},
      {TOKEN_TYPE::Main, PROCESS::Main, {OPTION_TYPE::Main}},
      {TOKEN_TYPE::Cover, PROCESS::Cover, {OPTION_TYPE::Cover}},
      {TOKEN_TYPE::BottomUp, PROCESS::BottomUp, {OPTION_TYPE::Main}},
      {TOKEN_TYPE::BottomUpCover, PROCESS::BottomUpCover, {OPTION_TYPE::Cover}},
      {TOKEN_TYPE::Lead, PROCESS::Lead, {OPTION_TYPE::LeadHint, OPTION_TYPE::Lead}},
      {TOKEN_TYPE::Follow, PROCESS::Follow, {OPTION_TYPE::FollowHint, OPTION_TYPE::Follow}},
      {TOKEN_TYPE::River, PROCESS::Follow, {OPTION_TYPE::NoRiver, OPTION_TYPE::River}},
      {TOKEN_TYPE::RiverBack, PROCESS::Follow, {OPTION_TYPE::RiverHint, OPTION_TYPE::RiverConfirm}},
  };
  // Stays as it is when the token matches no row: PROCESS::Joined without buttons. The message
  // brings no time, so the seconds are -1.
  ZZOPTIONS offer{{PROCESS::Joined, -1, viewSeat(mySeat_)}, {}};
  for (const Offer& each : OFFERS) {
    if (each.token == token.tokenType) offer = {{each.process, -1, viewSeat(mySeat_)}, each.buttons};
  }
  // The same path serves entering and leaving. During an own lead, entering sends PROCESS::Lead
  // with no buttons, and leaving sends it with LeadHint and Lead.
  if (inTrusteeship()) offer.options.clear();
  dispatchEvent(NTF_OPTIONS_UPDATE, offer);
}

void OnlineGame::notifyInvalid(PROCESS process, std::vector<OPTION_TYPE> buttons) {
  // The pattern notice belongs to leading and following only. For other processes the buttons
  // alone are offered again, and an empty list sends nothing.
  if (process == PROCESS::Lead || process == PROCESS::Follow) dispatchEvent(NTF_PATTERN_UNKNOWN, ViewSeat::Self);
  if (!buttons.empty()) dispatchEvent(NTF_INVALID_OPTION, {{process, -1, ViewSeat::Self}, std::move(buttons)});
}

void OnlineGame::refreshDeck(const Seqs& hand, const Seqs& removed) {
  // Works on a copy, so the model's hand is untouched. One entry takes out one copy: {5, 5, 9}
  // less {5} shows {5, 9}. A seq that is not in the hand is passed over.
  Seqs rest = hand;
  for (int seq : removed) {
    if (auto found = std::ranges::find(rest, seq); found != rest.end()) rest.erase(found);
  }
  dispatchEvent(NTF_DECK_REFRESH, {slotOf(ViewSeat::Self), rest});
}

void OnlineGame::redrawOwnHand() { dispatchEvent(NTF_DECK_REFRESH, {slotOf(ViewSeat::Self), hand().getMySeqs()}); }

void OnlineGame::initHandDeck() {
  GameModel& game = hand();
  // The main suit must already be in the model, since the deck is built by it.
  game.initHandDeck(mySeat_, RuleDeck::getHandDeck(game.getMainSuit(), dealtSeqs()));
  for (int seat = 0; seat < SEAT_COUNT; ++seat) game.initInferSuitOut(seat);
  refreshDeck(game.getMySeqs(), {});
}

// Tricks

void OnlineGame::updatePlayed(const CardIds& valid, const CardIds&, int seat) {
  book_.lead(valid, seat, isMine(seat));
  if (isMine(seat)) refreshDeck(hand().getMySeqs(), {});
}

void OnlineGame::updateFollowed(int seat, PLAY_TYPE playType, const CardIds& cards) {
  ZZPLAYSEQS play = book_.follow(seat, playType, cards, isMine(seat));
  if (isMine(seat)) refreshDeck(hand().getMySeqs(), {});
  // The book works with real seats and the table with view slots, so the seat is translated before
  // either event is sent.
  play.seatId = slotOf(viewSeat(seat));
  // NTF_FOLLOW_REPLACE is for an own follow outside trusteeship; other seats, and the own seat in
  // trusteeship, get the plain NTF_FOLLOW.
  dispatchEvent(!isMine(seat) || inTrusteeship() ? NTF_FOLLOW : NTF_FOLLOW_REPLACE, play);
  dispatchEvent(NTF_LACK_SUIT_FOLLOW, play);
}

void OnlineGame::notifyScoreBreak(int total, int breakPoints) {
  // Tells of the break once per crossing. With a break at 80, totals of 75, 80, 95, 70 and 85 send
  // the event at 80 and at 85, because 70 arms it again.
  if (total < breakPoints) {
    scoreBreakShown_ = false;
  } else if (!scoreBreakShown_) {
    scoreBreakShown_ = true;
    dispatchEvent(NTF_SCORE_BREAK, hand().getBankTeam() == teamOf(mySeat_));
  }
}

void OnlineGame::changeScore(SCORE_TYPE type, int change, int total, const CardIds& cards, int breakPoints) {
  GameModel& game = hand();
  // The old scores must be taken before updateScoreChange() overwrites them; the record needs both
  // sides of the change.
  ZZSCORECHANGE score{.grabbedBefore = game.getScoreGrabbed(), .throwBefore = game.getScoreThrow()};
  game.updateScoreChange(type, change, total, cards);
  notifyScoreBreak(total, breakPoints);
  score.grabbedAfter = game.getScoreGrabbed();
  score.throwAfter = game.getScoreThrow();
  score.bottomAfter = game.getMultipliedEight();
  dispatchEvent(NTF_SCORE_CHANGE, score);
}

void OnlineGame::updateScoreChange(SCORE_TYPE type, int change, int total, const CardIds& cards) {
  changeScore(type, change, total, cards, RuleResult().winningPoints());
}

void OnlineGame::digOut() {
  // Passing the own id with None ends the turn in both tokens.
  updateToken(TOKEN_TYPE::None, myUserId(), 0);
  GameModel& game = hand();
  game.setBottomCard(book_.seqs(game.getEight()));
  // The hand is still at stake until its result has come: the result says whether the table goes on.
}

void OnlineGame::result() {
  GameModel& game = hand();
  GuessCardsModel* guess = models().getGuessCardsModel();
  if (mode().guessing && guess->getGuessResult().type != NO_GUESS) {
    const ZZGUESSCARDS guessed = guess->getGuessResult();
    // The cast comes before the multiplication, so a large win is computed in 64 bits. A count or
    // multiplier of zero or less gives 0.
    const std::uint64_t win =
        guessed.num > 0 && guessed.mul > 0 ? static_cast<std::uint64_t>(guessed.num) * guessed.mul : 0;
    if (guess->showShare()) {
      dispatchEvent(NTF_GUESS_CARDS_WIN);
    } else {
      dispatchEvent(EVT_SHOW_AWARD_ACTION, {std::string("恭喜猜手牌中") + config::getCalculateMoney(win) + "豆", 0});
    }
  }
  game.clearTrusteeship();
  // With a nonzero `temporary` the online state is kept as it is.
  if (game.getGameResult().temporary == 0) models().getRemoteModel()->setOnlineState(ONLINE_STATE::None);
  if (mode().rewardPurchase) checkRewardPurchase();
}

void OnlineGame::checkRewardPurchase() {
  const ZZGAMERESULT result = hand().getGameResult();
  const std::uint64_t me = myUserId();
  const ZZGAMEINFO info = users().getMyGameInfo();
  const auto streak = models().getRewardPurchaseModel()->getRewardPurchase(REWARDPURCHASE_TYPE::WinStreak);
  for (const auto& [seat, item] : result.items) {
    if (item.userId != me) continue;
    // The score already includes this hand, so taking the change off gives the level before it:
    // 1050 after a gain of 100 was 950, a rise if a degree starts at 1000. A rise returns at once,
    // ahead of the streak and the money.
    if (config::getDegreeLevel(info.score - item.scoreChange) < config::getDegreeLevel(info.score))
      return dispatchEvent(EVT_CHECK_REWARDPURCHASE, 2);
    if (streak && item.curWinStreak >= streak->streakwin) return dispatchEvent(EVT_CHECK_REWARDPURCHASE, 1);
  }
  // Reached only when neither a rise nor a streak was reported. Both events are then sent, one
  // after the other.
  if (static_cast<std::int64_t>(info.money) < models().getRoomModel()->getRoomListMinMoney()) {
    dispatchEvent(EVT_CHECK_REWARDPURCHASE, 4);
    dispatchEvent(EVT_CHECK_REWARDPURCHASE, 6);
  }
}

void OnlineGame::abandon() {
  updateToken(TOKEN_TYPE::None, myUserId(), 0);
  models().getGuessCardsModel()->setGuessResult({});
  // Empties the flow's state but not the game model, whose main face the next line still needs.
  clear();
  book_.update(SUIT_NONE, hand().getMainFace());
}

void OnlineGame::coverEnd(int seat, const CardIds& cards) {
  GameModel& game = hand();
  // Only the burier is told the cards; the others hear that the burial is over.
  if (isMine(seat) && !game.replaceEight(seat, cards)) return leaveForAWrongHand("埋底", MsgId::NTFCover, cards.size());
  game.setBottomCard(book_.seqs(cards));
  // Has to follow the exchange of the buried cards, as the deck is rebuilt from the model's cards.
  initHandDeck();
}
