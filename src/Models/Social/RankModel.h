// The rankings: the board last fetched, the talents, and the prizes of the recharge board.
#pragma once

#include <vector>

#include "Core/Model.h"
#include "Records/Web/Rankings.h"

class RankModel : public Model {
 public:
  RankModel() : Model("RankModel") {}
  void reset() override { rankList_.clear(); }

  /// The `RankKind` of the board.
  int getRankType() const { return rankType_; }
  void setRankType(int value) { rankType_ = value; }
  std::vector<RANKUSERINFO> getRankList() const { return rankList_; }
  void setRankList(std::vector<RANKUSERINFO> value) { rankList_ = std::move(value); }
  /// The player's own row; its rank is -1 when it is not on the board.
  RANKUSERINFO getUserInfo() const { return userInfo_; }
  void setUserInfo(RANKUSERINFO value) { userInfo_ = std::move(value); }
  std::vector<RANKTARENTOINFO> getTarentoList() const { return tarentoList_; }
  void setTarentoList(std::vector<RANKTARENTOINFO> value) { tarentoList_ = std::move(value); }
  std::vector<RECHARGEAWARDCONFIG> getRechargeAwardConfig() const { return rechargeAwardConfig_; }
  void setRechargeAwardConfig(std::vector<RECHARGEAWARDCONFIG> value) { rechargeAwardConfig_ = std::move(value); }
  /// The player's place on last month's recharge board.
  int getUltPayRanking() const { return ultPayRanking_; }
  void setUltPayRanking(int value) { ultPayRanking_ = value; }
  /// Its prize has been taken.
  bool getReceivePayAward() const { return receivePayAward_; }
  void setReceivePayAward(bool value) { receivePayAward_ = value; }

 private:
  int rankType_ = 0;
  std::vector<RANKUSERINFO> rankList_;
  RANKUSERINFO userInfo_;
  std::vector<RANKTARENTOINFO> tarentoList_;
  std::vector<RECHARGEAWARDCONFIG> rechargeAwardConfig_;
  int ultPayRanking_ = -1;
  bool receivePayAward_ = false;
};
