// Chests: those for sale, what they can hold, and what they have given the player.
#pragma once

#include <vector>

#include "Core/Model.h"
#include "Records/Web/Chests.h"

/// Whose records the record window shows.
namespace ChestRecord {
inline constexpr int Ordinary = 0;
inline constexpr int Vip = 1;
}  // namespace ChestRecord

class ChestModel : public Model {
 public:
  ChestModel() : Model("ChestModel") {}

  /// The buttons of the chest shop.
  std::vector<ZZCHESTCONFIG> getChestBtnConfigList() const { return chestBtnConfigList_; }
  void setChestBtnConfigList(std::vector<ZZCHESTCONFIG> value) { chestBtnConfigList_ = std::move(value); }
  /// The index of the button last used.
  int getSelectType() const { return selectType_; }
  void setSelectType(int value) { selectType_ = value; }
  /// What the last opening gave.
  std::vector<CHESTREWARDINFO> getChestRewardList() const { return chestRewardList_; }
  void setChestRewardList(std::vector<CHESTREWARDINFO> value) { chestRewardList_ = std::move(value); }
  /// All that one kind of chest can hold.
  std::vector<CHESTREWARDINFO> getAllConfChest() const { return allConfChest_; }
  void setAllConfChest(std::vector<CHESTREWARDINFO> value) { allConfChest_ = std::move(value); }
  int getRecordType() const { return recordType_; }
  void setRecordType(int value) { recordType_ = value; }
  std::vector<CHESTREWARDINFO> getMyRewardList() const { return myRewardList_; }
  void setMyRewardList(std::vector<CHESTREWARDINFO> value) { myRewardList_ = std::move(value); }
  std::vector<CHESTREWARDINFO> getMyRewardListByChestId(int chestId) const;

 private:
  std::vector<ZZCHESTCONFIG> chestBtnConfigList_;
  int selectType_ = 0;
  std::vector<CHESTREWARDINFO> chestRewardList_;
  std::vector<CHESTREWARDINFO> allConfChest_;
  int recordType_ = ChestRecord::Ordinary;
  std::vector<CHESTREWARDINFO> myRewardList_;
};
