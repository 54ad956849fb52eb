// The series of welcome gifts, one a day.
#pragma once

#include <vector>

#include "Core/Model.h"
#include "Records/Web/Gifts.h"

class MeetingGiftModel : public Model {
 public:
  MeetingGiftModel() : Model("TicketsDataModel") {}
  void reset() override;

  std::vector<MEETINGGIFT> getMeetingGiftCfg() const { return meetingGiftCfg_; }
  void setMeetingGiftCfg(std::vector<MEETINGGIFT> value) { meetingGiftCfg_ = std::move(value); }
  bool gethasMeetingGift() const { return hasMeetingGift_; }
  void sethasMeetingGift(bool value) { hasMeetingGift_ = value; }
  /// Taking a gift leads straight into a game.
  bool getAutoEnterGame() const { return autoEnterGame_; }
  void setAutoEnterGame(bool value) { autoEnterGame_ = value; }

  bool judgeEnableGetAward() const;
  /// The gift that can be taken now; 0 for none.
  int getEnableGift() const;
  bool isAllGiftsGetRewarded() const;
  /// The beans of the next gift after `giftId` that holds any.
  int getWillGiftRewardMoney(int giftId) const;
  /// Whether a gift grants the marks for void suits.
  bool haveSuitFlag() const;

 private:
  std::vector<MEETINGGIFT> meetingGiftCfg_;
  bool hasMeetingGift_ = false;
  bool autoEnterGame_ = false;
};
