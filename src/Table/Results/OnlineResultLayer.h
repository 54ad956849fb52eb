// The result of a hand at an online or private table: beans, score, every seat's figures, and what to do next.
#pragma once

#include "Records/TableMode.h"
#include "Table/Results/ResultLayer.h"

class ShowOffNode;

class OnlineResultLayer : public ResultLayer {
 public:
  OnlineResultLayer(const TableMode& mode, const ZZGAMERESULT& result, SHOWTYPE showType);

 private:
  void onEnter() override;
  void onExit() override;
  void onWinLoseEnd() override;

  void showStreakAndBald();
  void addWinnings();
  void addTeams();
  void addButtons();
  void addLeftEdge();
  void initDetailInfo();
  void showExperienceInfo();
  void showGameRoundTip();
  void showOneByOneTips();
  void onVipDiscount();

  /// Continue and change table, as far as this hand offers them.
  std::vector<Node*> nextHandButtons() const;
  void setBtnVisible(bool visible);
  void slideInShowOff(float seconds);
  void showOff();

  const TableMode mode_;
  Node* content_;
  Node* panel_;
  engine::MenuItem* continueButton_ = nullptr;
  engine::MenuItem* changeTableButton_ = nullptr;
  ShowOffNode* showOff_ = nullptr;
};
