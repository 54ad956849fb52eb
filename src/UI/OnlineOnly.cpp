/*
 * Turns a button's login check and its request for the shop into events; `openShop` itself does
 * not check the login.
 */
#include "UI/OnlineOnly.h"

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/HallEvents.h"

bool requireLogin() {
  if (models().getRemoteModel()->isOnline()) return true;
  dispatchEvent(NTF_SHOW_FEEDBACK_DIALOG, LoginFeedbackId::NOLOGIN);
  return false;
}

void openShop(SHOP_TYPE tab) { dispatchEvent(NTF_OPEN_SHOP_WINDOW, {tab, true}); }
