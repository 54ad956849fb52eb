// The result of a hand in a novice room: the beans, the score on a bar that shows what was won or lost, both
// sides' figures, and the way to the next hand, always with new computer players.
#pragma once

#include "Records/TableMode.h"
#include "Table/Results/ResultLayer.h"

class GreenHandResultLayer : public ResultLayer {
 public:
  GreenHandResultLayer(const TableMode& mode, const ZZGAMERESULT& result, SHOWTYPE showType);

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }
  void onWinLoseEnd() override;

  void addBackground();
  void addWinnings();
  void addTeams();
  void addButtons();
  void showExperienceInfo();
  void playMascot();
  void offerMembership();
  std::vector<Node*> nextHandButtons() const;
  void setBtnVisible(bool visible);

  const TableMode mode_;
  Node* content_;
  Node* panel_;
  engine::MenuItem* continueButton_ = nullptr;
  engine::MenuItem* changeTableButton_ = nullptr;
};
