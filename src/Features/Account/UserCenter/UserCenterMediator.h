// Opens and closes the user centre, and the props' dialogs that it asks for.
#pragma once

#include "Core/Mediator.h"
#include "Features/Account/UserCenter/UserCenterLayer.h"

class UserCenterMediator : public Mediator {
 public:
  static constexpr char NAME[] = "UserCenterMediator";

  UserCenterLayer* page() const { return page_.get(); }

 private:
  void addObserver() override;

  void onShow(const int* index);
  void onRemoveUserCenter(const bool* towardsShop);
  /// A dialog that the props bring; none until they are there.
  void openAddOn(WindowSlot<>& slot, std::string_view name, int argument);

  WindowSlot<UserCenterLayer> page_{this, LAYER_NOTICE};
  WindowSlot<> eraseDialog_{this, LAYER_WINDOW};
  WindowSlot<> pauseDialog_{this, LAYER_WINDOW};
};
