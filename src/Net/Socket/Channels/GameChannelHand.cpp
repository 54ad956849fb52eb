// The messages that drive a hand from the deal to the last trick.
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Net/Socket/Channels/CardReading.h"
#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/Channels/Reading.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"

namespace {

/// None of these messages holds anything secret, so the log has them whole.
void logMessage(const google::protobuf::Message& message) {
  engine::log("OnlineGameChannel::On{} >>> {}", message.GetTypeName(), message.ShortDebugString());
}

/// The server has confirmed what the player chose, so a rejoin need not send it again.
void confirmIfMine(std::uint64_t userId) {
  if (isMe(userId)) models().getGameModel()->clearMyOption();
}

// Works for any message with a user, cards and a main status. Clearing the player's pending choice
// is part of it, and as callers pass the result as an argument, that is done before the flow hears
// of the declaration.
template <class Message>
ZZMAINSTATUS confirmedDeclaration(const Message& message) {
  logMessage(message);
  confirmIfMine(message.user_id());
  return declarationOf(listOf(message.card_id()), message.main_status(), realSeatOf(message.user_id()));
}

// The same steps for both kinds of burial, which differ only in their message type.
template <class Message>
std::vector<int> confirmedBurial(const Message& message) {
  logMessage(message);
  confirmIfMine(message.user_id());
  return listOf(message.card_id());
}

}  // namespace

// Shared by a fresh hand and a rejoin, so both start the flow and mark the client as playing in
// the same way.
void OnlineGameChannel::beginHand(int faceTeamA, int faceTeamB, int bankerSeat, int continueNum) {
  tell(&OnlineHandFlow::initGame, faceTeamA, faceTeamB, bankerSeat, continueNum);
  models().getRemoteModel()->setOnlineState(ONLINE_STATE::Playing);
}

void OnlineGameChannel::OnNTFGameInit(const NTFGameInit& message) {
  logMessage(message);
  beginHand(message.face_team_a(), message.face_team_b(), message.bank_seat_id(), message.continue_num());
}

void OnlineGameChannel::OnNTFDealCards(const NTFDealCards& message) {
  const std::vector<int> cards = listOf(message.card_id());
  for (std::size_t i = 0; i < cards.size(); ++i)
    engine::log("OnlineGameChannel::OnNTFDealCards >>> index={},cardid={} {}", i, cards[i],
                game::getCardNameById(cards[i]));
  // Receives the cards in the order in which the server listed them.
  models().getGuessCardsModel()->setGuessCardSeq(cards);
  // The cards must be set first, as deal takes none itself.
  tell(&OnlineHandFlow::setDealCards, cards);
  tell(&OnlineHandFlow::deal);
}

// The local player wins when several users hold the turn. With users 4 and 7, player 7 gets 7 and
// anyone else gets 4, the first; the snapshot of a rejoin falls back to the last instead. Nobody
// listed gives 0.
void OnlineGameChannel::OnNTFToken(const NTFToken& message) {
  logMessage(message);
  const auto& users = message.user_id();
  const std::uint64_t userId = std::any_of(users.begin(), users.end(), isMe) ? myUserId()
                               : users.empty()                               ? 0
                                                                             : users[0];
  tell(&OnlineHandFlow::updateToken, TOKEN_TYPE(message.token_type()), userId, wire::waitOf(message.token_time()));
}

// The declaration may come from any seat; only the player's own also clears the pending choice.
void OnlineGameChannel::OnNTFShowMain(const NTFShowMain& message) {
  tell(&OnlineHandFlow::updateMainStatus, confirmedDeclaration(message), message.mul_main());
}

// The answer has the wire form of the notification's first field, so its result arrives as the user.
void OnlineGameChannel::OnACKShowMain(const NTFShowMain& message) {
  constexpr int PASS_ACCEPTED = 1;
  engine::log("OnlineGameChannel::OnACKShowMain >>> result={}", message.user_id());
  // Any other result leaves the hand as it is: no event, and the player is not marked as having
  // passed.
  if (message.user_id() != PASS_ACCEPTED) return;
  dispatchEvent(NTF_NOT_GRAB_FINISH);
  models().getGameModel()->setNotShowMain(true);
}

// No user is named here, so the flow gets nothing but the time to wait.
void OnlineGameChannel::OnNTFGrabMain(const NTFGrabMain& message) {
  logMessage(message);
  tell(&OnlineHandFlow::updateGrabMain, wire::waitOf(message.token_time()));
}

void OnlineGameChannel::OnNTFButtomUp(const NTFButtomUp& message) {
  tell(&OnlineHandFlow::updateBottomUpMainStatus, confirmedDeclaration(message), message.mul_main());
}

void OnlineGameChannel::OnNTFBottom(const NTFBottom& message) {
  logMessage(message);
  models().getGameModel()->setBottomCard(listOf(message.card_id()));
  // The message does not say which burial it opens, so the flow's current turn decides. The turn
  // must therefore have been updated before this arrives. The cards are already in the model,
  // because neither call passes them on.
  const bool fried = flow_->getTokenGlobal() == TOKEN_TYPE::BottomUpCover;
  fried ? tell(&OnlineHandFlow::bottomUpCover, wire::waitOf(message.token_time()))
        : tell(&OnlineHandFlow::cover, wire::waitOf(message.token_time()));
}

void OnlineGameChannel::OnNTFCover(const NTFCover& message) {
  // Done as a step of its own, so the pending choice is cleared before the flow ends the covering.
  const std::vector<int> cards = confirmedBurial(message);
  tell(&OnlineHandFlow::coverEnd, realSeatOf(message.user_id()), cards);
}

void OnlineGameChannel::OnNTFButtomUpCover(const NTFButtomUpCover& message) {
  const std::vector<int> cards = confirmedBurial(message);
  tell(&OnlineHandFlow::coverEnd, realSeatOf(message.user_id()), cards);
}

void OnlineGameChannel::OnNTFPlayCards(const NTFPlayCards& message) {
  logMessage(message);
  confirmIfMine(message.user_id());
  // Accepted and refused cards go over in one call, so the flow can deal with them together.
  tell(&OnlineHandFlow::updatePlayed, listOf(message.valid_card_id()), listOf(message.invalid_card_id()),
       realSeatOf(message.user_id()));
}

void OnlineGameChannel::OnNTFFollowCards(const NTFFollowCards& message) {
  logMessage(message);
  const int seat = realSeatOf(message.user_id());
  // Must be read before updateFollowed is told of this play, as the seat wanted is that of the
  // previous one. If seat 2 followed last, another message for seat 2 clears the current cards,
  // while one for seat 3 does not.
  if (seat == models().getGameModel()->getUserLastFollowSeat()) dispatchEvent(NTF_CLEAR_CUR_CARD);
  confirmIfMine(message.user_id());
  tell(&OnlineHandFlow::updateFollowed, seat, PLAY_TYPE(message.play_type()), listOf(message.card_id()));
}

// The total comes from the server beside the change and is not summed here, so a missed message
// does not leave the score wrong for good.
void OnlineGameChannel::OnNTFScoreChange(const NTFScoreChange& message) {
  logMessage(message);
  tell(&OnlineHandFlow::updateScoreChange, SCORE_TYPE(message.score_type()), wire::pointsOf(message.score_change()),
       wire::scoreOf(message.score_total()), listOf(message.card_id()));
}

void OnlineGameChannel::OnNTFDigOut(const NTFDigOut& message) {
  logMessage(message);
  GameModel* hand = models().getGameModel();
  // Cards and multiple go into the model first, since digOut carries no arguments.
  hand->setBottomCard(listOf(message.card_id()));
  hand->updateDigOut(wire::multipleOf(message.multiple()));
  tell(&OnlineHandFlow::digOut);
}

void OnlineGameChannel::OnNTFSingleLastCards(const NTFSingleLastCards& message) {
  logMessage(message);
  GameModel* hand = models().getGameModel();
  // All three values are stored before showBottomCard, which is told without any of them.
  hand->setBottomCard(listOf(message.cards()));
  hand->updateMainStatus(MAIN_STATUS(message.mainstatus()));
  hand->setBasedCardId(message.cardface());
  tell(&OnlineHandFlow::showBottomCard);
}

void OnlineGameChannel::OnNTFSingleCoverCard(const NTFSingleCoverCard& message) {
  logMessage(message);
  // Stored ahead of the call for the same reason: showCoverCard takes no cards.
  models().getGameModel()->setBottomCard(listOf(message.cards()));
  tell(&OnlineHandFlow::showCoverCard);
}

void OnlineGameChannel::OnNTFMain5River(const NTFMain5River& message) {
  logMessage(message);
  confirmIfMine(message.userid());
  // Passes both user ids as they came, not as seats, unlike most of the handlers here.
  tell(&OnlineHandFlow::updateMain5RiverInfo, message.type(), message.userid(), message.to_userid(),
       listOf(message.rivercards()));
}

void OnlineGameChannel::OnNTFAbortion(const NTFAbortion& message) {
  logMessage(message);
  tell(&OnlineHandFlow::abandon);
}

void OnlineGameChannel::OnNTFTrusteeship(const NTFTrusteeship& message) {
  const auto code = TRUSTEESHIP(message.code());
  engine::log("OnlineGameChannel::OnNTFTrusteeship >>> userid={}, trusteeship={}", message.user_id(),
              code == TRUSTEESHIP::Enter   ? "yes"
              : code == TRUSTEESHIP::Leave ? "no"
                                           : "unknown");
  // A code that is neither Enter nor Leave is logged as unknown but still handed on, so the flow
  // has to cope with it.
  tell(&OnlineHandFlow::trusteeship, realSeatOf(message.user_id()), code);
}

void OnlineGameChannel::OnNTFThrowFail(const NTFThrowFail& message) {
  logMessage(message);
  // Giver and receiver go over as user ids and not as seats, with both amounts unchanged.
  tell(&OnlineHandFlow::throwFail, message.from_user_id(), message.to_user_id(), message.ps_money(),
       message.mp_money());
}
