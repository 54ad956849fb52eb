// Rebuilds a hand that is under way from the snapshot that follows a rejoin.
#include "Models/GameModel.h"
#include "Net/Socket/Channels/CardReading.h"
#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/Channels/Reading.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MatchEvents.h"

namespace {

constexpr int PLAY_STATE_TRUSTEESHIP = 1;

TOKEN_TYPE turnOf(const NTFBoardInfo& board) { return TOKEN_TYPE(board.curr_token_type()); }

bool isTrickTurn(TOKEN_TYPE turn) { return turn == TOKEN_TYPE::Lead || turn == TOKEN_TYPE::Follow; }

// Relies on the order of TOKEN_TYPE: a value placed between River and RiverEnd counts as a river
// turn.
bool isRiverTurn(TOKEN_TYPE turn) { return turn >= TOKEN_TYPE::River && turn <= TOKEN_TYPE::RiverEnd; }

/// The player when among those whose turn it is, else the last of them.
std::uint64_t turnUserOf(const NTFBoardInfo& board) {
  // With users 7 and 9, the result is 9 both for player 9 and for an onlooker such as 3, but 7 for
  // player 7. An empty list gives 0.
  const auto& users = board.curr_token_user_id();
  if (std::any_of(users.begin(), users.end(), isMe)) return myUserId();
  return users.empty() ? 0 : users[users.size() - 1];
}

/// The snapshot names only the suit; the cards shown follow from it.
std::vector<int> declaredCards(CARD_SUIT suit, MAIN_STATUS status) {
  // Each joker suit has a face of its own; any other suit is shown by the main face. That is read
  // from the game model, so the hand must have been begun before this is called.
  const CARD_FACE face = suit == SUIT_SMALL_JOKER ? FACE_SMALL_JOKER
                         : suit == SUIT_BIG_JOKER ? FACE_BIG_JOKER
                                                  : models().getGameModel()->getMainFace();
  const int id = card::makeId(suit, face);
  if (status == MAIN_SINGLE) return {id};
  // Depends on the order of MAIN_STATUS: whatever lies above MAIN_SINGLE, up to and including
  // MAIN_BOTTOM_UP, is shown as a pair of the same card. Other statuses show nothing.
  if (status > MAIN_SINGLE && status <= MAIN_BOTTOM_UP) return {id, id};
  return {};
}

void restoreDeclarationHistory(const NTFBoardInfo& board) {
  GameModel* hand = models().getGameModel();
  // The snapshot holds the full list, so the old entries go first; otherwise a second rejoin would
  // add them again.
  hand->clearMultipleInfo();
  for (const NTFShowMain& shown : board.mmul_item()) {
    const ViewSeat viewSeat = models().getTableModel()->getUserTopoSeat(shown.user_id());
    hand->addMultipleInfo(declarationOf(listOf(shown.card_id()), shown.main_status(), slotOf(viewSeat)),
                          shown.mul_main());
  }
}

}  // namespace

// Replays the snapshot through the same kind of flow calls as live messages, in a fixed order:
// start the hand, then cards, declaration, bottom and history, and after these the trick or river
// turn. Scores and trusteeship close it.
void OnlineGameChannel::OnNTFBoardInfo(const NTFBoardInfo& board) {
  engine::log("OnlineGameChannel::OnNTFBoardInfo >>> BEGIN face_a={}, face_b={}, banker={}, continue={}, token={}",
              board.face_team_a(), board.face_team_b(), board.bank_seat_id(), board.continue_num(),
              board.curr_token_type());
  const TOKEN_TYPE turn = turnOf(board);
  // Without a turn there is no hand to rebuild, so the state held so far is left alone.
  if (turn == TOKEN_TYPE::None) return;

  dispatchEvent(NTF_MATCH_SYNC);
  // Has to precede the steps below, which fill in the hand that this starts.
  beginHand(board.face_team_a(), board.face_team_b(), board.bank_seat_id(), board.continue_num());
  tell(&OnlineHandFlow::updateBoardProcess, turn);
  dispatchEvent(NTF_UPDATE_OPTIONLAYER_ATTACHED_STATUS);
  // A turn to play cards is handed out last, when the cards are in place.
  if (!isTrickTurn(turn) && !isRiverTurn(turn)) restoreTurn(board);

  tell(&OnlineHandFlow::updateBoardDeals, listOf(board.remain_card_id()),
       turn == TOKEN_TYPE::Deal || turn == TOKEN_TYPE::Main);
  restoreDeclaration(board);
  // Compares by the order of TOKEN_TYPE, so the hand deck is set up only for turns that come after
  // Deal.
  if (turn > TOKEN_TYPE::Deal) tell(&OnlineHandFlow::initHandDeck);
  restoreBottom(board);
  restoreDeclarationHistory(board);
  tell(&OnlineHandFlow::updateGivenCards, listOf(board.river_card_id()));
  // These two branches end in restoreTurn, which was held back above for their turns.
  if (isRiverTurn(turn)) restoreRiverTurn(board);
  if (isTrickTurn(turn)) restoreTrick(board);

  tell(&OnlineHandFlow::updateBoardScore, board.score_throw(), board.score_total());
  models().getGameModel()->setGrabCard(listOf(board.grab_score_card_id()));
  // Each listed player is set either way, so a trusteeship that ended during the absence is
  // cleared as well.
  for (const BoardInfoItem& player : board.info_item())
    tell(&OnlineHandFlow::trusteeship, realSeatOf(player.user_id()),
         player.play_state() == PLAY_STATE_TRUSTEESHIP ? TRUSTEESHIP::Enter : TRUSTEESHIP::Leave);
  engine::log("OnlineGameChannel::OnNTFBoardInfo >>> END");
}

// Takes the same updateToken path as a live turn, so the flow needs no separate case for a rejoin.
void OnlineGameChannel::restoreTurn(const NTFBoardInfo& board) {
  tell(&OnlineHandFlow::updateToken, turnOf(board), turnUserOf(board), wire::waitOf(board.token_time()));
}

void OnlineGameChannel::restoreDeclaration(const NTFBoardInfo& board) {
  const CARD_SUIT suit = board.main_suit();
  // Nothing has been declared yet, so there is no main suit to show.
  if (suit == SUIT_NONE) return;
  const auto status = MAIN_STATUS(board.main_status());
  dispatchEvent(NTF_SHOW_BOTTOM_CARD_STRAIGHT);
  tell(&OnlineHandFlow::updateMainStatus, {suit, status, realSeatOf(board.main_user_id()), declaredCards(suit, status)},
       board.mul_main());
}

void OnlineGameChannel::restoreBottom(const NTFBoardInfo& board) {
  GameModel* hand = models().getGameModel();
  // The size check guards the read of the first user below. The seat is stored before bottomUp is
  // told, which gets no seat of its own.
  if (turnOf(board) == TOKEN_TYPE::BottomUp && board.curr_token_user_id_size() > 0) {
    hand->setCurBottomUpId(realSeatOf(board.curr_token_user_id(0)));
    tell(&OnlineHandFlow::bottomUp);
  }
  // Runs for every turn, not just BottomUp; the flow gets the turn along with the cards and can
  // tell the cases apart.
  tell(&OnlineHandFlow::updateBoardBottom, listOf(board.bottom_card_id()), turnUserOf(board), turnOf(board),
       wire::waitOf(board.token_time()));
  // With this status the user who declared is also the one who made the bottom-up, so the seat is
  // taken from the declaration.
  if (MAIN_STATUS(board.main_status()) == MAIN_BOTTOM_UP) hand->setBottomUpedId(realSeatOf(board.main_user_id()));
}

void OnlineGameChannel::restoreRiverTurn(const NTFBoardInfo& board) {
  // Announces the end of the covering before the river turn is handed out.
  dispatchEvent(NTF_COVER_END);
  // Whoever has to give cards back got them from the partner. Only the own side's exchange is shown.
  const ViewSeat receiver = models().getTableModel()->getUserTopoSeat(turnUserOf(board));
  if (turnOf(board) == TOKEN_TYPE::RiverBack && teamOf(receiver) == TEAM_A)
    dispatchEvent(NTF_UPDATE_MAIN_5_INDICATOR, {partnerSeat(receiver)});
  restoreTurn(board);
}

void OnlineGameChannel::restoreTrick(const NTFBoardInfo& board) {
  OnlineHandFlow::CardsBySeat lastTrick, currentTrick;
  for (const BoardInfoItem& player : board.info_item()) {
    const int seat = realSeatOf(player.user_id());
    const std::vector<int> last = listOf(player.last_card_id()), current = listOf(player.curr_card_id());
    engine::log("OnlineGameChannel::OnNTFBoardInfo >>> seat={}, play_state={}, last={}, curr={}", seat,
                player.play_state(), game::getCardNamesByIds(last), game::getCardNamesByIds(current));
    // Only seats that have played get an entry, so a missing seat means no cards and not an empty
    // play.
    if (!last.empty()) lastTrick.emplace(seat, last);
    if (!current.empty()) currentTrick.emplace(seat, current);
  }
  // The trick goes in before the turn is handed out, so the flow already knows the cards, the
  // leader and the highest seat when the player has to act.
  tell(&OnlineHandFlow::updateBoardCards, lastTrick, currentTrick, realSeatOf(board.curr_first_user_id()),
       realSeatOf(board.curr_max_user_id()));
  restoreTurn(board);
}
