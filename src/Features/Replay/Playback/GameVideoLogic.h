// The replay's copy of the live game's message handlers. Each recorded frame does to the game model what the live
// channel and hand flow do with the same message, and announces the same events, so that the table shows a replay
// as it shows a live hand; seats are turned from the replay's point of view. While the replay model says that it
// steps back, each handler undoes what it did.
#pragma once

#include <string_view>

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Features/Replay/Playback/GameVideoProxy.h"
#include "Game/Online/Flow/HandBook.h"
#include "Platform/Engine/Base/Object.h"
#include "Records/Cards.h"
#include "Records/Hand.h"

class GameModel;
class GameVideoModel;
class NTFTableEvent;
class NTFGameInit;
class NTFDealCards;
class NTFAbortion;
class NTFToken;
class NTFShowMain;
class NTFBottom;
class NTFCover;
class NTFPlayCards;
class NTFFollowCards;
class NTFScoreChange;
class NTFDigOut;
class NTFResult;
class NTFThrowFail;
class NTFChat;
class NTFVipChat;
class NTFButtomUp;
class NTFButtomUpCover;
class NTFUseProp;
class NTFOneByOneSchedule;
class NTFSingleLastCards;
class NTFSingleCoverCard;
class NTFMain5River;

class GameVideoLogic : public engine::Object, public EventWrapper, public TimeTick {
 public:
  GameVideoLogic();

  /// Plays one frame. A failed throw's late lead from an earlier frame is shown before it.
  void OnProcessMsg(MsgId id, std::string_view bytes);
  /// Stops what a frame left to come later, as the replay starts again or ends.
  void stop();
  /// Prepares a package that has just been stored: its result, its banker and its final points.
  void OnSaveMsgResult();
  /// The recorded result, whenever it is asked for; nothing for a package without one.
  void OnShowMsgResult();

  /// The points of the free side at the end of the hand: the last score change and the bottom counted after it.
  static int finalScoreOf(const std::vector<struct ZZPLAYFRAME>& frames);

 private:
  void ConfigureMsgs();

  GameModel& hand() const;
  GameVideoModel& video() const;
  bool rollingBack() const;
  int seatOf(std::int64_t userId) const;
  ViewSeat viewOf(int realSeat) const;
  int slotOfSeat(int realSeat) const { return slotOf(viewOf(realSeat)); }
  bool isViewer(std::int64_t userId) const;

  void updateDealCards(int realSeat);
  void refreshDeck(int realSeat);
  void regroupHands();
  void putBack(int realSeat, const Seqs& cards);
  /// A step back over a play: its cards go back to the hand and the table shows the trick as it was before it.
  void takeBack(int realSeat, const CardIds& cards);
  void layTrickBefore(int frame);
  void moveCards(int from, int to, const Seqs& cards);
  void updateScoreChange(int change, int total);
  void playEnd();

  void OnNTFTableEvent(const NTFTableEvent& message);
  void OnNTFGameInit(const NTFGameInit& message);
  void OnNTFDealCards(const NTFDealCards& message);
  void OnNTFAbortion(const NTFAbortion& message);
  void OnNTFToken(const NTFToken& message);
  void OnNTFBottom(const NTFBottom& message);
  /// A burial, after the bottom or after a fry.
  void bury(std::int64_t userId, const CardIds& cards);
  void OnNTFPlayCards(const NTFPlayCards& message);
  void OnNTFFollowCards(const NTFFollowCards& message);
  void OnNTFScoreChange(const NTFScoreChange& message);
  void OnNTFDigOut(const NTFDigOut& message);
  void OnNTFResult(const NTFResult& message);
  void OnNTFThrowFail(const NTFThrowFail& message);
  void chat(std::int64_t userId, int phrase);
  void OnNTFUseProp(const NTFUseProp& message);
  void OnOneByOneSchedule(const NTFOneByOneSchedule& message);
  void OnNTFSingleCoverCard(const NTFSingleCoverCard& message);

  // Declarations and the river.
  void OnNTFShowMain(const NTFShowMain& message);
  void OnNTFButtomUp(const NTFButtomUp& message);
  void OnNTFSingleLastCards(const NTFSingleLastCards& message);
  void OnNTFMain5River(const NTFMain5River& message);
  /// The declaration that turning up a card of one deck makes.
  void updateOneSetMainStatus(const ZZMAINSTATUS& status, int multiple);
  /// The record as the table is told of it, the seat turned.
  ZZMAINSTATUS shown(ZZMAINSTATUS status) const;

  GameVideoProxy proxy_;
  HandBook book_;
  bool scoreBreakShown_ = false;
  /// A failed throw's accepted cards are still to be shown.
  bool throwLeadDue_ = false;
  /// The bottom that each burial of the hand replaced, so that a step back lays it there again.
  std::vector<std::vector<int>> replacedBottoms_;
};
