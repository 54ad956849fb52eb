// The end of a hand in a tournament, which the channel finishes itself, without the hand flow.
#include "Models/GameModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/Social/ChatModel.h"
#include "Net/Socket/Channels/MatchChannel.h"
#include "Net/Socket/Channels/Reading.h"
#include "Net/Socket/Channels/ResultBuilder.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"

namespace {

// Searches by user id because the items are keyed by seat. Null when none of them is mine;
// onMatchResult then leaves the match model alone and takes my seat from the table model.
const ZZGAMERESULTITEM* myItemOf(const ZZGAMERESULT& result) {
  for (const auto& [seat, item] : result.items)
    if (isMe(item.userId)) return &item;
  return nullptr;
}

// Turns the seats around the table until mySeat is 0. With mySeat 1, seat 1 becomes 0 and seat 0
// becomes SEAT_COUNT - 1. A value that is no seat stays as it is, and if mySeat is none, nothing
// turns.
ZZGAMERESULT seenFrom(int mySeat, ZZGAMERESULT result) {
  const auto viewSeat = [mySeat](int seat) {
    return isSeat(seat) && isSeat(mySeat) ? (seat - mySeat + SEAT_COUNT) % SEAT_COUNT : seat;
  };
  result.bankerSeat = viewSeat(result.bankerSeat);
  result.nextBankerSeat = viewSeat(result.nextBankerSeat);
  // The map is emptied before it is refilled: a new key may equal the old key of a player not yet
  // moved, and emplace would drop the second of the two.
  for (auto& [seat, item] : std::exchange(result.items, {})) {
    item.seatId = viewSeat(seat);
    result.items.emplace(item.seatId, item);
  }
  return result;
}

void onMatchResult(const ZZGAMERESULT& result) {
  GameModel* hand = models().getGameModel();
  hand->clearTrusteeship();
  models().getRemoteModel()->setOnlineState(ONLINE_STATE::None);
  hand->setProcess(PROCESS::Result);
  dispatchEvent(NTF_OPTIONS,
                {{PROCESS::Result, models().getRoomModel()->getCurrentRoomInfo().result_time, ViewSeat::Self}});
  hand->setMultipleInfo({});

  const ZZGAMERESULTITEM* mine = myItemOf(result);
  // Without an item of mine, or with another isOut value, the match model stays as it is.
  if (mine && mine->isOut == 0) {
    dispatchEvent(EVT_GET_TASK_LIST);
    models().getMatchModel()->reset();
  } else if (mine && mine->isOut == 1) {
    models().getMatchModel()->setInMatch(true);
  }

  // Replaces the result by real seats that the handler has stored with one by view seats, before
  // NTF_GAME_RESULT tells listeners of it.
  hand->setGameResult(seenFrom(mine ? mine->seatId : models().getTableModel()->getMyRealSeat(), result));
  models().getUserModel()->setIsResult(true);
  dispatchEvent(NTF_GAME_RESULT);
  models().getOnlineModel()->setGameAutoReady(false);
}

}  // namespace

void MatchChannel::OnNTFMatchGameResult(const NTFMatchGameResult& message) {
  // Takes the banker, faces and scores from the game model, so it runs before onMatchResult
  // changes the hand.
  ZZGAMERESULT result = resultOf(message);
  // The server lists the players in the order of their seats.
  for (int seat = 0; seat < message.result_list_size(); ++seat) {
    const ResultItem& line = message.result_list(seat);
    ZZGAMERESULTITEM& item = result.items[seat] = resultItemOf(line, seat, message.win_team());
    item.isOut = line.is_out();
    // Adds the changes of this hand to the stored figures, so it may run just once for a player
    // and message. It follows resultItemOf, which compares the streak with the figures from before
    // the hand.
    models().getUserModel()->updateGameInfo(figuresAfter(item));
  }
  engine::log("Items num = {}", result.items.size());
  for (const auto& [key, item] : result.items)
    engine::log("MatchChannel::OnNTFMatchGameResult >>> key={}, seat={}, userid={}", key, item.seatId, item.userId);
  models().getGameModel()->setGameResult(result);
  models().getChatModel()->reset();
  models().getMatchModel()->setCurrRank(message.rank());
  models().getMatchModel()->setCurMatchResult({message.rank(), message.total(), message.score()});
  onMatchResult(result);
}
