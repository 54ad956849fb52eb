/*
 * Runs the stored match hand by hand. Each start reads the faces and the banker from the offline
 * model, shuffles, and passes the setup to the hand, which was given this object as its mode.
 * Through that interface the game sets the pace of the turns, picks the banker, deals again after
 * an abandoned hand and writes results back to the match. Delayed work runs on ticks, which start
 * and destory both cancel first.
 */
#include "Game/Offline/OfflineGame.h"

#include "Game/Offline/OfflineSeats.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/OfflineModel.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/Events/HandEvents.h"
#include "Records/Names.h"
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleShuffle.h"

namespace {

constexpr float kLastCallSeconds = 5.0f;
constexpr float kLastCardsSeconds = 1.0f;
constexpr float kRedealSeconds = 2.0f;
constexpr int kComputerFryClock = 10;

constexpr int kWinsBeforeInvitation = 5;
constexpr int kMostInvitations = 2;
constexpr float kInvitationSeconds = 4.0f;

float thinkingSeconds(TOKEN_TYPE turn) {
  switch (turn) {
    case TOKEN_TYPE::Lead:
      return 1.0f;
    case TOKEN_TYPE::BottomUp:
    case TOKEN_TYPE::BottomUpCover:
      return 5.0f;
    default:
      return 2.0f;
  }
}

// Shows the choices of a frying turn and does nothing for other turns. The local player gets -1 in
// place of a clock. A computer seat shows 10 seconds, although thinkingSeconds lets it act after
// 5.
void announceFrying(const Turn& turn) {
  const int clock = turn.isLocal() ? -1 : kComputerFryClock;
  if (turn.type == TOKEN_TYPE::BottomUp) {
    dispatchEvent(NTF_OPTIONS,
                  {{PROCESS::BottomUp, clock, localViewSeat(turn.seat)}, {OPTION_TYPE::Main, OPTION_TYPE::NoBottomUp}});
    dispatchEvent(NTF_DECK_TOUCH_ENABLE, false);
  } else if (turn.type == TOKEN_TYPE::BottomUpCover) {
    dispatchEvent(NTF_OPTIONS, {{PROCESS::BottomUpCover, clock, localViewSeat(turn.seat)}, {OPTION_TYPE::Cover}});
  }
}

}  // namespace

OfflineGame::OfflineGame(PLAYTYPE type)
    : OfflineGame(type, std::make_unique<ComputerPlayer>(type == PLAYTYPE::BottomUp)) {}

// The hand keeps company with the computer player it is given here, so computer_ has to be
// declared before hand_: it is then built first and destroyed last.
OfflineGame::OfflineGame(PLAYTYPE type, std::unique_ptr<ComputerPlayer> computer)
    : computer_(std::move(computer)), hand_(LocalHand::forPlayType(type, *this, *computer_)) {
  models().getGameModel()->setConfig({.mustFaces = {FACE_2, FACE_A}});
  // nextHand reads this count back to choose the shuffle and the size of the bottom, so it must be
  // set before the first start.
  models().getGameModel()->setPokerSet(type == PLAYTYPE::OneSet ? card::kOneDeck : card::kTwoDecks);
  OfflineSeats::updateSeats(game::VIEW_SEAT_NAMES);
}

void OfflineGame::start() {
  // Drops a pending redeal, so that a restart within its two seconds does not start a second hand
  // over the first. A pending invitation goes too.
  unTickAll();
  dispatchEvent(NTF_VIEW_CARDS_GUID_SHOW);
  models().getGameModel()->setBankerLast(models().getOfflineModel()->getBankerLast());
  hand_->start(nextHand());
}

void OfflineGame::destory() {
  // Ticks go first: a redeal left waiting would start the hand again after it was stopped.
  unTickAll();
  hand_->stop();
  OfflineSeats::clearSeats();
}

HandSetup OfflineGame::nextHand() const {
  const OfflineModel* match = models().getOfflineModel();
  HandSetup setup{.faces = match->getDataFaces(), .banker = match->getBankerCurr()};
  // The banker's team decides which face is played: team 0 plays faceTeamA, the other faceTeamB.
  // Without a valid banker the setup keeps its default face.
  if (isSeat(setup.banker)) setup.mainFace = teamOf(setup.banker) == 0 ? setup.faces.faceTeamA : setup.faces.faceTeamB;

  const int decks = models().getGameModel()->getPokerSet();
  RuleShuffle shuffle(decks, engine::clock().seconds());
  CardIds ids = decks == card::kOneDeck ? shuffle.getNoMacthingCardIds() : shuffle.getCardIds(setup.mainFace);
  setup.bottom = RuleDeal::getBottomCard(ids, decks);
  setup.hands = RuleDeal::getCardIds(ids);
  return setup;
}

// Gives the delay for a turn, or nullopt when the local player has to act and may take any time.
// The order of the checks matters: a declaring turn gets 5 seconds whatever the seat, and a
// computer's last cards still take its usual 1 second to lead or 2 to follow.
std::optional<float> OfflineGame::announce(const Turn& turn) {
  if (turn.type == TOKEN_TYPE::Main) return kLastCallSeconds;
  announceFrying(turn);
  if (isComputer(turn.seat)) return thinkingSeconds(turn.type);
  if (turn.lastCards) return kLastCardsSeconds;
  if (turn.type == TOKEN_TYPE::Lead || turn.type == TOKEN_TYPE::Follow)
    dispatchEvent(NTF_TOKEN, {turn.type, turn.seat});
  if (turn.type == TOKEN_TYPE::Follow) dispatchEvent(EVT_CUE_MYFOLLOW);
  return std::nullopt;
}

// A declaration by the local player's partner makes the local player banker, while an opponent who
// declares keeps the bank.
int OfflineGame::bankerFor(int declarer) const {
  return teamOf(declarer) == teamOf(LOCAL_SEAT) ? LOCAL_SEAT : declarer;
}

void OfflineGame::onAbandoned() { tickOnce(&OfflineGame::start, this, kRedealSeconds); }

void OfflineGame::onResult(ZZGAMERESULT& result) {
  models().getRemoteModel()->setInViewCard(false);
  record(result);
  if (!result.items.at(LOCAL_SEAT).lost) countWin();
}

void OfflineGame::record(ZZGAMERESULT& result) const {
  const GameModel* game = models().getGameModel();
  OfflineModel* match = models().getOfflineModel();
  // The last play and the bottom are handed over only if the bottom was counted and the local seat
  // took the last trick; otherwise both stay empty.
  const bool dugOut = result.multipleDigOut > 0 && game->getSeatMax() == LOCAL_SEAT;
  const Seqs lastPlay = dugOut ? game->getCurrPlaySeqs(LOCAL_SEAT).seqs : Seqs{};
  const Seqs bottom = dugOut ? game->getEight() : Seqs{};
  bool roundDone = false;
  ZZROUNDRECORD round;
  // Read before updateResult changes it, since the difference is what the result shows: 3 points
  // that drop to 0 give -3, even if the loss was larger.
  const int experience = match->getRecord().exp;
  match->updateResult(result, roundDone, round, lastPlay, bottom, dugOut, game->getPokerSet());
  result.roundRecord = round;
  // The result tells the experience that the hand moved, which a loss takes no further than to nothing.
  result.items.at(LOCAL_SEAT).scoreChange = match->getRecord().exp - experience;
  if (game->getSeatMain() == LOCAL_SEAT) match->recordMainSucc();
  if (result.bankerSeat == LOCAL_SEAT) match->recordBankCount();
}

// The fifth counted win brings an invitation and sets the count back to 0, at most twice. Once the
// invitation count is 2, which accepting one also sets, wins just go on counting past 5.
void OfflineGame::countWin() {
  LocalStorageModel* storage = models().getLocalStorageModel();
  const int wins = storage->getContinusWinNum() + 1, invitations = storage->getOfflineToOnlineNum();
  const bool invites = wins >= kWinsBeforeInvitation && invitations < kMostInvitations;
  storage->setContinusWinNum(invites ? 0 : wins);
  if (!invites) return;
  storage->setOfflineToOnlineNum(invitations + 1);
  tickOnce(&OfflineGame::delayShowToOnline, this, kInvitationSeconds);
}

void OfflineGame::delayShowToOnline() { dispatchEvent(NTF_SHOW_OFFLINE_TO_ONLINE); }
