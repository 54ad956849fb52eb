// The novice course: its rooms, the deal of the current hand and the rewards of the last.
#pragma once

#include <vector>

#include "Core/Model.h"
#include "Records/Web/Novice.h"

class GreenHandModel : public Model {
 public:
  GreenHandModel() : Model("GreenHandModel") {}
  /// Forgets the configuration only.
  void reset() override { greenHandConfig_ = {}; }

  int getNewUserPlayType() const { return newUserPlayType_; }
  void setNewUserPlayType(int value) { newUserPlayType_ = value; }
  GreenHandConfig getGreenHandConfig() const { return greenHandConfig_; }
  void setGreenHandConfig(GreenHandConfig value) { greenHandConfig_ = std::move(value); }
  GreenHandGameInfo getGreenHandGameInfo() const { return greenHandGameInfo_; }
  void setGreenHandGameInfo(GreenHandGameInfo value) { greenHandGameInfo_ = std::move(value); }
  std::vector<ZAWARDPROPINFO> getGreenHandRewardInfo() const { return greenHandRewardInfo_; }
  void setGreenHandRewardInfo(std::vector<ZAWARDPROPINFO> value) { greenHandRewardInfo_ = std::move(value); }
  /// What the chest gave...
  CHESTREWARDINFO getGreenHandMyChestInfo() const { return greenHandMyChestInfo_; }
  void setGreenHandMyChestInfo(CHESTREWARDINFO value) { greenHandMyChestInfo_ = std::move(value); }
  /// ...and what else it could have given.
  std::vector<CHESTREWARDINFO> getGreenHandChestOtherShowInfo() const { return greenHandChestOtherShowInfo_; }
  void setGreenHandChestOtherShowInfo(std::vector<CHESTREWARDINFO> value) {
    greenHandChestOtherShowInfo_ = std::move(value);
  }

  /// The novice room of the play type now being played.
  PKROOM getCurrentRoom() const;

 private:
  int newUserPlayType_ = 0;
  GreenHandConfig greenHandConfig_;
  GreenHandGameInfo greenHandGameInfo_;
  std::vector<ZAWARDPROPINFO> greenHandRewardInfo_;
  CHESTREWARDINFO greenHandMyChestInfo_;
  std::vector<CHESTREWARDINFO> greenHandChestOtherShowInfo_;
};
