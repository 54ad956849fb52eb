// Tournaments: those on offer, the one being played, and the daily rankings.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Records/MatchStandings.h"
#include "Records/Web/Rooms.h"
#include "Records/Web/Tournaments.h"

/// One day of the ranking of one kind of match.
struct ZZMATCHRANKINFO {
  int type = 0;
  ZZRANKDAYINFO day;
};

class MatchModel : public Model {
 public:
  MatchModel() : Model("MatchModel") {}
  /// Ends the player's part in a match. The rooms, the standings and the rankings stay.
  void reset() override;

  // The matches on offer.
  void setMatchRoomInfo(std::vector<PKROOM> rooms) { rooms_ = std::move(rooms); }
  /// Without the matches for physical prizes while those are switched off.
  std::vector<PKROOM> getMatchRoomInfo() const;
  PKROOM getMatchRoomInfoByRoomId(int matchId) const;
  /// The scene with the list of matches is shown.
  bool getInMatchRoom() const { return inMatchRoom_; }
  void setInMatchRoom(bool value) { inMatchRoom_ = value; }
  /// The player's past matches.
  std::vector<ZZMATCHMILITARYINFO> getMatchMilitaryInfo() const { return matchMilitaryInfo_; }
  void setMatchMilitaryInfo(std::vector<ZZMATCHMILITARYINFO> value) { matchMilitaryInfo_ = std::move(value); }
  std::string getImageUrl() const { return imageUrl_; }
  void setImageUrl(std::string value) { imageUrl_ = std::move(value); }

  // Fees and prizes. Those without an argument are about the room model's current room.
  bool judgeSignSatisfy() const;
  /// Beans and coins are not looked for among the props.
  static bool judgeSignPropSatisfy(const std::vector<ZZPROPINFO>& owned, const std::vector<ZAWARDPROPINFO>& required);
  static bool judgeSignTicketSatisfy(const std::vector<PKMATCHTICKET>& owned,
                                     const std::vector<PKMATCHTICKET>& required);
  static std::int64_t getMoneyOfMatch(const std::vector<ZAWARDPROPINFO>& props);
  static std::int64_t getCoinOfMatch(const std::vector<ZAWARDPROPINFO>& props);
  /// How to come by something that a fee asks for.
  static std::string getWay(int propId);
  static std::string getMatchReward(const PKMATCHRCONFIG& prize);
  static std::string getCupType(int rank);
  int getTotalNumOfMatchReward() const { return getBehindRewardOfRankNum(0); }
  /// The number of prize items of all places behind `rank`.
  int getBehindRewardOfRankNum(int rank) const;

  // The match that the player has joined.
  int getRoomId() const { return roomId_; }
  void setRoomId(int value) { roomId_ = value; }
  bool getInMatch() const { return inMatch_; }
  void setInMatch(bool value) { inMatch_ = value; }
  bool getCanQuitMatch() const { return canQuitMatch_; }
  void setCanQuitMatch(bool value) { canQuitMatch_ = value; }
  /// The two halves of entering: the join reply has arrived, and the table has started.
  bool getBroadRoomInfo() const { return broadRoomInfo_; }
  void setBroadRoomInfo(bool value) { broadRoomInfo_ = value; }
  bool getBroadGameInfo() const { return broadGameInfo_; }
  void setBroadGameInfo(bool value) { broadGameInfo_ = value; }
  int getMyMatchState() const { return myMatchState_; }
  void setMyMatchState(int value) { myMatchState_ = value; }
  int getMatchToken() const { return matchToken_; }
  void setMatchToken(int value) { matchToken_ = value; }
  /// The index of the stage.
  int getProcess() const { return process_; }
  void setProcess(int value) { process_ = value; }
  KMATCHRULES getCurrMatchRules() const { return currMatchRules_; }
  void setCurrMatchRules(KMATCHRULES value) { currMatchRules_ = value; }
  int getCurrRank() const { return currRank_; }
  void setCurrRank(int value) { currRank_ = value; }
  int getCurrTotalPlayers() const { return currTotalPlayers_; }
  void setCurrTotalPlayers(int value) { currTotalPlayers_ = value; }
  int getLeftTable() const { return leftTable_; }
  void setLeftTable(int value) { leftTable_ = value; }
  KCURMATCHRESULT getCurMatchResult() const { return curMatchResult_; }
  void setCurMatchResult(KCURMATCHRESULT value) { curMatchResult_ = value; }
  bool getRankInfoPanelOpen() const { return rankInfoPanelOpen_; }
  void setRankInfoPanelOpen(bool value) { rankInfoPanelOpen_ = value; }
  PKMATCHGAMEINFO getMatchGameInfo() const { return standings_; }
  /// Takes the own rank, the players and the tables left from the standings, and announces them.
  void setMatchGameInfo(PKMATCHGAMEINFO standings);
  PKMATCHPLAYDATA getMyMatchInfo() const;
  PKMATCHPLAYDATA getUserDataByUserID(std::uint64_t userId) const;

  // The daily rankings, one for each kind of match.
  int getIsShow() const { return isShow_; }
  void setIsShow(int value) { isShow_ = value; }
  std::vector<ZZMATCHRANKNEWRESULT> getMatchRankResult() const { return matchRankResult_; }
  void setMatchRankResult(std::vector<ZZMATCHRANKNEWRESULT> value) { matchRankResult_ = std::move(value); }
  ZZMATCHRANKNEWRESULT getRankInfoByMatchId(int type) const;
  /// The picture of each ranking's entry button.
  std::map<int, std::string> getMatchRankEnterDetails() const;
  /// The days fetched so far.
  std::vector<ZZMATCHRANKINFO> getRankDaysInfo() const { return rankDaysInfo_; }
  void setRankDaysInfo(std::vector<ZZMATCHRANKINFO> value) { rankDaysInfo_ = std::move(value); }
  void refreshMatchRankInfo(ZZMATCHRANKINFO info);
  std::vector<ZZMATCRANKCLICKINFO> getFirstOpenRankLayer() const { return firstOpenRankLayer_; }
  void setFirstOpenRankLayer(std::vector<ZZMATCRANKCLICKINFO> value) { firstOpenRankLayer_ = std::move(value); }
  bool isFirstOpenMatchRankLayer(int type) const;
  void refrshMatchRankFirstClick(ZZMATCRANKCLICKINFO click);
  std::vector<ZZMATCRANKCLICKINFO> getAutoLightDataButton() const { return autoLightDataButton_; }
  void setAutoLightDataButton(std::vector<ZZMATCRANKCLICKINFO> value) { autoLightDataButton_ = std::move(value); }
  void refreshMatchAutoSelectCurrDay(ZZMATCRANKCLICKINFO click);

  // The ranking being viewed.
  int getCurrSelectMatchType() const { return currSelectMatchType_; }
  void setCurrSelectMatchType(int value) { currSelectMatchType_ = value; }
  ZZMATCHRANKNEWRESULT getCurrMatchRankResult() const { return currMatchRankResult_; }
  void setCurrMatchRankResult(ZZMATCHRANKNEWRESULT value) { currMatchRankResult_ = std::move(value); }
  std::vector<ZZMATCHDATAINFO> getRankDataInfo() const { return rankDataInfo_; }
  void setRankDataInfo(std::vector<ZZMATCHDATAINFO> value) { rankDataInfo_ = std::move(value); }
  std::int64_t getCurrDayId() const { return currDayId_; }
  void setCurrDayId(std::int64_t value) { currDayId_ = value; }
  std::int64_t getSelectedDayId() const { return selectedDayId_; }
  void setSelectedDayId(std::int64_t value) { selectedDayId_ = value; }
  ZZRANKDAYINFO getRankInfoByDayId(std::int64_t dayId) const;
  bool judgeMatchDayInfoExist(std::int64_t dayId) const;

 private:
  std::vector<PKROOM> rooms_;
  PKMATCHGAMEINFO standings_;
  bool inMatchRoom_ = false;
  std::vector<ZZMATCHMILITARYINFO> matchMilitaryInfo_;
  std::string imageUrl_;
  int roomId_ = 0;
  bool inMatch_ = false;
  bool canQuitMatch_ = true;
  bool broadRoomInfo_ = false;
  bool broadGameInfo_ = false;
  int myMatchState_ = 0;
  int matchToken_ = -1;
  int process_ = 0;
  KMATCHRULES currMatchRules_ = KMATCHRULES::Elimination;
  int currRank_ = 0;
  int currTotalPlayers_ = 0;
  int leftTable_ = 0;
  KCURMATCHRESULT curMatchResult_;
  bool rankInfoPanelOpen_ = false;
  int isShow_ = 0;
  std::vector<ZZMATCHRANKNEWRESULT> matchRankResult_;
  std::vector<ZZMATCHRANKINFO> rankDaysInfo_;
  std::vector<ZZMATCRANKCLICKINFO> firstOpenRankLayer_;
  std::vector<ZZMATCRANKCLICKINFO> autoLightDataButton_;
  int currSelectMatchType_ = 0;
  ZZMATCHRANKNEWRESULT currMatchRankResult_;
  std::vector<ZZMATCHDATAINFO> rankDataInfo_;
  std::int64_t currDayId_ = 0;
  std::int64_t selectedDayId_ = 0;
};
