/*
 * Books rewards into the local models so that the player sees them without waiting for a fetch.
 * Chest entries are routed by their kind through byType, prizes mainly by their id through prize,
 * and beans from both end in beans. The purse changes announce themselves with NTF_MY_INFO_UPDATE.
 */
#include "Models/Credit.h"

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Match/TicketModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/PropIds.h"
#include "Records/Web/Chests.h"
#include "Records/Web/Props.h"

namespace credit {

void beans(std::int64_t count) {
  UserModel* users = models().getUserModel();
  // updateMyMoney is handed the new total, not the difference: 1,000 shown plus 500 passes 1,500.
  users->updateMyMoney(static_cast<std::int64_t>(users->getMyDisplayedInfo().money) + count);
  dispatchEvent(NTF_MY_INFO_UPDATE);
}

// The sign of num picks the direction: -3 takes 3 away, and 0 changes nothing. For a timed prop
// num is ignored, and timeLeft replaces the remaining time rather than adding to it.
void byType(int id, int num, int type, int timeLeft) {
  PropsModel* props = models().getPropsModel();
  TicketModel* tickets = models().getTicketModel();
  switch (type) {
    case prop_kind::Counted:
      if (num > 0) props->increasePropNum(id, num);
      if (num < 0) props->decreasePropNum(id, -num);
      break;
    case prop_kind::Timed:
      props->syncPropTimeLeft(id, timeLeft);
      break;
    case prop_kind::Ticket:
      if (num > 0) tickets->increaseTicketNum(id, num);
      if (num < 0) tickets->decreaseTicketNum(id, -num);
      break;
    default:
      break;
  }
}

void chest(const CHESTREWARDINFO& reward, int amount) {
  if (reward.propid == PropId::Beans) return beans(amount);
  byType(reward.propid, amount, reward.type, reward.timeleft);
}

Booked prize(const ZAWARDPROPINFO& prize) {
  switch (prize.id) {
    case PropId::Beans:
      beans(prize.num);
      return Booked::Purse;
    case PropId::Coins: {
      UserModel* users = models().getUserModel();
      users->updateMyCoin(users->getMyUserInfo().coin + prize.num);
      dispatchEvent(NTF_MY_INFO_UPDATE);
      return Booked::Purse;
    }
    case PropId::MonthVip:
    case PropId::YearVip:
    case PropId::TrialVip:
      // The flag is set before the event goes out, so a listener already finds it.
      models().getRemoteModel()->setRefreshTaskList(true);
      dispatchEvent(EVT_GET_VIP_INFO);
      models().getVIPModel()->setIsFirstBuy(false);
      return Booked::Membership;
    case PropId::DoubleScore:
    case PropId::Amulet:
      return Booked::Later;
    default:
      // Tickets must leave before the next line, which would put an unknown id into the bag as a
      // counted prop.
      if (prize.type == prop_kind::Ticket) return Booked::Later;
      models().getPropsModel()->increasePropNum(prize.id, prize.num);
      return Booked::Prop;
  }
}

}  // namespace credit
