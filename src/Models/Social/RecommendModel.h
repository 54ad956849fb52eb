// The friends whom the player has invited, and the red packets that they have earned the player.
#pragma once

#include <cstdint>
#include <vector>

#include "Core/Model.h"
#include "Records/Web/Invitations.h"

struct RecommendCumulateInfo {
  int num = 0;                     ///< Friends who have entered the player's code.
  std::int64_t rewardedmoney = 0;  ///< Beans earned so far.
};

class RecommendModel : public Model {
 public:
  RecommendModel() : Model("RecommendModel") {}
  void reset() override { clear(); }
  void clear() { recommendList_.clear(); }

  std::vector<RecommendList> getRecommendList() const { return recommendList_; }
  void setRecommendList(std::vector<RecommendList> value) { recommendList_ = std::move(value); }
  /// Ready to be collected.
  int getRedPackets() const { return redPackets_; }
  void setRedPackets(int value) { redPackets_ = value; }
  /// 2 or 3 once the player has entered someone's code.
  int getVerifyStatus() const { return verifyStatus_; }
  void setVerifyStatus(int value) { verifyStatus_ = value; }
  /// Not 0 once the player has invited someone.
  int getInviteStatus() const { return inviteStatus_; }
  void setInviteStatus(int value) { inviteStatus_ = value; }
  RecommendCumulateInfo getCumulateInfo() const { return cumulateInfo_; }
  void setCumulateInfo(RecommendCumulateInfo value) { cumulateInfo_ = std::move(value); }

 private:
  std::vector<RecommendList> recommendList_;
  int redPackets_ = 0;
  int verifyStatus_ = 0;
  int inviteStatus_ = 0;
  RecommendCumulateInfo cumulateInfo_;
};
