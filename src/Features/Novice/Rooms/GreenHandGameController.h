// The novice course's work: its rooms, the deal of each hand and the reward after it, from the web server; entering
// and leaving the novice table, and the hand under way there.
#pragma once

#include "Core/Controller.h"
#include "Features/Novice/Hand/GreenHandGame.h"

struct GreenHandChestResult;
struct GreenHandRewardRequest;

class GreenHandGameController : public Controller {
 public:
  GreenHandGameController();

  /// The hand flow of the novice table, if there is one.
  const GreenHandGame* game() const { return game_.get(); }

 private:
  void onEnterGame();
  void createGame();
  void onExitGreenGame();
  void dropGame();
  void onGetGreenHandConfig();
  void onGetGreenHandGameInfo();
  void onDealFailed();
  void onGetGreenHandReward(const GreenHandRewardRequest& reward);
  void takeReward(const GreenHandChestResult& result);

  RefPtr<GreenHandGame> game_;
  /// A deal has been asked for and not come yet.
  bool dealing_ = false;
};
