// Fetches the player's bag, uses the erasers, pauses the timed props, and sends and hears the horns.
#pragma once

#include "Core/Controller.h"
#include "Records/Horn.h"
#include "Records/Web/Props.h"

class PropController : public Controller {
 public:
  PropController();

 private:
  void doGetPropsInfo(bool silent);
  void onGetPropsInfoComplete(const GetPropsResult& result);
  void onUseHorn(const struct HornRequest& horn);
  void onUseHornComplete(int result);
  void onNewHorn(const ZZHORNINFO& horn);
  void doPausePropTime(int propId);

  /// The user centre opens on the bag once the current refresh has come back.
  bool openBagAfterRefresh_ = false;
};
