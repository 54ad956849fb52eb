// The gifts for a player who returns after a long absence: one for logging in, several for playing.
#pragma once

#include <string>
#include <vector>

#include "Core/Model.h"
#include "Records/Web/Gifts.h"

class UserComebackModel : public Model {
 public:
  UserComebackModel() : Model("UserComebackModel") {}
  void reset() override;

  bool getIsComebackUser() const { return isComebackUser_; }
  void setIsComebackUser(bool value) { isComebackUser_ = value; }
  ZZUSERCOMEBACKINFO getUserComebackInfo() const { return userComebackInfo_; }
  void setUserComebackInfo(ZZUSERCOMEBACKINFO value) { userComebackInfo_ = std::move(value); }
  /// Whether a gift waits to be claimed.
  bool isComebackHaveRed() const;
  bool isGetAllRewards() const;
  std::vector<ZZPROPINFO> getRewardListById(int group, int taskId) const;

  /// The bag of a play gift; empty for a task that has none.
  static std::string getComebackGameBagRes(int taskId);
  /// The frames of a bag's animation: their common prefix and their number.
  static std::string getComebackGameActionRes(int group, int taskId);
  static int getComebackGameActionNums(int group, int taskId);

 private:
  std::vector<TaskList> allTasks() const;

  bool isComebackUser_ = false;
  ZZUSERCOMEBACKINFO userComebackInfo_;
};
