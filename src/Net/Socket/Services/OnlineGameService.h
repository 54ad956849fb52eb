// The service of the tables: everything that is asked and told about a table and its hand.
#pragma once

#include "Net/Socket/Services/CommonService.h"
#include "Records/Cards.h"

class OnlineGameChannel;

class OnlineGameService : public ChannelService<OnlineGameChannel> {
 public:
  void SendJoinGame(std::uint64_t userId, const std::string& session, int tableId, int seatId);
  void SendRejoinGame(std::uint64_t userId, const std::string& session, int tableId, int seatId);
  void SendReady();
  void SendLeaveGame();
  void SendEscape();

  void SendPrivyJoinGame(std::uint64_t userId, const std::string& session, int tableId);
  void SendPrivySitDown(int seatId);
  void SendPrivyStandUp();
  void SendPrivyExchangeSeat(int toSeatId);

  /// No cards is a pass.
  void SendShowMain(const CardIds& cards);
  void SendShowMainEnd();
  void SendCover(const CardIds& cards);
  /// No cards is a pass.
  void SendButtomUp(const CardIds& cards);
  void SendBottonUpCover(const CardIds& cards);
  void SendMain5River(int opt, const CardIds& cards);
  void SendPlayCards(const CardIds& cards);
  void SendFollowCards(const CardIds& cards);
  /// 0 asks for trusteeship, 1 ends it.
  void SendTrusteeship(int code);

  void SendChatMsg(int chatMsgId);
  void SendChatVipMsg(int chatMsgId);
  void SendInteractionMsg(int propId, int propNum, std::uint64_t toUserId, int superPropV2);
  void SendKickUser(std::uint64_t toUserId);
  void SendGuessCards(int type, int num, int totalGames);

  /// The last sequence number other than 0, which a rejoin reports.
  std::uint32_t GetLastReceivedMsgSeqId() const;
  void ClearSeq() { *lastSeqId_ = 0; }

 private:
  void ConfigureMsgs(GameSocketProxy& proxy) override;

  /// Shared with the receive thread, which may outlive this object by a moment.
  std::shared_ptr<std::atomic<std::uint32_t>> lastSeqId_ = std::make_shared<std::atomic<std::uint32_t>>(0);
};
