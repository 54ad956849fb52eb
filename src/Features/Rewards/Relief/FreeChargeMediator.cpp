#include "Features/Rewards/Relief/FreeChargeMediator.h"

#include "Models/AppModel.h"
#include "Models/Rewards/FreeChargeModel.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/RewardEvents.h"

void FreeChargeMediator::addObserver() {
  addEventListener(NTF_OPEN_CHARGE_WINDOW, [this] { dialog_.open(models().getFreeChargeModel()->getChargeInfo()); });
  addEventListener(NTF_CLOSE_CHARGE_WINDOW, [this] { dialog_.close(); });
  addEventListener(NTF_CHANGE_SCENE, [this] { dialog_.close(); });
}
