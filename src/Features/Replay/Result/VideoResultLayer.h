// The result of a replayed hand: who won, the free side's points, both teams, the player's score, the detail of
// every seat, and the buttons to close it, to watch the hand again or to go home. It opens in its final state.
#pragma once

#include "Table/Results/ResultLayer.h"

class VideoResultLayer : public ResultLayer {
 public:
  explicit VideoResultLayer(const ZZGAMERESULT& result);

 private:
  void onEnter() override;
  void onExit() override;

  void initView();
  void initMatchView();
  void addTeams();
  void addButtons();
  void setBtnVisible(bool visible);
  /// The player's name, or its seat where another player's replay keeps names hidden.
  std::string nameOf(int seat) const;

  Node* content_ = nullptr;
  Node* panel_ = nullptr;
  engine::MenuItem* againButton_ = nullptr;
  engine::MenuItem* hallButton_ = nullptr;
};
