/*
 * Three events drive one dialog slot: show and update both read the comeback info from the model
 * at that moment, and remove closes the slot.
 */
#include "Features/Rewards/Activities/UserComebackMediator.h"

#include "Models/AppModel.h"
#include "Models/Rewards/UserComebackModel.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/RewardEvents.h"

void UserComebackMediator::addObserver() {
  addEventListener(NTF_SHOW_USERCOMEBACK,
                   [this] { dialog_.open(models().getUserComebackModel()->getUserComebackInfo()); });
  addEventListener(NTF_REMOVE_USERCOMEBACK, [this] { dialog_.close(); });
  addEventListener(NTF_UPDATE_USERCOMEBACK, [this] {
    // An update is ignored while no dialog is open.
    if (dialog_) dialog_->updateView(models().getUserComebackModel()->getUserComebackInfo());
  });
}
