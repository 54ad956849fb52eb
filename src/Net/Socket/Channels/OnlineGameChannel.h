// Turns what the server says about the player's table into model updates, calls on the hand flow and
// events. Its handlers are spread over the GameChannel*.cpp files by subject.
#pragma once

#include "Net/Socket/OnlineHandFlow.h"
#include "Net/Socket/Protocol/ServerMessages.h"

class OnlineGameChannel : public engine::Object {
 public:
  /// A channel with the hand flow that fits the current room; null when none does.
  static RefPtr<OnlineGameChannel> create(const OnlineHandFlow::Factory& makeFlow);
  explicit OnlineGameChannel(RefPtr<OnlineHandFlow> flow, PLAYTYPE playType = PLAYTYPE::None)
      : flow_(std::move(flow)), playType_(playType) {}

  /// Ends the hand flow, even in the middle of a message.
  void destory();
  OnlineHandFlow* getOnlineGame() const { return flow_; }
  /// The play type that its hand flow was made for.
  PLAYTYPE getPlayType() const { return playType_; }

  // Each asks for the table that the remote model names.
  void DoJoinGame();
  void DoRejoinGame();
  void DoPrivyJoinGame();

 private:
  friend class OnlineGameService;

  /// Calls the hand flow unless an earlier call or event has ended it.
  template <class... Params>
  void tell(void (OnlineHandFlow::*operation)(Params...), std::type_identity_t<Params>... args) {
    if (const RefPtr<OnlineHandFlow> flow = flow_) (flow.get()->*operation)(args...);
  }

  void OnNTFTableEvent(const NTFTableEvent& message);
  void OnJoinGameAck(const ACKJoinGame& message);
  void OnRejoinGameAck(const ACKRejoinGame& message);
  void OnReadyAck(const ACKReady& message);
  void OnACKLeaveGame(const ACKLeaveGame& message);
  void OnACKEscape(const ACKEscape& message);
  void OnPrivyJoinGameAck(const ACKPrivyJoinGame& message);
  void OnPrivySitDownAck(const ACKPrivySitDown& message);
  void OnPrivyStandUpAck(const ACKPrivyStandUp& message);
  void OnPrivyExchangeSeatAck(const ACKPrivyExchangeSeat& message);
  void OnNTFContinueCount(const NTFContinueCount& message);
  void OnNTFWaitReadyLefttime(const NTFWaitReadyLefttime& message);

  void OnNTFGameInit(const NTFGameInit& message);
  void OnNTFDealCards(const NTFDealCards& message);
  void OnNTFToken(const NTFToken& message);
  void OnNTFShowMain(const NTFShowMain& message);
  void OnACKShowMain(const NTFShowMain& message);
  void OnNTFGrabMain(const NTFGrabMain& message);
  void OnNTFButtomUp(const NTFButtomUp& message);
  void OnNTFBottom(const NTFBottom& message);
  void OnNTFCover(const NTFCover& message);
  void OnNTFButtomUpCover(const NTFButtomUpCover& message);
  void OnNTFPlayCards(const NTFPlayCards& message);
  void OnNTFFollowCards(const NTFFollowCards& message);
  void OnNTFScoreChange(const NTFScoreChange& message);
  void OnNTFDigOut(const NTFDigOut& message);
  void OnNTFSingleLastCards(const NTFSingleLastCards& message);
  void OnNTFSingleCoverCard(const NTFSingleCoverCard& message);
  void OnNTFMain5River(const NTFMain5River& message);
  void OnNTFAbortion(const NTFAbortion& message);
  void OnNTFTrusteeship(const NTFTrusteeship& message);
  void OnNTFThrowFail(const NTFThrowFail& message);
  void OnNTFBoardInfo(const NTFBoardInfo& message);

  void OnNTFResult(const NTFResult& message);
  void OnNTFPraFinalResult(const NTFPraFinalResult& message);
  void OnOneByOneSchedule(const NTFOneByOneSchedule& message);
  void OnNTFMoneyChange(const NTFMoneyChange& message);
  void OnNTFFreeCharge(const NTFFreeCharge& message);
  void OnNTFCharmChg(const NTFCharmChg& message);

  void OnNTFChat(const NTFChat& message);
  void OnNTFVIPChat(const NTFVipChat& message);
  void OnNTFUseProp(const NTFUseProp& message);
  void OnACKUseProp(const ACKUseProp& message);
  void OnACKKickOff(const ACKKickOff& message);
  void OnNTFKickOff(const NTFKickOff& message);
  void OnACKGuessCards(const ACKGuessCards& message);
  void OnNTFGuessCards(const NTFGuessCards& message);
  void OnNTFGuessCardsList(const NTFGuessCardsList& message);

  void OnEvent(const TableEventItem& event);
  void OnEventSitDown(std::uint64_t userId, int seat);
  void OnEventReady(std::uint64_t userId);
  void OnEventCancelReady(std::uint64_t userId);
  void OnEventStandUp(std::uint64_t userId);
  void OnEventLeaveTable(std::uint64_t userId);
  void OnEventKickOff(const TableEventItem& event);
  void OnEventTableInfoChange(const std::string& body);

  void beginHand(int faceTeamA, int faceTeamB, int bankerSeat, int continueNum);
  void restoreDeclaration(const NTFBoardInfo& board);
  void restoreBottom(const NTFBoardInfo& board);
  void restoreRiverTurn(const NTFBoardInfo& board);
  void restoreTrick(const NTFBoardInfo& board);
  void restoreTurn(const NTFBoardInfo& board);

  RefPtr<OnlineHandFlow> flow_;
  PLAYTYPE playType_;
};
