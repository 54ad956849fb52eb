/*
 * Turns the server's general notices into model updates and events. New amounts of beans and coins
 * go straight into the user model, while a change of other props only asks for the props to be
 * fetched again. Possessions and payments count only when they concern the local player.
 */
#include "Net/Socket/Channels/BroadChannel.h"

#include "Models/Social/HornModel.h"
#include "Net/Socket/Channels/HornReading.h"
#include "Net/Socket/Channels/Reading.h"
#include "Net/Socket/Prompts.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/PropIds.h"

// A new channel clears the flag, so a value left from an earlier one does not carry over.
BroadChannel::BroadChannel() { models().getHornModel()->updateBroadable(false); }

void BroadChannel::OnACKUseHorn(const ACKUseHorn& message) {
  engine::log("BroadChannel::OnACKUseHorn>>>result={}", message.result_id());
  dispatchEvent(NTF_USE_HORN_RESULT, message.result_id());
}

void BroadChannel::OnNTFUseHorn(const NTFHorn& message) {
  engine::log("BroadChannel::OnNTFUseHorn>>>tpye={}", message.horn_type());
  const std::optional<ZZHORNINFO> horn = readHorn(ENUM_HORN_TYPE(message.horn_type()), message.horn_content());
  // A horn that cannot be read is dropped whole: neither the horn time nor a listener hears of it.
  if (!horn) return;
  models().getHornModel()->updateHornTime();
  dispatchEvent(NTF_NEW_HORN, *horn);
  dispatchEvent(NTF_PUSHN_ONE_NOTICE, *horn);
}

void BroadChannel::OnNTFRefreshChange(const NTFRefreshChange& message) {
  engine::log("BroadChannel::OnNTFRefreshChange userid={} chg_reason={} des={}", message.user_id(),
              message.chg_reason(), message.chg_desc());
  UserModel* users = models().getUserModel();
  bool propsChanged = false;
  for (const auto& change : message.chg_list()) {
    engine::log("propid={} chg_num={} curr_num={}", change.prop_id(), change.chg_num(), change.curr_num());
    // Changes of other users are logged but not applied.
    if (!isMe(message.user_id())) continue;
    if (change.prop_id() == PropId::Beans) {
      // Takes the resulting amount and not the difference, so a repeated message does not count
      // twice.
      users->updateMyMoney(wire::holdingOf(change.curr_num()));
      dispatchEvent(NTF_MY_INFO_UPDATE);
    } else if (change.prop_id() == PropId::Coins) {
      users->updateMyCoin(wire::holdingOf(change.curr_num()));
      dispatchEvent(NTF_MY_INFO_UPDATE);
    } else {
      propsChanged = true;
    }
  }
  // Raised once after the loop: three changed props cause one fetch, not three.
  if (propsChanged) dispatchEvent(EVT_GET_PROPS_INFO, true);
  if (!message.chg_desc().empty()) prompts::showToast(message.chg_desc());
}

void BroadChannel::OnNTFisPaySucceed(const NTFisPaySucceed& message) {
  engine::log("BroadChannel::OnNTFisPaySucceed issucceed={:d} userid={} chg_desc={}", message.is_succeed(),
              message.user_id(), message.chg_desc());
  if (isMe(message.user_id()) && message.is_succeed()) dispatchEvent(EVT_CHECK_DELIVER);
}
