#include "Features/Store/Payment/Delivered.h"

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "Records/Events/HandEvents.h"

void creditBeans(int count) {
  UserModel* users = models().getUserModel();
  users->updateMyMoney(users->getMyGameInfo().money + count);
  dispatchEvent(NTF_MY_INFO_UPDATE);
}

void thankForTopUp() { dispatchEvent(EVT_SHOW_AWARD_ACTION, {"您的充值已经到账，感谢购买。", 0}); }
