// One purchase at a time. A tap on any purchase button while an order is under way, a double tap or the button of
// another dialog, buys nothing and says so: a player is never charged or credited twice for one wish.
//
//   if (!purchase::begin()) return;
//   webManager().doShopbuyItem(id, count, request({.onFailure = purchase::ended}, [](const auto& result) {
//     purchase::end(); …
//   }));
#pragma once

#include "Records/Web/WebResult.h"

namespace purchase {

/// Begins a purchase, unless one is under way: then the player is told so, and nothing begins.
bool begin();
/// The purchase under way waits for its next step, as a payment's kit: it is under way from now for a while more.
void goOn();
/// The purchase under way has ended with the server's answer.
void end();
/// What the purchase that has just ended leads to, as the prop bought with the coins just paid for, begins even so
/// soon after it.
void handOn();
/// For `RequestOptions::onFailure`: the purchase has failed, nothing was bought, and the next tap tries again at once.
void ended(const WebResult&);
/// Until it ends, but for half a second at least, so that a double tap buys once however quickly the first is done,
/// unless it failed; and for at most a minute after its last step, as when a payment's kit never reports back.
bool underWay();

}  // namespace purchase
