// Binds the novice table to the novice hand and the course: the start and continue buttons ask for a deal, the
// deal makes the player ready, the reward of each hand is shown, and a hand in play cannot be left.
#pragma once

#include "Game/TableMediator.h"

class GreenHandGameLayer;
struct ZAWARDPROPINFO;

class GreenHandGameMediator : public TableMediator {
 public:
  static constexpr char NAME[] = "GreenHandGameMediator";

 private:
  void addObserver() override;
  void onRegister() override;
  /// However the table goes, its hand goes with it.
  void onRemove() override;
  void onOption(OPTION_TYPE option) override;
  void onMenuClick(BUTTON_TYPE button) override;

  /// Asks for the next deal, unless one is on its way or a hand is being played.
  void askForDeal();
  void nextHand();
  void closeResult();
  void gameExit();
  void switchPlayType(int playType);
  void onDealArrived();
  void onShowUserReward(const std::vector<ZAWARDPROPINFO>& rewards);

  GreenHandGameLayer* layer_ = nullptr;
  WindowSlot<> exitTip_{this};
  bool dealAsked_ = false;
};
