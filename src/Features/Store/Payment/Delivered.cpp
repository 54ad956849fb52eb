/*
 * Thanks the player with a fixed text through the award event.
 */
#include "Features/Store/Payment/Delivered.h"

#include "Core/EventWrapper.h"
#include "Records/Events/HandEvents.h"

void thankForTopUp() { dispatchEvent(EVT_SHOW_AWARD_ACTION, {"您的充值已经到账，感谢购买。", 0}); }
