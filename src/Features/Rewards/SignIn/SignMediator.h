// Opens the sign-in dialog on fresh information, shows the requests' overlay and failures, and hands what a
// sign-in or a step paid to the award overlay.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "Features/Rewards/SignIn/SignLayer.h"

class SignMediator : public CommonWindowMediator {
 public:
  SignLayer* view() const { return view_.get(); }

 private:
  void addObserver() override;
  void showView();
  void refresh();

  WindowSlot<SignLayer> view_{this, LAYER_WINDOW};
};
