// Private rooms: the rules on offer, the room that the player joins or sits in, and past games.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Records/HandResult.h"
#include "Records/Seats.h"
#include "Records/Web/Privy.h"

using PrivyPlayers = std::map<std::uint64_t, ZZPRIVYHISTORYUSER>;

/// All hands of one room, as one of its players sees them.
struct ZZPRIVYROOMHISTORY {
  std::string game_id;
  PrivyPlayers userinfo;  ///< The players of the newest hand, with their sums over all hands.
  std::int64_t ntime = 0;
  int ownWins = 0;
  int oppWins = 0;
  int ownBeginFace = 0;
  int oppBeginFace = 0;
  int ownEndFace = 0;
  int oppEndFace = 0;
  int ownLevels = 0;
  int oppLevels = 0;
};

/// The labels with which the views describe a room.
namespace PrivyLabel {
inline constexpr const char* Name = "房间名称：";
inline constexpr const char* Venue = "游戏场次：";
inline constexpr const char* Play = "游戏玩法：";
inline constexpr const char* River = "是否过河：";
inline constexpr const char* BaseScore = "房间底分：";
inline constexpr const char* Games = "游戏局数：";
}  // namespace PrivyLabel

class PrivyModel : public Model {
 public:
  PrivyModel() : Model("PrivyModel") {}
  /// Makes way for a new room. The history and the owner's nickname stay.
  void reset() override;

  // The room.
  /// The room's number; -1 for none.
  int getPrivyId() const { return privyId_; }
  void setPrivyId(int value) { privyId_ = value; }
  /// The room that is about to be joined, which is not yet the room model's.
  PKROOM getCurrentRoomInfo() const { return currentRoomInfo_; }
  void setCurrentRoomInfo(PKROOM value) { currentRoomInfo_ = std::move(value); }
  std::string getRoomOwnerNick() const { return roomOwnerNick_; }
  void setRoomOwnerNick(std::string value) { roomOwnerNick_ = std::move(value); }
  int getCurrRealSeat() const { return currRealSeat_; }
  /// The seat held so far becomes the last seat.
  void setCurrRealSeat(int seat);
  int getLastRealSeat() const { return lastRealSeat_; }
  void setLastRealSeat(int value) { lastRealSeat_ = value; }
  bool getPrivyReconnect() const { return privyReconnect_; }
  void setPrivyReconnect(bool value) { privyReconnect_ = value; }
  ZZPRACTICETOTALRESULT getPracticeTotalResult() const { return practiceTotalResult_; }
  void setPracticeTotalResult(ZZPRACTICETOTALRESULT value) { practiceTotalResult_ = std::move(value); }

  // The rules on offer.
  ZZPRIVYCONFIG getPrivyRoomConfig() const { return privyRoomConfig_; }
  void setPrivyRoomConfig(ZZPRIVYCONFIG value) { privyRoomConfig_ = std::move(value); }
  std::vector<int> getMainsByPlayType(int playType) const;
  std::vector<int> getRiversByPlayType(int playType) const;
  std::vector<std::string> getMainNamesByPlayType(int playType) const;
  static std::string getMainName(int mainType) { return mainType == 0 ? "从2打到A" : "随机主"; }
  static std::string getRiverName(int riverType) { return riverType == 0 ? "不过河" : "过河"; }

  // Past games.
  std::vector<ZZPRIVYHISTORY> getHistoryList() const { return historyList_; }
  void setHistoryList(std::vector<ZZPRIVYHISTORY> value) { historyList_ = std::move(value); }
  static ZZPRIVYHISTORYUSER getUserInfo(const PrivyPlayers& players, std::uint64_t userId);
  static ZZPRIVYHISTORYUSER getPartnerInfo(const PrivyPlayers& players, int seat);
  static std::vector<ZZPRIVYHISTORYUSER> getOtherInfo(const PrivyPlayers& players, int seat);
  /// Sums up the hands of one room, given newest first. Players may have come and gone between them.
  static ZZPRIVYROOMHISTORY getPrivyRoomInfo(const std::vector<ZZPRIVYHISTORY>& hands, std::uint64_t userId);

 private:
  int privyId_ = -1;
  PKROOM currentRoomInfo_;
  std::string roomOwnerNick_;
  int currRealSeat_ = NO_SEAT;
  int lastRealSeat_ = NO_SEAT;
  bool privyReconnect_ = false;
  ZZPRACTICETOTALRESULT practiceTotalResult_;
  ZZPRIVYCONFIG privyRoomConfig_;
  std::vector<ZZPRIVYHISTORY> historyList_;
};
