// The guide's table: the offline table that shows its hand, the presses that become the hand's requests, and the
// overlays that the hand asks for, each numbered for the overlay to know its step.
#pragma once

#include "Game/TableMediator.h"

class GameLayer;

class NewUserGuideMediator : public TableMediator {
 public:
  static constexpr char NAME[] = "NewUserGuideMediator";

 private:
  void addObserver() override;
  void onRegister() override;
  void onRemove() override;
  void onOption(OPTION_TYPE option) override;
  void onMenuClick(BUTTON_TYPE button) override;
  void onGrabMain(const ZZMAINSTATUS& declaration) override;

  void addGuideLayer();
  void addDescription();
  void addEmotion();
  void deleteEmotion();

  GameLayer* layer_ = nullptr;
  int guides_ = 0;
  int descriptions_ = 0;
  int emotions_ = 0;
  WindowSlot<> guide_{this, LAYER_SCENE};
  WindowSlot<> description_{this, LAYER_SCENE};
  WindowSlot<> emotion_{this, LAYER_TIP};
};
