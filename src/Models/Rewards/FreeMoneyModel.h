// The ways to earn free beans that the server offers the player.
#pragma once

#include <vector>

#include "Core/Model.h"
#include "Records/Web/FreeMoney.h"

namespace FreeMoneyId {
inline constexpr int None = -1;
inline constexpr int UpgradeGuest = 1001;
inline constexpr int BindPhone = 1002;
inline constexpr int EnterCode = 1003;
inline constexpr int SignIn = 1004;
inline constexpr int Share = ZZGETMONETITENINFO::Share;
inline constexpr int FirstCharge = 1006;
inline constexpr int Tasks = 1007;
inline constexpr int ShareCode = 1010;
inline constexpr int Review = 1011;
inline constexpr int FollowAccount = 1012;
}  // namespace FreeMoneyId

class FreeMoneyModel : public Model {
 public:
  FreeMoneyModel() : Model("FreeMoneyModel") {}
  void reset() override { freeMoneyData_.clear(); }

  std::vector<ZZGETMONETITENINFO> getFreeMoneyData() const { return freeMoneyData_; }
  void setFreeMoneyInfo(std::vector<ZZGETMONETITENINFO> items);
  /// An item that is not offered has the id `None`.
  ZZGETMONETITENINFO getFreeMoneyDataById(int id) const;
  bool isHasFreeMoneyItem(int id) const;
  /// Marks the item as taken today.
  void setItemStatusById(int id);

  /// Binding a phone is among the offers.
  bool getShowBind() const { return showBind_; }
  void setShowBind(bool value) { showBind_ = value; }
  /// The hall's button was pressed in this run, which ends its red dot.
  bool getButtonBeenClicked() const { return buttonBeenClicked_; }
  void setButtonBeenClicked(bool value) { buttonBeenClicked_ = value; }

 private:
  std::vector<ZZGETMONETITENINFO> freeMoneyData_;
  bool showBind_ = false;
  bool buttonBeenClicked_ = false;
};
