// The frames that declare trump, fry the bottom, turn up a one-deck card or pass river cards, forward and back.
#include "Core/View/WindowUtil.h"
#include "Features/Replay/Playback/GameVideoLogic.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Net/Socket/Channels/CardReading.h"
#include "Net/Socket/Channels/Reading.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ReplayEvents.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleDeck.h"

namespace {

/// How far right the river cards of the right seat start and end, in design units.
constexpr float RIGHT_RIVER_SHIFT = 133;
constexpr int CARD_SUIT_SHIFT = 8;

// The state before anyone has declared, restored when the first declaration is taken back.
const ZZMAINSTATUS NO_DECLARATION{SUIT_NONE, MAIN_NONE, NO_SEAT, {}};
/// A fry frame of this status is kept for a step back even when it shows no cards.
constexpr MAIN_STATUS KEPT_FRY = MAIN_STATUS(8);

template <class Message>
ZZMAINSTATUS declarationIn(const Message& message, int seat) {
  // Without a user id the declaration belongs to no seat, whatever seat was passed in.
  return declarationOf(listOf(message.card_id()), message.main_status(), message.user_id() > 0 ? seat : NO_SEAT);
}

}  // namespace

// Turns the seat into the slot that the table's events use. The book gets the status with its
// seat, so this must not be applied before declare.
ZZMAINSTATUS GameVideoLogic::shown(ZZMAINSTATUS status) const {
  status.seatId = slotOfSeat(status.seatId);
  if (status.seatId == NO_SEAT) status.status = MAIN_NONE;
  return status;
}

void GameVideoLogic::OnNTFShowMain(const NTFShowMain& message) {
  GameModel& game = hand();
  if (isViewer(message.user_id())) game.clearMyOption();
  const ZZMAINSTATUS declared = declarationIn(message, seatOf(message.user_id()));
  ZZMAINSTATUS status = declared;
  int multiple = message.mul_main();
  // The frame is played in both directions. Forward it adds an entry to the multiples, and back it
  // restores the earlier one and removes its own.
  if (rollingBack()) {
    // The declaration before this one comes back; this one's own entry goes.
    if (game.getMainStatusMultiple().size() > 1 && message.mul_main() != 1) {
      // The earlier entry is found under half the multiple: taking back 4 brings back what was
      // stored under 2. A multiple of 1, or a single entry, has nothing before it.
      const ZZMAINSTATUSMULTIPLE earlier = game.getMainStatusMultiple(message.mul_main() / 2);
      status = earlier.mainStatus;
      multiple = earlier.multiple;
    } else {
      status = NO_DECLARATION;
      multiple = 1;
    }
    game.deleteStatusMultiple(message.mul_main());
  }
  game.setMultipleMain(multiple);
  dispatchEvent(NTF_MULTIPLE_MAIN, game.getMultipleMain());
  // When the first declaration is taken back, the restored status has no suit, yet the trump still
  // changes. The suit of the declaration being undone shows that.
  const bool changesTrump = status.suit != SUIT_NONE || (rollingBack() && declared.suit != SUIT_NONE);
  if (changesTrump) {
    book_.declare(status, multiple);
    dispatchEvent(NTF_MAIN_STATUS, shown(rollingBack() ? declared : status));
    for (int seat = 0; seat < SEAT_COUNT; ++seat) updateDealCards(seat);
  }
  // The entry of this frame was already deleted above, so a step back adds none.
  if (rollingBack()) return;
  game.addMultipleInfo(changesTrump ? shown(status) : status, multiple);
  game.addMainStatusMultiple({status, multiple});
}

void GameVideoLogic::OnNTFButtomUp(const NTFButtomUp& message) {
  GameModel& game = hand();
  if (isViewer(message.user_id())) game.clearMyOption();
  const ZZMAINSTATUS incoming = declarationIn(message, seatOf(message.user_id()));
  ZZMAINSTATUS status = incoming;
  int multiple = message.mul_main();
  // This matches the test at the end that stores the entry. Both must accept the same frames, or a
  // step back would delete an entry that a pass never added.
  if (rollingBack() && (incoming.status == KEPT_FRY || !incoming.cardIds.empty())) {
    const ZZMAINSTATUSMULTIPLE earlier = game.getMainStatusMultiple(message.mul_main() / 2);
    status = earlier.mainStatus;
    multiple = earlier.multiple;
    game.deleteStatusMultiple(message.mul_main());
  }
  // Read after the restoring above, so on a step back it tells about the earlier declaration and
  // not the frame's own.
  const bool cardsShown = !status.cardIds.empty();
  if (status.suit != SUIT_NONE) {
    book_.declare(status, message.mul_main());
    game.setBottomUpedId(status.seatId);
    dispatchEvent(NTF_MAIN_STATUS, shown(rollingBack() ? incoming : status));
    for (int seat = 0; seat < SEAT_COUNT; ++seat) updateDealCards(seat);
  }
  const ViewSeat declarer = status.seatId == NO_SEAT ? ViewSeat::None : viewOf(incoming.seatId);
  using Decision = BOTTOMUP_STATUS::Decision;
  dispatchEvent(NTF_SHOW_BOTTOM_STATUS, {cardsShown ? Decision::Fried : Decision::Passed, declarer});
  if (cardsShown) game.addMultipleInfo(shown(status), multiple);
  game.setMultipleMain(multiple);
  if (cardsShown) dispatchEvent(NTF_MULTIPLE_MAIN, game.getMultipleMain());
  if (!rollingBack() && (message.main_status() == KEPT_FRY || cardsShown))
    game.addMainStatusMultiple({status, multiple});
}

// A status without a suit sets the multiple and joins the multiple info, but leaves the book and
// the shown trump alone.
void GameVideoLogic::updateOneSetMainStatus(const ZZMAINSTATUS& status, int multiple) {
  GameModel& game = hand();
  game.setMultipleMain(multiple);
  dispatchEvent(NTF_MULTIPLE_MAIN, game.getMultipleMain());
  if (status.suit != SUIT_NONE) {
    book_.declare(status, multiple);
    dispatchEvent(NTF_MAIN_STATUS, shown(status));
  }
  game.addMultipleInfo(shown(status), multiple);
}

void GameVideoLogic::OnNTFSingleLastCards(const NTFSingleLastCards& message) {
  GameModel& game = hand();
  game.setBottomCard(listOf(message.cards()));
  game.updateMainStatus(MAIN_STATUS(message.mainstatus()), -1);
  game.setBasedCardId(message.cardface());
  // Only a turned-up card sets trump here. Any other status shows the bottom without a card and
  // ends the frame.
  if (game.getMainStatus() != MAIN_TURNED_UP) return dispatchEvent(NTF_SHOW_SIX_BOTTOM_CARD);
  dispatchEvent(NTF_SHOW_SIX_BOTTOM_CARD, game.getBasedCardId());
  // The suit is the second byte of the id: 0x0203 gives 2. The declaration then shows the card of
  // the current main face in that suit, not the turned-up card itself.
  const auto suit = CARD_SUIT((game.getBasedCardId() >> CARD_SUIT_SHIFT) & 0xFF);
  updateOneSetMainStatus({suit, MAIN_TURNED_UP, NO_SEAT, {card::makeId(suit, game.getMainFace())}}, 1);
}

void GameVideoLogic::OnNTFMain5River(const NTFMain5River& message) {
  GameModel& game = hand();
  dispatchEvent(NTF_HIDE_BOTTOM_CARD);
  // Type 0 passes no cards, so hiding the bottom is all it does.
  if (message.type() == 0) return;
  const int from = seatOf(message.userid()), to = seatOf(message.to_userid());
  const ViewSeat giver = viewOf(from), receiver = viewOf(to);
  const Seqs cards = book_.seqs(listOf(message.rivercards()));
  game.setMain5RiverBackCards(cards);
  const auto& places = game::GameConfig::get().posMain5RiverCards;
  engine::Point origin = isSeat(giver) ? places[slotOf(giver)] : engine::Point{};
  engine::Point destination = isSeat(receiver) ? places[slotOf(receiver)] : engine::Point{};
  if (giver == ViewSeat::Right) {
    origin.x += RIGHT_RIVER_SHIFT * fitScale();
    destination.x += RIGHT_RIVER_SHIFT * fitScale();
  }
  dispatchEvent(NTF_FIVECARDS_EXCHANGE_ACTION, {origin, destination, giver, receiver});
  dispatchEvent(NTF_UPDATE_MAIN_5_INDICATOR, {giver, !rollingBack()});
  // Types 1 and 2 really move the cards between the hands, and a step back swaps the seats so that
  // they return to the giver. Other types leave the hands as they are.
  if (message.type() == 1 || message.type() == 2)
    rollingBack() ? moveCards(to, from, cards) : moveCards(from, to, cards);
  // Every seat is redrawn, after the move so that the decks show the new hands.
  for (int seat = 0; seat < SEAT_COUNT; ++seat) refreshDeck(seat);
  if (!cards.empty()) dispatchEvent(NTF_VIDEO_SHOW_BOTTOM_CARDS, {slotOf(receiver), cards});
}
