// The result of a hand against the computer players: experience, the points in detail, and a way online.
#pragma once

#include "Table/Results/ResultLayer.h"

class OfflineResultLayer : public ResultLayer {
 public:
  OfflineResultLayer(const ZZGAMERESULT& result, SHOWTYPE showType);

 private:
  void onEnter() override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onWinLoseEnd() override;

  void addTeams();
  void addPointDetails();
  void addButtons();
  void showExperienceInfo();
  void addRoundTip();
  void showDetail();

  Node* content_;
  Node* detailBox_ = nullptr;
  Node* continueButton_ = nullptr;
  bool detailOpen_ = false;
  bool degreeRose_ = false;
};
